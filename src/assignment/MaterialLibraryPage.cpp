#include "assignment/MaterialLibraryPage.h"

#include "assignment/MaterialGrid.h"
#include "assignment/MaterialItemDelegate.h"
#include "assignment/MaterialTree.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "editor/MaterialEditorDialog.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/MessageBoxes.h"
#include "frame/dialogs/ReadingOrder.h"
#include "frame/strings/Strings.h"
#include "materials/ApplicationGlobal.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialLibrary.h"
#include "materials/MaterialSave.h"
#include "preview/ThumbnailCache.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace vantorel {

namespace {

// How long after a run starts the whole library's thumbnails begin to be
// drawn: long enough for the dialog to open and show its first screen.
constexpr int PrefetchDelayMs = 500;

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
    : KavoFrame(parent), m_dialog(dialog), m_thumbnails(new ThumbnailCache(this))
{
    Controls::setTag(this, Sid::MaterialLibrary);

    // The search field, the grid's folder row and the tree or the grid on
    // the left; the commands above the view and filter options on the right.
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
    // Every row has room for its thumbnail: one height for all, so the
    // view never measures 100,000 rows.
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    const MaterialItemDelegate::LabelEdited edited = [this](const QPersistentModelIndex &node, const QString &label) {
        if (QTreeWidgetItem *item = m_tree->itemFromIndex(node))
            Q_EMIT labelEdited(item, label);
    };
    m_tree->setItemDelegate(
        new MaterialItemDelegate(*m_tree, *m_thumbnails, MaterialItemDelegate::Layout::Row, edited));
    layout->addWidget(m_tree, 2, 0, 2, 1);
    m_filler = std::make_unique<MaterialTree>(*m_tree);

    buildViews(layout, edited);

    // While the dialog is open, the whole library's thumbnails are drawn
    // behind those on screen, so that scrolling and opening folders find
    // them ready.
    m_prefetchLater.setSingleShot(true);
    m_prefetchLater.setInterval(PrefetchDelayMs);
    connect(&m_prefetchLater, &QTimer::timeout, this, [this] {
        const auto &rows = static_cast<const MaterialItemDelegate &>(*m_tree->itemDelegate());
        m_thumbnails->prefetchLibrary(sortedLibraryNames(QString()), rows.devicePixels());
    });

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = Controls::make<QPushButton>(this, QString::fromLatin1(commandButtons[i].name), commandButtons[i].captionId);
        buttons->addWidget(m_buttons[i]);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 0, 1, 3, 1);

