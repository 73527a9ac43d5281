// The readers of the past-performance, place-odds and results pages, in each charset the sites
// have used, and their refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "formats/Cp932.h"
#include "formats/DayPayoutPage.h"
#include "formats/PastPerformancePage.h"
#include "formats/PlaceOddsPage.h"
#include "formats/ResultsPage.h"
#include "tests/common/RefusalText.h"
#include "tests/formats/PageFixtures.h"

namespace perumoa {
namespace {

using test::PageBytes;
using test::Replaced;

// The reference points into the page passed in, so that page must outlive it. A missing horse
// throws with its number, and gtest reports the exception as a failure of that test instead of a
// check running on some other runner.
const PastPerformanceRunner& Runner(const PastPerformancePage& page, int horse)
{
    for (const PastPerformanceRunner& runner : page.Runners)
        if (runner.Horse == horse)
            return runner;
    throw std::runtime_error("no horse " + std::to_string(horse));
}

// The same lookup for the odds pages; the type of the page passed picks the overload.
const PlaceOddsRunner& Runner(const PlaceOddsPage& page, int horse)
{
    for (const PlaceOddsRunner& runner : page.Runners)
        if (runner.Horse == horse)
            return runner;
    throw std::runtime_error("no horse " + std::to_string(horse));
}

// The parameter is the name of a fixture file. Each TEST_P of this suite runs once for each name
// given to INSTANTIATE_TEST_SUITE_P below, so the expected values must hold for all those files.
class PastPerformanceCharset : public ::testing::TestWithParam<const char*> {};

// The 5走 table only (not the help block's sample row, not the row a script writes), 前1走 the
// latest of the runs, missing and 中止 runs empty, the 取消 row scratched.
TEST_P(PastPerformanceCharset, ReadsTheRunnersTheirLastThreeRunsAndTheRace)
{
    PastPerformancePage page;
    // An empty text from Said means that the reader refused nothing. ASSERT ends the test here on
    // a refusal, since the checks below would only compare fields of a page that was not read.
    ASSERT_EQ(Said(ReadPastPerformancePage(PageBytes(GetParam()), page)), "");
    EXPECT_EQ(page.RunnerCount, 9);
    EXPECT_EQ(page.Runners.size(), 9u);
    EXPECT_EQ(page.Heading.Date, "2026-12-13");
    EXPECT_EQ(page.Heading.Venue, 6); // 中山, from the race id's digits 5-6
    EXPECT_EQ(page.Heading.Race, 11);
    EXPECT_EQ(page.Heading.Title, "ペルモア記念");

    struct Expected {
        int Horse;
        // The latest run comes first: index 0 is 前1走 and index 2 is 前3走. A run filled with zeros
        // stands for an empty column.
        std::array<PastRun, 3> Runs;
        bool Scratched;
    };
    // The outermost pair of braces in each Runs value belongs to std::array, the next to the array
    // inside it, and the innermost to one run each.
    const Expected cases[] = {
        {1, {{{1, 5}, {3, 2}, {2, 1}}}, false}, // a fourth run is not taken
        {2, {{{4, 4}, {0, 0}, {6, 3}}}, false}, // 前2走 中止
        {4, {{{7, 9}, {0, 0}, {0, 0}}}, false}, // one run only
        {6, {{{3, 3}, {4, 2}, {1, 1}}}, true},  // 取消
        {8, {{{11, 10}, {13, 14}, {6, 5}}}, false},
    };
    for (const Expected& c : cases) {
        const PastPerformanceRunner& runner = Runner(page, c.Horse);
        EXPECT_EQ(runner.Scratched, c.Scratched) << c.Horse;
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(runner.Runs[r].Position, c.Runs[r].Position) << c.Horse << "番 前" << r + 1 << "走";
            EXPECT_EQ(runner.Runs[r].Popularity, c.Runs[r].Popularity) << c.Horse << "番 前" << r + 1 << "走";
        }
    }
}

// A layoff between two runs (a Rest cell, here after 8番's 前1走) takes its column as the page shows
// it: 前2走 is empty, not a run, and the run after it stays 前3走.
TEST_P(PastPerformanceCharset, ALayoffBetweenTwoRunsKeepsItsColumn)
{
    PastPerformancePage page;
    // The new cell goes in front of the cell whose class is Ranking_13, which holds 8番's second
    // run. Its text uses numeric character references, so the inserted bytes are plain ASCII and
    // the same edit fits both the UTF-8 and the EUC-JP page.
    ASSERT_EQ(Said(ReadPastPerformancePage(
                  Replaced(PageBytes(GetParam()), "</td><td class=\"Past Ranking_13\">",
                           "</td><td class=\"Past Rest\"><div>&#x4E2D;12&#x9031;</div></td>"
                           "<td class=\"Past Ranking_13\">"),
                  page)),
              "");
    const PastPerformanceRunner& runner = Runner(page, 8);
    // Without the layoff 8番 reads {11, 10}, {13, 14}, {6, 5}. The inserted column pushes {13, 14}
    // from index 1 to index 2, and {6, 5} falls outside the three columns taken.
    const std::array<PastRun, 3> shown = {{{11, 10}, {0, 0}, {13, 14}}};
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(runner.Runs[r].Position, shown[r].Position) << "前" << r + 1 << "走";
        EXPECT_EQ(runner.Runs[r].Popularity, shown[r].Popularity) << "前" << r + 1 << "走";
    }
    EXPECT_EQ(Runner(page, 9).Runs[1].Position, 1); // the next row as it was
}

