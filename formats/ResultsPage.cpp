/*
 * Reads one race's finishing order and wide payouts out of an HTML page that may come in several
 * layouts. The finishing table is found first, because it yields the placed horses, the scratched
 * ones and the highest horse number, and because the search for the wide row must keep out of it.
 * The wide pairs are then read with yen 0 and paid by position from a separate list of amounts.
 * Everything gathers in a local result, which is normalised, checked and given its heading before
 * it replaces the caller's.
 */
#include "formats/ResultsPage.h"

#include <algorithm>
#include <optional>

#include <libxml/tree.h>

#include "engine/RaceCard.h"
#include "formats/DayPayoutPage.h"

namespace perumoa {
namespace {

const char* const PageName = "レース結果";
const std::string PayoutTableTest = HasClassTest("Payout_Detail_Table");
// Built from PayoutTableTest when the program starts, so it has to stay below it: strings of one
// file are initialised in the order they are defined.
const std::string WideTableXPath = "//table[" + PayoutTableTest + "][@summary='ワイド']";
// The rows of a table itself, not of a table inside it.
const std::string OwnRows = "./tr | ./thead/tr | ./tbody/tr | ./tfoot/tr";
// Heading cells count too, so that a column's position is the same in the heading row and in a
// data row that begins with a th.
const std::string Cells = "./td | ./th";

std::string Named(const std::string& what) { return std::string(PageName) + "の" + what; }

std::string WithoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// "6,940円" or "6,940" gives 6940; -1 when the line is no amount of yen.
int Yen(std::string line)
{
    std::erase(line, ',');
    line = WithoutSpaces(line);
    if (line.ends_with("円"))
        line.resize(line.size() - std::string_view("円").size());
    // Writing the number back and comparing shows that nothing else stood in the line: "2,350円"
    // becomes "2350" and matches, while "230x" or "0230" does not.
    const int value = LeadingNumber(line);
    return std::to_string(value) == line ? value : -1;
}

// The two-character words may stand anywhere in the cell, but the single characters must be the
// whole text, so that a longer word containing one of them is not taken for a scratch.
bool IsScratchMark(const std::string& text)
{
    return text.find("取消") != std::string::npos || text.find("除外") != std::string::npos || text == "取"
           || text == "除";
}

// The table of the finishing order and where its place and horse number stand: the first table
// headed 着順 and 馬番, or whose rows have td.place and td.num.
struct FinishingTable {
    HtmlNode Table = nullptr;
    std::vector<HtmlNode> Rows; // the rows with data cells
    int PlaceColumn = 0;
    int HorseColumn = 2;
    bool ByClass = false; // td.place and td.num
};

// Takes the first table that qualifies; when none does, the result has a null Table, which
// ReadPlaced refuses.
FinishingTable FindFinishingTable(const HtmlPage& page)
{
    for (const HtmlNode table : page.Select("//table")) {
        FinishingTable found;
        found.Table = table;
        int place = -1;
        int horse = -1;
        for (const HtmlNode row : page.Select(OwnRows, table)) {
            const std::vector<HtmlNode> cells = page.Select(Cells, row);
            // One td makes a row a data row; rows of th alone are searched for headings instead.
            if (page.First("./td", row)) {
                found.Rows.push_back(row);
                // One row with both classes is enough to have the whole table read by class.
                found.ByClass = found.ByClass
                                || (page.First("./td[" + HasClassTest("place") + "]", row)
                                    && page.First("./td[" + HasClassTest("num") + "]", row));
                continue;
            }
            // Headings count only above the first data row, and the first match for each is kept.
            for (std::size_t c = 0; c < cells.size() && found.Rows.empty(); ++c) {
                const std::string heading = WithoutSpaces(Text(cells[c]));
                if (place < 0 && (heading == "着順" || heading == "着"))
                    place = static_cast<int>(c);
                if (horse < 0 && heading == "馬番")
                    horse = static_cast<int>(c);
            }
        }
        if (found.Rows.empty() || (!found.ByClass && (place < 0 || horse < 0)))
            continue;
        // A table read by class may have no such headings, leaving -1 here. The 0 put in its place
        // is not used then, since CellText goes by class.
        found.PlaceColumn = std::max(place, 0);
        found.HorseColumn = std::max(horse, 0);
        return found;
    }
    return {};
}

// The text of the row's cell of class `name`, else of its cell at `column`; nullopt when the row
// has neither (a row of another kind, an advertisement across the table).
std::optional<std::string> CellText(const HtmlPage& page, HtmlNode row, bool byClass, const char* name,
                                    int column)
{
    if (byClass) {
        const HtmlNode cell = page.First("./td[" + HasClassTest(name) + "]", row);
        return cell ? std::optional<std::string>(Text(cell)) : std::nullopt;
    }
    const std::vector<HtmlNode> cells = page.Select(Cells, row);
    if (cells.size() <= static_cast<std::size_t>(column))
        return std::nullopt;
    return Text(cells[static_cast<std::size_t>(column)]);
}

// Fills the placed and scratched horses and the runner count. Rows lacking either cell are passed
// over, but a row having both must give a horse number from 1 to MaxRunners or the page is
// refused.
MaybeRefusal ReadPlaced(const HtmlPage& page, const FinishingTable& table, ResultsPage& read)
{
    if (!table.Table)
        return Refusal(Named("着順の表（着順と馬番の欄）が見つかりません"));
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        const std::optional<std::string> horseText = CellText(page, table.Rows[r], table.ByClass, "num",
                                                              table.HorseColumn);
        const std::optional<std::string> placeText = CellText(page, table.Rows[r], table.ByClass, "place",
                                                              table.PlaceColumn);
        if (!horseText || !placeText)
            continue;
        const int horse = LeadingNumber(*horseText);
        if (horse < 1 || horse > MaxRunners)
            return Refusal(Named("着順の表の" + std::to_string(r + 1) + "行目: 馬番が見つかりません"));
        // Taken before the place is looked at, so scratched and unplaced horses raise the count as
        // well.
        read.RunnerCount = std::max(read.RunnerCount, horse);
        if (IsScratchMark(*placeText))
            read.Scratched.push_back(static_cast<std::int16_t>(horse));
        const int place = LeadingNumber(*placeText);
        // Selects by place and not by number of horses: places 1, 2, 3, 3 give four horses, in the
        // order of the rows.
        if (place >= 1 && place <= 3)
            read.Outcome.Placed.push_back(static_cast<std::int16_t>(horse));
    }
    if (read.Outcome.Placed.empty())
        return Refusal(Named("着順の表に1着～3着の馬が見つかりません"));
    // unique drops only neighbours that are equal, hence the sort first.
    std::sort(read.Scratched.begin(), read.Scratched.end());
    read.Scratched.erase(std::unique(read.Scratched.begin(), read.Scratched.end()), read.Scratched.end());
    return {};
}

// A node counts as inside itself. With a null ancestor the answer is false, because the walk ends
// before a null node is compared.
bool Inside(HtmlNode node, HtmlNode ancestor)
{
    for (; node; node = node->parent)
        if (node == ancestor)
            return true;
    return false;
}

// The yen stays 0 until PayTheLines fills it in.
std::optional<WidePayout> PairOf(const std::vector<int>& horses)
{
    if (horses.size() != 2 || horses[0] < 1 || horses[1] < 1 || horses[0] > MaxRunners || horses[1] > MaxRunners)
        return std::nullopt;
    return WidePayout{static_cast<std::int16_t>(horses[0]), static_cast<std::int16_t>(horses[1]), 0};
}

// "7 - 14" or "10-11" as its two horses, nothing else.
std::optional<WidePayout> PairInText(const std::string& text)
{
    const std::string bare = WithoutSpaces(text);
    const std::size_t dash = bare.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    // Split at the first dash, both halves must be plain numbers: "7 - 14" gives 7 and 14, while
    // "3-7-12" leaves "7-12" as its second half, which does not read back as 7 and is refused.
    const std::string first = bare.substr(0, dash);
    const std::string second = bare.substr(dash + 1);
    const int a = LeadingNumber(first);
    const int b = LeadingNumber(second);
    if (std::to_string(a) != first || std::to_string(b) != second)
        return std::nullopt;
    return PairOf({a, b});
}

// The pairs of the cell: one ul/li list per pair (two horses each), else a line per pair "7 - 14".
MaybeRefusal PairsInCell(const HtmlPage& page, HtmlNode cell, std::vector<WidePayout>& pairs)
{
    const std::vector<HtmlNode> lists = page.Select(".//ul", cell);
    for (const HtmlNode list : lists) {
        std::vector<int> horses;
        for (const HtmlNode item : page.Select("./li", list))
            if (const std::string text = Text(item); !text.empty())
                horses.push_back(LeadingNumber(text));
        // One list may hold several pairs, taken two by two: 3, 7, 3, 12 gives 3-7 and 3-12. An
        // odd horse left over is paired with -1, which PairOf rejects.
        for (std::size_t i = 0; i < horses.size(); i += 2) {
            const std::optional<WidePayout> pair = PairOf(
                {horses[i], i + 1 < horses.size() ? horses[i + 1] : -1});
            if (!pair)
                return Refusal(Named("ワイドの組番（ul/li）が2頭の馬番ではありません"));
            pairs.push_back(*pair);
        }
    }
    // Once the cell has a list, its text lines are not tried, even if the lists were empty;
    // PayTheLines then refuses the lack of pairs.
    if (!lists.empty())
        return {};
    for (const std::string& line : TextLines(cell)) {
        const std::optional<WidePayout> pair = PairInText(line);
        if (!pair)
            return Refusal(Named("ワイドの組番「" + line.substr(0, 30) + "」が2頭の馬番ではありません"));
        pairs.push_back(*pair);
    }
    return {};
}

// Amounts belong to pairs by position alone, so the counts must agree before any is assigned. A
// refusal may leave some pairs paid, which is why callers pass a local list.
MaybeRefusal PayTheLines(const std::vector<std::string>& lines, std::vector<WidePayout>& pairs)
{
    if (pairs.empty() || pairs.size() != lines.size())
        return Refusal(Named("ワイドの組番（" + std::to_string(pairs.size()) + "組）と払戻金（"
                             + std::to_string(lines.size()) + "行）が合いません"));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // An unreadable amount arrives as -1 and is left to the range test below.
        pairs[i].Yen = Yen(lines[i]);
        if (pairs[i].Yen < MinWideYen || pairs[i].Yen > MaxWideYen)
            return Refusal(Named("ワイドの払戻金「" + lines[i].substr(0, 30) + "」が読めません"));
    }
    return {};
}

