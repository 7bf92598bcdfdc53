#include <vantorel/Object.h>

namespace vantorel {

namespace {

QString runtimeDescription(int code)
{
    switch (code) {
    case RuntimeError::Overflow: return QStringLiteral("Overflow");
    case RuntimeError::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case RuntimeError::TypeMismatch: return QStringLiteral("Type mismatch");
    case RuntimeError::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case RuntimeError::ControlArrayElementMissing: return QStringLiteral("Control array element does not exist");
    case RuntimeError::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace

AutomationError::AutomationError(int32_t number, QString source, QString description)
    : std::runtime_error(description.toStdString()), m_number(number), m_source(std::move(source)),
      m_description(std::move(description))
{
}

AutomationError AutomationError::runtime(int code, const QString &source)
{
    return AutomationError(static_cast<int32_t>(0x800A0000u + static_cast<uint32_t>(code)),
                           source.isEmpty() ? QStringLiteral("Vantorelv52") : source, runtimeDescription(code));
}

Object::Object() = default;
Object::~Object() = default;

} // namespace vantorel