// With two tests and two files, four tests run. Both files must describe the same race, as they
// share one set of expected values.
INSTANTIATE_TEST_SUITE_P(Pages, PastPerformanceCharset, ::testing::Values("past_utf8.html", "past_eucjp.html"));

TEST(PlaceOddsPageTest, TheOddsPageInShiftJisAndUtf8AndTheOddsJsonGiveTheSameOdds)
{
    PlaceOddsPage sjis, utf8, json, ranked;
    ASSERT_EQ(Said(ReadPlaceOddsPage(PageBytes("odds_sjis.html"), sjis)), "");
    ASSERT_EQ(Said(ReadPlaceOddsPage(PageBytes("odds_utf8.html"), utf8)), "");
    ASSERT_EQ(Said(ReadPlaceOddsJson(PageBytes("odds.json"), json)), "");
    // Every bet type at once, each keyed by popularity rank with the horse last.
    ASSERT_EQ(Said(ReadPlaceOddsJson(PageBytes("odds_bypopularity.json"), ranked)), "");
    // A scratched horse given negative odds.
    PlaceOddsPage negative;
    // The raw string must match the fixture's bytes exactly, spaces included, because Replaced
    // returns the bytes unchanged when it finds nothing. The last item, "06", is the horse, so
    // only 6番's entry changes.
    ASSERT_EQ(Said(ReadPlaceOddsJson(Replaced(PageBytes("odds_bypopularity.json"),
                                              R"(["---.-", "---.-", "9999", "06"])",
                                              R"(["-3.0", "-3.0", "9999", "06"])"),
                                     negative)),
              "");
    // One set of checks for all five pages, so a value that depends on the format or the key order
    // fails here.
    for (const PlaceOddsPage* page : {&sjis, &utf8, &json, &ranked, &negative}) {
        EXPECT_EQ(page->RunnerCount, 9);
        EXPECT_EQ(Runner(*page, 1).Low, "1.2");
        // Odds are compared as text, so "11.0" must keep its final zero.
        EXPECT_EQ(Runner(*page, 8).High, "11.0");
        EXPECT_EQ(Runner(*page, 5).High, "45.6");
        EXPECT_TRUE(Runner(*page, 6).Scratched); // 取消, "---.-"
        EXPECT_EQ(Runner(*page, 6).Low, "");
        EXPECT_FALSE(Runner(*page, 7).Scratched);
        EXPECT_EQ(Runner(*page, 2).Low, "3.1"); // the 5th favourite
        // In the JSON keyed by rank, 9番 is under key "2" as ["1.6", "2.0", "2", "09"]. Taking the
        // key for the horse number would give these odds to 2番, whose Low is checked just above.
        EXPECT_EQ(Runner(*page, 9).High, "2.0");
        EXPECT_EQ(page->Runners.size(), 9u);
    }
    // The odds page in HTML fills in no wide pairs, while both JSON orders do, as the next test
    // checks.
    EXPECT_TRUE(sjis.Wide.empty());
    EXPECT_EQ(sjis.Heading.Venue, 6);
    EXPECT_EQ(sjis.Heading.Race, 11);
    EXPECT_EQ(sjis.Heading.Date, "2026-12-13");
    EXPECT_EQ(json.Time, "2026-12-13 15:20:00");
    // The JSON gives the time of the odds but no race heading, unlike the HTML page above, which
    // gives the venue, race and date.
    EXPECT_FALSE(json.Heading.Known());
}

