/*
 * Turns the raw bytes of a saved page into a libxml2 tree and answers questions about it. Parse
 * settles the charset, hands the parser UTF-8 and keeps the tree in the page object; Select, First
 * and Elements then find nodes in it, and the free functions read a node's text, attributes and
 * classes. The nodes are plain pointers into the tree, so they hold only while the page lives and
 * is not parsed again. Text taken from the tree passes through Collapse, which fixes white space
 * and control characters in one place.
 */
#include "formats/HtmlPage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>
#include <simdjson.h>

#include "engine/Venues.h"
#include "formats/PageCharset.h"

namespace perumoa {
namespace {

// The charset is the one given here: a page's own declaration never switches the parser to another.
constexpr int ParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET
                             | HTML_PARSE_IGNORE_ENC;
// A page declares its charset near its top; only this much is looked at for the declaration.
constexpr std::size_t DeclarationWindow = std::size_t{16} * 1024;
// U+FFFD in UTF-8: what a charset's decoder leaves for bytes that are no character of it.
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

void FreeDoc(_xmlDoc* doc)
{
    if (doc)
        xmlFreeDoc(doc);
}

using DocHandle = std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)>;

// Gives a null handle when libxml2 builds no tree, so callers test it. The length is narrowed to
// int, which Parse makes fit by refusing pages above MaxPageBytes first.
DocHandle ReadDoc(std::string_view bytes, const char* encoding)
{
    xmlInitParser();
    return DocHandle(
        htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding, ParseOptions), FreeDoc);
}

// Works byte by byte, so the result is as long as the input and an offset found in it also fits
// the original text. The unsigned char parameter matters: tolower is undefined for a negative
// char.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Quotes count as blanks by default, so a charset value written with stray quotes around it still
// gives the bare name.
std::string Trim(std::string_view text, std::string_view blanks = " \t\r\n\"'")
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// "text/html; charset=EUC-JP" gives "EUC-JP".
std::string CharsetOfContentType(std::string_view content)
{
    const std::string lower = Lower(content);
    // The search runs on the lower-case copy but the cut is made in the original, which keeps the
    // name's own case. For "text/html; charset=EUC-JP" the match is at 11 and the name starts at
    // 19.
    const std::size_t at = lower.find("charset=");
    if (at == std::string::npos)
        return {};
    std::string_view rest = content.substr(at + 8);
    rest = rest.substr(0, rest.find(';'));
    return Trim(rest);
}

// The charset the page declares, "" when it declares none.
std::string DeclaredCharset(std::string_view bytes)
{
    // A byte order mark settles the charset before any <meta> is looked at.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return "UTF-8";
    // ISO-8859-1 gives every byte a character, so this trial parse works whatever the real charset
    // is; the markup looked for is ASCII.
    const DocHandle head = ReadDoc(bytes.substr(0, std::min(bytes.size(), DeclarationWindow)), "ISO-8859-1");
    if (!head)
        return {};
    xmlXPathContextPtr context = xmlXPathNewContext(head.get());
    xmlXPathObjectPtr found = xmlXPathEvalExpression(BAD_CAST "//meta", context);
    std::string charset;
    if (found && found->nodesetval) {
        // Stops at the first <meta> that yields a name; one that declares nothing, such as a
        // viewport, leaves the charset empty and the loop goes on.
        for (int i = 0; i < found->nodesetval->nodeNr && charset.empty(); ++i) {
            const HtmlNode meta = found->nodesetval->nodeTab[i];
            charset = Trim(Attribute(meta, "charset"));
            if (charset.empty() && Lower(Trim(Attribute(meta, "http-equiv"))) == "content-type")
                charset = CharsetOfContentType(Attribute(meta, "content"));
        }
    }
    xmlXPathFreeObject(found);
    xmlXPathFreeContext(context);
    return charset;
}

// Sets `width` to the bytes the blank takes, and only when it returns true; the caller steps on by
// that much.
bool IsBlank(std::string_view text, std::size_t i, std::size_t& width)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
        width = 1;
        return true;
    }
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
        width = 2; // no-break space, &nbsp;
        return true;
    }
    return false;
}

// A blank run is only remembered in `pending` and written as one space before the next kept byte,
// and only if something was written already. That trims both ends: "  a \t b " gives "a b".
std::string Collapse(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool pending = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t width = 0;
        if (IsBlank(text, i, width)) {
            pending = true;
            i += width;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        // Blanks must be tested before this, since tab and line feed are below 0x20 too and would
        // vanish instead of parting words. A dropped control character leaves `pending` as it is.
        if (byte < 0x20 || byte == 0x7F) {
            ++i; // a control character, such as a DEL left by broken markup
            continue;
        }
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            i += 2; // U+0080..U+009F
            continue;
        }
        if (pending && !out.empty())
            out += ' ';
        pending = false;
        out += text[i++];
    }
    return out;
}

