#pragma once
// A saved web page read in the charset it declares and parsed by libxml2's HTML parser, and the few
// questions the page readers ask of it: elements by XPath, their text, attributes and classes.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Refusal.h"

// libxml2's own names for its document and node, declared here so this header needs no libxml2.
struct _xmlDoc;  // NOLINT(bugprone-reserved-identifier)
struct _xmlNode; // NOLINT(bugprone-reserved-identifier)

namespace perumoa {

using HtmlNode = const _xmlNode*;

// A page of the web is refused unread past this size.
inline constexpr std::size_t MaxPageBytes = 16u << 20;

class HtmlPage {
public:
    HtmlPage();
    ~HtmlPage();
    HtmlPage(HtmlPage&&) noexcept;
    HtmlPage& operator=(HtmlPage&&) noexcept;

    // Parses the bytes in the charset the page declares (<meta charset> or the http-equiv
    // Content-Type; UTF-8 when none is declared, or when the declared one does not decode the
    // bytes cleanly and UTF-8 does). Refused, with a one-line Japanese message: an
    // empty page, a page cut short (no closing </html>), an unknown charset.
    MaybeRefusal Parse(std::string_view bytes);

    // The elements an XPath expression selects, in document order, under `context` (the whole
    // page when null).
    std::vector<HtmlNode> Select(const std::string& xpath, HtmlNode context = nullptr) const;
    // The first of them, or null.
    HtmlNode First(const std::string& xpath, HtmlNode context = nullptr) const;

    // The elements of the page that `test` accepts, in document order: a walk of the tree, for
    // tests an XPath step would make slow on a large page.
    std::vector<HtmlNode> Elements(const std::function<bool(HtmlNode)>& test) const;

    const std::string& Charset() const { return m_charset; }

private:
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> m_doc;
    std::string m_charset;
};

// An XPath step's test for an element whose class list holds `name`.
std::string HasClassTest(std::string_view name);

// The element's text with every run of white space (the no-break space included) made one
// space, control characters (U+0000..U+001F, U+007F..U+009F) left out, trimmed. UTF-8.
std::string Text(HtmlNode node);

// The texts of the element's lines: its text split at <br> and at block children, each trimmed,
// empty lines left out.
std::vector<std::string> TextLines(HtmlNode node);

std::string Attribute(HtmlNode node, const char* name);

// The attribute's value as the page holds it, without a copy ("" when absent or not plain text).
std::string_view AttributeView(HtmlNode node, const char* name);

// Whether the element's class list holds `name`.
bool HasClass(HtmlNode node, std::string_view name);

// A whole number made of the leading ASCII digits of `text` (full-width digits too), or -1
// when it does not start with a digit. Stops at the first other character.
int LeadingNumber(std::string_view text);

// The index 1..10 of the first venue name found in `text` (札幌 … 小倉), or 0.
int VenueInText(std::string_view text);

} // namespace perumoa
