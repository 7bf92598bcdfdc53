#include "assignment/MaterialLibraryPage.h"

#include "assignment/MaterialTree.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "editor/MaterialEditorDialog.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "materials/ApplicationGlobal.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialLibrary.h"
#include "materials/MaterialSave.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace vantorel {

namespace {

struct ButtonRow {
    const char *name;
    Sid captionId;
};

// In the order of MaterialLibraryPage::Command.
const ButtonRow commandButtons[] = {
    {"NewButton", Sid::New},   {"EditButton", Sid::Edit},     {"RemoveButton", Sid::Remove},
    {"SaveButton", Sid::Save}, {"ReloadButton", Sid::Reload}, {"ReloadAllButton", Sid::ReloadAll},
};

// Library, Drawing, All: which entries the tree shows.
const ButtonRow filterOptions[] = {
    {"ShowLibraryButton", Sid::Library},
    {"ShowDrawingButton", Sid::Drawing},
    {"ShowAllButton", Sid::All},
};

// A material's name and its drawing handle, in a tree node's tag.
const QChar Bar = QLatin1Char('|');

// The folder part of a material's name, with its last separator.
QString folderOf(const QString &name)
{
    qsizetype last = name.lastIndexOf(QLatin1Char('\\'));
    if (last < 0)
        last = name.lastIndexOf(QLatin1Char('/'));
    return last < 0 ? QString() : name.left(last + 1);
}

// The in-place label editor hands the new text to the page instead of
// writing it into the node: the rename decides what the tree shows. The
// rename runs after the editor has closed, since it may ask questions and
// rebuild the tree the editor stands in.
class LabelEditDelegate : public QStyledItemDelegate {
public:
    LabelEditDelegate(QTreeWidget &tree, MaterialLibraryPage &page) : QStyledItemDelegate(&tree), m_tree(tree), m_page(page) {}

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        QTreeWidgetItem *node = m_tree.itemFromIndex(index);
        if (!line || !node || line->text() == node->text(0))
            return;
        QMetaObject::invokeMethod(
            &m_page,
            [page = &m_page, node = QPersistentModelIndex(index), label = line->text(), tree = &m_tree] {
                if (QTreeWidgetItem *edited = node.isValid() ? tree->itemFromIndex(node) : nullptr)
                    Q_EMIT page->labelEdited(edited, label);
            },
            Qt::QueuedConnection);
    }

private:
    QTreeWidget &m_tree;
    MaterialLibraryPage &m_page;
};

// The tree of materials. Moving to another node with the keyboard chooses
// it, as a click does: otherwise the highlighted node and the chosen
// material would part, and OK would take the one clicked last.
class PresetTreeWidget : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QTreeWidgetItem *)> onKeyboardMove;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QTreeWidgetItem *before = currentItem();
        QTreeWidget::keyPressEvent(event);
        if (QTreeWidgetItem *now = currentItem(); now && now != before && onKeyboardMove)
            onKeyboardMove(now);
    }
};

} // namespace

