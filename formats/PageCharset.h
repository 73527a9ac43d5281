#pragma once
// The charsets of saved web pages and their text as UTF-8, decoded here alike on every system
// (the HTML parser is only ever given UTF-8).
#include <optional>
#include <string>
#include <string_view>

#include <QByteArrayView>
#include <QString>

namespace perumoa {

enum class PageCharset {
    Utf8,
    EucJp,
    Cp932, // Shift_JIS pages are code page 932 in practice (① and the like)
};

// The charset a declared name stands for (without regard to case), or std::nullopt for one the
// readers do not take.
std::optional<PageCharset> CharsetNamed(std::string_view declared);

// "UTF-8", "EUC-JP" or "CP932".
const char* CharsetName(PageCharset charset);

// The page's text as UTF-8. UTF-8 stays as it is; in EUC-JP and Shift_JIS pages every byte or
// sequence that is no character becomes U+FFFD.
std::string PageTextAsUtf8(std::string_view bytes, PageCharset charset);

// EUC-JP as the Japanese sites write it (the JIS X 0208 rows with NEC's and IBM's extensions
// where code page 932 has them, half-width katakana); JIS X 0212 characters become U+FFFD.
QString DecodeEucJp(QByteArrayView bytes);

} // namespace perumoa
