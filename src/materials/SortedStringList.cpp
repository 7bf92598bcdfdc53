#include <vantorel/SortedStringList.h>

#include "frame/automation/ClassBuilder.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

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
    // Each text's collation key is made once; comparing keys is a byte
    // comparison, far cheaper than asking the collator again for every pair.
    // The texts are put in order by their places, the entries already there
    // first and the new ones in their order, and the sort is stable, so of
    // texts that compare equal the one add would keep stays.
    // In the C locale the collator compares code points without regard to
    // case, but its keys keep the case: there the key is made of the text
    // with its case folded.
    const bool plain = m_collator->locale().language() == QLocale::C;
    QStringList texts = m_items + strs;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : std::as_const(texts))
        keys.push_back(m_collator->sortKey(plain ? text.toCaseFolded() : text));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    QStringList merged;
    merged.reserve(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (i == 0 || keys[order[i - 1]].compare(keys[order[i]]) != 0)
            merged << std::move(texts[order[i]]);
    m_items = std::move(merged);
}

} // namespace vantorel