// JRA's page: li.wide, a div.line per pair with div.num "10-11" and div.yen "2,350円".
MaybeRefusal ReadJraWide(const HtmlPage& page, HtmlNode wide, std::vector<WidePayout>& pairs)
{
    // Each line adds one pair and one amount, so the count test in PayTheLines can fail here only
    // when there are no lines at all.
    std::vector<std::string> yen;
    for (const HtmlNode line : page.Select(".//div[" + HasClassTest("line") + "]", wide)) {
        const std::string number = Text(page.First(".//*[" + HasClassTest("num") + "]", line));
        const std::optional<WidePayout> pair = PairInText(number);
        if (!pair)
            return Refusal(Named("ワイドの組番「" + number.substr(0, 30) + "」が2頭の馬番ではありません"));
        pairs.push_back(*pair);
        yen.push_back(Text(page.First(".//*[" + HasClassTest("yen") + "]", line)));
    }
    return PayTheLines(yen, pairs);
}

// The row of the wide payouts outside the finishing table: of class Wide or headed ワイド; else
// the one row of payouts of the table summarised ワイド.
HtmlNode WideRow(const HtmlPage& page, HtmlNode finishing)
{
    // A row within the finishing table can match as well, and would be mistaken for the payouts.
    for (const HtmlNode row : page.Select("//tr[" + HasClassTest("Wide") + " or normalize-space(th)='ワイド']"))
        if (!Inside(row, finishing))
            return row;
    // With several such rows there is no telling which holds the wide payouts, so none is chosen.
    const std::vector<HtmlNode> rows = page.Select(WideTableXPath + "//tr[td[" + HasClassTest("Result") + "]]");
    return rows.size() == 1 ? rows.front() : nullptr;
}

