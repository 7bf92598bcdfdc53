#include "materials/NameOrder.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vantorel {

namespace {

constexpr char16_t FirstPrintable = 0x20, LastPrintable = 0x7E;
// Below this many texts the keys are cheap enough, and the one-time check of
// a locale's ASCII order is not worth its cost.
constexpr qsizetype FewTexts = 64;

bool foldsCase(const QCollator &collator) { return collator.locale().language() == QLocale::C; }

QCollatorSortKey keyOf(const QCollator &collator, const QString &text)
{
    return collator.sortKey(foldsCase(collator) ? text.toCaseFolded() : text);
}

// The rank under a collation of each printable ASCII character (from 1;
// characters that compare equal share a rank), when comparing names as
// strings of ranks gives the collation's order.
struct AsciiRanks {
    bool usable = false;
    std::array<char, 128> rank{};
};

bool toRanks(const QString &text, const AsciiRanks &ranks, std::string &out)
{
    out.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < FirstPrintable || unit > LastPrintable)
            return false;
        out[static_cast<std::size_t>(i)] = ranks.rank[unit];
    }
    return true;
}

AsciiRanks measureRanks(const QCollator &collator)
{
    AsciiRanks ranks;
    std::vector<char16_t> characters;
    for (char16_t c = FirstPrintable; c <= LastPrintable; ++c)
        characters.push_back(c);
    std::vector<QCollatorSortKey> keys;
    for (char16_t c : characters)
        keys.push_back(keyOf(collator, QString(QChar(c))));
    std::vector<std::size_t> order(characters.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || keys[order[i - 1]].compare(keys[order[i]]) != 0)
            ++rank;
        ranks.rank[characters[order[i]]] = static_cast<char>(rank);
    }

    // The ranks hold when the collation orders these texts as their rank
    // strings do: every text of one and two characters (spacing and
    // punctuation that a collation passes over show there) and every three
    // letters (where letters that sort as one, as in some languages, show).
    QStringList samples{QString()};
    for (char16_t a : characters) {
        samples << QString(QChar(a));
        for (char16_t b : characters)
        {
            const QChar pair[] = {QChar(a), QChar(b)};
            samples << QString(pair, 2);
        }
    }
    for (char16_t a = u'a'; a <= u'z'; ++a)
        for (char16_t b = u'a'; b <= u'z'; ++b)
            for (char16_t c = u'a'; c <= u'z'; ++c)
            {
                const QChar triple[] = {QChar(a), QChar(b), QChar(c)};
                samples << QString(triple, 3);
            }
    std::vector<std::string> strings(static_cast<std::size_t>(samples.size()));
    for (qsizetype i = 0; i < samples.size(); ++i)
        toRanks(samples[i], ranks, strings[static_cast<std::size_t>(i)]);
    std::vector<std::size_t> byRank(strings.size());
    std::iota(byRank.begin(), byRank.end(), 0);
    std::sort(byRank.begin(), byRank.end(), [&](std::size_t a, std::size_t b) { return strings[a] < strings[b]; });
    std::optional<QCollatorSortKey> previous;
    for (std::size_t i = 0; i < byRank.size(); ++i) {
        QCollatorSortKey key = keyOf(collator, samples[static_cast<qsizetype>(byRank[i])]);
        if (previous) {
            const int byCollation = previous->compare(key);
            const int byRanks = strings[byRank[i - 1]].compare(strings[byRank[i]]);
            if ((byCollation < 0) != (byRanks < 0) || (byCollation == 0) != (byRanks == 0))
                return ranks;
        }
        previous = std::move(key);
    }
    ranks.usable = true;
    return ranks;
}

const AsciiRanks &ranksOf(const QCollator &collator)
{
    using Setting = std::tuple<QString, int, bool, bool>;
    static thread_local std::map<Setting, AsciiRanks> measured;
    const Setting setting{collator.locale().name(), static_cast<int>(collator.caseSensitivity()),
                          collator.numericMode(), collator.ignorePunctuation()};
    auto found = measured.find(setting);
    if (found == measured.end())
        found = measured.emplace(setting, measureRanks(collator)).first;
    return found->second;
}

