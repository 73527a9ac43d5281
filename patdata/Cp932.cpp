/*
 * Converts text to and from CP932 and measures such bytes in whole characters. Encode gives
 * nothing when the conversion fails, while Decode reports no error. CharSpan and CutAtCharBoundary
 * must start at a character's first byte, because a trail byte taken alone can look like a lead
 * byte.
 */
#include "patdata/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace perumoa::cp932 {
namespace {
// On this Qt "Shift_JIS" goes through ICU, which maps it as Windows code page 932
// (0x8160 <-> U+FF5E, 0x5C stays the backslash).
constexpr const char* CodecName = "Shift_JIS";
} // namespace

QString Decode(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName);
    return decoder.decode(bytes);
}

std::optional<QByteArray> Encode(const QString& text)
{
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    // The conversion runs as the result becomes a QByteArray, so hasError() means something only
    // after this line.
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || !encoder.isValid())
        return std::nullopt;
    return bytes;
}

std::optional<std::size_t> CharSpan(QByteArrayView bytes, std::size_t offset, std::size_t chars)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    if (offset > size)
        return std::nullopt;
    std::size_t at = offset;
    for (std::size_t k = 0; k < chars; ++k) {
        if (at >= size)
            return std::nullopt;
        at += IsLeadByte(static_cast<unsigned char>(bytes[static_cast<qsizetype>(at)])) ? 2 : 1;
        if (at > size)
            return std::nullopt;
    }
    return at - offset;
}

QByteArrayView CutAtCharBoundary(QByteArrayView bytes, std::size_t maxBytes)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    if (size <= maxBytes)
        return bytes;
    std::size_t at = 0;
    while (at < maxBytes) {
        const std::size_t step = IsLeadByte(static_cast<unsigned char>(bytes[static_cast<qsizetype>(at)])) ? 2 : 1;
        // With 82 A0 82 A2 and maxBytes 3, the second character would end at 4, so the cut falls
        // at 2.
        if (at + step > maxBytes)
            break;
        at += step;
    }
    return bytes.first(static_cast<qsizetype>(at));
}

} // namespace perumoa::cp932
