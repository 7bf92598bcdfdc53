#include "frame/NumberText.h"

#include <vantorel/Object.h>

#include "frame/Arithmetic.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace vantorel {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Whether t is a number by the given regional rules: optional sign and
// currency sign, digits with group separators, the regional decimal mark,
// an optional exponent.
bool isRegionalNumber(const QString &t, const NumberRules &rules)
{
    const QString &decimal = rules.decimal;
    const QString &group = rules.group;
    const QString &currency = rules.currency;

    QString s = t;
    auto takePrefix = [&s](const QString &p) {
        if (!p.isEmpty() && s.startsWith(p)) {
            s = s.mid(p.size()).trimmed();
            return true;
        }
        return false;
    };
    auto takeSign = [&s] {
        if (!s.isEmpty() && (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))) {
            s = s.mid(1).trimmed();
            return true;
        }
        return false;
    };
    const bool signed1 = takeSign();
    takePrefix(currency);
    if (!signed1)
        takeSign();
    if (!currency.isEmpty() && s.endsWith(currency))
        s = s.chopped(currency.size()).trimmed();

    int i = 0;
    int digits = 0;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            ++digits;
            ++i;
        } else if (!group.isEmpty() && digits > 0 && s.mid(i, group.size()) == group) {
            i += group.size();
        } else {
            break;
        }
    }
    if (s.mid(i, decimal.size()) == decimal) {
        i += decimal.size();
        while (i < s.size() && isDigit(s[i])) {
            ++digits;
            ++i;
        }
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        const int exponentStart = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j == exponentStart)
            return false;
        i = j;
    }
    return i == s.size();
}

// Whether the unsigned decimal number in s[begin, end) (digits, an optional
// "." fraction, an optional exponent) is below 1 in magnitude. The leading
// digit's place and the exponent decide together: ".000...1" is tiny and
// "1000...0e-5" is huge, whatever the exponent's sign says alone.
bool magnitudeBelowOne(const std::string &s, std::size_t begin, std::size_t end)
{
    long long place = 0; // power of ten of the first nonzero digit
    bool found = false;
    long long integerDigits = 0;
    std::size_t i = begin;
    for (; i < end && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        if (s[i] != '0')
            found = true;
        if (found)
            ++integerDigits;
    }
    if (found) {
        place = integerDigits - 1;
    } else if (i < end && s[i] == '.') {
        for (++i; i < end && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
            --place;
            if (s[i] != '0') {
                found = true;
                break;
            }
        }
    }
    if (!found)
        return true; // all zeros
    const std::size_t mark = s.find_first_of("eE", begin);
    if (mark < end) {
        std::size_t j = mark + 1;
        const bool negative = s[j] == '-';
        if (s[j] == '+' || s[j] == '-')
            ++j;
        long long exponent = 0;
        for (; j < end; ++j)
            exponent = std::min(exponent * 10 + (s[j] - '0'), 1000000000000LL); // saturates, far beyond any double
        place += negative ? -exponent : exponent;
    }
    return place < 0;
}

} // namespace

double leadingNumber(const QString &text)
{
    const std::string s = text.toStdString();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            ++j;
        if (j > exponentStart)
            end = j;
    }
    std::size_t first = start;
    if (s[first] == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(s.data() + first, s.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when the magnitude is out of
        // range either way: a tiny one reads as 0, a huge one as infinity.
        const bool negative = s[first] == '-';
        return magnitudeBelowOne(s, negative ? first + 1 : first, end) ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return result.ec == std::errc() ? value : 0.0;
}

NumberRules NumberRules::ofProcess()
{
    const lconv *conv = std::localeconv();
    return NumberRules{
        QString::fromLocal8Bit(conv->decimal_point && *conv->decimal_point ? conv->decimal_point : "."),
        QString::fromLocal8Bit(conv->thousands_sep ? conv->thousands_sep : ""),
        QString::fromLocal8Bit(conv->currency_symbol ? conv->currency_symbol : "")};
}

double parseNumber(const QString &text, double fallback) { return parseNumber(text, fallback, NumberRules::ofProcess()); }

double parseNumber(const QString &text, double fallback, const NumberRules &rules)
{
    return readNumber(text, rules).value_or(fallback);
}

std::optional<double> readNumber(const QString &text, const NumberRules &rules)
{
    const QString t = text.trimmed();
    // The component writes its numbers with "." whatever the region, and
    // reads that form back as it always has, so a value written into a box
    // reads back as written. Any other text is read by the region's rules,
    // as the user who typed it meant it: a German "52,52" is not 52.
    static const NumberRules pointForm{QStringLiteral("."), QString(), QString()};
    if (!isRegionalNumber(t, pointForm))
        return regionalNumber(t, rules);
    // The number test lets blanks follow the sign ("- 5"); the reading must
    // too, or the value typed would read as 0.
    QString reading = t;
    if (reading.startsWith(QLatin1Char('+')) || reading.startsWith(QLatin1Char('-'))) {
        qsizetype blanks = 1;
        while (blanks < reading.size() && reading[blanks].isSpace())
            ++blanks;
        reading.remove(1, blanks - 1);
    }
    const double value = leadingNumber(reading);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

bool fitsRounded(double value, int places)
{
    try {
        formatRounded(value, places);
        return true;
    } catch (const AutomationError &) {
        return false;
    }
}

std::optional<double> regionalNumber(const QString &text, const NumberRules &rules)
{
    const QString t = text.trimmed();
    if (!isRegionalNumber(t, rules))
        return std::nullopt;
    QString plain = t;
    if (!rules.currency.isEmpty())
        plain.remove(rules.currency);
    if (!rules.group.isEmpty() && rules.group != rules.decimal)
        plain.remove(rules.group);
    plain.replace(rules.decimal, QStringLiteral("."));
    plain.remove(QLatin1Char(' '));
    const double value = leadingNumber(plain);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString classicNumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral(" Infinity");
    const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    if (value == 0.0)
        return QStringLiteral(" 0");

    // Fifteen significant digits, as d.dddddddddddddde[+-]x.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::min(std::fabs(value), LargestClassicNumber));
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Built by appending only: GCC 12 at -O3 warns falsely (-Wrestrict)
    // about prepending to a std::string temporary.
    std::string out;
    if (exponent < -4 || exponent >= 15) {
        out.append(digits, 0, 1);
        if (digits.size() > 1)
            out.append(1, '.').append(digits, 1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out.append(exp);
    } else if (exponent < 0) {
        out.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out.append(digits).append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole).append(1, '.').append(digits, whole);
        }
    }
    return sign + QString::fromLatin1(out.c_str());
}

QString formatRounded(double value, int places)
{
    const double scale = std::pow(10.0, places);
    const int32_t n = roundToInt32(value * scale);
    return classicNumberText(n / scale);
}

} // namespace vantorel
