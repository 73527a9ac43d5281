/*
 * Turns pasted UTF-8 text into a list of place-odds ranges or a table of cells, never both.
 * ParsePastedText decodes the text into lines, picks one separator for all of them, drops a
 * heading row and tries the odds-page reading first; if one line fails that, every line is cut
 * into cells instead. The small readers share an index that they move forward even when they then
 * refuse the text, so a caller that wants another try must start again from its own index.
 */
#include "engine/PasteText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/CodePoints.h"
#include "engine/RaceCard.h"

namespace perumoa {
namespace {

constexpr int MaxHorse = 18;

using Line = std::u32string;

std::vector<Line> SplitLines(std::string_view utf8)
{
    // One line is there from the start so the first characters have a place to go. Empty text
    // loses it again below and gives no lines, so a caller must check the size before it uses
    // front().
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == U'\r' || cp == U'\n') {
            // NextCodePoint has already moved i past the CR, so an LF that belongs to it stands at
            // i. Without this step CR LF would add an empty line after each row and shift the row
            // numbers.
            if (cp == U'\r' && i < utf8.size() && utf8[i] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += cp;
        }
    }
    while (!lines.empty() && std::all_of(lines.back().begin(), lines.back().end(), IsBlank))
        lines.pop_back();
    return lines;
}

std::string Utf8(const Line& text)
{
    std::string out;
    for (const char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

Line Trimmed(const Line& text)
{
    const auto blank = [](char32_t c) { return IsBlank(c) || c == U'\t'; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, so a text of blanks alone gives last == first and an
    // empty result.
    auto last = std::find_if_not(text.rbegin(), Line::const_reverse_iterator(first), blank).base();
    return Line(first, last);
}

std::vector<std::string> SplitCells(const Line& line, char32_t separator)
{
    std::vector<std::string> cells;
    if (separator == U' ') { // runs of blanks; none at either end counts
        Line cell;
        // The blank added at the end closes the last cell. A line without cells gives a row of
        // size 0 here, but one empty cell with the other separators.
        for (const char32_t c : line + U' ') {
            if (!IsBlank(c)) {
                cell += c;
            } else if (!cell.empty()) {
                cells.push_back(Utf8(cell));
                cell.clear();
            }
        }
        return cells;
    }
    std::size_t start = 0;
    // Empty cells are kept so that columns hold their places: "1,,2" gives "1", "" and "2".
    for (;;) {
        const std::size_t end = line.find(separator, start);
        cells.push_back(Utf8(Trimmed(line.substr(start, end - start))));
        if (end == Line::npos)
            return cells;
        start = end + 1;
    }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Full-width forms and the range marks of odds pages narrowed: "～", "〜" and "~" become '~'.
Line Normalised(const Line& line)
{
    Line out;
    out.reserve(line.size());
    for (char32_t c : line) {
        c = Narrow(c);
        if (c == 0xFF5E || c == 0x301C)
            c = U'~';
        out += c;
    }
    return out;
}

// A horse number 1..18 of one or two digits standing alone: not part of a longer number.
std::optional<int> HorseAt(const Line& text, std::size_t& i)
{
    const std::size_t start = i;
    // A third digit is taken only to show that the number is too long: "123" is refused, not read
    // as 12. A point after the digits refuses too, so "1.2-1.5" does not become horse 1 and is
    // left to RangeAlone.
    while (i < text.size() && IsDigit(text[i]) && i - start < 3)
        ++i;
    if (i == start || i - start > 2 || (i < text.size() && (IsDigit(text[i]) || text[i] == U'.')))
        return std::nullopt;
    int value = 0;
    for (std::size_t k = start; k < i; ++k)
        value = value * 10 + int(text[k] - U'0');
    if (value < 1 || value > MaxHorse)
        return std::nullopt;
    return value;
}

// A decimal number at i: digits, then optionally a point and digits.
std::optional<std::string> NumberAt(const Line& text, std::size_t& i)
{
    std::string out;
    while (i < text.size() && IsDigit(text[i]) && out.size() < 8)
        out += static_cast<char>(text[i++]);
    if (out.empty())
        return std::nullopt;
    // The point is taken only with a digit after it, so "1." is refused below, as is "1.2.3" at
    // its second point.
    if (i + 1 < text.size() && text[i] == U'.' && IsDigit(text[i + 1])) {
        out += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i]) && out.size() < 12)
            out += static_cast<char>(text[i++]);
    }
    if (i < text.size() && (IsDigit(text[i]) || text[i] == U'.'))
        return std::nullopt; // longer than any odds
    return out;
}

void SkipBlanks(const Line& text, std::size_t& i)
{
    while (i < text.size() && (IsBlank(text[i]) || text[i] == U'\t'))
        ++i;
}

// "horse ... low - high": the horse number first on the line, the last range after it.
std::optional<OddsRangeLine> OddsLine(const Line& raw)
{
    const Line text = Normalised(raw);
    std::size_t i = 0;
    SkipBlanks(text, i);
    const std::optional<int> horse = HorseAt(text, i);
    if (!horse)
        return std::nullopt;
    std::optional<OddsRangeLine> found;
    // HorseAt took at least one digit, so start - 1 is a valid index. Each number is tried from
    // its first digit and a later range replaces an earlier one: in "7 A 4.5 2.1-2.8" no range
    // mark follows 4.5, then 2.1 gives horse 7 the range 2.1 to 2.8.
    for (std::size_t start = i; start < text.size(); ++start) {
        if (!IsDigit(text[start]) || IsDigit(text[start - 1]) || text[start - 1] == U'.')
            continue;
        std::size_t k = start;
        const std::optional<std::string> low = NumberAt(text, k);
        if (!low)
            continue;
        SkipBlanks(text, k);
        if (k >= text.size() || (text[k] != U'-' && text[k] != U'~'))
            continue;
        ++k;
        SkipBlanks(text, k);
        if (const std::optional<std::string> high = NumberAt(text, k))
            found = OddsRangeLine{*horse, *low, *high};
    }
    return found;
}

// A line of a range alone: "1.2-1.5", "1.2 ～ 1.5".
std::optional<OddsRangeLine> RangeAlone(const Line& raw, int row)
{
    const Line text = Normalised(raw);
    std::size_t i = 0;
    SkipBlanks(text, i);
    const std::optional<std::string> low = NumberAt(text, i);
    if (!low)
        return std::nullopt;
    SkipBlanks(text, i);
    if (i >= text.size() || (text[i] != U'-' && text[i] != U'~'))
        return std::nullopt;
    ++i;
    SkipBlanks(text, i);
    const std::optional<std::string> high = NumberAt(text, i);
    SkipBlanks(text, i);
    // The range must use up the whole line; anything after it makes the line something else.
    if (!high || i != text.size())
        return std::nullopt;
    return OddsRangeLine{0, *low, *high, row};
}

bool IsBlankLine(const Line& line) { return std::all_of(line.begin(), line.end(), IsBlank); }

// Odds-page lines, each a horse and its range, or ranges alone; empty when any line is neither.
std::vector<OddsRangeLine> OddsRanges(const std::vector<Line>& lines)
{
    std::vector<OddsRangeLine> ranges;
    bool alone = false;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        if (IsBlankLine(lines[r]))
            continue;
        std::optional<OddsRangeLine> range = OddsLine(lines[r]);
        if (!range && (ranges.empty() || alone))
            range = RangeAlone(lines[r], static_cast<int>(r));
        // The first range fixes the kind for the block. One unreadable line, or a mix of lines
        // with and without a horse, gives up the whole reading so that the text becomes a table.
        if (!range || (!ranges.empty() && alone != (range->Horse == 0)))
            return {};
        alone = range->Horse == 0;
        ranges.push_back(std::move(*range));
    }
    return ranges;
}

char32_t Separator(const std::vector<Line>& lines)
{
    const auto has = [&](char32_t c) {
        return std::any_of(lines.begin(), lines.end(), [c](const Line& l) { return l.find(c) != Line::npos; });
    };
    // The order matters: in tabbed text, commas and blanks belong to the cells.
    if (has(U'\t'))
        return U'\t';
    if (has(U','))
        return U',';
    return U' ';
}

} // namespace

