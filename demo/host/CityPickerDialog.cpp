/*
 * Shows a list of cities in a table, narrows it by typed text and hands back the chosen one. Row n
 * of the table is element n of m_cities: filtering only hides rows, and the table is not sorted,
 * which is what lets selectedCity() turn a row into a city. Changes of the selection switch the OK
 * button, while OK, activating a row and Enter in the filter all end in acceptSelected().
 */
#include "CityPickerDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace demo {

CityPickerDialog::CityPickerDialog(std::vector<HostSession::City> cities, const QString &current, QWidget *parent)
    : QDialog(parent), m_cities(std::move(cities))
{
    setObjectName(QStringLiteral("CityPickerDialog"));
    setWindowTitle(tr("Site from City List"));

    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("CityFilter"));
    m_filter->setPlaceholderText(tr("Type part of a city's or country's name"));
    m_filter->setClearButtonEnabled(true);

    m_table = new QTableWidget(static_cast<int>(m_cities.size()), 4);
    m_table->setObjectName(QStringLiteral("CityTable"));
    m_table->setHorizontalHeaderLabels({tr("City"), tr("Latitude"), tr("Longitude"), tr("Time zone")});
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const HostSession::City &c = m_cities[static_cast<std::size_t>(row)];
        // A negative number brings its own minus sign, so only the others get a plus: "UTC -5",
        // but "UTC +0".
        const QString cells[] = {c.name, QString::number(c.latitude, 'f', 4), QString::number(c.longitude, 'f', 4),
                                 QStringLiteral("UTC %1%2").arg(c.TimeZone < 0 ? "" : "+").arg(c.TimeZone)};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
        // The name has to match exactly. If several cities share it, the last one stays selected,
        // as the table holds a single selection; if none does, the dialog opens without one.
        if (c.name == current)
            m_table->selectRow(row);
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call above sets the mode of all columns, so this exception for the name column has to
    // follow it.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (!m_table->selectedItems().isEmpty())
        m_table->scrollToItem(m_table->selectedItems().constFirst(), QAbstractItemView::PositionAtCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CityPickerDialog::acceptSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click or Enter on the list takes the highlighted row (the
    // list activates a row on both).
    connect(m_table, &QTableWidget::activated, this, &CityPickerDialog::acceptSelected);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] { m_ok->setEnabled(selectedCity().has_value()); });
    connect(m_filter, &QLineEdit::textChanged, this, &CityPickerDialog::filter);
    // Lets eventFilter() see the key presses before the line edit handles them.
    m_filter->installEventFilter(this);

    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("CityCount"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_filter);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(560, 480);
    showCount(static_cast<int>(m_cities.size()));
    // The row selected while filling the table came before itemSelectionChanged was connected, so
    // the button's first state has to be set by hand.
    m_ok->setEnabled(selectedCity().has_value());
}

void CityPickerDialog::showCount(int shown)
{
    const int all = static_cast<int>(m_cities.size());
    // Tested first, because with an empty list 0 shown of 0 would otherwise count as showing all.
    if (all == 0)
        m_count->setText(tr("The component found no Cities.txt in its folder."));
    else if (shown == all)
        m_count->setText(tr("%1 cities from the component's Cities.txt").arg(all));
    else
        m_count->setText(tr("%1 of %2 cities from the component's Cities.txt").arg(shown).arg(all));
}

void CityPickerDialog::filter(const QString &text)
{
    int shown = 0;
    int firstShown = -1;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Only the name column is searched, anywhere in the text and ignoring case, so "york"
        // finds "New York". An empty filter matches every row and brings the full list back.
        const bool match = m_table->item(row, 0)->text().contains(text, Qt::CaseInsensitive);
        m_table->setRowHidden(row, !match);
        // The count goes up for each match, but the comparison holds only at the first one, which
        // fixes firstShown; it stays -1 without a match.
        if (match && shown++ == 0)
            firstShown = row;
    }
    showCount(shown);
    // The highlighted row is always one the user can see: the first match
    // when the one chosen before is filtered away.
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    // A selected row that is still visible is kept, so typing more letters does not move the
    // user's choice. With no match the selection is cleared, which also disables OK through
    // itemSelectionChanged.
    if (selected.isEmpty() || m_table->isRowHidden(selected.constFirst()->row())) {
        if (firstShown >= 0)
            m_table->selectRow(firstShown);
        else
            m_table->clearSelection();
    }
    if (const QList<QTableWidgetItem *> now = m_table->selectedItems(); !now.isEmpty())
        m_table->scrollToItem(now.constFirst());
}

void CityPickerDialog::acceptSelected()
{
    // Enter in the filter and row activation do not go through the OK button, so its disabled
    // state alone would not stop them.
    if (selectedCity())
        accept();
}

bool CityPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Down and Up leave the filter for the list, as in a search field.
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            m_table->setFocus();
            // Makes the selected row the current one too, so the next arrow key moves on from it.
            // The first press only changes the focus, since it is consumed here.
            if (const QList<QTableWidgetItem *> selected = m_table->selectedItems(); !selected.isEmpty())
                m_table->setCurrentItem(selected.constFirst());
            return true;
        }
        // Enter takes the only match or the highlighted one.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed even when nothing is selected, so it does not travel on to the
            // dialog's default button.
            acceptSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<HostSession::City> CityPickerDialog::selectedCity() const
{
    // A selected row yields one item per column; the first is enough to tell the row. A hidden row
    // counts as no choice, which matters while filter() has hidden the old row but not yet
    // selected another.
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty() || m_table->isRowHidden(selected.constFirst()->row()))
        return std::nullopt;
    return m_cities[static_cast<std::size_t>(selected.constFirst()->row())];
}

} // namespace demo
