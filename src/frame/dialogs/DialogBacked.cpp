/*
 * Turns a call to a dialog that is not built into a thrown AutomationError carrying "class!member"
 * and a message that names the dialog.
 */
#include "frame/dialogs/DialogBacked.h"

#include <vantorel/Object.h>

namespace vantorel {

namespace {

constexpr int32_t NotImplemented = static_cast<int32_t>(0x80004001u);

} // namespace

void DialogNotBuilt::raise(const char *member) const
{
    throw AutomationError(NotImplemented, QLatin1String(m_className) + QLatin1Char('!') + QLatin1String(member),
                          QStringLiteral("The %1 dialog is not available in this build.").arg(QLatin1String(m_dialog)));
}

} // namespace vantorel