int compareTexts(const QCollator &collator, const QString &a, const QString &b)
{
    return foldsCase(collator) ? collator.compare(a.toCaseFolded(), b.toCaseFolded()) : collator.compare(a, b);
}

} // namespace

QStringList sortedUnique(QStringList texts, const QCollator &collator)
{
    const auto n = static_cast<std::size_t>(texts.size());
    const AsciiRanks *ranks = texts.size() >= FewTexts ? &ranksOf(collator) : nullptr;
    if (ranks && !ranks->usable)
        ranks = nullptr;

    std::vector<std::string> rankStrings(n);
    std::vector<std::size_t> ascii, other;
    for (std::size_t i = 0; i < n; ++i) {
        if (ranks && toRanks(texts[static_cast<qsizetype>(i)], *ranks, rankStrings[i]))
            ascii.push_back(i);
        else
            other.push_back(i);
    }
    std::vector<std::optional<QCollatorSortKey>> keys(n);
    const auto key = [&](std::size_t i) -> const QCollatorSortKey & {
        if (!keys[i])
            keys[i] = keyOf(collator, texts[static_cast<qsizetype>(i)]);
        return *keys[i];
    };
    std::stable_sort(ascii.begin(), ascii.end(),
                     [&](std::size_t a, std::size_t b) { return rankStrings[a] < rankStrings[b]; });
    std::stable_sort(other.begin(), other.end(), [&](std::size_t a, std::size_t b) { return key(a).compare(key(b)) < 0; });

    // The two runs merged by the collation, the earlier text first among
    // equals, so that the first of a run of equal texts is the one kept.
    const auto compare = [&](std::size_t a, std::size_t b, bool bothAscii) {
        return bothAscii ? rankStrings[a].compare(rankStrings[b]) : key(a).compare(key(b));
    };
    std::vector<char> fromAscii(n, 0);
    for (std::size_t i : ascii)
        fromAscii[i] = 1;
    std::vector<std::size_t> merged;
    merged.reserve(n);
    std::size_t a = 0, o = 0;
    while (a < ascii.size() || o < other.size()) {
        bool takeAscii = o == other.size();
        if (a < ascii.size() && o < other.size()) {
            const int c = compare(ascii[a], other[o], false);
            takeAscii = c < 0 || (c == 0 && ascii[a] < other[o]);
        }
        merged.push_back(takeAscii ? ascii[a++] : other[o++]);
    }

    QStringList sorted;
    sorted.reserve(texts.size());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (i > 0) {
            const std::size_t before = merged[i - 1], now = merged[i];
            if (compare(before, now, fromAscii[before] && fromAscii[now]) == 0)
                continue;
        }
        sorted << std::move(texts[static_cast<qsizetype>(merged[i])]);
    }
    return sorted;
}

QStringList mergedSorted(const QStringList &sorted, const QStringList &added, const QCollator &collator)
{
    if (added.isEmpty())
        return sorted;
    // Many added: one sort of all is cheaper than finding each place.
    if (added.size() > sorted.size() / 16)
        return sortedUnique(sorted + added, collator);
    const QStringList fresh = sortedUnique(added, collator);
    // Each place is found by a binary search of the sorted texts: ASCII
    // names compare by their ranks there too, as they were sorted.
    const AsciiRanks *ranks = sorted.size() >= FewTexts ? &ranksOf(collator) : nullptr;
    if (ranks && !ranks->usable)
        ranks = nullptr;
    std::string textRanks, otherRanks;
    bool textAscii = false;
    const auto compareWithText = [&](const QString &other, const QString &text) {
        if (textAscii && toRanks(other, *ranks, otherRanks))
            return otherRanks.compare(textRanks);
        return compareTexts(collator, other, text);
    };
    QStringList merged;
    merged.reserve(sorted.size() + fresh.size());
    auto from = sorted.begin();
    for (const QString &text : fresh) {
        textAscii = ranks && toRanks(text, *ranks, textRanks);
        const auto place = std::lower_bound(from, sorted.end(), text, [&](const QString &e, const QString &t) {
            return compareWithText(e, t) < 0;
        });
        for (; from != place; ++from)
            merged << *from;
        if (place == sorted.end() || compareWithText(*place, text) != 0)
            merged << text;
    }
    for (; from != sorted.end(); ++from)
        merged << *from;
    return merged;
}

} // namespace vantorel
