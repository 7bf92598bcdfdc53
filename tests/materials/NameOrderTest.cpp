// The cheap order of material names is the collation's own: names of
// printable ASCII compared as strings of ranks, the others by collation
// keys, for locales whose collation treats letters in pairs too.
#include "materials/NameOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace vantorel;

namespace {

QCollator collatorFor(const char *locale)
{
    QCollator collator{QLocale(QString::fromLatin1(locale))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// What the order was before the cheap one: every text's collation key, a
// stable sort, the first of equal texts kept.
QStringList byKeys(const QStringList &texts, const QCollator &collator)
{
    const bool folds = collator.locale().language() == QLocale::C;
    std::vector<QCollatorSortKey> keys;
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(folds ? text.toCaseFolded() : text));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    QStringList sorted;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (i == 0 || keys[order[i - 1]].compare(keys[order[i]]) != 0)
            sorted << texts[order[i]];
    return sorted;
}

// Names as a library holds them: folders, letters of both cases, digits,
// spacing and punctuation, letter pairs that some languages sort as one,
// and now and then a letter beyond ASCII.
QStringList sampleNames(int count)
{
    const QString ascii = QStringLiteral("aAbBcChHdDsSzZyYiIjJlLoO019 -_.,'()&+~!\\|");
    const QString beyond = QStringLiteral("éÉßøÅåçñ\u200B");
    QRandomGenerator random(26);
    QStringList names;
    for (int n = 0; n < count; ++n) {
        QString name;
        const int length = 1 + static_cast<int>(random.bounded(7));
        for (int i = 0; i < length; ++i) {
            const QString &from = random.bounded(12) == 0 ? beyond : ascii;
            name += from[static_cast<qsizetype>(random.bounded(static_cast<quint32>(from.size())))];
        }
        if (random.bounded(3) == 0)
            name = QStringLiteral("Folder\\") + name + QStringLiteral(".tex");
        names << name;
    }
    return names;
}

} // namespace

TEST(NameOrder, IsTheCollationsOwnInEveryLocale)
{
    const QStringList names = sampleNames(3000);
    for (const char *locale : {"C", "en_US", "de_DE", "cs_CZ", "da_DK", "hu_HU", "sv_SE", "th_TH"}) {
        const QCollator collator = collatorFor(locale);
        EXPECT_EQ(sortedUnique(names, collator), byKeys(names, collator)) << locale;
    }
}

TEST(NameOrder, MergingIsInsertingEachInTurn)
{
    const QCollator collator = collatorFor("de_DE");
    const QStringList many = sortedUnique(sampleNames(2000), collator);
    const QStringList added{QStringLiteral("b|H2"), QStringLiteral("B|H1"), QStringLiteral("b|H2"), many[5].toUpper(),
                            QStringLiteral("Zz|H3")};
    QStringList expected = many;
    for (const QString &text : added)
        expected = byKeys(expected + QStringList{text}, collator);
    EXPECT_EQ(mergedSorted(many, added, collator), expected);
}
