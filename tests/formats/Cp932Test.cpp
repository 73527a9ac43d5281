#include <gtest/gtest.h>

#include <ios>

#include "formats/Cp932.h"

namespace perumoa::cp932 {
namespace {

TEST(Cp932, MapsTheWindowsFormsOfWaveDashAndBackslash)
{
    EXPECT_EQ(Decode("\x81\x60"), QString(QChar(0xFF5E)));
    EXPECT_EQ(Decode("C:\\PAT\\"), QStringLiteral("C:\\PAT\\"));
    EXPECT_EQ(Encode(QStringLiteral("東京\\")), QByteArray("\x93\x8c\x8b\x9e\\"));
    EXPECT_EQ(Encode(QString(QChar(0xFF5E))), QByteArray("\x81\x60"));
    // Every byte below 0x80 is its own character, the control bytes 0x1A, 0x1C and 0x7F too.
    const QString controls = QStringLiteral("a\x1A\x1C\x7F"
                                            "b\u6771\x1A");
    EXPECT_EQ(Decode("a\x1A\x1C\x7F"
                     "b\x93\x8C\x1A"),
              controls);
    EXPECT_EQ(Encode(controls), QByteArray("a\x1A\x1C\x7F"
                                           "b\x93\x8C\x1A"));
}

TEST(Cp932, RefusesCharactersWithoutACp932Form)
{
    EXPECT_FALSE(Encode(QStringLiteral("a\U0001F600b")).has_value());
    EXPECT_FALSE(Encode(QString(QChar(0x0E01))).has_value()); // Thai
    EXPECT_TRUE(Encode(QStringLiteral("ｵｯｽﾞ")).has_value());
}

TEST(Cp932, LeadBytesAreThoseOfTheTwoRanges)
{
    const struct {
        unsigned char Byte;
        bool Lead;
    } cases[] = {
        {0x7F, false}, {0x80, false}, {0x81, true}, {0x9F, true},  {0xA0, false},
        {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}, {0xFF, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLeadByte(c.Byte), c.Lead) << std::hex << int{c.Byte};
}

TEST(Cp932, CharSpanCountsDoubleByteCharactersOnceAndNeedsTheirSecondByte)
{
    const QByteArray bytes("a\x93\x8c\r\nb");
    EXPECT_EQ(CharSpan("a\xFB\xFC"
                       "b",
                       0, 3),
              4u);                        // a, 髙 (FB FC, an IBM extension character), b
    EXPECT_EQ(CharSpan(bytes, 0, 4), 5u); // a, 東, CR, LF
    EXPECT_EQ(CharSpan(bytes, 0, 5), 6u);
    EXPECT_FALSE(CharSpan(bytes, 0, 6).has_value());
    EXPECT_FALSE(CharSpan(QByteArray("a\x93"), 0, 2).has_value()); // lead byte at the end
    EXPECT_EQ(CharSpan(bytes, 5, 1), 1u);
    EXPECT_FALSE(CharSpan(bytes, 6, 1).has_value());
    EXPECT_FALSE(CharSpan(bytes, 7, 0).has_value()); // a start beyond the end
    EXPECT_EQ(CharSpan(bytes, 6, 0), 0u);
}

TEST(Cp932, CutKeepsWholeCharacters)
{
    const QByteArray bytes("ab\x93\x8c");
    EXPECT_EQ(CutAtCharBoundary(bytes, 4), QByteArrayView(bytes));
    EXPECT_EQ(CutAtCharBoundary(bytes, 3), QByteArrayView("ab"));
    EXPECT_EQ(CutAtCharBoundary(bytes, 2), QByteArrayView("ab"));
}

} // namespace
} // namespace perumoa::cp932
