#pragma once
// Shift_JIS text as Japanese Windows writes it (code page 932): decoding, encoding, character steps.
#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace perumoa {

// 0x81-0x9F and 0xE0-0xFC begin a two-byte character.
constexpr bool IsCp932LeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Every byte or pair that is no character (0x80, 0xA0, 0xFD-0xFF, a lead byte without a second
// byte that can follow it, a pair the table leaves empty) becomes one U+FFFD.
QString DecodeCp932(QByteArrayView bytes);

// A text file as people save it: UTF-8 (a byte-order mark dropped), or else CP932 as spreadsheets
// save it; nothing when it is neither.
std::optional<QString> DecodeCp932TextFile(QByteArrayView bytes);

// std::nullopt when some character has no CP932 form of its own (no best-fit stand-ins: ¥ is not
// the backslash); what is returned always decodes back to `text`.
std::optional<QByteArray> EncodeCp932(const QString& text);

// The byte length of the first `chars` characters of `bytes` starting at `offset` (0-based), or
// std::nullopt when the bytes end before them (a lead byte without its second byte included).
std::optional<std::size_t> Cp932CharSpan(QByteArrayView bytes, std::size_t offset, std::size_t chars);

// The longest prefix of `bytes` of at most `maxBytes` that does not split a two-byte character.
QByteArrayView CutCp932AtCharBoundary(QByteArrayView bytes, std::size_t maxBytes);

} // namespace perumoa