// Names are compared in lower case, as libxml2's HTML parser stores them.
bool IsLineBreak(HtmlNode node)
{
    static constexpr std::array<std::string_view, 10> Blocks{"br", "div", "p",  "li", "ul",
                                                             "ol", "tr",  "dd", "dt", "dl"};
    const std::string_view name = reinterpret_cast<const char*>(node->name);
    return std::find(Blocks.begin(), Blocks.end(), name) != Blocks.end();
}

// One `line` buffer is shared through the recursion, so inline elements add to the line around
// them while a block ends it before and after its own content. "a<br>b" pushes "a" and an empty
// line and leaves "b" in the buffer, which the caller must push itself.
void CollectLines(HtmlNode node, std::string& line, std::vector<std::string>& lines)
{
    for (HtmlNode child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE && child->content) {
            line += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            const bool breaks = IsLineBreak(child);
            if (breaks) {
                lines.push_back(Collapse(line));
                line.clear();
            }
            CollectLines(child, line, lines);
            if (breaks) {
                lines.push_back(Collapse(line));
                line.clear();
            }
        }
    }
}

// A page saved whole ends with its closing </html> tag (scripts a browser adds may follow it).
bool IsCut(std::string_view bytes)
{
    constexpr std::size_t Tail = 4096;
    // The min keeps the start from wrapping below zero when the page is shorter than the tail.
    const std::string tail = Lower(bytes.substr(bytes.size() - std::min(bytes.size(), Tail)));
    return tail.find("</html") == std::string::npos;
}

} // namespace

// The deleter is a function pointer, so it has to be given here even though there is no tree yet.
HtmlPage::HtmlPage() : m_doc(nullptr, FreeDoc) {}
HtmlPage::~HtmlPage() = default;
HtmlPage::HtmlPage(HtmlPage&&) noexcept = default;
HtmlPage& HtmlPage::operator=(HtmlPage&&) noexcept = default;

// The checks run from cheap to costly. A refusal before the tree is built leaves an earlier page
// and its charset in place; one after it has already replaced both.
MaybeRefusal HtmlPage::Parse(std::string_view bytes)
{
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Refusal("ページが空です");
    if (bytes.size() > MaxPageBytes)
        return Refusal("ページが大きすぎます（" + std::to_string(MaxPageBytes >> 20) + "MBまで）");
    if (IsCut(bytes))
        return Refusal("ページが途中で切れています（</html> で終わっていません）");
    const std::string declared = DeclaredCharset(bytes);
    const std::optional<PageCharset> charset = declared.empty() ? PageCharset::Utf8 : CharsetNamed(declared);
    if (!charset)
        return Refusal("文字コード「" + Collapse(declared).substr(0, 40)
                       + "」のページは読めません（UTF-8、EUC-JP、Shift_JIS のページを読みます）");
    // The parser is given UTF-8 only: it needs no converter of the system's (none on Windows).
    // A page saved in UTF-8 that still declares EUC-JP (as phones save them) is read as UTF-8:
    // the declared charset leaves characters it cannot decode where UTF-8 decodes every one.
    std::string text;
    PageCharset read = *charset;
    // Both signs are needed to overrule the declaration. Replacement characters alone may come
    // from a few damaged bytes in a real EUC-JP page, which is not valid UTF-8 and so keeps its
    // declared charset.
    if (read != PageCharset::Utf8) {
        text = PageTextAsUtf8(bytes, read);
        if (text.find(ReplacementCharacter) != std::string::npos
            && simdjson::validate_utf8(bytes.data(), bytes.size()))
            read = PageCharset::Utf8;
    }
    m_doc = ReadDoc(read == PageCharset::Utf8 ? bytes : std::string_view(text), "UTF-8");
    m_charset = CharsetName(read);
    if (!m_doc || !xmlDocGetRootElement(m_doc.get()))
        return Refusal("ページが HTML として読めません");
    return std::nullopt;
}

// Gives an empty list for a page not parsed, an expression that fails or a result that is no node
// set. An expression starting with "//" searches the whole document even with a context; ".//"
// stays below it.
std::vector<HtmlNode> HtmlPage::Select(const std::string& xpath, HtmlNode context) const
{
    std::vector<HtmlNode> nodes;
    if (!m_doc)
        return nodes;
    xmlXPathContextPtr xpathContext = xmlXPathNewContext(m_doc.get());
    if (!xpathContext)
        return nodes;
    if (context)
        xpathContext->node = const_cast<xmlNodePtr>(context);
    xmlXPathObjectPtr found = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), xpathContext);
    if (found && found->nodesetval)
        for (int i = 0; i < found->nodesetval->nodeNr; ++i)
            nodes.push_back(found->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(found);
    xmlXPathFreeContext(xpathContext);
    return nodes;
}

