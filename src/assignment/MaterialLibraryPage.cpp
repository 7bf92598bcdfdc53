#include "assignment/MaterialLibraryPage.h"

#include "frame/dialogs/Controls.h"
#include "frame/strings/Strings.h"
#include "assignment/MaterialTree.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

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

MaterialLibraryPage::MaterialLibraryPage(QWidget *parent) : KavoFrame(parent)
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
}

MaterialLibraryPage::~MaterialLibraryPage() = default;

void MaterialLibraryPage::onLoad() { m_search->setPlaceholderText(uiString(Sid::SearchMaterials)); }

void MaterialLibraryPage::fillTree()
{
    const bool library = !m_filter[1]->isChecked();
    const bool drawing = !m_filter[0]->isChecked();
    m_filler->fill(m_filler->entries(library, drawing), m_search->text());
}

} // namespace vantorel
