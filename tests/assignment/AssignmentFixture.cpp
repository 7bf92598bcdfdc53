#include "AssignmentFixture.h"

namespace assignmenttests {

const QString Form = QStringLiteral("MaterialsPropertiesDialog");

// A sample material file whose texture type tells it apart.
QByteArray materialFile(const char *type, double diffuse)
{
    clsMaterial m;
    m.setTextureType(QString::fromLatin1(type));
    m.setDiffuse(diffuse);
    m.settexturepreset(QStringLiteral("probe-%1.tex").arg(QString::fromLatin1(type)));
    m.save(false);
    QFile file(vantorel::libraryFolder() + QLatin1Char('/') + m.texturepreset());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

// The tree as text: label, "=" and the tag for a leaf, children in braces,
// siblings separated by ", ".
QString shape(const QTreeWidgetItem &parent)
{
    QStringList nodes;
    for (int i = 0; i < parent.childCount(); ++i) {
        const QTreeWidgetItem &node = *parent.child(i);
        QString text = node.text(0);
        if (!MaterialTree::tag(node).isEmpty())
            text += QLatin1Char('=') + MaterialTree::tag(node);
        if (node.childCount() > 0)
            text += QLatin1Char('{') + shape(node) + QLatin1Char('}');
        nodes << text;
    }
    return nodes.join(QStringLiteral(", "));
}

QTreeWidget &treeOf(QWidget &w) { return *testkit::find<QTreeWidget>(w, QStringLiteral("PresetTree")); }
QString shapeOf(QWidget &w) { return shape(*treeOf(w).invisibleRootItem()); }
QString textOf(QWidget &w, const char *label) { return testkit::find<QLabel>(w, QString::fromLatin1(label))->text(); }

// The node of the tree whose path of labels is path ("Wood/Oak.tex").
QTreeWidgetItem *nodeAt(QWidget &w, const QString &path)
{
    QTreeWidgetItem *node = treeOf(w).invisibleRootItem();
    for (const QString &label : path.split(QLatin1Char('/'))) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i)
            if (node->child(i)->text(0) == label)
                next = node->child(i);
        if (!next) {
            ADD_FAILURE() << "no node " << path.toStdString() << " in " << shapeOf(w).toStdString();
            return nullptr;
        }
        node = next;
    }
    return node;
}

// A click on the node at path, opening its folders first.
void chooseNode(QWidget &w, const QString &path)
{
    QTreeWidget &tree = treeOf(w);
    QTreeWidgetItem *node = nodeAt(w, path);
    if (!node)
        return;
    for (QTreeWidgetItem *up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

} // namespace assignmenttests