// The wide object "5", keyed by pair ("0102") or by popularity with the pair last, gives the
// same pairs in order; unsold and scratched pairs have no odds, thousands commas go. A pair may be
// written as a number, its leading 0 gone: 102 is 1-2.
TEST(PlaceOddsPageTest, TheWideOddsOfTheJsonInEitherKeyOrder)
{
    PlaceOddsPage byPair, byPopularity, asNumbers, keyedAsNumbers;
    ASSERT_EQ(Said(ReadPlaceOddsJson(PageBytes("odds.json"), byPair)), "");
    ASSERT_EQ(Said(ReadPlaceOddsJson(PageBytes("odds_bypopularity.json"), byPopularity)), "");
    // The closing bracket in each searched text limits the edit to the last item of an entry,
    // which is where the pair is when the key is the popularity. Two pairs become numbers, 102 and
    // 109, and the rest stay strings, so both spellings are read from one file.
    ASSERT_EQ(
        Said(ReadPlaceOddsJson(Replaced(Replaced(PageBytes("odds_bypopularity.json"), R"("0102"])", "102]"),
                                        R"("0109"])", "109]"),
                               asNumbers)),
        "");
    // Here the colon limits the edit to a key. "0102" becomes "102", still a string but with three
    // digits, and must be read as 1-2.
    ASSERT_EQ(
        Said(ReadPlaceOddsJson(Replaced(PageBytes("odds.json"), R"("0102":)", R"("102":)"), keyedAsNumbers)),
        "");
    for (const PlaceOddsPage* page : {&byPair, &byPopularity, &asNumbers, &keyedAsNumbers}) {
        // Nine horses make 9 * 8 / 2 = 36 pairs. Pairs with the scratched horse and unsold pairs
        // are counted too: they stay in the list with empty odds instead of being left out.
        ASSERT_EQ(page->Wide.size(), 36u);
        // The tuples compare A first and then B. Strictly less also rules out a pair listed twice,
        // and starting at 1 keeps i - 1 in range.
        for (std::size_t i = 1; i < page->Wide.size(); ++i)
            EXPECT_TRUE(std::tie(page->Wide[i - 1].A, page->Wide[i - 1].B)
                        < std::tie(page->Wide[i].A, page->Wide[i].B));
        struct Expected {
            int A, B;
            const char *Low, *High;
            int Popularity;
        };
        // A pair without odds has empty texts and popularity 0, whether it is unsold or has a
        // scratched horse; the 9999 of the file is not passed on. The commas go but the digits
        // stay as text, so "1,141.1" gives "1141.1".
        const Expected cases[] = {
            {1, 2, "4.8", "6.7", 5},
            {1, 9, "2.5", "3.5", 1},
            {1, 6, "", "", 0},              // horse 6 scratched: negative odds, popularity 9999
            {4, 5, "1141.1", "1520.3", 27}, // "1,141.1"
            {5, 8, "", "", 0},              // not sold: "---.-"
        };
        for (const Expected& c : cases) {
            const auto pair = std::find_if(page->Wide.begin(), page->Wide.end(),
                                           [&](const WideOddsEntry& w) { return w.A == c.A && w.B == c.B; });
            // This must stop the test before the lines below dereference the iterator, since end()
            // points to no entry.
            ASSERT_NE(pair, page->Wide.end()) << c.A << "-" << c.B;
            EXPECT_EQ(pair->Low, c.Low) << c.A << "-" << c.B;
            EXPECT_EQ(pair->High, c.High) << c.A << "-" << c.B;
            EXPECT_EQ(pair->Popularity, c.Popularity) << c.A << "-" << c.B;
        }
    }
}

TEST(PlaceOddsPageTest, ShiftJisPagesAreReadAsCodePage932)
{
    HtmlPage page;
    // The page is parsed without any reader, so only the decoding of the bytes is tested.
    ASSERT_EQ(Said(page.Parse(PageBytes("odds_sjis.html"))), "");
    // Code page 932 adds both characters to Shift_JIS. A decoder limited to the standard set would
    // have no mapping for them, and the title would come out damaged.
    EXPECT_EQ(Text(page.First("//h1")), "髙橋①記念"); // neither is in JIS X 0208
}