HtmlNode HtmlPage::First(const std::string& xpath, HtmlNode context) const
{
    const std::vector<HtmlNode> nodes = Select(xpath, context);
    return nodes.empty() ? nullptr : nodes.front();
}

// Walks without recursion, so deep nesting costs no stack.
std::vector<HtmlNode> HtmlPage::Elements(const std::function<bool(HtmlNode)>& test) const
{
    std::vector<HtmlNode> found;
    if (!m_doc)
        return found;
    HtmlNode node = xmlDocGetRootElement(m_doc.get());
    while (node) {
        if (node->type == XML_ELEMENT_NODE && test(node))
            found.push_back(node);
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling. The root's parent is the document,
        // not an element, so the climb ends there with null.
        while (node && !node->next)
            node = node->parent && node->parent->type == XML_ELEMENT_NODE ? node->parent : nullptr;
        node = node ? node->next : nullptr;
    }
    return found;
}

// Padding both sides with spaces makes the match a whole class name: "Odds" does not match
// "OddsList". The name goes between single quotes, so it must hold none.
std::string HasClassTest(std::string_view name)
{
    return "contains(concat(' ', normalize-space(@class), ' '), ' " + std::string(name) + " ')";
}

// Joins the text of all descendants with nothing put between elements: "a<br>b" gives "ab".
// TextLines keeps such parts separate.
std::string Text(HtmlNode node)
{
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    if (!content)
        return {};
    std::string text = Collapse(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

std::vector<std::string> TextLines(HtmlNode node)
{
    std::vector<std::string> lines;
    if (!node)
        return lines;
    std::string line;
    CollectLines(node, line, lines);
    // CollectLines leaves the text after the last break in the buffer; without this push it would
    // be lost.
    lines.push_back(Collapse(line));
    std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    return lines;
}

// Returns a copy, neither trimmed nor collapsed; an absent attribute and an empty one both give
// "".
std::string Attribute(HtmlNode node, const char* name)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    xmlChar* value = xmlGetProp(node, BAD_CAST name);
    if (!value)
        return {};
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

// The view points into the tree and must not outlive the page. A value held in more than one node
// cannot be viewed as one piece and gives "".
std::string_view AttributeView(HtmlNode node, const char* name)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        if (xmlStrcasecmp(attribute->name, BAD_CAST name) != 0)
            continue;
        const xmlNode* value = attribute->children;
        if (value && value->type == XML_TEXT_NODE && !value->next && value->content)
            return reinterpret_cast<const char*>(value->content);
        return {};
    }
    return {};
}

bool HasClass(HtmlNode node, std::string_view name)
{
    const std::string_view classes = AttributeView(node, "class");
    std::size_t at = 0;
    while (at < classes.size()) {
        const std::size_t start = classes.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos)
            break;
        // The last class has no blank after it, so npos is brought down to the length.
        const std::size_t end = std::min(classes.find_first_of(" \t\r\n", start), classes.size());
        if (std::string_view(classes).substr(start, end - start) == name)
            return true;
        at = end;
    }
    return false;
}

// The cap keeps the next step within int: 100,000,000 * 10 + 9 is still below 2,147,483,647. "12番"
// gives 12, and "1,234" gives 1.
int LeadingNumber(std::string_view text)
{
    constexpr int Cap = 100'000'000;
    int value = 0;
    bool any = false;
    for (std::size_t i = 0; i < text.size();) {
        int digit = -1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9') {
            digit = c - '0';
            i += 1;
        } else if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC
                   && static_cast<unsigned char>(text[i + 2]) >= 0x90
                   && static_cast<unsigned char>(text[i + 2]) <= 0x99) {
            digit = static_cast<unsigned char>(text[i + 2]) - 0x90; // full-width ０-９
            i += 3;
        } else {
            break;
        }
        any = true;
        value = std::min(Cap, value * 10 + digit);
    }
    return any ? value : -1;
}

int VenueInText(std::string_view text)
{
    std::size_t best = std::string_view::npos;
    int venue = 0;
    for (int v = 1; v <= VenueCount; ++v) {
        const std::size_t at = text.find(VenueNameOf(v));
        // The earliest name in the text wins, not the lowest index. An absent name gives npos,
        // which is never below `best`.
        if (at < best) {
            best = at;
            venue = v;
        }
    }
    return venue;
}

} // namespace perumoa