MaybeRefusal ReadWide(const HtmlPage& page, HtmlNode finishing, ResultsPage& read)
{
    std::vector<WidePayout> pairs;
    // When this list exists its answer is final: a refusal is returned without trying the table
    // rows.
    if (const HtmlNode jra = page.First("//li[" + HasClassTest("wide") + "]")) {
        if (auto refused = ReadJraWide(page, jra, pairs))
            return refused;
        read.Outcome.Wide = std::move(pairs);
        return {};
    }
    const HtmlNode row = WideRow(page, finishing);
    if (!row)
        return Refusal(Named("ワイドの払戻（tr.Wide、ワイドの行）が見つかりません"));
    // The pairs in td.Result, else the first cell; the yen in td.Payout, else the cell after it.
    const std::vector<HtmlNode> cells = page.Select("./td", row);
    HtmlNode result = page.First("./td[" + HasClassTest("Result") + "]", row);
    HtmlNode payout = page.First("./td[" + HasClassTest("Payout") + "]", row);
    if (!result && !cells.empty())
        result = cells.front();
    // Looks for the cell right after the pairs. If the pairs stand in the last cell, payout stays
    // null and the row is refused.
    if (!payout)
        for (std::size_t c = 0; c + 1 < cells.size() && !payout; ++c)
            payout = cells[c] == result ? cells[c + 1] : nullptr;
    if (!result || !payout)
        return Refusal(Named("ワイドの払戻に組番と払戻金の欄が見つかりません"));
    if (auto refused = PairsInCell(page, result, pairs))
        return refused;
    if (auto refused = PayTheLines(TextLines(payout), pairs))
        return refused;
    read.Outcome.Wide = std::move(pairs);
    return {};
}

} // namespace