// Every layout of the results page reads into the same result: the race site's page (PC and the
// phone's, which may declare EUC-JP while saved in UTF-8), the racing authority's own page in
// Shift_JIS and the past races' page. Only the finishing table's rows count, never rows of the
// same class in another table.
TEST(ResultsPageTest, PlacedHorsesWidePairsAndScratchedHorsesOfEveryLayout)
{
    // These rows have the class HorseList and start with 1 and 2, as finishing places do. If they
    // were counted, Placed would no longer be 3, 9, 1.
    const std::string lapTable =
        "<table class=\"HaronTime\"><tr class=\"HorseList\"><td>1</td><td>12.0</td>"
        "<td>7</td></tr><tr class=\"HorseList\"><td>2</td><td>11.5</td><td>8</td></tr></table>\n";
    struct Case {
        const char* Name;
        std::string Bytes;
        std::vector<std::int16_t> Placed;
        // Each entry is the lower horse, the higher horse and the payout in yen, in the order the
        // loop below compares them.
        std::vector<std::array<int, 3>> Wide;
        std::vector<std::int16_t> Scratched;
    };
    // The pairs follow the page's order, not the order of the horse numbers: with 3, 9, 1 placed
    // they are first and second, first and third, second and third. The last amount is written
    // "6,940円" on the page and must read as 6940.
    const std::vector<std::array<int, 3>> wide = {{3, 9, 250}, {1, 3, 180}, {1, 9, 6940}};
    // In the dead heat 1番 and 7番 share third place, so four horses are placed and five of their
    // six pairs pay; 1-7 does not. The two 除 cases replace the place 8 in one row, found by the
    // Waku2 cell after it, and that row's horse, 4番, must join 6番 among the scratched with the
    // placed horses and payouts unchanged.
    const Case cases[] = {
        {"pc", PageBytes("result_utf8.html"), {3, 9, 1}, wide, {6}},
        {"dead heat",
         PageBytes("result_deadheat_eucjp.html"),
         {3, 9, 1, 7},
         {{3, 9, 250}, {1, 3, 180}, {3, 7, 320}, {1, 9, 620}, {7, 9, 1230}},
         {6}},
        {"lap times above",
         Replaced(PageBytes("result_utf8.html"), "<table id=", lapTable + "<table id="),
         {3, 9, 1},
         wide,
         {6}},
        {"除外",
         Replaced(PageBytes("result_utf8.html"), ">8</div></td><td class=\"Num Waku2\"",
                  ">除外</div></td><td class=\"Num Waku2\""),
         {3, 9, 1},
         wide,
         {4, 6}},
        {"除 alone",
         Replaced(PageBytes("result_utf8.html"), ">8</div></td><td class=\"Num Waku2\"",
                  ">除</div></td><td class=\"Num Waku2\""),
         {3, 9, 1},
         wide,
         {4, 6}},
        {"phone", PageBytes("result_phone_utf8.html"), {3, 9, 1}, wide, {6}},
        {"racing authority", PageBytes("result_jra_sjis.html"), {3, 9, 1}, wide, {6}},
        {"past races", PageBytes("result_db_eucjp.html"), {3, 9, 1}, wide, {6}},
    };
    for (const Case& c : cases) {
        ResultsPage page;
        ASSERT_EQ(Said(ReadResultsPage(c.Bytes, page)), "") << c.Name;
        EXPECT_EQ(page.Outcome.Placed, c.Placed) << c.Name;
        EXPECT_EQ(page.Scratched, c.Scratched) << c.Name;
        // The sizes must agree before the loop, which indexes both lists by the length of the
        // expected one.
        ASSERT_EQ(page.Outcome.Wide.size(), c.Wide.size()) << c.Name;
        for (std::size_t i = 0; i < c.Wide.size(); ++i) {
            EXPECT_EQ(page.Outcome.Wide[i].A, c.Wide[i][0]) << c.Name << " " << i;
            EXPECT_EQ(page.Outcome.Wide[i].B, c.Wide[i][1]) << c.Name << " " << i;
            EXPECT_EQ(page.Outcome.Wide[i].Yen, c.Wide[i][2]) << c.Name << " " << i;
        }
        EXPECT_EQ(page.Heading.Venue, 6) << c.Name;
        EXPECT_EQ(page.Heading.Race, 11) << c.Name;
        EXPECT_EQ(page.Heading.Date, "2026-12-13") << c.Name;
        EXPECT_EQ(page.RunnerCount, 9) << c.Name;
    }
}

