/*
 * Keeps each value under its case-folded key, next to the key as it was first spelled. Reading,
 * writing and testing fold the key the same way, so "Caption" and "CAPTION" reach one entry.
 */
#include "controls/PropertyBag.h"

#include <QStringList>

namespace vantorel {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> settings)
{
    for (const auto &[key, value] : settings)
        write(key, value);
}

QVariant PropertyBag::read(const QString &key, const QVariant &fallback) const
{
    const auto it = m_values.find(key.toCaseFolded());
    return it == m_values.end() ? fallback : it->second.value;
}

void PropertyBag::write(const QString &key, const QVariant &value)
{
    auto [it, inserted] = m_values.try_emplace(key.toCaseFolded(), Entry{key, value});
    // An existing entry takes only the new value and keeps its first spelling.
    if (!inserted)
        it->second.value = value;
}

bool PropertyBag::contains(const QString &key) const { return m_values.count(key.toCaseFolded()) != 0; }

QStringList PropertyBag::keys() const
{
    QStringList out;
    // The order is that of the folded keys, not the order of writing.
    for (const auto &[folded, entry] : m_values)
        out << entry.key;
    return out;
}

} // namespace vantorel
