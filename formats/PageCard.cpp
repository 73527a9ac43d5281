/*
 * Recognises which kind of race page some bytes hold, reads it, and builds or updates a card from
 * the result. ReadRacePage picks the reader and yields one RacePage; CardFromPages joins an
 * entries page with past runs and an odds page into a new card, and OddsOntoCard lays odds over an
 * existing one. Before anything is joined, the headings, days and horse numbers are compared, so
 * that data of two races is not mixed. The functions that fill a page or a card build it aside and
 * assign it last, so a refusal leaves the caller's object as it was.
 */
#include "formats/PageCard.h"

#include <algorithm>
#include <array>

#include <QDate>
#include <simdjson.h>

#include "engine/Venues.h"
#include "formats/DayPayoutPage.h"
#include "formats/DayText.h"
#include "formats/WideOddsText.h"

namespace perumoa {
namespace {

std::string_view WithoutBom(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

// Gives '\0' for empty or blank input, which matches neither '<' nor '{'.
char FirstCharacter(std::string_view bytes)
{
    bytes = WithoutBom(bytes);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? '\0' : bytes[first];
}

bool IsOddsJson(std::string_view bytes)
{
    simdjson::dom::parser parser;
    // simdjson reads past the end of its input, so the bytes are copied into a padded buffer. The
    // parser owns the parsed document and must outlive `root` and `data`.
    const simdjson::padded_string padded(WithoutBom(bytes));
    simdjson::dom::object root;
    simdjson::dom::object data;
    return parser.parse(padded).get(root) == simdjson::SUCCESS && root["data"].get(data) == simdjson::SUCCESS;
}

// Gives the first page of the kind, or null. The pointer goes into the caller's vector and holds
// only while that is unchanged.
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

// Overwrites only what the heading states, a venue or race of 0 meaning none. Applied twice, the
// later heading wins field by field and the earlier one fills the gaps.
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

// A figure of 0 or below leaves the cell empty.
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

// The day of an odds time, "2026-12-13 15:20:00" or "2026/12/13 …"; invalid when it has none.
QDate OddsDay(const std::string& time)
{
    // Only the first ten characters are the day, and Qt::ISODate wants dashes, so slashes are
    // changed first.
    QString day = QString::fromStdString(time.substr(0, 10));
    day.replace(u'/', u'-');
    return QDate::fromString(day, Qt::ISODate);
}

// What a page says of its race; odds that name none, by their time.
std::string RaceNameOf(const RacePage& page)
{
    const PageHeading& heading = HeadingOf(page);
    const auto* odds = std::get_if<PlaceOddsPage>(&page);
    if (!odds || odds->Time.empty())
        return HeadingName(heading);
    // Odds without any heading are named by their time alone, as in "2026-12-13 15:20:00 現在".
    const bool named = !heading.Date.empty() || heading.Venue != 0 || heading.Race != 0
                       || !heading.Title.empty();
    return (named ? HeadingName(heading) + " " : std::string()) + odds->Time + " 現在";
}

// Why a page of no kind read is refused, in what the user sees of the site: the entries of a race
// without their past runs (出馬表 shown otherwise) are the one such page worth a word of its own.
// The entries page (出馬表 without the past runs) is told by its table or its title: its odds cells,
// left for a script to draw, make it look like an odds page saved too early.
bool IsEntriesPage(const HtmlPage& html)
{
    // Text gives "" for a missing title, so a page without one is judged by its table alone.
    return html.First("//table[" + HasClassTest("Shutuba_Table") + "]") != nullptr
           || Text(html.First("//title")).find("出馬表") != std::string::npos;
}

std::string UnreadPageText(const HtmlPage& html)
{
    const bool entries = html.First("//tr[" + HasClassTest("HorseList") + "]") != nullptr
                         || IsEntriesPage(html);
    return entries ? "5走（馬柱）の載っていない出馬表のページです。5走（馬柱）のページを保存してください"
                   : "出馬表（5走）、複勝オッズ、レース結果のどのページでもありません。出馬表なら"
                     "5走（馬柱）のページを保存してください";
}

// Puts a card's heading in the form of a page's, so SameRace, CheckOddsDay and HeadingName serve
// cards as well.
PageHeading PageHeadingOf(const RaceHeading& heading)
{
    PageHeading page;
    page.Date = heading.Date;
    page.Venue = VenueOfName(heading.Venue);
    page.Race = heading.RaceNumber;
    page.Title = heading.Title;
    return page;
}

// A card without a day takes that of its odds (the race they were sold for).
void TakeOddsDay(const PlaceOddsPage& odds, CardDocument& card)
{
    // A day already on the card stays, so this must run after the headings are applied.
    if (!card.Heading.Date.empty())
        return;
    const QDate day = OddsRaceDay(QString::fromStdString(odds.Time), odds.Final);
    if (day.isValid())
        card.Heading.Date = DayText(day);
}

// Odds that name a horse above the race's runner count are another race's: refused naming the
// race (`race`, "カード「…」") and the odds.
MaybeRefusal CheckField(const PlaceOddsPage& odds, const std::string& oddsKind, const std::string& race,
                        int runners)
{
    const int highest = HighestHorse(odds);
    // Only a number above the field is refused; fewer horses with odds are accepted. With 12
    // runners, a highest horse of 12 passes and 14 is refused.
    if (highest <= runners)
        return {};
    // Odds with neither time nor heading have nothing to be named by, so the quoted name is left
    // out of the message.
    const bool named = !odds.Time.empty() || HeadingName(odds.Heading) != HeadingName({});
    return Refusal("別のレースのオッズです: " + race + "は" + std::to_string(runners) + "頭、" + oddsKind
                   + (named ? "「" + RaceNameOf(odds) + "」" : std::string()) + "には"
                   + std::to_string(highest) + "番があります");
}

bool HasHeading(const RaceHeading& heading)
{
    return !heading.Venue.empty() || heading.RaceNumber != 0 || !heading.Title.empty() || !heading.Date.empty();
}

} // namespace

// A '<' is enough for HTML, while text starting with '{' is parsed and must hold a "data" object.
bool LooksLikePage(std::string_view bytes)
{
    const char first = FirstCharacter(bytes);
    return first == '<' || (first == '{' && IsOddsJson(bytes));
}

// Text starting with '{' goes to the odds reply reader and is never tried as HTML. For HTML the
// order of the tests decides, as a page can pass more than one of them. `out` is assigned only
// after a reader succeeds.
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
    // Tested first and answered with a refusal text: this branch never fills `out`.
    if (IsDayPayoutPage(html)) {
        refused = DayPayoutRefusal(html);
    } else if (IsPastPerformancePage(html)) {
        PastPerformancePage page;
        if (refused = ReadPastPerformancePage(html, page); !refused)
            out = std::move(page);
    } else if (IsPlaceOddsPage(html)) {
        // A page that holds a race's payouts is its results page, whatever odds it shows too: read
        // as the results reader reads it, wherever it is given.
        ResultsPage results;
        // The results reading wins only if it succeeds. If it is refused, that refusal is dropped
        // and the page is read as odds.
        if (IsResultsPage(html) && !ReadResultsPage(html, results)) {
            out = std::move(results);
            return {};
        }
        PlaceOddsPage page;
        if (refused = ReadPlaceOddsPage(html, page); !refused)
            out = std::move(page);
        else if (IsEntriesPage(html))
            refused = Refusal(UnreadPageText(html));
    } else if (IsResultsPage(html)) {
        ResultsPage page;
        if (refused = ReadResultsPage(html, page); !refused)
            out = std::move(page);
    } else {
        refused = Refusal(UnreadPageText(html));
    }
    return refused;
}

// The table is indexed by the variant's index, so it must keep the order of RacePage's
// alternatives. Odds are answered before it, since one page type carries place odds or wide odds.
std::string PageKindName(const RacePage& page)
{
    static constexpr std::array<const char*, 3> Names{"出馬表（5走）", "複勝オッズ", "レース結果"};
    if (const auto* odds = std::get_if<PlaceOddsPage>(&page))
        return OddsKindName(*odds);
    return Names[page.index()];
}

// A page with both kinds of odds goes by the name of place odds.
std::string OddsKindName(const PlaceOddsPage& odds)
{
    return odds.HasPlaceOdds() ? "複勝オッズ" : "ワイドオッズ";
}

// The reference points into `page` and lives as long as it does. Each alternative of RacePage
// needs a `Heading` for this to compile.
const PageHeading& HeadingOf(const RacePage& page)
{
    return std::visit([](const auto& p) -> const PageHeading& { return p.Heading; }, page);
}

std::string PageName(const RacePage& page) { return PageKindName(page) + "「" + RaceNameOf(page) + "」"; }

MaybeRefusal CheckOddsDay(const PlaceOddsPage& odds, const PageHeading& race, const std::string& raceKind,
                          const std::string& oddsKind)
{
    const QDate oddsDay = OddsDay(odds.Time);
    const QDate raceDay = QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate);
    // Passes when either day is unknown. For a race on 2026-12-13, odds of the 12th and 13th pass,
    // while those of the 11th or 14th are refused.
    if (!oddsDay.isValid() || !raceDay.isValid() || oddsDay == raceDay || oddsDay == raceDay.addDays(-1))
        return {};
    return Refusal("別のレースのオッズです: " + raceKind + "は「" + HeadingName(race) + "」、" + oddsKind
                   + "は「" + RaceNameOf(odds) + "」（オッズはレースの日か前日のものです）");
}

