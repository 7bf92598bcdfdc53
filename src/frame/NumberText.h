// Number text: the only places where the component reads or writes numbers
// as text. "." is always the decimal mark the component writes, whatever the
// user's regional settings; the regional rules only decide what reads as a
// number.
#pragma once

#include <QString>

#include <optional>

namespace vantorel {

// The regional number rules that decide whether a text is a number.
struct NumberRules {
    QString decimal;
    QString group;
    QString currency;
    // The rules of the process locale (LC_NUMERIC and LC_MONETARY).
    static NumberRules ofProcess();
};

// The number the user typed, or fallback when the text (blanks trimmed) is
// a number neither in the "." form the component writes itself (" .12",
// "52.52", read as always) nor by the process's regional rules (a German
// "52,52" is 52.52, an English "1,000" is 1000).
double parseNumber(const QString &text, double fallback);
double parseNumber(const QString &text, double fallback, const NumberRules &rules);
// The same, without a fallback: none when no rule reads text.
std::optional<double> readNumber(const QString &text, const NumberRules &rules);

// Whether formatRounded(value, places) can write value (it overflows from
// 2^31 scaled units on).
bool fitsRounded(double value, int places);

// The number text stands for by the regional rules (group separators,
// the regional decimal mark, a currency sign), as a conversion of text to a
// number reads it; none when text is not a number by those rules.
std::optional<double> regionalNumber(const QString &text, const NumberRules &rules);

// The leading number of text: blanks skipped, sign, digits, an optional "."
// fraction and exponent; the rest ignored; 0 when there is none.
double leadingNumber(const QString &text);

// value rounded to places decimals in the classic form (" .25", "-3").
// Raises the overflow run-time error when value * 10^places reaches 2^31.
QString formatRounded(double value, int places);

// The classic text of a number: at most 15 significant digits, "." mark, no
// zero before the point below 1, exponent form below 0.0001 and from 1E+15,
// a leading blank for values that are not negative.
QString classicNumberText(double value);
// The largest magnitude whose classic text reads back as a number: the
// largest doubles round up, at fifteen digits, past the largest double, so
// classicNumberText writes them as this.
constexpr double LargestClassicNumber = 1.79769313486231e308;

} // namespace vantorel
