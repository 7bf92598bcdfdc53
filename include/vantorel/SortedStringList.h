// A list of texts kept in ascending order, letter case ignored and the
// user's locale collation followed; no two entries compare equal. The
// library scan fills one with material names.
#pragma once

#include <vantorel/Object.h>

#include <QStringList>

#include <memory>

class QCollator;

namespace vantorel {

class VANTOREL_EXPORT SortedStringList : public Object {
public:
    SortedStringList();
    ~SortedStringList() override;

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    int32_t Count();
    // The entry at Index, 1-based; run-time error 9 outside 1 to Count.
    QString item(int32_t Index);
    // Inserts str at its sorted place; nothing when an entry equal to it
    // (letter case ignored) is there already, which keeps its spelling.
    void add(const QString &str);
    // The same as add for each of strs in turn, in one sort: what a scan of
    // thousands of names uses.
    void addAll(const QStringList &strs);
    // Replaces the entries with sorted, which is already in this list's
    // order without equal entries (a sorted library scan kept from before).
    // For the component's own use.
    VANTOREL_INTERNAL void assignSorted(QStringList sorted);

    // The entries in order (what the enumerator walks).
    const QStringList &items() const { return m_items; }

private:
    QStringList m_items;
    std::unique_ptr<QCollator> m_collator;
};

} // namespace vantorel
