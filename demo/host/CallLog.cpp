/*
 * Runs a piece of code, turns its outcome into one line of text and sends that out through the
 * lineAdded signal. Standard exceptions and the component's errors end here as a false result, and
 * the first error text is kept until takeFirstError() empties it.
 */
#include "CallLog.h"

#include <vantorel/Object.h>

#include <exception>

namespace demo {

namespace {

QString resultCode(int32_t number)
{
    // The cast keeps the bit pattern of negative codes: -2147467259 is shown as 0x80004005, and 0
    // is padded to 0x00000000.
    const QString digits = QString::number(static_cast<uint32_t>(number), 16).toUpper();
    return QStringLiteral("0x") + digits.rightJustified(8, QLatin1Char('0'));
}

} // namespace

bool CallLog::call(const QString &call, const std::function<QString()> &body)
{
    try {
        const QString values = body();
        // All texts go in through one arg() call, so a "%1" inside a value is not taken for a
        // placeholder.
        Q_EMIT lineAdded(QStringLiteral("%1 → %2%3")
                             .arg(call, resultCode(0), values.isEmpty() ? QString() : QStringLiteral("  ") + values));
        return true;
    } catch (const vantorel::AutomationError &e) {
        const QString error = QStringLiteral("%1: %2").arg(e.source(), e.description());
        if (m_firstError.isEmpty())
            m_firstError = error;
        Q_EMIT lineAdded(QStringLiteral("%1 → %2  %3").arg(call, resultCode(e.number()), error));
    } catch (const std::exception &e) {
        // These errors carry no result code, so the line says "failed" instead.
        const QString error = QString::fromLocal8Bit(e.what());
        if (m_firstError.isEmpty())
            m_firstError = error;
        Q_EMIT lineAdded(QStringLiteral("%1 → failed: %2").arg(call, error));
    }
    return false;
}

void CallLog::note(const QString &text) { Q_EMIT lineAdded(QStringLiteral("   ") + text); }

QString CallLog::quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString CallLog::yesNo(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Ten significant digits hide binary rounding, so 0.1 + 0.2 is shown as 0.3.
QString CallLog::number(double value) { return QString::number(value, 'g', 10); }

QString CallLog::vector(const std::array<double, 3> &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(number(v[0]), number(v[1]), number(v[2]));
}

} // namespace demo