// Any one of the four marks is enough. The answer leaves through the captured flag; the lambda
// itself returns false for every node.
bool IsResultsPage(const HtmlPage& page)
{
    bool found = false;
    page.Elements([&found](HtmlNode node) {
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        found = found
                || (name == "table" && (HasClass(node, "Payout_Detail_Table") || HasClass(node, "pay_table_01")))
                || (name == "tr" && HasClass(node, "Wide")) || (name == "li" && HasClass(node, "wide"));
        return false;
    });
    return found;
}

MaybeRefusal ReadResultsPage(const HtmlPage& page, ResultsPage& out)
{
    if (IsDayPayoutPage(page)) // its first race's blocks look like a race's results page
        return DayPayoutRefusal(page);
    if (!IsResultsPage(page))
        return Refusal(Named("払戻の表（table.Payout_Detail_Table など）が見つかりません"));
    ResultsPage read;
    const FinishingTable table = FindFinishingTable(page);
    if (auto refused = ReadPlaced(page, table, read))
        return refused;
    if (auto refused = ReadWide(page, table.Table, read))
        return refused;
    // The check needs the normalised outcome and the runner count that ReadPlaced found, so it
    // comes after both.
    NormaliseOutcome(read.Outcome);
    if (const std::optional<std::string> refused = CheckOutcome(read.Outcome, read.RunnerCount))
        return Refusal(std::string(PageName) + ": " + *refused);
    read.Heading = ReadRaceTitleBlock(page);
    // A heading that stays unknown after both attempts does not refuse the page.
    if (!read.Heading.Known())
        read.Heading = ReadRaceHeader(page); // JRA's page
    out = std::move(read);
    return {};
}

MaybeRefusal ReadResultsPage(std::string_view bytes, ResultsPage& out)
{
    HtmlPage page;
    if (MaybeRefusal refused = page.Parse(bytes))
        return refused->At(QString::fromUtf8(PageName));
    return ReadResultsPage(page, out);
}

} // namespace perumoa