MaterialLibraryPage::MaterialLibraryPage(MaterialsPropertiesDialog &dialog, QWidget *parent)
    : KavoFrame(parent), m_dialog(dialog)
{
    Controls::setTag(this, Sid::MaterialLibrary);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 8, 6, 6);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);

    m_search = Controls::named(new QLineEdit(this), QStringLiteral("TreeFilter"));
    m_search->setClearButtonEnabled(true);
    layout->addWidget(m_search, 0, 0);

    auto *tree = new PresetTreeWidget(this);
    tree->onKeyboardMove = [this](QTreeWidgetItem *node) { Q_EMIT nodeChosen(node); };
    m_tree = Controls::named(tree, QStringLiteral("PresetTree"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_tree->setItemDelegate(new LabelEditDelegate(*m_tree, *this));
    layout->addWidget(m_tree, 1, 0, 2, 1);
    m_filler = std::make_unique<MaterialTree>(*m_tree);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = Controls::make<QPushButton>(this, QString::fromLatin1(commandButtons[i].name), commandButtons[i].captionId);
        buttons->addWidget(m_buttons[i]);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 0, 1, 2, 1);

    auto *filterFrame = Controls::named(new KavoFrame(this), QStringLiteral("Frame1"));
    auto *filterLayout = new QVBoxLayout(filterFrame);
    filterLayout->setContentsMargins(6, 6, 6, 4);
    filterLayout->setSpacing(2);
    for (std::size_t i = 0; i < m_filter.size(); ++i) {
        m_filter[i] = Controls::make<QRadioButton>(filterFrame, QString::fromLatin1(filterOptions[i].name), filterOptions[i].captionId);
        filterLayout->addWidget(m_filter[i]);
        // Selecting an option shows its entries.
        connect(m_filter[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                fillTree();
        });
    }
    layout->addWidget(filterFrame, 2, 1, Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);

    // The search narrows the tree as the user types.
    connect(m_search, &QLineEdit::textChanged, this, [this] { fillTree(); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { Q_EMIT nodeChosen(node); });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *node) { Q_EMIT nodeChosen(node); });

    // "All" is selected at load, without filling yet: the dialog fills the
    // tree once everything is in place.
    const QSignalBlocker quiet(m_filter[2]);
    m_filter[2]->setChecked(true);

    connectCommands();
}

MaterialLibraryPage::~MaterialLibraryPage() = default;

void MaterialLibraryPage::onLoad() { m_search->setPlaceholderText(uiString(Sid::SearchMaterials)); }

void MaterialLibraryPage::clearSearch()
{
    const QSignalBlocker quiet(m_search);
    m_search->clear();
}

void MaterialLibraryPage::fillTree()
{
    const bool library = !m_filter[1]->isChecked();
    const bool drawing = !m_filter[0]->isChecked();
    m_filler->fill(m_filler->entries(library, drawing), m_search->text());
}

void MaterialLibraryPage::connectCommands()
{
    connect(this, &MaterialLibraryPage::nodeChosen, this, [this](QTreeWidgetItem *node) { chooseNode(node); });
    connect(this, &MaterialLibraryPage::labelEdited, this, &MaterialLibraryPage::renameNode);
    connect(m_buttons[New], &QPushButton::clicked, this, [this] { newMaterial(); });
    connect(m_buttons[Edit], &QPushButton::clicked, this, [this] {
        if (!m_dialog.textureName.isEmpty())
            editMaterial();
    });
    connect(m_buttons[Save], &QPushButton::clicked, this, [this] { saveMaterial(); });
    connect(m_buttons[Reload], &QPushButton::clicked, this, [this] { reloadMaterial(); });
    connect(m_buttons[ReloadAll], &QPushButton::clicked, this, [] { reloadAll(); });
    connect(m_buttons[Remove], &QPushButton::clicked, this, [this] { removeMaterial(); });
}

void MaterialLibraryPage::chooseNode(const QTreeWidgetItem *node)
{
    if (!node)
        return;
    const QString tag = MaterialTree::tag(*node);
    const qsizetype bar = tag.indexOf(Bar);
    m_dialog.textureName = bar < 0 ? tag : tag.left(bar);
    m_dialog.textureHandle = bar < 0 ? QString() : tag.mid(bar + 1);
    Q_EMIT choiceChanged();
}

