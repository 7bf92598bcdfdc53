/*
 * Draws the nodes of a material view as rows or tiles, each with a thumbnail or folder icon, and
 * tells the thumbnail cache which files are on screen. Painting takes whatever picture the cache
 * has, or a placeholder, and queues one check that runs after the paint. That check collects the
 * visible files, remembers them with their pixel size and passes them to the cache for priority.
 * When the cache later reports a picture matching that remembered state, the viewport repaints and
 * picks it up.
 */
#include "assignment/MaterialItemDelegate.h"

#include "assignment/MaterialTree.h"
#include "materials/LibraryEntryPath.h"
#include "preview/ThumbnailCache.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTreeView>

#include <cmath>

namespace vantorel {

namespace {

// Room around a tile's picture and between it and its label.
constexpr int TileMargin = 4;
constexpr int TileLabelLines = 2;

} // namespace

// Empty for a folder, whose tag is empty. A tag "a|b" is cut to "a"; without a bar indexOf gives
// -1, and left(-1) keeps the whole tag.
QString thumbnailFileOf(const QModelIndex &node)
{
    const QString tag = node.data(MaterialTree::TagRole).toString();
    if (tag.isEmpty())
        return QString();
    // A drawing material's entry carries its handle after the bar; its
    // picture is that of its file.
    return libraryEntryPath(tag.left(tag.indexOf(QLatin1Char('|'))));
}

MaterialItemDelegate::MaterialItemDelegate(QAbstractItemView &view, ThumbnailCache &thumbnails, Layout layout,
                                           LabelEdited edited)
    : QStyledItemDelegate(&view), m_view(view), m_thumbnails(thumbnails), m_layout(layout), m_edited(std::move(edited))
{
    // Pictures for files scrolled away, or for an earlier pixel size, cause no repaint. The test
    // relies on what noteShownNodes stored last.
    connect(&m_thumbnails, &ThumbnailCache::thumbnailReady, this, [this](const QString &file, int devicePixels) {
        if (devicePixels == m_shownPixels && m_shownSet.contains(file))
            m_view.viewport()->update();
    });
}

int MaterialItemDelegate::pictureSize() const
{
    return m_layout == Layout::Row ? ThumbnailCache::TreeSize : ThumbnailCache::GridSize;
}

// Physical pixels to request: a logical size of 32 at a ratio of 1.5 gives 48.
int MaterialItemDelegate::devicePixels() const
{
    return static_cast<int>(std::lround(pictureSize() * m_view.devicePixelRatioF()));
}

void MaterialItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Every node has room for a picture, so all rows are of one height
    // and a label does not move when its picture arrives.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(pictureSize(), pictureSize());
    if (m_layout == Layout::Tile) {
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->decorationAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideRight;
    }
    if (index.data(MaterialTree::TagRole).toString().isEmpty()) {
        if (m_folderIcon.isNull())
            m_folderIcon = m_view.style()->standardIcon(QStyle::SP_DirIcon, nullptr, &m_view);
        option->icon = m_folderIcon;
    }
}

QSize MaterialItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_layout == Layout::Row)
        return QStyledItemDelegate::sizeHint(option, index);
    // Tiles are all of one size, whatever their names: the grid lays out
    // thousands of them without measuring each.
    const int size = pictureSize();
    // With a picture size of 96 and a line spacing of 16, this gives 104 by 140: 96 + 12 + 32.
    return {size + 2 * TileMargin, size + 3 * TileMargin + TileLabelLines * option.fontMetrics.lineSpacing()};
}

void MaterialItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // Folders keep the icon set by initStyleOption.
    if (!thumbnailFileOf(index).isEmpty())
        shown.icon = QIcon(pictureOf(index));
    const QStyle *style = shown.widget ? shown.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);

    // What is on screen is known once the whole view is painted.
    if (!m_checkDue) {
        // Each visible node is painted separately; the flag folds those calls into one queued
        // check.
        m_checkDue = true;
        auto *self = const_cast<MaterialItemDelegate *>(this);
        QMetaObject::invokeMethod(
            self, [self] { self->noteShownNodes(); }, Qt::QueuedConnection);
    }
}

QPixmap MaterialItemDelegate::pictureOf(const QModelIndex &node) const
{
    const int pixels = devicePixels();
    const QImage picture = m_thumbnails.thumbnail(thumbnailFileOf(node), pixels);
    if (!picture.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(picture);
        // The ratio comes from the picture's actual width, so one wider or narrower than requested
        // still covers pictureSize logical pixels across.
        pixmap.setDevicePixelRatio(static_cast<qreal>(picture.width()) / pictureSize());
        return pixmap;
    }
    // True on first use, when the null pixmap has width 0, and again after the device pixel ratio
    // changes.
    if (m_placeholder.width() != pixels) {
        m_placeholder = QPixmap::fromImage(ThumbnailCache::placeholder(pixels));
        m_placeholder.setDevicePixelRatio(static_cast<qreal>(pixels) / pictureSize());
    }
    return m_placeholder;
}

QModelIndexList MaterialItemDelegate::shownNodes() const
{
    QModelIndexList nodes;
    const QRect area = m_view.viewport()->rect();
    if (const auto *tree = qobject_cast<const QTreeView *>(&m_view)) {
        // An empty view gives an invalid index at once, and so an empty list.
        for (QModelIndex node = tree->indexAt(area.topLeft()); node.isValid(); node = tree->indexBelow(node)) {
            if (tree->visualRect(node).top() > area.bottom())
                break;
            nodes << node;
        }
        return nodes;
    }
    // The grid's tiles run left to right, row below row, in the model's order.
    const QAbstractItemModel *model = m_view.model();
    const QModelIndex folder = m_view.rootIndex();
    // Starts at row 0, so tiles above the viewport are passed over by the intersects test until
    // the first one below ends the loop.
    for (int row = 0, rows = model ? model->rowCount(folder) : 0; row < rows; ++row) {
        const QModelIndex node = model->index(row, 0, folder);
        const QRect place = m_view.visualRect(node);
        if (place.top() > area.bottom())
            break;
        if (place.intersects(area))
            nodes << node;
    }
    return nodes;
}

void MaterialItemDelegate::noteShownNodes()
{
    // Cleared before the early return below, or no later paint could queue a check.
    m_checkDue = false;
    QStringList files;
    for (const QModelIndex &node : shownNodes())
        if (QString file = thumbnailFileOf(node); !file.isEmpty())
            files << file;
    const int pixels = devicePixels();
    // A repaint that shows the same files at the same size, such as one for an arrived thumbnail,
    // does not reach the cache again.
    if (files == m_shown && pixels == m_shownPixels)
        return;
    m_shown = files;
    m_shownSet = QSet<QString>(files.begin(), files.end());
    m_shownPixels = pixels;
    m_thumbnails.prioritize(files, pixels);
}

// Leaves the model untouched and hands a changed label to the callback from the event loop, after
// this call has returned. The text is copied because the editor may be gone by then, and the
// persistent index follows the node if rows move and turns invalid if it is removed, which drops
// the edit.
void MaterialItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    const auto *line = qobject_cast<const QLineEdit *>(editor);
    if (!line || line->text() == index.data(Qt::DisplayRole).toString())
        return;
    QMetaObject::invokeMethod(
        const_cast<MaterialItemDelegate *>(this),
        [edited = m_edited, node = QPersistentModelIndex(index), label = line->text()] {
            if (node.isValid())
                edited(node, label);
        },
        Qt::QueuedConnection);
}

} // namespace vantorel
