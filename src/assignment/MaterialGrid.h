// The library page's grid: the nodes of one folder of the material tree (or
// of its top level) as large thumbnails with their labels, as an asset
// browser shows a folder. It is a second view of the tree's own nodes and
// shares the tree's selection, so what is chosen in one is chosen in the
// other and every command acts on it alike.
//
// Keys: the arrows move and choose as in the tree; Enter on a folder opens
// it (on a material it chooses it, and the dialog's OK follows, as in the
// tree); Backspace or Alt+Up goes back up to the folder above; F2 renames.
// A double click on a folder opens it.
#pragma once

#include <QListView>

#include <functional>

namespace vantorel {

class MaterialGrid : public QListView {
    Q_OBJECT
public:
    explicit MaterialGrid(QWidget *parent);

    // Shows the nodes of folder (an invalid index: the top level). The
    // selection stays as it is.
    void showFolder(const QModelIndex &folder);
    // The user opens folder: it is shown, and nothing in it is chosen yet.
    void openFolder(const QModelIndex &folder);
    // Back to the folder above the one shown, with the folder left chosen,
    // as a click on it would choose it.
    void goUp();
    bool canGoUp() const { return rootIndex().isValid(); }

    // Called with the node the user chose by keyboard or mouse.
    std::function<void(const QModelIndex &node)> onChosen;

Q_SIGNALS:
    // Another folder is shown.
    void folderShown();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static bool isFolder(const QModelIndex &node);
    void choose(const QModelIndex &node);
};

} // namespace vantorel
