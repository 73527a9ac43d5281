#include "formats/PageCard.h"

#include <algorithm>
#include <array>

#include <simdjson.h>

#include "engine/Venues.h"

namespace perumoa::formats {
namespace {

std::string_view WithoutBom(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

char FirstCharacter(std::string_view bytes)
{
    bytes = WithoutBom(bytes);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? '\0' : bytes[first];
}

bool IsOddsJson(std::string_view bytes)
{
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(WithoutBom(bytes));
    simdjson::dom::object root;
    simdjson::dom::object data;
    return parser.parse(padded).get(root) == simdjson::SUCCESS && root["data"].get(data) == simdjson::SUCCESS;
}

template <class Page>
const Page* Find(const std::vector<RacePage>& pages)
{
    const Page* found = nullptr;
    for (const RacePage& page : pages)
        if (const Page* p = std::get_if<Page>(&page))
            found = found ? found : p;
    return found;
}

template <class Page>
std::size_t CountOf(const std::vector<RacePage>& pages)
{
    return static_cast<std::size_t>(std::count_if(
        pages.begin(), pages.end(), [](const RacePage& p) { return std::holds_alternative<Page>(p); }));
}

void ApplyHeading(const PageHeading& heading, CardDocument& card)
{
    if (heading.Venue)
        card.Heading.Venue = std::string(VenueNameOf(heading.Venue));
    if (heading.Race)
        card.Heading.RaceNumber = static_cast<std::int16_t>(heading.Race);
    if (!heading.Title.empty())
        card.Heading.Title = heading.Title;
    if (!heading.Date.empty())
        card.Heading.Date = heading.Date;
}

std::string FigureText(const PastRun& run, FigureKind kind)
{
    const int figure = kind == FigureKind::FinishingPosition ? run.Position : run.Popularity;
    return figure > 0 ? std::to_string(figure) : std::string();
}

// "2026-12-13 15:20:00" as the time line of an odds import: "2026/12/13 15:20:00    現在".
QString OddsTimeLine(std::string time)
{
    std::replace(time.begin(), time.end(), '-', '/');
    return QString::fromStdString(time) + QStringLiteral("    現在");
}

} // namespace

bool LooksLikePage(std::string_view bytes)
{
    const char first = FirstCharacter(bytes);
    return first == '<' || (first == '{' && IsOddsJson(bytes));
}

MaybeRefusal ReadRacePage(std::string_view bytes, RacePage& out)
{
    if (FirstCharacter(bytes) == '{') {
        PlaceOddsPage odds;
        if (auto refused = ReadPlaceOddsJson(bytes, odds))
            return refused;
        out = std::move(odds);
        return {};
    }
    HtmlPage html;
    if (MaybeRefusal refused = html.Parse(bytes))
        return refused;
    MaybeRefusal refused;
    if (IsPastPerformancePage(html)) {
        PastPerformancePage page;
        if (refused = ReadPastPerformancePage(html, page); !refused)
            out = std::move(page);
    } else if (IsPlaceOddsPage(html)) {
        PlaceOddsPage page;
        if (refused = ReadPlaceOddsPage(html, page); !refused)
            out = std::move(page);
    } else if (IsResultsPage(html)) {
        ResultsPage page;
        if (refused = ReadResultsPage(html, page); !refused)
            out = std::move(page);
    } else {
        refused = Refusal(
            "出馬表（5走）、複勝オッズ、レース結果のどのページでもありません（馬柱の表 table#sort_table、"
            "複勝の欄 td.odds_fuku、払戻の表 table.Payout_Detail_Table が見つかりません）");
    }
    return refused;
}

std::string PageKindName(const RacePage& page)
{
    static constexpr std::array<const char*, 3> Names{"出馬表（5走）", "複勝オッズ", "レース結果"};
    return Names[page.index()];
}

const PageHeading& HeadingOf(const RacePage& page)
{
    return std::visit([](const auto& p) -> const PageHeading& { return p.Heading; }, page);
}

MaybeRefusal CheckSameRace(const std::vector<RacePage>& pages)
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!SameRace(HeadingOf(pages[j]), HeadingOf(pages[i])))
                return "別のレースのページです: " + PageKindName(pages[j]) + "は「"
                       + HeadingName(HeadingOf(pages[j])) + "」、" + PageKindName(pages[i]) + "は「"
                       + HeadingName(HeadingOf(pages[i])) + "」";
    return {};
}

MaybeRefusal CardFromPages(const std::vector<RacePage>& pages, FigureKind kind, CardDocument& card)
{
    if (CountOf<ResultsPage>(pages))
        return "レース結果のページからはカードを作れません（結果は perumoa-cli result で読みます）";
    for (const std::size_t count : {CountOf<PastPerformancePage>(pages), CountOf<PlaceOddsPage>(pages)})
        if (count > 1)
            return "同じ種類のページが2つあります（出馬表（5走）と複勝オッズを1つずつ下さい）";
    if (pages.empty())
        return "ページがありません";
    if (auto refused = CheckSameRace(pages))
        return refused;
    const PastPerformancePage* past = Find<PastPerformancePage>(pages);
    const PlaceOddsPage* odds = Find<PlaceOddsPage>(pages);
    if (past && odds && past->RunnerCount != odds->RunnerCount)
        return "頭数が合いません: 出馬表（5走）は" + std::to_string(past->RunnerCount) + "頭、複勝オッズは"
               + std::to_string(odds->RunnerCount) + "頭です";

    CardDocument made;
    made.RunnerCount = past ? past->RunnerCount : odds->RunnerCount;
    made.Kind = kind;
    made.RaceDepth = 3;
    std::array<bool, MaxRunners + 1> scratched{};
    std::array<bool, MaxRunners + 1> priced{};
    if (odds) {
        ApplyHeading(odds->Heading, made);
        for (const PlaceOddsRunner& runner : odds->Runners) {
            scratched[runner.Horse] = runner.Scratched;
            priced[runner.Horse] = !runner.Scratched;
            made.Cells[runner.Horse].OddsLow = runner.Low;
            made.Cells[runner.Horse].OddsHigh = runner.High;
        }
        if (!odds->Time.empty())
            made.OddsFileTime = OddsTimeLine(odds->Time);
    }
    if (past) {
        ApplyHeading(past->Heading, made);
        for (const PastPerformanceRunner& runner : past->Runners) {
            RunnerCells& cells = made.Cells[runner.Horse];
            cells.Figure1 = FigureText(runner.Runs[0], kind);
            cells.Figure2 = FigureText(runner.Runs[1], kind);
            cells.Figure3 = FigureText(runner.Runs[2], kind);
            if (runner.Scratched) {
                scratched[runner.Horse] = true;
                cells.OddsLow.clear();
                cells.OddsHigh.clear();
            }
        }
    }
    // As an import leaves the grid: a horse without odds has its figure cells disabled in red.
    std::array<FigureCellState, MaxRunners + 1> states{};
    for (int h = 1; h <= made.RunnerCount; ++h) {
        const bool open = !scratched[h] && (!odds || priced[h]);
        states[h] = FigureCellState{{open, open, open},
                                    open ? (odds ? CellGround::White : CellGround::Window) : CellGround::Red};
    }
    made.FigureCells = states;
    card = std::move(made);
    return {};
}

} // namespace perumoa::formats
