/*
 * Builds the errors that members raise. For a run-time code it forms the full number and takes the
 * description from the error table, with a general text for numbers the table does not list.
 */
#include <vantorel/Object.h>

#include "frame/automation/ErrorNumbers.h"

namespace vantorel {

namespace {

QString runtimeDescription(int32_t number)
{
    const automation::ErrorNumberInfo *known = automation::errorNumber(number);
    return known ? QString::fromUtf8(known->description)
                 : QStringLiteral("Application-defined or object-defined error");
}

} // namespace

// The base class is initialised first, so it copies the description before the last initialiser
// moves it away.
AutomationError::AutomationError(int32_t number, QString source, QString description)
    : std::runtime_error(description.toStdString()), m_number(number), m_source(std::move(source)),
      m_description(std::move(description))
{
}

AutomationError AutomationError::runtime(int code, const QString &source)
{
    const auto number = static_cast<int32_t>(0x800A0000u + static_cast<uint32_t>(code));
    return AutomationError(number, source.isEmpty() ? QStringLiteral("Vantorelv52") : source,
                           runtimeDescription(number));
}

Object::Object() = default;
Object::~Object() = default;

} // namespace vantorel
