// The "Material Library" page of the material assignment dialog: the tree of
// library files and drawing materials with its search field, the three
// filter options and the commands that act on the chosen material (New,
// Edit, Remove, Save, Reload, Reload All, and a rename by editing a label).
// A choice in the tree and the commands change the dialog's choice of
// material; the form, which listens to the page's signals, shows it beside
// the page.
#pragma once

#include "controls/KavoFrame.h"
#include "assignment/MaterialTree.h"

#include <memory>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vantorel {

class MaterialsPropertiesDialog;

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
    // Empties the search field without filling the tree: each run starts
    // with the whole tree, which its activation fills.
    void clearSearch();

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

private:
    void connectCommands();
    void chooseNode(const QTreeWidgetItem *node);
    void renameNode(QTreeWidgetItem *node, const QString &label);
    void newMaterial();
    // Runs the editor on the chosen material; true when the user saved.
    bool editMaterial();
    void saveMaterial();
    void reloadMaterial();
    static void reloadAll();
    void removeMaterial();

    MaterialsPropertiesDialog &m_dialog;
    QTreeWidget *m_tree;
    std::unique_ptr<MaterialTree> m_filler;
    QLineEdit *m_search;
    std::array<QRadioButton *, 3> m_filter{};
    std::array<QPushButton *, 6> m_buttons{};
};

} // namespace vantorel
