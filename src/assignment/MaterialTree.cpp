#include "assignment/MaterialTree.h"

#include "materials/ApplicationGlobal.h"
#include "materials/MaterialLibrary.h"

#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include <QTreeWidget>

#include <memory>

namespace vantorel {

namespace {

const QChar Backslash = QLatin1Char('\\');
const QChar Bar = QLatin1Char('|');

int compareLabels(const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive); }

// The place among the children of parent of the first sibling whose label
// is not smaller than label. Siblings are always in order, since every node
// goes in at its place, so it is found by halving rather than by walking
// them all; libraries of thousands of materials fill fast that way.
int lowerBound(const QTreeWidgetItem &parent, const QString &label)
{
    int low = 0, high = parent.childCount();
    // The entries come sorted, so a node mostly goes after its last sibling:
    // one comparison then instead of a search.
    if (high > 0 && compareLabels(parent.child(high - 1)->text(0), label) < 0)
        low = high;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (compareLabels(parent.child(middle)->text(0), label) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The child of parent labelled label (without regard to case), if any.
QTreeWidgetItem *childLabelled(const QTreeWidgetItem &parent, const QString &label)
{
    const int at = lowerBound(parent, label);
    return at < parent.childCount() && compareLabels(parent.child(at)->text(0), label) == 0 ? parent.child(at) : nullptr;
}

// A node of the tree. Its key number and a material's tag are kept in the
// node itself and handed out as item data: stored as item data, they made
// up a third of filling a tree of 100,000 nodes. The key's text is made
// only when asked for.
class MaterialNode : public QTreeWidgetItem {
public:
    MaterialNode(const QString &label, int key) : QTreeWidgetItem(QStringList{label}), m_key(key) {}
    void setTag(const QString &tag) { m_tag = tag; }

    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == MaterialTree::KeyRole)
            return m_key;
        if (column == 0 && role == MaterialTree::TagRole)
            return m_tag.isNull() ? QVariant() : QVariant(m_tag);
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant &value) override
    {
        if (column == 0 && role == MaterialTree::KeyRole)
            m_key = value.toInt();
        else if (column == 0 && role == MaterialTree::TagRole)
            m_tag = value.toString();
        else
            return QTreeWidgetItem::setData(column, role, value);
        emitDataChanged();  // as the base does for what it keeps
    }

private:
    int m_key;
    QString m_tag;  // null for folders
};

// Places one node among the children of parent: the existing node of an
// equal label, or a new one at its sorted place. made tells whether the
// node is new.
MaterialNode *place(QTreeWidgetItem &parent, const QString &label, int &counter, bool &made)
{
    const int at = lowerBound(parent, label);
    if (at < parent.childCount() && compareLabels(parent.child(at)->text(0), label) == 0) {
        made = false;
        return static_cast<MaterialNode *>(parent.child(at));
    }
    auto *node = new MaterialNode(label, counter);
    ++counter;
    parent.insertChild(at, node);
    made = true;
    return node;
}

// The folder node of the entry placed last: entries come sorted, so the
// next one mostly lies in the same folder, spelt the same.
struct LastFolder {
    QString path; // the entry's text up to its last separator
    QTreeWidgetItem *node = nullptr;
};

// Adds one entry below root (which stands for the tree's top level),
// advancing counter by one for every node it makes.
void addTreeEntry(QTreeWidgetItem &root, QString entry, int &counter, LastFolder &last)
{
    entry.replace(QLatin1Char('/'), Backslash);
    qsizetype start = entry.size() > 1 && entry.startsWith(Backslash) ? 1 : 0;

    QTreeWidgetItem *parent = &root;
    const qsizetype lastSeparator = entry.lastIndexOf(Backslash);
    if (last.node && lastSeparator >= start && QStringView(entry).left(lastSeparator) == last.path) {
        parent = last.node;
        start = lastSeparator + 1;
    }
    for (qsizetype separator = entry.indexOf(Backslash, start); separator >= 0;
         separator = entry.indexOf(Backslash, start)) {
        const QString segment = entry.mid(start, separator - start);
        start = separator + 1;
        if (segment.isEmpty())
            continue;
        bool made = false;
        QTreeWidgetItem *folder = place(*parent, segment, counter, made);
        if (made)
            folder->setFlags(folder->flags() & ~Qt::ItemIsEditable);
        parent = folder;
        if (separator == lastSeparator)
            last = {entry.left(lastSeparator), folder};
    }

    QString label = entry.mid(start);
    if (const qsizetype bar = label.indexOf(Bar); bar >= 0)
        label.truncate(bar);
    bool made = false;
    MaterialNode *leaf = place(*parent, label, counter, made);
    if (!made)
        return; // an equal leaf is there already: this entry is dropped
    leaf->setTag(entry);
    leaf->setFlags(leaf->flags() | Qt::ItemIsEditable);
}

} // namespace

MaterialTree::MaterialTree(QTreeWidget &tree) : m_tree(tree) {}

QStringList MaterialTree::entries(bool library, bool drawing)
{
    SortedStringList list;
    if (library)
        list.assignSorted(sortedLibraryNames(QString()));
    if (drawing) {
        QStringList materials;
        // A host may have added Nothing to the list; such an entry names no
        // material.
        for (const std::shared_ptr<clsMaterial> &material : ApplicationGlobal::materialList()->items())
            if (material && material->remove_flag() == 0)
                materials << material->texturepreset() + Bar + material->handle();
        list.addAll(materials);
    }
    return list.items();
}

void MaterialTree::fill(const QStringList &entries, const QString &filter)
{
    if (entries == m_entries && filter == m_filter && m_tree.topLevelItemCount() == m_topLevelCount) {
        resetView(!filter.isEmpty());
        return;
    }
    // The nodes are made away from the view and handed over at once, so the
    // view lays itself out once, not once per node.
    QTreeWidgetItem root;
    int counter = 1;
    LastFolder last;
    for (const QString &entry : entries) {
        if (!filter.isEmpty() && !QStringView(entry).left(entry.indexOf(Bar)).contains(filter, Qt::CaseInsensitive))
            continue;
        addTreeEntry(root, entry, counter, last);
    }
    m_tree.clear();
    m_tree.addTopLevelItems(root.takeChildren());
    resetView(!filter.isEmpty());
    m_entries = entries;
    m_filter = filter;
    m_topLevelCount = m_tree.topLevelItemCount();
}

void MaterialTree::resetView(bool filtered)
{
    m_tree.setCurrentItem(nullptr);
    m_tree.clearSelection();
    if (filtered)
        m_tree.expandAll();
    else
        m_tree.collapseAll();
    m_tree.scrollToTop();
}

QTreeWidgetItem *MaterialTree::find(const QString &entry) const
{
    QString path = entry.left(entry.indexOf(Bar));
    path.replace(QLatin1Char('/'), Backslash);
    QTreeWidgetItem *node = m_tree.invisibleRootItem();
    for (const QString &label : path.split(Backslash, Qt::SkipEmptyParts))
        if (!(node = childLabelled(*node, label)))
            return nullptr;
    return node == m_tree.invisibleRootItem() ? nullptr : node;
}

QString MaterialTree::pathOf(const QTreeWidgetItem *node)
{
    QStringList labels;
    for (; node; node = node->parent())
        labels.prepend(node->text(0));
    return labels.join(Backslash);
}

QString MaterialTree::tag(const QTreeWidgetItem &node) { return node.data(0, TagRole).toString(); }
QString MaterialTree::key(const QTreeWidgetItem &node)
{
    return QString::number(node.data(0, KeyRole).toInt()) + QStringLiteral(" Node");
}

} // namespace vantorel
