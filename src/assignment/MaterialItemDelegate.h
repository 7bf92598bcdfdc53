// How the library page's two views of the material tree (the tree itself and
// the grid of the open folder) draw and edit a node.
//
//  - Each material shows its thumbnail, at the view's logical size and drawn
//    at the screen's pixel ratio, so it is as sharp as the text; a folder
//    shows the folder icon. The nodes themselves carry no image: a picture
//    is asked for only when its row is painted, so a tree of 100,000
//    materials costs nothing more to fill, and only what is on screen is
//    ever drawn first.
//  - After each paint the materials on screen are handed to the thumbnail
//    cache, top to bottom, so they are drawn before any other; a thumbnail
//    that arrives for one of them repaints the view.
//  - An edited label is handed on instead of written into the node: the
//    rename decides what the tree shows, after the editor has closed, since
//    it may ask questions and rebuild the tree the editor stands in.
#pragma once

#include <QIcon>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

namespace vantorel {

class ThumbnailCache;

class MaterialItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The tree's rows: the picture beside the label. The grid's tiles: the
    // picture above the label, two lines of it.
    enum class Layout { Row, Tile };
    // Called with the node and its new label once the editor has closed.
    using LabelEdited = std::function<void(const QPersistentModelIndex &node, const QString &label)>;

    MaterialItemDelegate(QAbstractItemView &view, ThumbnailCache &thumbnails, Layout layout, LabelEdited edited);

    // The logical size of the pictures this delegate draws, and their size
    // in device pixels at the view's pixel ratio.
    int pictureSize() const;
    int devicePixels() const;
    // The material files of the nodes now on screen, top to bottom, as
    // last handed to the thumbnail cache.
    const QStringList &shownFiles() const { return m_shown; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // The picture of node's material, or the placeholder while it is not
    // drawn, at the view's pixel ratio.
    QPixmap pictureOf(const QModelIndex &node) const;
    // Which materials are on screen; handed to the cache when they changed.
    void noteShownNodes();
    QModelIndexList shownNodes() const;

    QAbstractItemView &m_view;
    ThumbnailCache &m_thumbnails;
    Layout m_layout;
    LabelEdited m_edited;
    // A check of what is shown is due after the paint now under way.
    mutable bool m_checkDue = false;
    QStringList m_shown;
    QSet<QString> m_shownSet;
    int m_shownPixels = 0;
    mutable QPixmap m_placeholder;
    mutable QIcon m_folderIcon;
};

// The material file a node's thumbnail is drawn from; empty for a folder.
QString thumbnailFileOf(const QModelIndex &node);

} // namespace vantorel
