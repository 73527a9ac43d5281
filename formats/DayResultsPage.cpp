#include "formats/DayResultsPage.h"

#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

#include "engine/CardLimits.h"
#include "engine/Venues.h"
#include "formats/BacktestLine.h"
#include "formats/DayPayoutPage.h"
#include "formats/ResultsPage.h"

namespace perumoa {
namespace {

const char* const PageName = "払戻一覧";

bool IsTitle(HtmlNode node)
{
    return std::string_view(reinterpret_cast<const char*>(node->name)) == "p"
           && HasClass(node, "AllResultRaceTitle");
}

bool IsBlockTable(HtmlNode node)
{
    return std::string_view(reinterpret_cast<const char*>(node->name)) == "table"
           && (HasClass(node, "ResultRefund") || HasClass(node, "Payout_Detail_Table"));
}

// The race number of a block's title: its id "11R_result", else its text "11R ...".
int RaceOfTitle(HtmlNode title)
{
    int race = LeadingNumber(AttributeView(title, "id"));
    if (race < 1)
        race = LeadingNumber(Text(title));
    return race >= 1 && race <= RaceCount ? race : 0;
}

// One race's block as a page of its own: its tables (not its title, which makes a page a day's
// list), in UTF-8, read by the results page's reader so that a day's page and a race's page follow
// the same rules.
std::string BlockPage(const std::vector<HtmlNode>& nodes)
{
    std::string bytes = "<!DOCTYPE html><html><head><meta charset=\"UTF-8\"></head><body>";
    xmlBufferPtr buffer = xmlBufferCreate();
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        xmlBufferEmpty(buffer);
        auto* own = const_cast<xmlNodePtr>(nodes[i]); // NOLINT: libxml2 takes no const node to write
        if (htmlNodeDump(buffer, own->doc, own) >= 0)
            bytes.append(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                         static_cast<std::size_t>(xmlBufferLength(buffer)));
    }
    xmlBufferFree(buffer);
    return bytes + "</body></html>";
}

std::string RaceName(int race) { return std::string(PageName) + "の" + std::to_string(race) + "R"; }

} // namespace

MaybeRefusal ReadDayResultsPage(const HtmlPage& page, DayResultsPage& out)
{
    DayResultsPage read;
    const DayPayoutHeading heading = ReadDayPayoutHeading(page);
    read.Date = heading.Date;
    read.Venue = heading.Venue;
    if (read.Date.empty() || read.Venue == 0)
        return Refusal(std::string(PageName) + "の日付と開催場（kaisai_date、kaisai_id）が見つかりません");

    // The blocks in the page's order: a title, then the tables up to the next title.
    std::vector<std::vector<HtmlNode>> blocks;
    for (const HtmlNode node : page.Elements([](HtmlNode n) { return IsTitle(n) || IsBlockTable(n); })) {
        if (IsTitle(node))
            blocks.push_back({node});
        else if (!blocks.empty())
            blocks.back().push_back(node);
    }
    if (blocks.empty())
        return Refusal(std::string(PageName) + "にレースの結果（p.AllResultRaceTitle）が見つかりません");
    for (const std::vector<HtmlNode>& block : blocks) {
        DayResultsRace race;
        race.Race = RaceOfTitle(block.front());
        if (race.Race == 0)
            return Refusal(std::string(PageName) + "のレース「" + Text(block.front()).substr(0, 30)
                           + "」のレース番号が読めません");
        for (const DayResultsRace& before : read.Races)
            if (before.Race == race.Race)
                return Refusal(RaceName(race.Race) + "が2回あります");
        ResultsPage result;
        if (MaybeRefusal refused = ReadResultsPage(BlockPage(block), result))
            return Refusal(RaceName(race.Race) + ": " + refused->Message.toStdString());
        race.RunnerCount = result.RunnerCount;
        race.Outcome = std::move(result.Outcome);
        race.Outcome.Scratched = std::move(result.Scratched);
        read.Races.push_back(std::move(race));
    }
    out = std::move(read);
    return {};
}

MaybeRefusal ReadDayResultsPage(std::string_view bytes, DayResultsPage& out)
{
    HtmlPage page;
    if (MaybeRefusal refused = page.Parse(bytes))
        return refused->At(QString::fromUtf8(PageName));
    return ReadDayResultsPage(page, out);
}

std::string DayResultsJsonLines(const DayResultsPage& page)
{
    std::string lines;
    for (const DayResultsRace& race : page.Races)
        lines += "{\"Date\": \"" + page.Date + "\", \"Venue\": \"" + std::string(VenueNameOf(page.Venue))
                 + "\", \"Race\": " + std::to_string(race.Race)
                 + ", \"Result\": " + BacktestResultJson(race.Outcome) + "}\n";
    return lines;
}

} // namespace perumoa