    auto *options = new QVBoxLayout;
    options->setSpacing(4);
    m_gridView = Controls::make<QCheckBox>(this, QStringLiteral("GridViewButton"), Sid::GridView);
    options->addWidget(m_gridView, 0, Qt::AlignLeft);
    auto *filterFrame = Controls::named(new KavoFrame(this), QStringLiteral("Frame1"));
    auto *filterLayout = new QVBoxLayout(filterFrame);
    filterLayout->setContentsMargins(6, 6, 6, 4);
    filterLayout->setSpacing(2);
    for (std::size_t i = 0; i < m_filter.size(); ++i) {
        m_filter[i] = Controls::make<QRadioButton>(filterFrame, QString::fromLatin1(filterOptions[i].name),
                                                   filterOptions[i].captionId);
        filterLayout->addWidget(m_filter[i]);
    }
    options->addWidget(filterFrame);
    layout->addLayout(options, 3, 1, Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    // Selecting a filter option shows its entries.
    for (QRadioButton *filter : m_filter)
        connect(filter, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                fillTree();
        });
    connect(m_gridView, &QCheckBox::toggled, this, [this](bool on) { showView(on ? GridView : ListView); });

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

void MaterialLibraryPage::buildViews(QGridLayout *layout, const MaterialItemDelegate::LabelEdited &edited)
{
    // The grid shows the tree's own nodes and shares its selection: one
    // choice, whichever view made it.
    m_grid = Controls::named(new MaterialGrid(this), QStringLiteral("PresetGrid"));
    m_grid->setModel(m_tree->model());
    m_grid->setSelectionModel(m_tree->selectionModel());
    m_grid->setItemDelegate(
        new MaterialItemDelegate(*m_grid, *m_thumbnails, MaterialItemDelegate::Layout::Tile, edited));
    m_grid->onChosen = [this](const QModelIndex &node) { Q_EMIT nodeChosen(m_tree->itemFromIndex(node)); };
    m_grid->hide();
    layout->addWidget(m_grid, 2, 0, 2, 1);

    m_folderRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_folderRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_up = Controls::make<QPushButton>(m_folderRow, QStringLiteral("FolderUpButton"), Sid::FolderUp);
    m_up->setToolTip(QString::number(static_cast<int>(Sid::FolderUpTip)));
    row->addWidget(m_up);
    m_folderName = Controls::make<QLabel>(m_folderRow, QStringLiteral("GridFolder"));
    // A long path is shortened from its start: the folder's own name shows.
    m_folderName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_folderName->installEventFilter(this);
    row->addWidget(m_folderName, 1);
    m_folderRow->hide();
    layout->addWidget(m_folderRow, 1, 0);

    connect(m_up, &QPushButton::clicked, m_grid, &MaterialGrid::goUp);
    connect(m_grid, &MaterialGrid::folderShown, this, &MaterialLibraryPage::showGridFolder);
}

MaterialLibraryPage::~MaterialLibraryPage() = default;

void MaterialLibraryPage::onLoad()
{
    m_search->setPlaceholderText(uiString(Sid::SearchMaterials));
    m_gridView->setChecked(m_dialog.rememberedView == GridView);
    showGridFolder();
}

void MaterialLibraryPage::prepareRun()
{
    const QSignalBlocker quiet(m_search);
    m_search->clear();
    m_revealChoice = true;
    m_prefetchLater.start();
}

void MaterialLibraryPage::endRun()
{
    m_prefetchLater.stop();
    m_thumbnails->prefetch({}, 0);
}

void MaterialLibraryPage::fillTree()
{
    const bool library = !m_filter[1]->isChecked();
    const bool drawing = !m_filter[0]->isChecked();
    // The grid stays in its folder while the tree is built again (after a
    // rename, the editor, another filter), as long as the folder is there.
    const QString open = view() == GridView ? MaterialTree::pathOf(m_tree->itemFromIndex(m_grid->rootIndex())) : QString();
    m_filler->fill(m_filler->entries(library, drawing), m_search->text());
    const bool reveal = std::exchange(m_revealChoice, false);
    if (view() != GridView)
        return;
    if (reveal) {
        revealChoiceInGrid();
        return;
    }
    QTreeWidgetItem *folder = open.isEmpty() ? nullptr : m_filler->find(open);
    m_grid->showFolder(folder && MaterialTree::tag(*folder).isEmpty() ? m_tree->indexFromItem(folder) : QModelIndex());
}

MaterialLibraryPage::View MaterialLibraryPage::view() const
{
    return m_gridView->isChecked() ? GridView : ListView;
}

void MaterialLibraryPage::showView(View shown)
{
    m_dialog.rememberedView = shown;
    if (view() != shown) {
        m_gridView->setChecked(shown == GridView); // comes back here through toggled
        return;
    }
    const QModelIndex current = m_tree->currentIndex();
    if (shown == GridView) {
        // The folder the chosen node stands in, with the node chosen there.
        m_grid->showFolder(current.isValid() ? current.parent() : QModelIndex());
    } else {
        // The tree opens down to what the grid showed: its chosen node, else
        // the folder it had open.
        QTreeWidgetItem *node = m_tree->itemFromIndex(current.isValid() ? current : m_grid->rootIndex());
        if (node && node == m_tree->itemFromIndex(m_grid->rootIndex()))
            node->setExpanded(true);
        for (QTreeWidgetItem *up = node ? node->parent() : nullptr; up; up = up->parent())
            up->setExpanded(true);
        if (node)
            m_tree->scrollToItem(node);
    }
    const bool hadFocus = m_tree->hasFocus() || m_grid->hasFocus();
    m_grid->setVisible(shown == GridView);
    m_folderRow->setVisible(shown == GridView);
    m_tree->setVisible(shown == ListView);
    if (hadFocus)
        (shown == GridView ? static_cast<QWidget *>(m_grid) : m_tree)->setFocus();
    // Tab follows where the controls now stand.
    if (window()->isVisible()) {
        layout()->activate();
        ReadingOrder::applyTabOrder(window());
    }
    showGridFolder();
}

bool MaterialLibraryPage::eventFilter(QObject *watched, QEvent *event)
{
    // The folder's name is shortened to the room the label has.
    if (watched == m_folderName && event->type() == QEvent::Resize)
        showGridFolder();
    return KavoFrame::eventFilter(watched, event);
}

void MaterialLibraryPage::showGridFolder()
{
    const QTreeWidgetItem *folder = m_tree->itemFromIndex(m_grid->rootIndex());
    const QString path = folder ? MaterialTree::pathOf(folder) : uiString(Sid::MaterialLibrary);
    m_up->setEnabled(m_grid->canGoUp());
    m_folderName->setToolTip(path);
    m_folderName->setText(m_folderName->fontMetrics().elidedText(path, Qt::ElideLeft, m_folderName->width()));
    // A screen reader names the grid by the folder it shows.
    m_grid->setAccessibleName(path);
}

void MaterialLibraryPage::revealChoiceInGrid()
{
    QTreeWidgetItem *chosen = m_dialog.textureName.isEmpty() ? nullptr : m_filler->find(m_dialog.textureName);
    if (chosen && MaterialTree::tag(*chosen).isEmpty())
        chosen = nullptr; // a folder of that name
    m_grid->showFolder(chosen && chosen->parent() ? m_tree->indexFromItem(chosen->parent()) : QModelIndex());
    if (chosen) {
        m_tree->setCurrentItem(chosen);
        m_grid->scrollTo(m_tree->indexFromItem(chosen));
    }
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
        refreshThumbnail(m_dialog.textureName);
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
        if (saveMaterialReporting(*material, window()) == SaveResult::Written)
            refreshThumbnail(material->texturepreset());
}

void MaterialLibraryPage::refreshThumbnail(const QString &name)
{
    // The thumbnail shows the material as now saved: asked for again by the
    // views' next paint.
    m_thumbnails->refresh(libraryEntryPath(name));
    m_tree->viewport()->update();
    m_grid->viewport()->update();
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
