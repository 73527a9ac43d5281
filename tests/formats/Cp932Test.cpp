/*
 * Checks the conversion between code page 932 bytes and QString in both directions, and the
 * helpers that find character boundaries in such bytes. Decoding does not fail: what cannot be
 * read becomes U+FFFD. Encoding is strict and gives no bytes at all when one character has no
 * place in the table. The two are not exact inverses, since some characters have several byte
 * pairs and encoding must choose one of them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ios>
#include <optional>

#include "formats/Cp932.h"

namespace perumoa {
namespace {

// One table for every system: Windows' own code page 932 there, ICU's elsewhere, both held to
// what Japanese Windows reads and writes.
QString Chars(std::initializer_list<char16_t> units)
{
    QString text;
    // Taking raw UTF-16 units keeps look-alikes such as U+FF5E and U+301C apart in the tables
    // below, and allows a lone surrogate, which a string literal cannot hold.
    for (char16_t unit : units)
        text += QChar(unit);
    return text;
}

TEST(Cp932, DecodesAsJapaneseWindowsReads)
{
    // Two failures consume different lengths. After 81 20 the lead byte alone is replaced and the
    // space survives, because 20 cannot be a second byte. 85 40 is a possible pair with no
    // character, so both bytes give a single U+FFFD; replacing just the lead byte would leave a
    // stray "@".
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {"backslash and tilde are ASCII", "C:\\PAT~1\\", QStringLiteral("C:\\PAT~1\\")},
        {"wave dash", "\x81\x60", Chars({0xFF5E})},
        {"full-width backslash, minus", "\x81\x5F\x81\x7C", Chars({0xFF3C, 0xFF0D})},
        {"cent, pound, not", "\x81\x91\x81\x92\x81\xCA", Chars({0xFFE0, 0xFFE1, 0xFFE2})},
        {"NEC row 13", "\x87\x40\x87\x90", Chars({0x2460, 0x2252})},
        {"NEC-selected IBM extension", "\xED\x40\xEE\xFC", Chars({0x7E8A, 0xFF02})},
        {"IBM extension", "\xFA\x40\xFB\xFC", Chars({0x2170, 0x9AD9})},
        {"user-defined area", "\xF0\x40", Chars({0xE000})},
        {"half-width katakana", "\xA1\xB5\xAF\xBD\xDE\xDF", QStringLiteral("｡ｵｯｽﾞﾟ")},
        {"control bytes are themselves", "a\x1A\x1C\x7F\x93\x8C\x1A",
         Chars({'a', 0x1A, 0x1C, 0x7F, 0x6771, 0x1A})},
        {"bytes that begin nothing", "\x80\xA0\xFD\xFE\xFF", QString(5, QChar::ReplacementCharacter)},
        {"lead byte at the end", "a\x93", Chars({'a', 0xFFFD})},
        {"lead byte before a byte that cannot follow it", "\x81\x20\x81\x7F",
         Chars({0xFFFD, ' ', 0xFFFD, 0x7F})},
        {"pair the table leaves empty", "\x93\x8C\x85\x40\x93\x8C", Chars({0x6771, 0xFFFD, 0x6771})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeCp932(c.Bytes), c.Text) << c.Name;
}

TEST(Cp932, EncodesAsJapaneseWindowsWritesAndRefusesWhatItCannot)
{
    // An empty text encodes to an empty array, which is success, while std::nullopt is refusal.
    // Duplicates have one fixed choice: 87 90 and 81 E0 both decode to U+2252, but it is written
    // as 81 E0. A refusal covers the whole text, so "a" and "b" around an emoji are not written
    // either.
    const struct {
        const char* Name;
        QString Text;
        std::optional<QByteArray> Bytes;
    } cases[] = {
        {"empty", QString(), QByteArray()},
        {"backslash and tilde", QStringLiteral("東京\\~"), QByteArray("\x93\x8c\x8b\x9e\\~")},
        {"full-width tilde is the wave dash", Chars({0xFF5E}), QByteArray("\x81\x60")},
        {"parallel, full-width minus", Chars({0x2225, 0xFF0D}), QByteArray("\x81\x61\x81\x7C")},
        {"not sign once in three places", Chars({0xFFE2}), QByteArray("\x81\xCA")},
        {"approximately equal once in two", Chars({0x2252}), QByteArray("\x81\xE0")},
        {"circled one", Chars({0x2460}), QByteArray("\x87\x40")},
        {"IBM extension before NEC-selected", Chars({0x2170, 0x7E8A, 0x9AD9, 0xFFE4}),
         QByteArray("\xFA\x40\xFA\x5C\xFB\xFC\xFA\x55")},
        {"half-width katakana", QStringLiteral("ｵｯｽﾞ"), QByteArray("\xB5\xAF\xBD\xDE")},
        {"control characters", Chars({0x1A, 0x1C, 0x7F}), QByteArray("\x1A\x1C\x7F")},
        {"user-defined area", Chars({0xE000}), QByteArray("\xF0\x40")},
        {"wave dash of JIS", Chars({0x301C}), std::nullopt},
        {"minus sign", Chars({0x2212}), std::nullopt},
        {"yen sign is not the backslash", Chars({0x00A5}), std::nullopt},
        {"overline is not the tilde", Chars({0x203E}), std::nullopt},
        {"broken bar", Chars({0x00A6}), std::nullopt},
        {"accented Latin", QStringLiteral("café"), std::nullopt},
        {"Thai", Chars({0x0E01}), std::nullopt},
        {"outside the BMP", QStringLiteral("a\U0001F600b"), std::nullopt},
        {"lone surrogate", Chars({'a', 0xD800}), std::nullopt},
        {"replacement character", Chars({0xFFFD}), std::nullopt},
        {"U+0080", Chars({0x0080}), std::nullopt},
        {"private stand-in of 0xA0", Chars({0xF8F0}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeCp932(c.Text), c.Bytes) << c.Name;
}

TEST(Cp932, LeadBytesAreThoseOfTheTwoRanges)
{
    // The values sit on both sides of each edge of 81–9F and E0–FC. Between the ranges lie A0 and
    // the single-byte half-width katakana, up to DF.
    const struct {
        unsigned char Byte;
        bool Lead;
    } cases[] = {
        {0x7F, false}, {0x80, false}, {0x81, true}, {0x9F, true},  {0xA0, false},
        {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}, {0xFF, false},
    };
    // The cast to int makes a failure print the byte as a hexadecimal number instead of a
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(IsCp932LeadByte(c.Byte), c.Lead) << std::hex << int{c.Byte};
}

TEST(Cp932, CharSpanCountsDoubleByteCharactersOnceAndNeedsTheirSecondByte)
{
    // Six bytes but five characters: a, the pair 93 8C, CR, LF, b. The arguments are a start in
    // bytes and a count in characters, and the result is a length in bytes, so four characters
    // from 0 take 1 + 2 + 1 + 1 = 5.
    const QByteArray bytes("a\x93\x8c\r\nb");
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow,
    // and "b" is one.
    EXPECT_EQ(Cp932CharSpan("a\xFB\xFC"
                            "b",
                            0, 3),
              4u);                             // a, 髙 (FB FC, an IBM extension character), b
    EXPECT_EQ(Cp932CharSpan(bytes, 0, 4), 5u); // a, 東, CR, LF
    EXPECT_EQ(Cp932CharSpan(bytes, 0, 5), 6u);
    EXPECT_FALSE(Cp932CharSpan(bytes, 0, 6).has_value());
    EXPECT_FALSE(Cp932CharSpan(QByteArray("a\x93"), 0, 2).has_value()); // lead byte at the end
    EXPECT_EQ(Cp932CharSpan(bytes, 5, 1), 1u);
    EXPECT_FALSE(Cp932CharSpan(bytes, 6, 1).has_value());
    EXPECT_FALSE(Cp932CharSpan(bytes, 7, 0).has_value()); // a start beyond the end
    // Starting exactly at the end is allowed when no characters are asked for; it is a start past
    // the end that is refused.
    EXPECT_EQ(Cp932CharSpan(bytes, 6, 0), 0u);
}

TEST(Cp932, CutKeepsWholeCharacters)
{
    const QByteArray bytes("ab\x93\x8c");
    EXPECT_EQ(CutCp932AtCharBoundary(bytes, 4), QByteArrayView(bytes));
    // A cut at 3 would fall between 93 and 8C, so it moves back to 2 and the whole character is
    // dropped.
    EXPECT_EQ(CutCp932AtCharBoundary(bytes, 3), QByteArrayView("ab"));
    EXPECT_EQ(CutCp932AtCharBoundary(bytes, 2), QByteArrayView("ab"));
}

} // namespace
} // namespace perumoa
