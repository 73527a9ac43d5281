#include "formats/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace perumoa::cp932 {
namespace {
// On this Qt "Shift_JIS" goes through ICU, which maps it as Windows code page 932
// (0x8160 <-> U+FF5E, 0x5C stays the backslash) except for three control bytes: it exchanges
// 0x1A, 0x1C and 0x7F among themselves, where Windows maps every byte below 0x80 to itself.
constexpr const char* CodecName = "Shift_JIS";

// 0x1A, 0x1C and 0x7F are never the second byte of a character, so the text is converted in
// pieces between them and they are put in as they are.
bool IsSelfMapped(char16_t c) { return c == 0x1A || c == 0x1C || c == 0x7F; }

} // namespace

QString Decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype begin = 0;
    for (qsizetype at = 0; at <= bytes.size(); ++at) {
        if (at < bytes.size() && !IsSelfMapped(static_cast<unsigned char>(bytes[at])))
            continue;
        if (at > begin) {
            QStringDecoder decoder(CodecName);
            text += decoder.decode(bytes.sliced(begin, at - begin));
        }
        if (at < bytes.size())
            text += QChar(static_cast<char16_t>(bytes[at]));
        begin = at + 1;
    }
    return text;
}

std::optional<QByteArray> Encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    qsizetype begin = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsSelfMapped(text[at].unicode()))
            continue;
        if (at > begin) {
            QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
            bytes += encoder.encode(QStringView(text).sliced(begin, at - begin));
            if (encoder.hasError() || !encoder.isValid())
                return std::nullopt;
        }
        if (at < text.size())
            bytes += static_cast<char>(text[at].unicode());
        begin = at + 1;
    }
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
        const std::size_t step = IsLeadByte(static_cast<unsigned char>(bytes[static_cast<qsizetype>(at)])) ? 2
                                                                                                           : 1;
        if (at + step > maxBytes)
            break;
        at += step;
    }
    return bytes.first(static_cast<qsizetype>(at));
}

} // namespace perumoa::cp932
