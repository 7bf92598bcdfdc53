// The "Material Library" page of the material assignment dialog: the tree of
// library files and drawing materials with its search field, the three
// filter options and the commands that act on the chosen material (New,
// Edit, Remove, Save, Reload, Reload All, and a rename by editing a label).
// A choice in the tree and the commands change the dialog's choice of
// material; the form, which listens to the page's signals, shows it beside
// the page.
//
// The tree shows each material's thumbnail. The Grid box switches between
// the tree and a grid of larger thumbnails of one folder
// (MaterialGrid), with Up and the folder's name above it; both views show
// the same nodes with the same choice, and every command and the rename
// work alike in either.
#pragma once

#include "controls/KavoFrame.h"
#include "assignment/MaterialItemDelegate.h"
#include "assignment/MaterialTree.h"

#include <QTimer>

#include <array>
#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vantorel {

class MaterialGrid;
class MaterialsPropertiesDialog;
class ThumbnailCache;

class MaterialLibraryPage : public KavoFrame {
    Q_OBJECT
public:
    // A page whose choice is dialog's.
    MaterialLibraryPage(MaterialsPropertiesDialog &dialog, QWidget *parent);
    ~MaterialLibraryPage() override;

    // Rebuilds the tree from the library and the drawing's materials, as the
    // filter options and the search field say.
    void fillTree();

    // The placeholder text follows the translation; run once the form is
    // translated.
    void onLoad();

    QTreeWidget &tree() const { return *m_tree; }
    MaterialGrid &grid() const { return *m_grid; }
    ThumbnailCache &thumbnails() const { return *m_thumbnails; }

    // What each run starts with: the whole tree (the search field empty,
    // without filling the tree, which the run's activation fills), and the
    // grid at the folder of the chosen material.
    void prepareRun();
    // The run is over: the library's thumbnails are no longer drawn behind
    // the screen.
    void endRun();

    // The tree or the grid of the open folder (the Grid box). Switching
    // keeps the choice: the grid opens the folder of the chosen node, the
    // tree opens its folders down to the node the grid shows.
    enum View { ListView, GridView };
    void showView(View view);
    View view() const;

    enum Command { New, Edit, Remove, Save, Reload, ReloadAll };
    QPushButton &button(Command command) const { return *m_buttons[command]; }

Q_SIGNALS:
    // The dialog's choice (its textureName and textureHandle) changed: the
    // form shows it and its preview.
    void choiceChanged();
    // The material editor that New or Edit opened has closed, and the
    // dialog is active again.
    void editorClosed();

    // The user chose a node (a click, Enter on it, or a move to it with the
    // keyboard).
    void nodeChosen(QTreeWidgetItem *node);
    // The user finished editing a leaf's label in place with a new text. The
    // label keeps its old text until the tree is filled again.
    void labelEdited(QTreeWidgetItem *node, const QString &label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews(QGridLayout *layout, const MaterialItemDelegate::LabelEdited &edited);
    void connectCommands();
    // The grid's Up and folder name for the folder it shows.
    void showGridFolder();
    // Shows the chosen node (textureName) in the grid and selects it.
    void revealChoiceInGrid();
    void chooseNode(const QTreeWidgetItem *node);
    void renameNode(QTreeWidgetItem *node, const QString &label);
    void newMaterial();
    // Runs the editor on the chosen material; true when the user saved.
    bool editMaterial();
    void saveMaterial();
    // The material called name was written: its thumbnail is drawn anew.
    void refreshThumbnail(const QString &name);
    void reloadMaterial();
    static void reloadAll();
    void removeMaterial();

    MaterialsPropertiesDialog &m_dialog;
    ThumbnailCache *m_thumbnails;
    // Starts drawing the whole library's thumbnails once the dialog has
    // opened, so that the opening and its first screen go first.
    QTimer m_prefetchLater;
    QTreeWidget *m_tree;
    MaterialGrid *m_grid = nullptr;
    QWidget *m_folderRow = nullptr;
    QPushButton *m_up = nullptr;
    QLabel *m_folderName = nullptr;
    QCheckBox *m_gridView = nullptr;
    // The next fill shows the chosen material in the grid.
    bool m_revealChoice = false;
    std::unique_ptr<MaterialTree> m_filler;
    QLineEdit *m_search;
    std::array<QRadioButton *, 3> m_filter{};
    std::array<QPushButton *, 6> m_buttons{};
};

} // namespace vantorel
