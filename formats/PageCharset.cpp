#include "formats/PageCharset.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <QByteArray>

#include "formats/Cp932.h"

namespace perumoa {
namespace {

// Never a character of code page 932, nor the second byte of one: where it stands, the decoded
// text has one U+FFFD.
constexpr char NoCharacter = '\xFF';

constexpr bool IsEucByte(unsigned char byte) { return byte >= 0xA1 && byte <= 0xFE; }

// A JIS X 0208 row and cell (0x21-0x7E each) as the Shift_JIS pair that code page 932 has for
// it; NEC's row 13 and the IBM extensions in rows 89-92 land where code page 932 keeps them.
std::array<char, 2> ShiftJisPair(unsigned char row, unsigned char cell)
{
    const int lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
    int trail = 0;
    if (row & 1)
        trail = cell + (cell >= 0x60 ? 0x20 : 0x1F);
    else
        trail = cell + 0x7E;
    return {static_cast<char>(lead), static_cast<char>(trail)};
}

} // namespace

std::optional<PageCharset> CharsetNamed(std::string_view declared)
{
    struct Alias {
        std::string_view Name;
        PageCharset Charset;
    };
    static constexpr std::array<Alias, 13> Aliases{{{"utf-8", PageCharset::Utf8},
                                                    {"utf8", PageCharset::Utf8},
                                                    {"euc-jp", PageCharset::EucJp},
                                                    {"x-euc-jp", PageCharset::EucJp},
                                                    {"eucjp", PageCharset::EucJp},
                                                    {"shift_jis", PageCharset::Cp932},
                                                    {"shift-jis", PageCharset::Cp932},
                                                    {"sjis", PageCharset::Cp932},
                                                    {"x-sjis", PageCharset::Cp932},
                                                    {"windows-31j", PageCharset::Cp932},
                                                    {"cp932", PageCharset::Cp932},
                                                    {"ms932", PageCharset::Cp932},
                                                    {"csshiftjis", PageCharset::Cp932}}};
    std::string lower(declared);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Alias& alias : Aliases)
        if (lower == alias.Name)
            return alias.Charset;
    return std::nullopt;
}

const char* CharsetName(PageCharset charset)
{
    switch (charset) {
    case PageCharset::EucJp:
        return "EUC-JP";
    case PageCharset::Cp932:
        return "CP932";
    case PageCharset::Utf8:
        break;
    }
    return "UTF-8";
}

// Our own shift to code page 932 rather than the system's EUC-JP: ICU's and Windows' (20932)
// tables differ from each other and from code page 932 (～, －, ①), and the sites' EUC-JP is
// code page 932 rearranged, so one arithmetic gives the same text on every system.
QString DecodeEucJp(QByteArrayView bytes)
{
    QByteArray shifted;
    shifted.reserve(bytes.size());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    auto byteAt = [&](qsizetype i) { return i < size ? static_cast<unsigned char>(bytes[i]) : 0; };
    while (at < size) {
        const unsigned char byte = byteAt(at);
        if (byte < 0x80) {
            shifted += static_cast<char>(byte);
            at += 1;
        } else if (byte == 0x8E && byteAt(at + 1) >= 0xA1 && byteAt(at + 1) <= 0xDF) {
            shifted += static_cast<char>(byteAt(at + 1)); // half-width katakana
            at += 2;
        } else if (IsEucByte(byte) && IsEucByte(byteAt(at + 1))) {
            const std::array<char, 2> pair = ShiftJisPair(byte - 0x80, byteAt(at + 1) - 0x80);
            shifted.append(pair.data(), 2);
            at += 2;
        } else if (byte == 0x8F && IsEucByte(byteAt(at + 1)) && IsEucByte(byteAt(at + 2))) {
            shifted += NoCharacter; // JIS X 0212, which code page 932 does not hold
            at += 3;
        } else {
            shifted += NoCharacter;
            at += 1;
        }
    }
    return DecodeCp932(shifted);
}

std::string PageTextAsUtf8(std::string_view bytes, PageCharset charset)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    switch (charset) {
    case PageCharset::EucJp:
        return DecodeEucJp(view).toUtf8().toStdString();
    case PageCharset::Cp932:
        return DecodeCp932(view).toUtf8().toStdString();
    case PageCharset::Utf8:
        break;
    }
    return std::string(bytes);
}

} // namespace perumoa