// Compares every pair rather than neighbours, so the answer does not rest on SameRace carrying
// over from one pair to the next.
MaybeRefusal CheckSameRace(const std::vector<RacePage>& pages)
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!SameRace(HeadingOf(pages[j]), HeadingOf(pages[i])))
                return Refusal("別のレースのページです: " + PageKindName(pages[j]) + "は「"
                               + HeadingName(HeadingOf(pages[j])) + "」、" + PageKindName(pages[i]) + "は「"
                               + HeadingName(HeadingOf(pages[i])) + "」");
    return {};
}

// Refuses first what cannot make a card, then compares the pages with each other, then fills the
// grid from the odds and after that from the past runs. That order lets the past runs page
// override the odds page.
MaybeRefusal CardFromPages(const std::vector<RacePage>& pages, FigureKind kind, CardDocument& card)
{
    if (CountOf<ResultsPage>(pages))
        return Refusal("レース結果のページからはカードを作れません（結果は perumoa-cli result で読みます）");
    for (const std::size_t count : {CountOf<PastPerformancePage>(pages), CountOf<PlaceOddsPage>(pages)})
        if (count > 1)
            return Refusal("同じ種類のページが2つあります（出馬表（5走）と複勝オッズを1つずつ下さい）");
    if (pages.empty())
        return Refusal("ページがありません");
    if (auto refused = CheckSameRace(pages))
        return refused;
    const PastPerformancePage* past = Find<PastPerformancePage>(pages);
    const PlaceOddsPage* reply = Find<PlaceOddsPage>(pages);
    // The place odds of the odds page or reply; a reply of wide odds alone gives none.
    const PlaceOddsPage* odds = reply && reply->HasPlaceOdds() ? reply : nullptr;
    // Wide odds alone give neither a runner count nor cells to fill. With past runs beside them
    // they are accepted.
    if (reply && !odds && !past)
        return Refusal("ワイドオッズだけではカードを作れません（出馬表（5走）か複勝オッズのページも下さい）");
    if (past && reply) {
        if (auto refused = CheckOddsDay(*reply, past->Heading, PageKindName(*past), OddsKindName(*reply)))
            return refused;
        // Runner counts are compared only with place odds; a reply of wide odds alone is held to
        // the field by its highest horse number below.
        if (odds && past->RunnerCount != odds->RunnerCount)
            return Refusal("頭数が合いません: " + PageName(*past) + "は" + std::to_string(past->RunnerCount)
                           + "頭、" + PageName(*odds) + "は" + std::to_string(odds->RunnerCount) + "頭です");
        if (auto refused = CheckField(*reply, OddsKindName(*reply), PageName(*past), past->RunnerCount))
            return refused;
    }

    CardDocument made;
    // One of the two is set here: with no past runs page, a missing `odds` was refused above.
    made.RunnerCount = past ? past->RunnerCount : odds->RunnerCount;
    made.Kind = kind;
    made.RaceDepth = 3;
    // Both arrays are indexed by horse number, so slot 0 stays unused and a number must not pass
    // MaxRunners.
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
    if (reply && !reply->Wide.empty()) {
        made.WideOdds = WideOddsOfPage(*reply);
        made.WideOddsTime = QString::fromStdString(reply->Time);
    }
    if (past) {
        // Comes after the odds heading, so where both pages state a field this one's value stays.
        ApplyHeading(past->Heading, made);
        for (const PastPerformanceRunner& runner : past->Runners) {
            RunnerCells& cells = made.Cells[runner.Horse];
            cells.Figure1 = FigureText(runner.Runs[0], kind);
            cells.Figure2 = FigureText(runner.Runs[1], kind);
            cells.Figure3 = FigureText(runner.Runs[2], kind);
            // A horse scratched on this page loses the odds filled in above, even if the odds page
            // still priced it.
            if (runner.Scratched) {
                scratched[runner.Horse] = true;
                cells.OddsLow.clear();
                cells.OddsHigh.clear();
            }
        }
    }
    // Waits for both headings, so the day worked out from the odds time is used only if neither
    // page gave one.
    if (odds)
        TakeOddsDay(*odds, made);
    // As an import leaves the grid: a horse without odds has its figure cells disabled in red.
    std::array<FigureCellState, MaxRunners + 1> states{};
    // With place odds, a horse missing from their list is closed in red just like a scratched one.
    // Without them, each horse not scratched is open on the window ground.
    for (int h = 1; h <= made.RunnerCount; ++h) {
        const bool open = !scratched[h] && (!odds || priced[h]);
        states[h] = FigureCellState{{open, open, open},
                                    open ? (odds ? CellGround::White : CellGround::Window) : CellGround::Red};
    }
    made.FigureCells = states;
    card = std::move(made);
    return {};
}

