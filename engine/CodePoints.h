#pragma once
// UTF-8 code points for the text rules: decoding one at a time, the full-width forms an input
// method types, and encoding back.
#include <cstddef>
#include <string>
#include <string_view>

namespace perumoa {

// Decodes one UTF-8 code point at text[i], advancing i; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

// Full-width digits, sign and point (as an input method types them) as their ASCII forms.
char32_t Narrow(char32_t cp);

// Blanks: the ASCII space and the ideographic space.
constexpr bool IsBlank(char32_t cp) { return cp == U' ' || cp == 0x3000; }

void AppendUtf8(std::string& out, char32_t cp);

} // namespace perumoa
