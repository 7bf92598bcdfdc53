// The tree of the material assignment dialog: library files and the
// drawing's materials as folder and leaf nodes.
//
// An entry is a library file's relative name (Woods\Oak.tex) or a drawing
// material's texturepreset, "|" and its handle. Folder nodes stand for the
// folder names of the entries, leaves for the entries themselves. Siblings
// stand in ascending order of their labels without regard to case; names
// that differ only in case share one node, so a drawing material that names
// a library file shows once, as the library file (its entry sorts after the
// plain path). Each rebuild numbers the nodes' keys "1 Node", "2 Node", ...
// in the order they are made.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace vantorel {

class MaterialTree {
public:
    // Where a node keeps its tag (the entry of a leaf, empty for a folder)
    // and its key.
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int KeyRole = Qt::UserRole + 1;

    explicit MaterialTree(QTreeWidget &tree);

    // The entries of the tree in their order: the library's files when
    // library is set, and the drawing's materials not marked for removal
    // when drawing is set.
    QStringList entries(bool library, bool drawing);

    // Rebuilds the tree from entries (in their order). With a filter, only
    // the entries whose name (the part before "|") contains it, without
    // regard to case, are placed, and every folder is opened; an empty
    // filter gives the whole tree with its folders closed. Nothing is chosen
    // afterwards.
    void fill(const QStringList &entries, const QString &filter = QString());

    // The node that entry (a material's name, or a folder's path) stands
    // as, found as the entry would be placed: "/" or "\" between folders,
    // labels without regard to case, a leaf's handle left out. Null when
    // the tree has none.
    QTreeWidgetItem *find(const QString &entry) const;
    // The labels from the top of the tree down to node, "\" between them;
    // empty for none (the top level).
    static QString pathOf(const QTreeWidgetItem *node);

    static QString tag(const QTreeWidgetItem &node);
    static QString key(const QTreeWidgetItem &node);

private:
    // Opens or closes the folders as a new tree has them and chooses nothing.
    void resetView(bool filtered);

    QTreeWidget &m_tree;
    // What the tree was last built from. The same entries build the same
    // nodes, so a refill of an unchanged library only resets the view: a
    // library of thousands of materials reopens without making them again.
    QStringList m_entries;
    QString m_filter;
    int m_topLevelCount = -1;
};

} // namespace vantorel
