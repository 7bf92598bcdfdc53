#include <vantorel/SortedStringList.h>

#include "frame/automation/ClassBuilder.h"
#include "materials/NameOrder.h"

#include <QCollator>

#include <algorithm>

namespace vantorel {

using namespace automation;

const ClassInfo &SortedStringList::staticClassInfo()
{
    using S = SortedStringList;
    static const ClassInfo info = ClassBuilder<S>("SortedStringList", identities::SortedStringList)
                                      .method("Count", &S::Count)
                                      .help("The number of entries.")
                                      .item("item", &S::item, {"Index"})
                                      .help("The entry at Index (1 to Count); SubscriptOutOfRange otherwise. The default member.")
                                      .newEnum(&S::items)
                                      .method(0x60030002, "add", &S::add, {"str"})
                                      .help("Inserts str at its sorted place (case ignored); nothing when an equal entry is there already.")
                                      .build();
    return info;
}

const ClassInfo &SortedStringList::classInfo() const { return staticClassInfo(); }

SortedStringList::SortedStringList() : m_collator(std::make_unique<QCollator>())
{
    m_collator->setCaseSensitivity(Qt::CaseInsensitive);
}

SortedStringList::~SortedStringList() = default;

int32_t SortedStringList::Count() { return static_cast<int32_t>(m_items.size()); }

QString SortedStringList::item(int32_t Index)
{
    if (Index < 1 || Index > Count())
        throw AutomationError::runtime(RuntimeError::SubscriptOutOfRange);
    return m_items[Index - 1];
}

void SortedStringList::add(const QString &str)
{
    // The entries are in order and unique, so the first entry not sorting
    // before str is either its equal or the one str goes in front of; a
    // binary search finds it, so a library of thousands of names scans fast.
    const auto place = std::lower_bound(m_items.begin(), m_items.end(), str, [this](const QString &e, const QString &s) {
        return m_collator->compare(e, s) < 0;
    });
    if (place != m_items.end() && m_collator->compare(*place, str) == 0)
        return;
    m_items.insert(place, str);
}

void SortedStringList::addAll(const QStringList &strs)
{
    // The entries already there first and the new ones in their order: of
    // texts that compare equal the one add would keep stays.
    m_items = mergedSorted(m_items, strs, *m_collator);
}

void SortedStringList::assignSorted(QStringList sorted) { m_items = std::move(sorted); }

} // namespace vantorel