// The text in the Shift_JIS bytes of JRA's pages.
std::string Sjis(const char* text) { return EncodeCp932(QString::fromUtf8(text))->toStdString(); }

// JRA's own odds and results pages name their race in the heading's line and in the race title
// block; the race menu before both lists every race of the day the same way and is never read.
TEST(RaceHeaderTest, JraPagesNameTheirRaceByTheHeadingOrTheTitleBlockNeverTheRaceMenu)
{
    // The edits work on bytes, so the text to find and its replacement must be in the page's own
    // encoding; the UTF-8 bytes of the literals would match nothing.
    const std::string heading = Sjis("2回中山8日 11レース</span>");
    const std::string block = Sjis("alt=\"11レース\"></div>");
    // Each pair is the text to find and the text to put in its place.
    const std::pair<std::string, std::string> heading10{heading, Sjis("2回中山8日 10レース</span>")};
    const std::pair<std::string, std::string> block10{block, Sjis("alt=\"10レース\"></div>")};
    const std::pair<std::string, std::string> noHeading{heading, Sjis("2回中山8日</span>")};
    const std::pair<std::string, std::string> noBlock{block, Sjis("alt=\"\"></div>")};
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Edits; // of both pages' bytes
        int Race;
    };
    // Either place alone is enough to give race 11. With both gone the race is 0 and the page is
    // still read without a refusal, so a number taken from the race menu would show up here.
    const Case cases[] = {
        {"as saved", {}, 11},
        {"edited to 10レース", {heading10, block10}, 10},
        {"the heading's line without its race", {noHeading}, 11},
        {"the title block without its number", {noBlock}, 11},
        {"neither", {noHeading, noBlock}, 0},
    };
    for (const char* name : {"odds_jra_heading_sjis.html", "result_jra_heading_sjis.html"}) {
        for (const Case& c : cases) {
            // The bytes are loaded anew for each case, so the edits of one case do not reach the
            // next.
            std::string bytes = PageBytes(name);
            for (const auto& [from, to] : c.Edits)
                bytes = Replaced(bytes, from, to);
            PageHeading read;
            // The file name decides the reader, so a fixture added to the list above needs the
            // prefix "odds" if it is an odds page.
            if (std::string_view(name).starts_with("odds")) {
                PlaceOddsPage page;
                ASSERT_EQ(Said(ReadPlaceOddsPage(bytes, page)), "") << name << ": " << c.Name;
                EXPECT_EQ(page.RunnerCount, 16) << name;
                read = page.Heading;
            } else {
                ResultsPage page;
                ASSERT_EQ(Said(ReadResultsPage(bytes, page)), "") << name << ": " << c.Name;
                EXPECT_EQ(page.Outcome.Placed, (std::vector<std::int16_t>{3, 9, 1})) << name;
                read = page.Heading;
            }
            EXPECT_EQ(read.Race, c.Race) << name << ": " << c.Name;
            // The edits touch only the race number, so the date, venue and title must be the same
            // in every case, including the one where no race is found.
            EXPECT_EQ(std::tie(read.Date, read.Venue, read.Title),
                      std::make_tuple("2026-03-22", 6, "千葉ステークス"))
                << name << ": " << c.Name;
        }
    }
}

