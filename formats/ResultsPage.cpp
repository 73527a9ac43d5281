#include "formats/ResultsPage.h"

#include <algorithm>

#include "engine/RaceCard.h"

namespace perumoa::formats {
namespace {

const char* const PageName = "レース結果";
const std::string PayoutTableTest = HasClassTest("Payout_Detail_Table");
const std::string WideTableXPath = "//table[" + PayoutTableTest + "][@summary='ワイド']";

std::string Named(const std::string& what) { return std::string(PageName) + "の" + what; }

// "6,940円" gives 6940; -1 when the line is no amount of yen.
int Yen(std::string line)
{
    std::erase(line, ',');
    if (!line.ends_with("円"))
        return -1;
    line.resize(line.size() - std::string_view("円").size());
    const int value = LeadingNumber(line);
    return std::to_string(value) == line ? value : -1;
}

MaybeRefusal ReadPlaced(const HtmlPage& page, ResultsPage& read)
{
    const std::string rowTest = "tr[" + HasClassTest("HorseList") + "]";
    const HtmlNode table = page.First("//table[.//" + rowTest + "]");
    const std::vector<HtmlNode> rows = table ? page.Select(".//" + rowTest, table) : std::vector<HtmlNode>();
    if (rows.empty())
        return Named("着順の表（tr.HorseList）が見つかりません");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<HtmlNode> cells = page.Select("./td", rows[r]);
        const int horse = cells.size() >= 3 ? LeadingNumber(Text(cells[2])) : -1;
        if (horse < 1 || horse > MaxRunners)
            return Named("着順の表の" + std::to_string(r + 1) + "行目: 馬番（3列目）が見つかりません");
        read.RunnerCount = std::max(read.RunnerCount, horse);
        const HtmlNode rank = page.First(".//*[" + HasClassTest("Rank") + "]", rows[r]);
        const int place = LeadingNumber(Text(rank ? rank : cells[0]));
        if (place >= 1 && place <= 3)
            read.Outcome.Placed.push_back(static_cast<std::int16_t>(horse));
    }
    if (read.Outcome.Placed.empty())
        return Named("着順の表に1着～3着の馬が見つかりません");
    return {};
}

MaybeRefusal ReadWide(const HtmlPage& page, ResultsPage& read)
{
    // The row of class Wide or headed ワイド among the payout tables; else the one row of payouts
    // of the table summarised ワイド.
    const std::string tables = "//table[" + PayoutTableTest + "]";
    HtmlNode row = page.First(tables + "//tr[" + HasClassTest("Wide") + " or normalize-space(th)='ワイド']");
    if (!row) {
        const std::vector<HtmlNode> rows = page.Select(WideTableXPath + "//tr[td[" + HasClassTest("Result")
                                                       + "]]");
        row = rows.size() == 1 ? rows.front() : nullptr;
    }
    if (!row)
        return Named("ワイドの払戻（table.Payout_Detail_Table[summary=\"ワイド\"]）が見つかりません");
    const HtmlNode result = page.First("./td[" + HasClassTest("Result") + "]", row);
    const HtmlNode payout = page.First("./td[" + HasClassTest("Payout") + "]", row);
    if (!result || !payout)
        return Named("ワイドの払戻に組番（td.Result）か払戻金（td.Payout）が見つかりません");
    std::vector<WidePayout> pairs;
    for (const HtmlNode list : page.Select(".//ul", result)) {
        std::vector<int> horses;
        for (const HtmlNode item : page.Select("./li", list))
            if (const std::string text = Text(item); !text.empty())
                horses.push_back(LeadingNumber(text));
        if (horses.empty())
            continue;
        if (horses.size() != 2 || horses[0] < 1 || horses[1] < 1 || horses[0] > MaxRunners
            || horses[1] > MaxRunners)
            return Named("ワイドの組番（ul/li）が2頭の馬番ではありません");
        pairs.push_back(
            WidePayout{static_cast<std::int16_t>(horses[0]), static_cast<std::int16_t>(horses[1]), 0});
    }
    const std::vector<std::string> lines = TextLines(payout);
    if (pairs.empty() || pairs.size() != lines.size())
        return Named("ワイドの組番（" + std::to_string(pairs.size()) + "組）と払戻金（"
                     + std::to_string(lines.size()) + "行）が合いません");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].Yen = Yen(lines[i]);
        if (pairs[i].Yen < MinWideYen || pairs[i].Yen > MaxWideYen)
            return Named("ワイドの払戻金「" + lines[i].substr(0, 30) + "」が読めません");
    }
    read.Outcome.Wide = std::move(pairs);
    return {};
}

} // namespace

bool IsResultsPage(const HtmlPage& page) { return page.First("//table[" + PayoutTableTest + "]") != nullptr; }

MaybeRefusal ReadResultsPage(const HtmlPage& page, ResultsPage& out)
{
    if (!IsResultsPage(page))
        return Named("払戻の表（table.Payout_Detail_Table）が見つかりません");
    ResultsPage read;
    if (auto refused = ReadPlaced(page, read))
        return refused;
    if (auto refused = ReadWide(page, read))
        return refused;
    NormaliseOutcome(read.Outcome);
    if (const std::optional<std::string> refused = CheckOutcome(read.Outcome, read.RunnerCount))
        return std::string(PageName) + ": " + *refused;
    read.Heading = ReadRaceTitleBlock(page);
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

} // namespace perumoa::formats
