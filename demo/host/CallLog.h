// The record of every call the demo makes into the component: the call as a
// host would write it, the result code the host receives (0 or the
// AutomationError's number) and the values read back. The log pane shows it,
// so a user sees exactly what a host gets.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <utility>

namespace demo {

class CallLog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs body, one call into the component, and records it as call. body
    // returns the values read back as text (empty when there are none).
    // Returns false when the component raised an error.
    bool call(const QString &call, const std::function<QString()> &body);
    // Records a line that is not a call (what the demo did with the results).
    void note(const QString &text);

    // The error of the first call that failed since the last take, as
    // "source: description"; empty when every call succeeded.
    QString takeFirstError() { return std::exchange(m_firstError, QString()); }

    // How the log lines write values.
    static QString quoted(const QString &text);
    static QString yesNo(bool value);
    static QString number(double value);
    static QString vector(const std::array<double, 3> &v);

Q_SIGNALS:
    void lineAdded(const QString &line);

private:
    QString m_firstError;
};

} // namespace demo