// The payout list of a venue's day is refused wherever one race's results are read, never read as
// its first race; its day and venue are its own address's, never those of its day menu's links.
TEST(DayPayoutPageTest, TheListOfADayIsToldApartWithItsOwnDayAndNeverReadAsOneRace)
{
    const std::string list = PageBytes("payback_list_eucjp.html");
    HtmlPage html;
    // The parsed page is needed for the two functions called directly below; ReadResultsPage takes
    // the bytes and is tested further on.
    ASSERT_EQ(Said(html.Parse(list)), "");
    ASSERT_TRUE(IsDayPayoutPage(html));
    const DayPayoutHeading heading = ReadDayPayoutHeading(html);
    EXPECT_EQ(std::tie(heading.Date, heading.Venue, heading.Races), std::make_tuple("2020-03-15", 6, 3));

    const std::string said =
        "1日分の払戻一覧のページです（2020-03-15 中山）。1レースの結果のページを保存してください。";
    // Changing the canonical link and the og:url property takes away both forms of the page's own
    // address. The day menu's links remain, so a date or venue in the refusal would have come from
    // them.
    const std::string withoutAddress = Replaced(
        Replaced(list, "<link rel=\"canonical\"", "<link rel=\"alternate\""), "property=\"og:url\"",
        "property=\"og:site\"");
    // Either sign is enough for the refusal: the page's address or its race blocks. Only the
    // address gives the day and venue, so the last message has neither.
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Says;
    } cases[] = {
        {"as saved", list, said},
        {"its address alone, no race blocks",
         Replaced(list, "class=\"AllResultRaceTitle\"", "class=\"RaceTitle\""), said},
        {"its race blocks alone, no address of its own", withoutAddress,
         "1日分の払戻一覧のページです。1レースの結果のページを保存してください。"},
    };
    for (const auto& c : cases) {
        ResultsPage page;
        // The whole message is compared, so a date or venue too many fails as well as one too few.
        EXPECT_EQ(Said(ReadResultsPage(c.Bytes, page)), c.Says) << c.Name;
        // A refused list must not leave the first race's horses in the page.
        EXPECT_TRUE(page.Outcome.Placed.empty()) << c.Name;
    }
    ResultsPage page;
    EXPECT_EQ(Said(ReadResultsPage(PageBytes("result_utf8.html"), page)), ""); // one race's page is read
}

