/*
 * Hands out the stored items in order; the position only moves forward, and at the end the
 * caller's item is left untouched.
 */
#include "frame/automation/Enumerator.h"

namespace vantorel::automation {

const ClassInfo &Enumerator::staticClassInfo()
{
    static const ClassInfo info{QStringLiteral("Enumerator"), {}, {}, QStringLiteral("IEnumVARIANT"), {}, {}, {}};
    return info;
}

bool Enumerator::next(Variant &item)
{
    if (m_position >= m_items.size())
        return false;
    item = m_items[m_position++];
    return true;
}

} // namespace vantorel::automation
