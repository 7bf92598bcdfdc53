// Picks the drawing's site from the component's city list, as a host's
// "set location" command might: a filter box over the cities and their
// coordinates.
#pragma once

#include "HostSession.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace demo {

class CityPickerDialog : public QDialog {
    Q_OBJECT
public:
    CityPickerDialog(std::vector<HostSession::City> cities, const QString &current, QWidget *parent = nullptr);

    // The city chosen; nothing when none is selected.
    std::optional<HostSession::City> selectedCity() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);
    void showCount(int shown);
    // Accepts when a city the user can see is selected.
    void acceptSelected();

    std::vector<HostSession::City> m_cities;
    QLineEdit *m_filter;
    QTableWidget *m_table;
    QLabel *m_count;
    QPushButton *m_ok;
};

} // namespace demo
