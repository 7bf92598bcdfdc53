/*
 * Shows the layers as rows of a two-column list and records in the dialog object how the run
 * ended. Choosing a row and pressing Done differ only in the flag they store before hiding the
 * form. Which row was chosen is not stored: selectedLayer reads it from the list's selection,
 * which outlasts the hiding.
 */
#include "pickers/LayerDialogForm.h"

#include "frame/Help.h"
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "frame/strings/Strings.h"
#include "pickers/LayerDialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace vantorel {

namespace {

// Twips, within the client area.
constexpr TwipsRect List{120, 120, 5895, 4815};
constexpr double ButtonTop = 5160, ButtonWidth = 1215, ButtonHeight = 375;
constexpr double HelpLeft = 120, CancelLeft = 4800;
// The client area follows from its contents plus a margin of 120: 5160 + 375 + 120 = 5655 high.
// Done ends at 4800 + 1215 = 6015, level with the list's right edge.
constexpr double ClientWidth = List.right() + 120, ClientHeight = ButtonTop + ButtonHeight + 120;
constexpr double ColumnMargin = 50;

QPushButton *button(QWidget *form, const QString &name, Sid id, double left)
{
    return Controls::make<QPushButton>(form, name, id, {left, ButtonTop, ButtonWidth, ButtonHeight});
}

} // namespace

LayerDialogForm::LayerDialogForm(LayerDialog &dialog)
    : DialogForm(FormName), m_dialog(dialog), m_list(new QTreeWidget(this))
{
    Controls::setTag(this, Sid::SelectLayer);
    setFixedSize(Twips::sizeToPixels(ClientWidth, ClientHeight));

    m_list->setObjectName(QStringLiteral("LayerList"));
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionsMovable(false);
    // Stretching would override the width that onLoad gives the second column.
    m_list->header()->setStretchLastSection(false);
    Twips::place(m_list, List);

    QPushButton *help = button(this, QStringLiteral("HelpButton"), Sid::Help, HelpLeft);
    QPushButton *done = button(this, QStringLiteral("CancelButton"), Sid::Done, CancelLeft);
    setCancelButton(done);
    setDefaultButton(done);

    // A click on a row chooses it; Enter on the selected row does too, so the
    // list is usable from the keyboard without a stray arrow key ending it.
    const auto choose = [this] {
        m_dialog.result = true;
        hide();
    };
    connect(m_list, &QTreeWidget::itemClicked, this, choose);
    // Where the platform activates items on a single click, choose runs twice for one click. That
    // does no harm, as it stores the same value and hides a form already hidden.
    connect(m_list, &QTreeWidget::itemActivated, this, choose);
    connect(done, &QPushButton::clicked, this, [this] {
        m_dialog.result = false;
        hide();
    });
    connect(help, &QPushButton::clicked, this,
            [this] { showHelp(m_dialog.helpFile(), QStringLiteral("materials.htm")); });
}

void LayerDialogForm::onLoad()
{
    m_list->setHeaderLabels({strings().layerName, strings().materialPreset});
    // Each column gets 5895 / 2 - 50 = 2897.5 twips, which leaves 100 twips of the list's width
    // free.
    const int columnWidth = Twips::toPixelsX(List.width / 2 - ColumnMargin);
    m_list->setColumnWidth(0, columnWidth);
    m_list->setColumnWidth(1, columnWidth);
}

void LayerDialogForm::addLayer(const QString &name, const QString &desc)
{
    m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{name, desc}));
}

void LayerDialogForm::clear() { m_list->clear(); }

QString LayerDialogForm::selectedLayer() const
{
    // Single selection means at most one item here. Only its text is returned, so two layers of
    // the same name cannot be told apart.
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

} // namespace vantorel