std::size_t PastedText::CellCount() const
{
    std::size_t count = 0;
    for (const auto& row : Table.Rows)
        count += row.size();
    return count;
}

PastedText ParsePastedText(std::string_view utf8, int columnsFromFocus)
{
    PastedText pasted;
    std::vector<Line> lines = SplitLines(utf8);
    const char32_t separator = Separator(lines);

    // A heading row above the rows: left out, unless it is an odds-page line itself.
    bool headedHorses = false;
    // An odds line with a horse's name has a cell that does not open like a number, so
    // IsHeadingRow alone would drop the first horse. A single line is always kept.
    if (lines.size() > 1 && !OddsLine(lines.front())) {
        const std::vector<std::string> heading = SplitCells(lines.front(), separator);
        if (IsHeadingRow(heading)) {
            headedHorses = !heading.empty() && NamesHorseColumn(heading.front());
            lines.erase(lines.begin());
        }
    }

    if (std::vector<OddsRangeLine> ranges = OddsRanges(lines); !ranges.empty()) {
        pasted.OddsRanges = std::move(ranges);
        return pasted;
    }

    PasteTable& table = pasted.Table;
    std::size_t widest = 0;
    for (const Line& line : lines) {
        table.Rows.push_back(SplitCells(line, separator));
        widest = std::max(widest, table.Rows.back().size());
    }

    // A first column of horse numbers: every row that holds anything starts with a distinct one,
    // and the rows are one cell wider than the grid from the focus.
    std::array<bool, MaxHorse + 1> seen{};
    // With the focus on the first of five columns, rows of six cells suggest a leading horse
    // number. This is only a candidate; one bad row below cancels it.
    bool byHorse = headedHorses || widest == static_cast<std::size_t>(columnsFromFocus) + 1;
    std::vector<int> horses;
    for (const auto& row : table.Rows) {
        if (!byHorse)
            break;
        // An empty row gets 0 so that Horses stays in step with Rows.
        if (row.empty() || (row.size() == 1 && row[0].empty())) {
            horses.push_back(0);
            continue;
        }
        std::string_view cell = row[0];
        Line decoded;
        for (std::size_t k = 0; k < cell.size();)
            decoded += Narrow(NextCodePoint(cell, k));
        std::size_t i = 0;
        const std::optional<int> horse = HorseAt(decoded, i);
        // The number must fill the cell, and a repeated horse would make the target row unclear.
        if (!horse || i != decoded.size() || seen[*horse]) {
            byHorse = false;
            break;
        }
        seen[*horse] = true;
        horses.push_back(*horse);
    }
    if (byHorse && std::any_of(horses.begin(), horses.end(), [](int h) { return h > 0; })) {
        table.ByHorse = true;
        table.Horses = std::move(horses);
        // With the number gone, cell 0 of each row belongs to the focused column.
        for (auto& row : table.Rows)
            if (!row.empty())
                row.erase(row.begin());
    } else {
        table.Horses.assign(table.Rows.size(), 0);
    }
    return pasted;
}

} // namespace perumoa
