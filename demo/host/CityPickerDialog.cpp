#include "CityPickerDialog.h"

#include <QDialogButtonBox>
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
        const QString cells[] = {c.name, QString::number(c.latitude, 'f', 4), QString::number(c.longitude, 'f', 4),
                                 QStringLiteral("UTC %1%2").arg(c.TimeZone < 0 ? "" : "+").arg(c.TimeZone)};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
        if (c.name == current)
            m_table->selectRow(row);
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (!m_table->selectedItems().isEmpty())
        m_table->scrollToItem(m_table->selectedItems().constFirst(), QAbstractItemView::PositionAtCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(m_filter, &QLineEdit::textChanged, this, &CityPickerDialog::filter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(m_cities.empty()
                                     ? tr("The component found no Cities.txt in its folder.")
                                     : tr("%1 cities from the component's Cities.txt").arg(m_cities.size())));
    layout->addWidget(m_filter);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(560, 480);
}

void CityPickerDialog::filter(const QString &text)
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setRowHidden(row, !m_table->item(row, 0)->text().contains(text, Qt::CaseInsensitive));
}

std::optional<HostSession::City> CityPickerDialog::selectedCity() const
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty() || m_table->isRowHidden(selected.constFirst()->row()))
        return std::nullopt;
    return m_cities[static_cast<std::size_t>(selected.constFirst()->row())];
}

} // namespace demo