TEST(PageReadersTest, BadPagesAreRefusedNamingWhatWasNotFound)
{
    const char* const OddsNotSaved = "このページのオッズはブラウザで表示されたもので、保存されていません。"
                                     "オッズのJSON（またはJRAのオッズのページ）を保存してください。";
    const std::string past = PageBytes("past_utf8.html");
    // This page is UTF-8, so the Japanese texts in the edits below match its bytes without being
    // encoded first.
    const std::string result = PageBytes("result_utf8.html");
    // This one is Shift_JIS, so its edits search for ASCII text only.
    const std::string odds = PageBytes("odds_sjis.html");
    const std::string ranked = PageBytes("odds_bypopularity.json");
    enum Reader { Past, Odds, Json, Results };
    struct Case {
        const char* Name;
        Reader Reads;
        std::string Bytes;
        // A part of the refusal, not all of it.
        const char* Says;
    };
    // Most cases make one change to a page that reads well, so the refusal comes from that change.
    // For 馬番 "19" the limit is 18, but for the pair "0110" it is the field of nine. Changing
    // "0109" to "0103" repeats a pair that the file already has, and giving key "2" the horse "01"
    // repeats the one under key "1". The page pays three wide pairs: taking away the last amount
    // leaves two, and adding "520円" makes four, so both counts are refused.
    const Case cases[] = {
        {"empty", Past, "  \n", "ページが空です"},
        {"cut", Past, past.substr(0, past.size() / 2), "途中で切れています"},
        {"unknown charset", Past, Replaced(past, "charset=\"UTF-8\"", "charset=\"KOI8-R\""),
         "文字コード「KOI8-R」"},
        {"another kind", Past, result, "出馬表（5走）の表（table#sort_table）が見つかりません"},
        {"layout changed", Past, Replaced(past, "\"HorseList", "\"UmaList"),
         "馬の行（tr.HorseList）が見つかりません"},
        {"no horse number", Past,
         Replaced(past, "<td class=\"Waku Txt_C\">3</td>", "<td class=\"Waku Txt_C\"></td>"),
         "3頭目（tr.HorseList）: 馬番（2列目）が見つかりません"},
        {"horse twice", Past,
         Replaced(past, "<td class=\"Waku Txt_C\">3</td>", "<td class=\"Waku Txt_C\">2</td>"),
         "2番が2度あります"},
        {"odds of another kind", Odds, past, "複勝オッズの欄（td.odds_fuku）が見つかりません"},
        {"odds not numbers", Odds, Replaced(odds, "<span class=\"min\">3.1", "<span class=\"min\">abc"),
         "2番のオッズ「abc」「4.1」が読めません"},
        {"odds drawn by script", Odds, PageBytes("odds_script_eucjp.html"), OddsNotSaved},
        {"odds page of dashes", Odds,
         "<html><body><table><tr><td class=\"num\">1</td><td class=\"odds_fuku\">---.-</td></tr><tr><td "
         "class=\"num\">2</td><td class=\"odds_fuku\">---.-</td></tr></table></body></html>",
         OddsNotSaved},
        {"forecast odds", Json, PageBytes("odds_yoso.json"), "発売前です"},
        {"broken json", Json, "{\"status\": \"result\", \"data\": {", "JSON として読めません"},
        {"ranked entry without its horse", Json,
         Replaced(ranked, R"("2": ["1.6", "2.0", "2", "09"])", R"("2": ["1.6", "2.0", "2"])"),
         "複勝の \"2\" に馬番がありません"},
        {"ranked horse twice", Json,
         Replaced(ranked, R"("2": ["1.6", "2.0", "2", "09"])", R"("2": ["1.6", "2.0", "2", "01"])"),
         "複勝オッズ: \"2\" の1番が2度あります"},
        {"ranked horse beyond the field", Json,
         Replaced(ranked, R"("2": ["1.6", "2.0", "2", "09"])", R"("2": ["1.6", "2.0", "2", "19"])"),
         "複勝の \"2\" の馬番「19」は1～18ではありません"},
        {"wide pair beyond the field", Json,
         Replaced(ranked, R"("1": ["2.5", "3.5", "1", "0109"])", R"("1": ["2.5", "3.5", "1", "0110"])"),
         "ワイドの \"1\" の組番「0110」は1～9番の2頭ではありません"},
        {"wide pair twice", Json, Replaced(ranked, R"("0109"])", R"("0103"])"), "ワイドの 1-3 が2度あります"},
        {"wide odds not numbers", Json,
         Replaced(ranked, R"(["2.5", "3.5", "1", "0109"])", R"(["abc", "3.5", "1", "0109"])"),
         "ワイドの \"1\" のオッズ「abc」「3.5」が読めません"},
        {"json without place odds", Json, R"({"status": "middle", "data": {"odds": {"1": {}}}})",
         "\"2\"）が見つかりません"},
        {"results of another kind", Results, past, "払戻の表（table.Payout_Detail_Table など）が見つかりません"},
        {"no wide row", Results,
         Replaced(Replaced(result, "class=\"Wide\"", "class=\"Trio\""), ">ワイド<", ">3連複<"),
         "ワイドの払戻（tr.Wide、ワイドの行）が見つかりません"},
        {"payouts missing", Results, Replaced(result, "<br />6,940円", ""),
         "ワイドの組番（3組）と払戻金（2行）が合いません"},
        {"payouts more than the pairs", Results, Replaced(result, "6,940円", "6,940円<br />520円"),
         "ワイドの組番（3組）と払戻金（4行）が合いません"},
        {"payout no amount", Results, Replaced(result, "6,940円", "六千円"), "払戻金「六千円」が読めません"},
    };
    // The check in this loop is an EXPECT, so one wrong message does not keep the later cases from
    // running.
    for (const Case& c : cases) {
        std::string refused;
        switch (c.Reads) {
        case Past: {
            PastPerformancePage page;
            refused = Said(ReadPastPerformancePage(c.Bytes, page));
            break;
        }
        // Both kinds of odds fill the same page type, so they share a block and differ only in the
        // reader called.
        case Odds:
        case Json: {
            PlaceOddsPage page;
            refused = Said(c.Reads == Odds ? ReadPlaceOddsPage(c.Bytes, page)
                                           : ReadPlaceOddsJson(c.Bytes, page));
            break;
        }
        case Results: {
            ResultsPage page;
            refused = Said(ReadResultsPage(c.Bytes, page));
            break;
        }
        }
        // A page that is accepted gives an empty text, in which no expected part can be found, so
        // reading a bad page fails here too.
        EXPECT_NE(refused.find(c.Says), std::string::npos) << c.Name << ": " << refused;
    }
}

TEST(HtmlPageTest, ThePageWithoutADeclaredCharsetIsUtf8)
{
    HtmlPage page;
    ASSERT_EQ(Said(page.Parse("<html><body><p>中山&nbsp; 11R</p></body></html>")), "");
    EXPECT_EQ(page.Charset(), "UTF-8");
    // The no-break space and the plain space after it come out as one space.
    EXPECT_EQ(Text(page.First("//p")), "中山 11R");
}

} // namespace
} // namespace perumoa
