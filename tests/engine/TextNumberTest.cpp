/*
 * Converts cell texts to a double with TextToNumber or to a 16-bit integer with TextToFigure and
 * compares the results exactly. Blanks are dropped and full-width forms count as ASCII, then
 * reading stops at the first character that cannot continue a plain decimal number. What was read
 * up to there counts, or 0 without a digit, so malformed and oversized texts still give a number.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/TextNumber.h"

namespace perumoa {
namespace {

// A cell text and what it converts to.
template <typename T>
struct Conversion {
    const char* Text;
    T Expected;
};
using CellCase = Conversion<double>;
using FigureCase = Conversion<std::int16_t>;

// The table is taken by reference so that its length and T are deduced. The text is printed in
// quotes to make blanks at its ends visible when a case fails.
template <typename T, std::size_t N, typename Convert>
void ExpectConversions(const Conversion<T> (&cases)[N], Convert convert)
{
    for (const Conversion<T>& c : cases)
        EXPECT_EQ(convert(c.Text), c.Expected) << '"' << c.Text << '"';
}

// Single cells as typed; a blank is an ASCII space.
TEST(TextToNumber, ReadsTheLeadingDecimalNumberOfACell)
{
    // A literal is split where a digit follows a hex escape, since C++ would otherwise read the
    // digit as part of the escape. Exponents and hexadecimal are not understood: 1e3 reads 1 and
    // 0x10 reads 0.
    const CellCase cases[] = {
        {"", 0},
        {"7", 7},
        {" 7", 7},
        {"7 ", 7},
        {"7a", 7},
        {"a7", 0},
        {"-3", -3},
        {".4", 0.4},
        {".5", 0.5},
        {".6", 0.6},
        {"1.", 1},
        {"12.5", 12.5},
        {"1 2.5", 12.5},
        {"1,2", 1},
        {"+4", 4},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"-.25", -0.25},
        {"1.2.3", 1.2},
        {"--3", 0},
        {"+-3", 0},
        {".-5", 0},
        {"5-", 5},
        {"007", 7},
        {"0.000", 0},
        {"1e3", 1},
        {"0x10", 0},
        {"abc", 0},
        {"\xC2\xA5"
         "7",
         0},
    };
    ExpectConversions(cases, TextToNumber);
}

TEST(TextToNumber, DropsBlanksTabsAndLineFeedsAnywhere)
{
    // Dropping these characters joins what they separated, so 1, a point and 5 on three lines read
    // 1.5. The ideographic space, bytes E3 80 80, is dropped as well.
    const CellCase cases[] = {
        {"\t7", 7},
        {"7\n", 7},
        {"1\t2", 12},
        {"1\n.\n5", 1.5},
        {" - 3 ", -3},
        {"\n\t -\t.\n5", -0.5},
        {" \t\n", 0},
        {"1 2 3 4 5", 12345},
        {"\xE3\x80\x80"
         "8",
         8},
        {"1\xE3\x80\x80"
         "2",
         12},
        // a carriage return is none of them and ends the number
        {"\r7", 0},
        {"7\r8", 7},
    };
    ExpectConversions(cases, TextToNumber);
}

TEST(TextToNumber, CountsFullWidthDigitsSignAndPointAsTheirAsciiForms)
{
    const CellCase cases[] = {
        {"\xEF\xBC\x91\xEF\xBC\x90", 10}, // １０ (０ alone reads 0 either way)
        {"\xEF\xBC\x91", 1},              // １
        {"\xEF\xBC\x92", 2},              // ２
        {"\xEF\xBC\x93", 3},              // ３
        {"\xEF\xBC\x94", 4},              // ４
        {"\xEF\xBC\x95", 5},              // ５
        {"\xEF\xBC\x96", 6},              // ６
        {"\xEF\xBC\x97", 7},              // ７
        {"\xEF\xBC\x98", 8},              // ８
        {"\xEF\xBC\x99", 9},              // ９
        {"\xEF\xBC\x91\xEF\xBC\x99", 19}, // １９
        {"\xEF\xBC\x91\xEF\xBC\x92", 12}, // １２
        {"\xEF\xBC\x8D\xEF\xBC\x93", -3}, // －３
        {"\xE2\x88\x92"
         "3",
         -3}, // −3 (minus sign)
        {"\xEF\xBC\x8B"
         "3",
         3},                                           // ＋3
        {"\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", 1.5}, // １．５
        {"1\xEF\xBC\x8E"
         "5",
         1.5},                           // mixed forms
        {"\xEF\xBC\x91\xEF\xBD\x81", 1}, // １ａ
    };
    ExpectConversions(cases, TextToNumber);
}

TEST(TextToNumber, MalformedOrOverlongUtf8EndsTheNumber)
{
    // C0 B7 holds the bits of 0x37, the code of '7', in two bytes where one is enough, so a
    // lenient decoder would read 7. Likewise 7, C0 AE, 5 would become 7.5.
    const CellCase cases[] = {
        {"\xC0\xB7", 0},     // overlong '7'
        {"\xE0\x80\xB7", 0}, // overlong '7' in three bytes
        {"\xC0\xAE"
         "5",
         0}, // overlong '.'
        {"7\xC0\xAE"
         "5",
         7},
        {"\xFF"
         "7",
         0},
        {"7\xE3\x80", 7}, // cut short at the end
        {"\xE3", 0},
    };
    ExpectConversions(cases, TextToNumber);
}

TEST(TextToNumber, GivesTheNearestDouble)
{
    EXPECT_EQ(TextToNumber("1.1"), 1.1);
    EXPECT_EQ(TextToNumber("0.1"), 0.1);
    EXPECT_EQ(TextToNumber("2.675"), 2.675);
    EXPECT_EQ(TextToNumber("9.007199254740993"), 9.007199254740993);
    // Halfway between two doubles only when read to the last digit: 2^53 + 1 goes to even.
    EXPECT_EQ(TextToNumber("9007199254740993"), 9007199254740992.0);
    // The tail lifts the value just above the halfway point, so it rounds up; a reader that kept
    // only the first 17 digits would give 9007199254740992.
    EXPECT_EQ(TextToNumber("9007199254740993.0000000000000000001"), 9007199254740994.0);
    EXPECT_EQ(TextToNumber("0.30000000000000000000000000000000000001"), 0.3);
    // Beyond the range of a double the result is the largest finite value, not infinity; a value
    // too small for one becomes 0.
    EXPECT_EQ(TextToNumber("1" + std::string(400, '0') + ".5"), DBL_MAX);
    EXPECT_EQ(TextToNumber("-1" + std::string(400, '0')), -DBL_MAX);
    EXPECT_EQ(TextToNumber("." + std::string(400, '0') + "1"), 0.0);
}

TEST(TextToNumber, NeverGivesNegativeZero)
{
    // -0.0 == 0.0 holds, so the tables above would not notice a negative zero; only the sign bit
    // shows it.
    for (const char* text : {"-0", "-0.0", "-.0", "-0."})
        EXPECT_FALSE(std::signbit(TextToNumber(text))) << text;
}

TEST(TextToFigure, RoundsHalvesToTheEvenNeighbour)
{
    // 0.49999999999999994 rules out adding 0.5 and rounding down: that sum is 1.0 in double
    // precision and would give 1.
    const FigureCase cases[] = {
        {"", 0},
        {"7", 7},
        {" 7", 7},
        {"7a", 7},
        {"a7", 0},
        {"-3", -3},
        {".4", 0},
        {".5", 0},
        {".6", 1},
        {"1.", 1},
        {"1.5", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"10.5", 10},
        {"11.5", 12},
        {"-0.5", 0},
        {"-1.5", -2},
        {"-2.5", -2},
        {"2.49", 2},
        {"2.51", 3},
        {"0.49999999999999994", 0},
        // the nearest double of this text is 2.5 itself
        {"2.50000000000000000001", 2},
        {"\xEF\xBC\x92\xEF\xBC\x8E\xEF\xBC\x95", 2}, // ２．５
    };
    ExpectConversions(cases, TextToFigure);
}

// 32767.5 rounds to the even 32768, which no longer fits, so the limit must hold after rounding
// too. It must also come before the cast, because converting an out-of-range double to an integer
// is undefined in C++.
TEST(TextToFigure, SaturatesBeyondTheSixteenBitRange)
{
    EXPECT_EQ(TextToFigure("32767"), 32767);
    EXPECT_EQ(TextToFigure("32767.5"), 32767);
    EXPECT_EQ(TextToFigure("99999"), 32767);
    EXPECT_EQ(TextToFigure("-32768"), -32768);
    EXPECT_EQ(TextToFigure("-99999"), -32768);
    EXPECT_EQ(TextToFigure("1" + std::string(400, '0')), 32767);
}

} // namespace
} // namespace perumoa
