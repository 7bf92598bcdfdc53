/*
 * Pins down how text becomes a double and how a double becomes text. parseNumber wants the whole
 * text to be a number and otherwise hands back the caller's fallback, while leadingNumber takes
 * what it can from the start and gives 0 when there is nothing to take. The writers formatRounded
 * and classicNumberText put a blank where a plus would stand and drop the zero before the point,
 * and several tests feed their output back through the readers. Regional text is read by the
 * NumberRules passed in, or by those of the process when none are given.
 */
#include "frame/NumberText.h"
#include "testkit/AutomationErrors.h"

#include <vantorel/Object.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cfloat>
#include <cmath>

using namespace vantorel;

TEST(ParseNumber, ReadsWithThePointAndFallsBackOnText)
{
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("  12.5  "), -1), 12.5);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("-3e2"), 0), -300);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("+.5"), 0), 0.5);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("abc"), 7), 7);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral(""), 7), 7);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1.5x"), 7), 7);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1e400"), 7), 7) << "an infinite reading is no number";
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("- 5"), 7), -5) << "the blank the test allows after the sign";
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("+  2.5"), 7), 2.5);
}

TEST(ParseNumber, RegionalTextIsReadByTheRegionsRules)
{
    // What the region writes is read as the region means it: a German
    // "52,52" is 52.52 (not 52, which would move a site by 58 km), an
    // English "1,000" is 1000.
    const NumberRules german{QStringLiteral(","), QStringLiteral("."), QStringLiteral("EUR")};
    // The second mark groups thousands and the third text is the currency sign, which may stand
    // before the number as in "$12.5".
    const NumberRules english{QStringLiteral("."), QStringLiteral(","), QStringLiteral("$")};
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1,5"), 9, german), 1.5);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("52,52"), 9, german), 52.52);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("-1.000,5"), 9, german), -1000.5);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1,000"), 9, english), 1000);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("$12.5"), 9, english), 12.5);
    // readNumber shows the failure itself, which parseNumber would hide behind its fallback.
    EXPECT_EQ(readNumber(QStringLiteral("1,5x"), german), std::nullopt);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("12.5"), 9, english), 12.5);
    // With no grouping mark in the rules the comma has no meaning, so the fallback comes back
    // instead of 15.
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1,5"), 9, NumberRules{QStringLiteral("."), QString(), QString()}), 9);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1e"), 9, english), 9) << "an exponent needs digits";
}

TEST(ParseNumber, TheComponentsOwnTextIsANumberInEveryRegion)
{
    // What formatRounded writes reads back under comma-decimal rules too.
    const NumberRules german{QStringLiteral(","), QStringLiteral("."), QStringLiteral("EUR")};
    // Under the German rules the point is also the grouping mark, so " 12.5" must not come back as
    // 125.
    for (double value : {0.125, 0.5, 0.25, -0.5, 12.5, -74.006, 3.0})
        EXPECT_DOUBLE_EQ(parseNumber(formatRounded(value, 2), 9, german), parseNumber(formatRounded(value, 2), 9))
            << value;
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral(" .12"), 9, german), 0.12);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("-.5"), 9, german), -0.5);
    // Two points fit neither the component's own form nor the German one.
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral(".5.5"), 9, german), 9);
}

// Run under a comma-decimal locale (see CMakeLists.txt), the process rules
// are the region's and the component's own numbers still read back.
TEST(ParseNumber, ProcessLocaleIsTheOneTheRunAskedFor)
{
    const QByteArray expected = qgetenv("VANTOREL_TEST_DECIMAL_MARK");
    if (expected.isEmpty())
        GTEST_SKIP() << "run without a regional locale";
    // An ASSERT, because with another decimal mark the readings below would prove nothing about
    // the region.
    ASSERT_EQ(NumberRules::ofProcess().decimal, QString::fromLatin1(expected))
        << "the locale " << qgetenv("LC_ALL").constData() << " is not installed; scripts/setup generates it";
    EXPECT_DOUBLE_EQ(parseNumber(formatRounded(0.125, 2), 9), 0.12);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("1,5"), 9), 1.5) << "regional text is read by the region's rules";
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("52.52"), 9), 52.52) << "the component's own form as always";
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartAndIgnoresTheRest)
{
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral(" 40.7128 N")), 40.7128);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("-5h")), -5);
    // An exponent without digits is left unread here, while parseNumber rejects such a text as a
    // whole.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("2e")), 2);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("x1")), 0);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("1e-999")), 0);
}

