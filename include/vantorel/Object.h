// The base of every public object, the error that public members raise, and
// the automation date type.
//
// The help file: every Show... method takes help_file_name, the name of the
// help file in the component folder, without a folder: pass "vantorel.qch",
// the help the component installs there. The dialog's Help button opens its
// page of that file in the component's help window; while the German texts
// are in use (the German translation installed as VantorelStrings.qm), the
// window shows vantorel_de.qch from the same folder instead. With an empty
// name or a file that is not there, Help starts Qt Assistant on the name, if
// it is installed, and otherwise does nothing.
#pragma once

#include <vantorel/Export.h>

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace vantorel {

namespace automation {
class ClassInfo;
}

// An automation date: days since 30 December 1899; the fraction is the time
// of day (for negative dates its absolute value is).
struct Date {
    double value = 0.0;
    bool operator==(const Date &) const = default;
};

// The automation date of a local date and time, to the second (milliseconds
// are rounded). An invalid QDateTime, or one before the year 100 or after
// 9999, raises the overflow run-time error (0x800A0006).
VANTOREL_EXPORT Date toAutomationDate(const QDateTime &when);
// The local date and time of an automation date, the time rounded to the
// second; a date outside the years 100 to 9999 raises the overflow error.
VANTOREL_EXPORT QDateTime fromAutomationDate(Date date);

// The failure every public member reports. The number is the component's own
// error (0x80040000 plus an area code), or 0x800A0000 plus n for run-time
// error n (9 index out of range, 13 type mismatch, 6 overflow, 62 input past
// end of file, 340 control array element missing, 380 invalid property
// value).
class VANTOREL_EXPORT AutomationError : public std::runtime_error {
public:
    AutomationError(int32_t number, QString source, QString description);

    // Run-time error n, described in words; source names the member.
    static AutomationError runtime(int code, const QString &source = QString());

    int32_t number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }

private:
    int32_t m_number;
    QString m_source;
    QString m_description;
};

// Run-time error numbers that members raise through AutomationError::runtime.
namespace RuntimeError {
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int InputPastEndOfFile = 62;
constexpr int ControlArrayElementMissing = 340;
constexpr int InvalidPropertyValue = 380;
} // namespace RuntimeError

// Public objects are shared: a host, the C ABI and the component's own lists
// may all hold the same one, so they are always owned by std::shared_ptr.
class VANTOREL_EXPORT Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    // The class's automation description (name, identifiers, members).
    virtual const automation::ClassInfo &classInfo() const = 0;
};

} // namespace vantorel