// Changes nothing and only answers whether the odds may belong to the card: same race, then a
// fitting day, then no horse number above `runners`.
MaybeRefusal CheckWideOddsRace(const PlaceOddsPage& odds, const RaceHeading& card, int runners)
{
    const PageHeading race = PageHeadingOf(card);
    if (!SameRace(race, odds.Heading))
        return Refusal("別のレースのオッズです: カードは「" + HeadingName(race) + "」、ワイドオッズは「"
                       + RaceNameOf(odds) + "」");
    if (auto refused = CheckOddsDay(odds, race, "カード", "ワイドオッズ"))
        return refused;
    return CheckField(odds, "ワイドオッズ", "カード「" + HeadingName(race) + "」", runners);
}

// Works on a copy, so a refusal leaves the card as it was. Place odds bring their own runner count
// and replace the card's; wide odds alone must fit the count the card has.
MaybeRefusal OddsOntoCard(const PlaceOddsPage& odds, CardDocument& card)
{
    const PageHeading race = PageHeadingOf(card.Heading);
    if (!SameRace(race, odds.Heading))
        return Refusal("別のレースのオッズです: カードは「" + HeadingName(race) + "」、複勝オッズは「"
                       + RaceNameOf(odds) + "」");
    if (auto refused = CheckOddsDay(odds, race, "カード", OddsKindName(odds)))
        return refused;
    CardDocument made = card;
    if (!odds.Wide.empty()) {
        made.WideOdds = WideOddsOfPage(odds);
        made.WideOddsTime = QString::fromStdString(odds.Time);
    }
    if (!odds.HasPlaceOdds()) { // a reply of the wide odds alone: the card's own field and place odds stay
        if (auto refused = CheckField(odds, OddsKindName(odds), "カード「" + HeadingName(race) + "」",
                                      card.RunnerCount))
            return refused;
        card = std::move(made);
        return {};
    }
    // The odds heading is taken only when the card has none at all; a partly filled heading is not
    // completed from it, apart from the day just below.
    if (!HasHeading(card.Heading))
        ApplyHeading(odds.Heading, made);
    TakeOddsDay(odds, made);
    made.RunnerCount = odds.RunnerCount;
    std::array<bool, MaxRunners + 1> priced{};
    // Clears the odds of all rows first, or horses missing from the new page would keep their old
    // ones. The figures stay.
    for (RunnerCells& cells : made.Cells) {
        cells.OddsLow.clear();
        cells.OddsHigh.clear();
    }
    for (const PlaceOddsRunner& runner : odds.Runners) {
        priced[runner.Horse] = !runner.Scratched;
        made.Cells[runner.Horse].OddsLow = runner.Low;
        made.Cells[runner.Horse].OddsHigh = runner.High;
    }
    // As an import leaves the rows of the race: figure cells by the depth where the horse has odds,
    // disabled in red where it has none.
    std::array<FigureCellState, MaxRunners + 1> states = made.FigureCells.value_or(
        std::array<FigureCellState, MaxRunners + 1>{});
    const int depth = made.RaceDepth;
    // The depth opens cells from the last one back: depth 1 opens only the third, depth 2 the
    // second and third, depth 3 all. Rows past the runner count keep their earlier state.
    for (int h = 1; h <= made.RunnerCount; ++h)
        states[h] = FigureCellState{{priced[h] && depth >= 3, priced[h] && depth >= 2, priced[h]},
                                    priced[h] ? CellGround::White : CellGround::Red};
    made.FigureCells = states;
    // Odds without a time clear the old time line, which would otherwise stand beside odds it does
    // not belong to.
    made.OddsFileTime = odds.Time.empty() ? QString() : OddsTimeLine(odds.Time);
    card = std::move(made);
    return {};
}

} // namespace perumoa