TEST(ClassicNumberText, TheLargestDoublesReadBackAsNumbers)
{
    // At fifteen digits they would round up to text past the largest double.
    for (double value : {DBL_MAX, -DBL_MAX, std::nextafter(LargestClassicNumber, HUGE_VAL)}) {
        // The nextafter value is the first double above the limit, so it tests the very edge of
        // the clamping.
        const double back = leadingNumber(classicNumberText(value));
        EXPECT_TRUE(std::isfinite(back)) << classicNumberText(value).toStdString();
        EXPECT_EQ(back, std::copysign(LargestClassicNumber, value));
    }
    // DBL_MAX is about 1.7976931348623157E+308. Fifteen digits would round it to
    // 1.79769313486232E+308, which no double can hold, so the last digit stays at 1.
    EXPECT_EQ(classicNumberText(-DBL_MAX), QStringLiteral("-1.79769313486231E+308"));
    EXPECT_EQ(classicNumberText(1e308), QStringLiteral(" 1E+308"));
}

TEST(LeadingNumber, OutOfRangeGoesTheWayTheMagnitudeDoes)
{
    // The place of the first digit counts as much as the exponent's sign.
    const QString tiny = QStringLiteral(".") + QString(330, QLatin1Char('0')) + QStringLiteral("1");
    // tiny is 1E-331 although it has no exponent, and huge is 1E+395 although its exponent is
    // negative. Judging by the exponent's sign alone would send huge to zero.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0')) + QStringLiteral("e-5");
    EXPECT_EQ(leadingNumber(tiny), 0.0);
    // Negative zero compares equal to 0.0, so the sign of the result is left open here.
    EXPECT_EQ(leadingNumber(QStringLiteral("-") + tiny), 0.0);
    EXPECT_EQ(leadingNumber(huge), HUGE_VAL);
    EXPECT_EQ(leadingNumber(QStringLiteral("-") + huge), -HUGE_VAL);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e999")), HUGE_VAL);
    EXPECT_EQ(leadingNumber(QStringLiteral("0.00001e-400")), 0.0);
    // The exponent is too long for an int, so it must not wrap around on the way to infinity.
    EXPECT_EQ(leadingNumber(QStringLiteral("00000.0001e99999999999999999999")), HUGE_VAL);
}

TEST(FormatRounded, ClassicFormAndHalvesToEven)
{
    // 0.125 is exact in binary, so it is a true half: 12.5 hundredths go to the even 12, as 2.5
    // goes to 2 and 3.5 to 4. A value that rounds to zero loses its minus, as -0.004 does.
    const struct {
        double value;
        int places;
        const char *text;
    } cases[] = {
        {40.7128, 2, " 40.71"}, {-74.006, 2, "-74.01"}, {3, 2, " 3"},     {0.3, 2, " .3"},
        {-0.5, 2, "-.5"},       {0.125, 2, " .12"},     {-0.004, 2, " 0"}, {2.5, 0, " 2"},
        {3.5, 0, " 4"},         {1234.5678, 1, " 1234.6"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatRounded(c.value, c.places), QString::fromLatin1(c.text)) << c.value << " " << c.places;
}

TEST(FormatRounded, OverflowIsARuntimeError)
{
    // Scaled by 100 this is 2147483648, one more than a signed 32-bit integer holds. The value on
    // the next line scales to 2147483647 and just fits.
    EXPECT_TRUE(testkit::raises([] { formatRounded(21474836.48, 2); }, 0x800A0006u));
    EXPECT_EQ(formatRounded(21474836.47, 2), QStringLiteral(" 21474836.47"));
}

TEST(ClassicNumberText, FifteenDigitsAndExponentForm)
{
    // Fifteen digits before the point are still written out, but 1E+15 would need sixteen and
    // takes the exponent form. 0.1 + 0.2 is slightly more than 0.3, which the cut to fifteen
    // digits hides.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.25, " .25"},      {-0.25, "-.25"},     {1.25e-5, " 1.25E-05"}, {1e15, " 1E+15"},
        {1.23456789012345678e17, " 1.23456789012346E+17"}, {0.0001, " .0001"}, {123456789012345.0, " 123456789012345"},
        {0.1 + 0.2, " .3"},  {100, " 100"},       {0, " 0"},              {-1e-7, "-1E-07"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classicNumberText(c.value), QString::fromLatin1(c.text)) << c.value;
}
