#include "formats/Cp932.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringEncoder>
#endif

namespace perumoa {
namespace {

// The second byte of a two-byte character.
constexpr bool IsTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// 0xA1-0xDF: the half-width katakana U+FF61-U+FF9F, in order.
constexpr bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }

// ICU exchanges the control bytes 0x1A, 0x1C and 0x7F among themselves, where Windows maps every
// byte below 0x80 to itself: they never go to the table.
constexpr bool IsSelfMapped(unsigned char byte) { return byte == 0x1A || byte == 0x1C || byte == 0x7F; }

// The structure of the text (which bytes make a character, which are none) is read here, alike on
// every system; the characters are looked up in the system's table of code page 932: Windows' own
// on Windows, ICU's elsewhere (Qt's "Shift_JIS", which maps them as Windows does). The tests hold
// both to the same table.
#ifdef Q_OS_WIN
constexpr UINT CodePage = 932;

// A run of whole characters, or std::nullopt when some pair has no character.
std::optional<QString> DecodeWithTable(QByteArrayView run)
{
    const int size = static_cast<int>(run.size());
    const int chars = MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, run.data(), size, nullptr, 0);
    if (chars <= 0)
        return std::nullopt;
    QString text(chars, Qt::Uninitialized);
    if (MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, run.data(), size,
                            reinterpret_cast<wchar_t*>(text.data()), chars)
        != chars)
        return std::nullopt;
    return text;
}

// No best-fit stand-ins (¥ is not the backslash): a character without its own form uses the
// default character, which counts as a refusal.
std::optional<QByteArray> EncodeWithTable(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int bytes = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, nullptr,
                                          &usedDefault);
    if (bytes <= 0 || usedDefault)
        return std::nullopt;
    QByteArray out(bytes, Qt::Uninitialized);
    if (WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, wide, size, out.data(), bytes, nullptr, &usedDefault)
            != bytes
        || usedDefault)
        return std::nullopt;
    return out;
}
#else
constexpr const char* CodecName = "Shift_JIS";

std::optional<QString> DecodeWithTable(QByteArrayView run)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(run);
    if (decoder.hasError() || !decoder.isValid())
        return std::nullopt;
    return text;
}

bool IsSelfMappedChar(QChar c)
{
    return c.unicode() < 0x80 && IsSelfMapped(static_cast<unsigned char>(c.unicode()));
}

std::optional<QByteArray> EncodeWithTable(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    qsizetype begin = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsSelfMappedChar(text[at]))
            continue;
        if (at > begin) {
            QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
            bytes += encoder.encode(text.sliced(begin, at - begin));
            if (encoder.hasError() || !encoder.isValid())
                return std::nullopt;
        }
        if (at < text.size())
            bytes += static_cast<char>(text[at].unicode());
        begin = at + 1;
    }
    return bytes;
}
#endif

// The length of the character that starts at `at` when it is one the table decodes (1 or 2), else 0.
qsizetype TableCharLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if ((byte < 0x80 && !IsSelfMapped(byte)) || IsHalfWidthKana(byte))
        return 1;
    if (IsCp932LeadByte(byte) && at + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[at + 1])))
        return 2;
    return 0;
}

// A run of characters for the table; a pair the table leaves empty becomes U+FFFD on its own.
void AppendFromTable(QString& text, QByteArrayView run)
{
    if (std::optional<QString> decoded = DecodeWithTable(run)) {
        text += *decoded;
        return;
    }
    for (qsizetype at = 0; at < run.size();) {
        const qsizetype length = TableCharLength(run, at);
        const std::optional<QString> one = DecodeWithTable(run.sliced(at, length));
        text += one ? *one : QString(QChar::ReplacementCharacter);
        at += length;
    }
}

} // namespace

QString DecodeCp932(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype begin = at;
        while (at < bytes.size()) {
            const qsizetype length = TableCharLength(bytes, at);
            if (length == 0)
                break;
            at += length;
        }
        if (at > begin) {
            AppendFromTable(text, bytes.sliced(begin, at - begin));
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        // 0x80, 0xA0, 0xFD-0xFF, a lead byte at the end or before a byte that cannot follow it
        // (which is then read on its own) are no characters.
        text += IsSelfMapped(byte) ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    }
    return text;
}

std::optional<QByteArray> EncodeCp932(const QString& text)
{
    std::optional<QByteArray> bytes = EncodeWithTable(text);
    // What is written must read back as the same text: no character gets a form that decodes
    // to another one (a lone surrogate, U+FFFD, the table's one-way entries).
    if (!bytes || DecodeCp932(*bytes) != text)
        return std::nullopt;
    return bytes;
}

std::optional<std::size_t> Cp932CharSpan(QByteArrayView bytes, std::size_t offset, std::size_t chars)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    if (offset > size)
        return std::nullopt;
    std::size_t at = offset;
    for (std::size_t k = 0; k < chars; ++k) {
        if (at >= size)
            return std::nullopt;
        at += IsCp932LeadByte(static_cast<unsigned char>(bytes[static_cast<qsizetype>(at)])) ? 2 : 1;
        if (at > size)
            return std::nullopt;
    }
    return at - offset;
}

QByteArrayView CutCp932AtCharBoundary(QByteArrayView bytes, std::size_t maxBytes)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    if (size <= maxBytes)
        return bytes;
    std::size_t at = 0;
    while (at < maxBytes) {
        const std::size_t step = IsCp932LeadByte(static_cast<unsigned char>(bytes[static_cast<qsizetype>(at)]))
                                     ? 2
                                     : 1;
        if (at + step > maxBytes)
            break;
        at += step;
    }
    return bytes.first(static_cast<qsizetype>(at));
}

std::optional<QString> DecodeCp932TextFile(QByteArrayView raw)
{
    const QByteArrayView bytes = raw.startsWith("\xEF\xBB\xBF") ? raw.sliced(3) : raw;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text = DecodeCp932(bytes);
    if (text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

} // namespace perumoa
