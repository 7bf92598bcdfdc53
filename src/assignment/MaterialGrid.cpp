#include "assignment/MaterialGrid.h"

#include "assignment/MaterialTree.h"

#include <QKeyEvent>

namespace vantorel {

MaterialGrid::MaterialGrid(QWidget *parent) : QListView(parent)
{
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setWrapping(true);
    setWordWrap(true);
    // Tiles of one size: a folder of thousands lays out without measuring
    // each name.
    setUniformItemSizes(true);
    setSpacing(2);
    setSelectionMode(SingleSelection);
    setEditTriggers(SelectedClicked | EditKeyPressed);

    connect(this, &QListView::clicked, this, &MaterialGrid::choose);
    // Enter and a double click on a material choose it, as in the tree; a
    // double click on a folder opens it (Enter on one is taken below).
    connect(this, &QListView::activated, this, [this](const QModelIndex &node) {
        if (!isFolder(node))
            choose(node);
    });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex &node) {
        if (isFolder(node))
            openFolder(node);
    });
}

bool MaterialGrid::isFolder(const QModelIndex &node)
{
    return node.isValid() && node.data(MaterialTree::TagRole).toString().isEmpty();
}

void MaterialGrid::choose(const QModelIndex &node)
{
    if (node.isValid() && onChosen)
        onChosen(node);
}

void MaterialGrid::showFolder(const QModelIndex &folder)
{
    setRootIndex(folder);
    if (const QModelIndex current = currentIndex(); current.isValid() && current.parent() == folder)
        scrollTo(current);
    else
        scrollToTop();
    Q_EMIT folderShown();
}

void MaterialGrid::openFolder(const QModelIndex &folder)
{
    showFolder(folder);
    // The folder was the choice (which chose no material); nothing inside
    // it is chosen until the user picks one.
    if (selectionModel())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void MaterialGrid::goUp()
{
    const QModelIndex left = rootIndex();
    if (!left.isValid())
        return;
    showFolder(left.parent());
    setCurrentIndex(left);
    scrollTo(left);
    choose(left);
}

void MaterialGrid::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QModelIndex current = currentIndex();
        if (enter && isFolder(current) && current.parent() == rootIndex()) {
            openFolder(current);
            return;
        }
        const bool up = (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) ||
                        (event->key() == Qt::Key_Up && event->modifiers() == Qt::AltModifier);
        if (up) {
            goUp();
            return;
        }
    }
    // Moving to another tile with the keyboard chooses it, as in the tree.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (const QModelIndex now = currentIndex(); now.isValid() && now != before)
        choose(now);
}

} // namespace vantorel