void MaterialLibraryPage::renameNode(QTreeWidgetItem *node, const QString &label)
{
    // An emptied label names no file: the material would become the hidden
    // file ".tex" and drop out of the library. The edit is simply undone.
    if (label.isEmpty())
        return;
    if (label.contains(QLatin1Char('\\')) || label.contains(QLatin1Char('/'))) {
        tell({"RenameFolderError", QMessageBox::Critical, strings().materialNameErrorTitle, strings().renameKeepsFolder},
             window());
        return;
    }
    // Only a material is renamed, never a folder.
    if (MaterialTree::tag(*node).isEmpty())
        return;
    // The label edited is the node's, whatever was chosen before.
    chooseNode(node);

    // Without ".tex" the file would drop out of the library, and the choice
    // would name a file that save() never writes.
    QString renamed = folderOf(m_dialog.textureName) + label;
    if (!renamed.endsWith(QStringLiteral(".tex"), Qt::CaseSensitive))
        renamed += QStringLiteral(".tex");
    const QString oldName = m_dialog.textureName;
    const QString oldPath = libraryEntryPath(oldName);
    // A name that reaches the material's own file (a link to it) renames
    // nothing: it is a save under the name the library knows.
    if (sameFile(libraryEntryPath(renamed), oldPath))
        renamed = oldName;

    bool done = false;
    if (const std::shared_ptr<clsMaterial> material = m_dialog.selectedMaterial()) {
        material->settexturepreset(renamed);
        material->setedited(1);
        // The old file goes only once the new one stands: a declined
        // overwrite or a failed write keeps the material where it was.
        done = saveMaterialReporting(*material, window()) == SaveResult::Written;
        if (done && !sameFile(libraryEntryPath(renamed), oldPath))
            recycleLibraryEntry(oldName);
        if (!done)
            material->settexturepreset(oldName);
    } else {
        done = renameLibraryFile(oldName, renamed);
    }

    if (done) {
        m_dialog.textureName = renamed;
        Q_EMIT choiceChanged();
    }
    fillTree();
}

void MaterialLibraryPage::newMaterial()
{
    // A new material has no name yet. Cancelling the editor gives back the
    // choice made before New: OK must not then clear the object's material.
    const QString name = std::exchange(m_dialog.textureName, QString());
    const QString handle = std::exchange(m_dialog.textureHandle, QString());
    Q_EMIT choiceChanged();
    if (!editMaterial()) {
        m_dialog.textureName = name;
        m_dialog.textureHandle = handle;
        Q_EMIT choiceChanged();
    }
}

bool MaterialLibraryPage::editMaterial()
{
    const std::shared_ptr<clsMaterial> saved = MaterialEditorDialog::instance().ShowDialog(
        m_dialog.textureName, m_dialog.textureHandle, m_dialog.helpFile(), m_dialog.lightMode, m_dialog.backgroundMode,
        window());
    if (saved) {
        m_dialog.textureName = saved->texturepreset();
        m_dialog.textureHandle.clear();
        Q_EMIT choiceChanged();
    }
    // The editor has closed and this dialog is active again: that fills the
    // tree, with what the editor saved.
    Q_EMIT editorClosed();
    return saved != nullptr;
}

void MaterialLibraryPage::saveMaterial()
{
    // A write that fails is told with the system's reason, as the rename
    // does, rather than passed over as if it had been saved.
    if (const std::shared_ptr<clsMaterial> material = m_dialog.selectedMaterial())
        saveMaterialReporting(*material, window());
}

void MaterialLibraryPage::reloadMaterial()
{
    if (const std::shared_ptr<clsMaterial> material = m_dialog.selectedMaterial())
        material->reload();
}

void MaterialLibraryPage::reloadAll()
{
    // A copy: reloading asks nothing, but the list must not change under the walk.
    const std::vector<std::shared_ptr<clsMaterial>> materials = ApplicationGlobal::materialList()->items();
    // A host may have added Nothing to the list: there is nothing to reload.
    for (const std::shared_ptr<clsMaterial> &material : materials)
        if (material && material->remove_flag() == 0)
            material->reload();
}

void MaterialLibraryPage::removeMaterial()
{
    const QString name = m_dialog.textureName;
    if (name.isEmpty() || refusedAsShipped(name, window()))
        return;
    if (!userAgreesToRemove(name, window()))
        return;
    if (const std::shared_ptr<clsMaterial> material = m_dialog.selectedMaterial())
        material->setremove_flag(1);
    recycleLibraryEntry(name);
    m_dialog.textureName.clear();
    m_dialog.textureHandle.clear();
    // Nothing is chosen now: the removed material's picture goes too.
    Q_EMIT choiceChanged();
    fillTree();
}

} // namespace vantorel
