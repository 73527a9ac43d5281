#pragma once
// The fixture pages of tests/formats/pages: invented races in the structure of the sites' pages.
#include <fstream>
#include <iterator>
#include <string>

namespace perumoa::test {

inline std::string PagePath(const std::string& name) { return std::string(PERUMOA_PAGES_DIR) + "/" + name; }

inline std::string PageBytes(const std::string& name)
{
    std::ifstream file(PagePath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The bytes with every `from` replaced by `to`.
inline std::string Replaced(std::string bytes, const std::string& from, const std::string& to)
{
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

} // namespace perumoa::test
