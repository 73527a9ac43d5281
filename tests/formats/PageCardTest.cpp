// The card made from a race's pages: what the past-performance and odds pages give, and the
// pages that cannot make one card.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "formats/CardJson.h"
#include "formats/PageCard.h"
#include "formats/WideOddsRace.h"
#include "formats/WideOddsText.h"
#include "tests/common/RefusalText.h"
#include "tests/formats/PageFixtures.h"

namespace perumoa {
namespace {

using test::PageBytes;
using test::Replaced;

RacePage Read(const std::string& bytes)
{
    // GoogleTest's ASSERT macros need a function returning void, so a refusal is recorded with
    // EXPECT and the page is returned even then.
    RacePage page;
    EXPECT_EQ(Said(ReadRacePage(bytes, page)), "");
    return page;
}

RacePage ReadFile(const char* name) { return Read(PageBytes(name)); }

TEST(PageCardTest, PagesAreToldApartByWhatTheyHold)
{
    EXPECT_EQ(PageKindName(ReadFile("past_eucjp.html")), "出馬表（5走）");
    EXPECT_EQ(PageKindName(ReadFile("odds_sjis.html")), "複勝オッズ");
    EXPECT_EQ(PageKindName(ReadFile("odds.json")), "複勝オッズ");
    EXPECT_EQ(PageKindName(ReadFile("result_utf8.html")), "レース結果");
    RacePage page;
    EXPECT_NE(Said(ReadRacePage("<html><body><table><tr><td>1</td></tr></table></body></html>", page))
                  .find("どのページでもありません"),
              std::string::npos);
    // The race site's odds page saved before its odds were drawn: said so, never read as odds.
    EXPECT_EQ(Said(ReadRacePage(PageBytes("odds_script_eucjp.html"), page)),
              "このページのオッズはブラウザで表示されたもので、保存されていません。"
              "オッズのJSON（またはJRAのオッズのページ）を保存してください。");
    // The race card without its past runs, its odds left for a script as on the odds page: told as
    // the race card it is, and the page to save named.
    EXPECT_EQ(Said(ReadRacePage(PageBytes("entries_utf8.html"), page)),
              "5走（馬柱）の載っていない出馬表のページです。5走（馬柱）のページを保存してください");
    for (const char* name : {"result_phone_utf8.html", "result_jra_sjis.html", "result_db_eucjp.html"})
        EXPECT_EQ(PageKindName(ReadFile(name)), "レース結果") << name;
    EXPECT_TRUE(LooksLikePage(PageBytes("odds.json")));
    // Pages the program does not read say which page to save, not what was looked for in them.
    for (const char* other :
         {"<html><head><title>ペルモア記念 出馬表 | 2026年12月13日 中山11R</title></head><body>"
          "<table class=\"Shutuba_Table\"><tr class=\"HorseList\"><td>1</td><td>1</td></tr>"
          "</table></body></html>",
          "<html><body><p>お知らせ</p></body></html>"}) {
        const std::string refused = Said(ReadRacePage(other, page));
        EXPECT_NE(refused.find("5走（馬柱）のページを保存してください"), std::string::npos) << refused;
        EXPECT_EQ(refused.find("table"), std::string::npos) << refused;
    }
    EXPECT_FALSE(LooksLikePage(R"({"RunnerCount": 9, "Cells": []})"));
    // The payout list of a day is no race's page of any kind.
    EXPECT_EQ(Said(ReadRacePage(PageBytes("payback_list_eucjp.html"), page)),
              "1日分の払戻一覧のページです（2020-03-15 中山）。1レースの結果のページを保存してください。");
}

// Figures of the chosen kind with 前1走 the latest, odds, the heading and the time line; the
// scratched horse has no odds and its figure cells disabled in red, as an import leaves them.
TEST(PageCardTest, PastPerformancesAndOddsMakeTheCard)
{
    struct Case {
        FigureKind Kind;
        RunnerCells Horse1;
        RunnerCells Horse2;
    };
    // Both cases read the same past races: horse 1 finished 2, 3, 1 while ranked 1, 2, 5 in
    // popularity. The odds are the same in both, since the kind chooses only the figures.
    const Case cases[] = {
        {FigureKind::FinishingPosition, {"2", "3", "1", "1.2", "1.5"}, {"6", "", "4", "3.1", "4.1"}},
        {FigureKind::PopularityRank, {"1", "2", "5", "1.2", "1.5"}, {"3", "", "4", "3.1", "4.1"}},
    };
    for (const Case& c : cases) {
        // The JSON and HTML odds must give the same card. The odds page is passed first here and
        // second further down, so the order of the pages must not matter.
        for (const char* odds : {"odds.json", "odds_sjis.html"}) {
            CardDocument card;
            ASSERT_EQ(Said(CardFromPages({ReadFile(odds), ReadFile("past_utf8.html")}, c.Kind, card)), "");
            EXPECT_EQ(card.RunnerCount, 9);
            EXPECT_EQ(card.Heading.Venue, "中山");
            EXPECT_EQ(card.Heading.RaceNumber, 11);
            EXPECT_EQ(card.Heading.Title, "ペルモア記念");
            EXPECT_EQ(card.Heading.Date, "2026-12-13");
            EXPECT_EQ(card.Kind, c.Kind);
            for (const auto& [horse, expected] : {std::pair{1, c.Horse1}, std::pair{2, c.Horse2}}) {
                const RunnerCells& cells = card.Cells[horse];
                EXPECT_EQ(std::tie(cells.Figure3, cells.Figure2, cells.Figure1, cells.OddsLow, cells.OddsHigh),
                          std::tie(expected.Figure3, expected.Figure2, expected.Figure1, expected.OddsLow,
                                   expected.OddsHigh))
                    << odds << " " << horse;
            }
            EXPECT_EQ(card.Cells[4].Figure2, "");
            EXPECT_EQ(card.Cells[6].OddsLow, "");
            ASSERT_TRUE(card.FigureCells.has_value());
            // Horse 6 is the scratched one: all three figure cells are off and the ground is red,
            // where a horse with odds, such as horse 1, is white with all of them on.
            EXPECT_EQ((*card.FigureCells)[6], (FigureCellState{{false, false, false}, CellGround::Red}));
            EXPECT_EQ((*card.FigureCells)[1], (FigureCellState{{true, true, true}, CellGround::White}));
            // The race has nine runners, so row 10 must stay blank.
            EXPECT_EQ(card.Cells[10].Figure1, "");
        }
    }
    CardDocument fromJson;
    ASSERT_EQ(Said(CardFromPages({ReadFile("past_eucjp.html"), ReadFile("odds.json")},
                                 FigureKind::PopularityRank, fromJson)),
              "");
    // The page's "2026-12-13 15:20:00" is rewritten with slashes, four spaces and 現在, the same
    // form of time line that an odds file gives a card.
    EXPECT_EQ(fromJson.OddsFileTime.toStdString(), "2026/12/13 15:20:00    現在");
}

// Odds sold the day before the race are of the race; the odds' day is told by their time.
TEST(PageCardTest, OddsOfTheRaceDayOrTheDayBeforeAreTaken)
{
    // The race is on 2026-12-13. Besides that day and the one before, the last entry covers a time
    // written with slashes and without seconds.
    for (const char* time : {"2026-12-13 15:20:00", "2026-12-12 18:00:00", "2026/12/13 09:00"}) {
        CardDocument card;
        EXPECT_EQ(Said(CardFromPages({ReadFile("past_utf8.html"),
                                      Read(Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", time))},
                                     FigureKind::PopularityRank, card)),
                  "")
            << time;
        EXPECT_EQ(card.Cells[1].OddsLow, "1.2") << time;
    }
}

// A card whose pages name no day takes that of its odds: the odds' own day, or the next for odds
// of the evening before (前日発売), unless they are the final odds of the race run; a day the
// card or its past-performance page names stays.
TEST(PageCardTest, ACardWithoutADayTakesThatOfItsOdds)
{
    struct Case {
        const char* Time;
        const char* Status;
        const char* Day;
    };
    const Case cases[] = {
        {"2026-05-31 15:53:03", "middle", "2026-05-31"},
        {"2026-05-30 17:10:00", "middle", "2026-05-31"},
        {"2026-05-31 17:10:00", "result", "2026-05-31"},
    };
    for (const Case& c : cases) {
        const std::string bytes = Replaced(Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", c.Time),
                                           "\"status\": \"result\"",
                                           std::string("\"status\": \"") + c.Status + "\"");
        CardDocument made;
        ASSERT_EQ(Said(CardFromPages({Read(bytes)}, FigureKind::PopularityRank, made)), "") << c.Time;
        EXPECT_EQ(made.Heading.Date, c.Day) << c.Time << " " << c.Status;
        CardDocument typed;
        typed.Cells[1].Figure1 = "2";
        ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(Read(bytes)), typed)), "") << c.Time;
        EXPECT_EQ(typed.Heading.Date, c.Day) << c.Time << " " << c.Status;
    }
    CardDocument dated;
    dated.Heading = {"中山", 11, "カペラS", "2026-12-13"};
    ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(Read(Replaced(
                                    PageBytes("odds.json"), "2026-12-13 15:20:00", "2026-12-12 18:00:00"))),
                                dated)),
              "");
    EXPECT_EQ(dated.Heading.Date, "2026-12-13");
    CardDocument fromPages;
    ASSERT_EQ(Said(CardFromPages(
                  {ReadFile("past_utf8.html"),
                   Read(Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", "2026-12-12 18:00:00"))},
                  FigureKind::PopularityRank, fromPages)),
              "");
    EXPECT_EQ(fromPages.Heading.Date, "2026-12-13");
}

// Odds alone onto a card of their race fill the odds, the time line and the cells' states as an
// import does; the figures and the heading stay, the odds of rows past the field go.
TEST(PageCardTest, OddsOntoACardOfTheRaceFillTheOddsOnly)
{
    CardDocument typed;
    typed.RunnerCount = 12;
    typed.Heading = {"中山", 11, "カペラS", "2026-12-13"};
    typed.RaceDepth = 2;
    typed.Cells[1] = {"", "4", "1", "9.9", "9.9"};
    typed.Cells[12] = {"", "3", "3", "5.0", "6.0"};
    typed.Identity = QStringLiteral("typed");
    for (const char* odds : {"odds.json", "odds_sjis.html"}) {
        CardDocument card = typed;
        ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(ReadFile(odds)), card)), "") << odds;
        EXPECT_EQ(card.RunnerCount, 9);
        EXPECT_EQ(card.Heading.Title, "カペラS");
        EXPECT_EQ(card.Identity, QStringLiteral("typed"));
        EXPECT_EQ(std::tie(card.Cells[1].Figure2, card.Cells[1].Figure1, card.Cells[1].OddsLow,
                           card.Cells[1].OddsHigh),
                  std::tie("4", "1", "1.2", "1.5"));
        EXPECT_EQ(std::tie(card.Cells[12].Figure1, card.Cells[12].OddsLow), std::tie("3", ""));
        EXPECT_EQ((*card.FigureCells)[6], (FigureCellState{{false, false, false}, CellGround::Red}));
        EXPECT_EQ((*card.FigureCells)[1], (FigureCellState{{false, true, true}, CellGround::White}));
    }
    CardDocument fromJson = typed;
    ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(ReadFile("odds.json")), fromJson)), "");
    EXPECT_EQ(fromJson.OddsFileTime.toStdString(), "2026/12/13 15:20:00    現在");

    // A card without a heading takes what the page says of its race.
    CardDocument headless;
    headless.Cells[1].Figure1 = "2";
    ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(ReadFile("odds_sjis.html")), headless)), "");
    EXPECT_EQ(std::tie(headless.Heading.Venue, headless.Heading.RaceNumber), std::make_tuple("中山", 11));
    EXPECT_EQ(headless.Cells[1].Figure1, "2");

    // Odds with a time onto a card of their race without a day, or without a heading at all: no
    // day to hold them against, so they are taken, and their day with them.
    for (const RaceHeading& heading : {RaceHeading{"中山", 11, "カペラS", ""}, RaceHeading{}}) {
        CardDocument undated;
        undated.Heading = heading;
        undated.Cells[1].Figure1 = "2";
        ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(ReadFile("odds.json")), undated)), "")
            << heading.Venue;
        EXPECT_EQ(undated.Cells[1].OddsLow, "1.2");
        EXPECT_EQ(undated.OddsFileTime.toStdString(), "2026/12/13 15:20:00    現在");
        EXPECT_EQ(undated.Heading.Date, "2026-12-13");
    }
}

TEST(PageCardTest, OddsOfAnotherRaceAreNotPutOntoTheCard)
{
    struct Case {
        const char* Name;
        RaceHeading Heading;
        const char* Odds;
        std::vector<const char*> Says;
    };
    const Case cases[] = {
        {"another venue", {"東京", 11, "", "2026-12-13"}, "odds_sjis.html", {"東京11R", "中山11R"}},
        {"another race", {"中山", 10, "", ""}, "odds_utf8.html", {"中山10R", "中山11R"}},
        {"another day",
         {"中山", 11, "", "2026-12-20"},
         "odds.json",
         {"2026-12-20 中山11R", "2026-12-13 15:20:00 現在"}},
        {"another race by JRA's heading",
         {"中山", 10, "", "2026-03-22"},
         "odds_jra_heading_sjis.html",
         {"カードは「2026-03-22 中山10R」", "複勝オッズは「2026-03-22 中山11R 千葉ステークス」"}},
    };
    for (const Case& c : cases) {
        CardDocument card;
        card.Heading = c.Heading;
        card.Cells[1] = {"1", "2", "3", "4.0", "5.0"};
        const std::string refused = Said(OddsOntoCard(std::get<PlaceOddsPage>(ReadFile(c.Odds)), card));
        EXPECT_NE(refused.find("別のレースのオッズです"), std::string::npos) << c.Name << ": " << refused;
        for (const char* says : c.Says)
            EXPECT_NE(refused.find(says), std::string::npos) << c.Name << ": " << refused;
        EXPECT_EQ(std::tie(card.RunnerCount, card.Cells[1].OddsLow), std::make_tuple(8, "4.0")) << c.Name;
    }
}

// Wide odds going into a card from a file: an odds reply of another race's day or field, or lines
// with a pair above the field, are refused naming both and leave the card's odds as they were.
TEST(PageCardTest, WideOddsOfAnotherRaceAreRefusedNamingBoth)
{
    const QByteArray reply = QByteArray::fromStdString(PageBytes("odds_18_all.json"));
    const QByteArray lines = QByteArrayLiteral("1-2 3.0-3.5\n2-12 8.1-9.0\n");
    struct Case {
        const char* Name;
        RaceHeading Race;
        int Runners;
        QByteArray Bytes;
        std::vector<const char*> Says; // empty: taken
    };
    const Case cases[] = {
        {"a reply of another day",
         {"京都", 11, "", "2026-02-08"},
         9,
         reply,
         {"別のレースのオッズです", "カードは「2026-02-08 京都11R」",
          "ワイドオッズは「2026-05-31 15:53:03 現在」"}},
        {"a reply of another field on the day",
         {"京都", 11, "", "2026-05-31"},
         9,
         reply,
         {"別のレースのオッズです", "カード「2026-05-31 京都11R」は9頭",
          "「2026-05-31 15:53:03 現在」には18番"}},
        {"a reply of another field, the card without a day",
         {"京都", 11, "", ""},
         16,
         reply,
         {"カード「京都11R」は16頭", "18番"}},
        {"a reply of the race", {"東京", 11, "", "2026-05-31"}, 18, reply, {}},
        {"a reply sold the day before", {"東京", 11, "", "2026-06-01"}, 18, reply, {}},
        {"lines above the field",
         {"京都", 11, "", "2026-02-08"},
         9,
         lines,
         {"ワイドオッズ 2行目: 2-12: 馬番は1から9までです"}},
        {"lines within the field", {"京都", 11, "", "2026-02-08"}, 12, lines, {}},
    };
    for (const Case& c : cases) {
        WideOddsTable odds;
        odds.Set(1, 2, {30, 35});
        const WideOddsTable before = odds;
        QString time = QStringLiteral("before");
        const std::string refused = Said(ReadWideOddsForRace(c.Bytes, c.Race, c.Runners, odds, time));
        for (const char* says : c.Says)
            EXPECT_NE(refused.find(says), std::string::npos) << c.Name << ": " << refused;
        if (!c.Says.empty()) {
            EXPECT_EQ(odds, before) << c.Name;
            EXPECT_EQ(time, QStringLiteral("before")) << c.Name;
            continue;
        }
        EXPECT_EQ(refused, "") << c.Name;
        EXPECT_NE(odds, before) << c.Name;
    }
    // The reply's own pair 2-3 as it gives it, once taken.
    WideOddsTable odds;
    QString time;
    ASSERT_EQ(Said(ReadWideOddsForRace(reply, {"東京", 11, "", "2026-05-31"}, 18, odds, time)), "");
    EXPECT_EQ(odds.Of(2, 3), (WideRange{12645, 12773}));
    EXPECT_EQ(odds.Count(), 153);
    EXPECT_EQ(time, QStringLiteral("2026-05-31 15:53:03"));
}

// Every odds reply that holds wide odds gives them to the card with their time, whether it holds
// the place odds too or not; a reply of the wide odds alone keeps the card's field and place odds
// and must be within that field.
TEST(PageCardTest, TheWideOddsOfAReplyGoIntoTheCardWithTheirTime)
{
    const RacePage wideOnly = ReadFile("odds_wide_only.json");
    EXPECT_EQ(PageKindName(wideOnly), "ワイドオッズ");
    CardDocument card;
    ASSERT_EQ(Said(CardFromPages({ReadFile("past_utf8.html"), ReadFile("odds.json")},
                                 FigureKind::PopularityRank, card)),
              "");
    EXPECT_EQ(card.WideOddsTime, QStringLiteral("2026-12-13 15:20:00"));
    EXPECT_EQ(card.WideOdds, WideOddsOfPage(std::get<PlaceOddsPage>(ReadFile("odds.json"))));
    EXPECT_FALSE(card.WideOdds.Empty());

    CardDocument withWide;
    ASSERT_EQ(
        Said(CardFromPages({ReadFile("past_utf8.html"), wideOnly}, FigureKind::PopularityRank, withWide)), "");
    EXPECT_EQ(withWide.RunnerCount, 9);
    EXPECT_EQ(withWide.WideOddsTime, QStringLiteral("2026-12-13 14:05:00"));
    EXPECT_EQ(withWide.WideOdds.Of(1, 2), (WideRange{29, 41}));
    EXPECT_FALSE(withWide.WideOdds.Of(1, 6).Sold());
    EXPECT_EQ(withWide.Cells[1].OddsLow, "");
    EXPECT_EQ(Said(CardFromPages({wideOnly}, FigureKind::PopularityRank, card)),
              "ワイドオッズだけではカードを作れません（出馬表（5走）か複勝オッズのページも下さい）");

    // Onto a card: the place odds of a whole reply and its wide odds; a wide-only reply its wide odds alone.
    CardDocument typed;
    typed.RunnerCount = 9;
    typed.Heading = {"中山", 11, "カペラS", "2026-12-13"};
    typed.Cells[1] = {"1", "2", "3", "4.0", "5.0"};
    CardDocument whole = typed;
    ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(ReadFile("odds.json")), whole)), "");
    EXPECT_EQ(whole.WideOddsTime, QStringLiteral("2026-12-13 15:20:00"));
    EXPECT_FALSE(whole.WideOdds.Empty());
    CardDocument wide = typed;
    ASSERT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(wideOnly), wide)), "");
    EXPECT_EQ(std::tie(wide.RunnerCount, wide.Cells[1].OddsLow, wide.OddsFileTime),
              std::make_tuple(9, "4.0", QString()));
    EXPECT_EQ(wide.WideOdds.Of(8, 9), (WideRange{519, 727}));
    EXPECT_EQ(wide.WideOddsTime, QStringLiteral("2026-12-13 14:05:00"));
    CardDocument small = typed;
    small.RunnerCount = 8;
    EXPECT_EQ(Said(OddsOntoCard(std::get<PlaceOddsPage>(wideOnly), small)),
              "別のレースのオッズです: カード「2026-12-13 中山11R カペラS」は8頭、ワイドオッズ「2026-12-13 "
              "14:05:00 "
              "現在」には9番があります");
    EXPECT_TRUE(small.WideOdds.Empty());

    // The reply of the wide odds alone is a file of wide odds too.
    WideOddsTable odds;
    QString time;
    ASSERT_EQ(Said(ReadWideOddsFile(QByteArray::fromStdString(PageBytes("odds_wide_only.json")), MaxRunners,
                                    odds, time)),
              "");
    EXPECT_EQ(odds.Count(), 35);
    EXPECT_EQ(time, QStringLiteral("2026-12-13 14:05:00"));
}

// JRA's odds page makes the card of its own race: the number and the name its heading gives.
TEST(PageCardTest, JrasOddsPageGivesTheCardItsRaceNumberAndName)
{
    CardDocument card;
    ASSERT_EQ(Said(CardFromPages({ReadFile("odds_jra_heading_sjis.html")}, FigureKind::PopularityRank, card)),
              "");
    EXPECT_EQ(std::tie(card.Heading.Date, card.Heading.Venue, card.Heading.RaceNumber, card.Heading.Title),
              std::make_tuple("2026-03-22", "中山", 11, "千葉ステークス"));
    EXPECT_EQ(card.RunnerCount, 16);
}

TEST(PageCardTest, ThePastPerformancePageAloneMarksTheScratchedHorse)
{
    CardDocument card;
    ASSERT_EQ(Said(CardFromPages({ReadFile("past_eucjp.html")}, FigureKind::PopularityRank, card)), "");
    EXPECT_EQ((*card.FigureCells)[6], (FigureCellState{{false, false, false}, CellGround::Red}));
    // Without an odds page a running horse keeps the Window ground and its figure cells stay on;
    // white appears once its odds are known.
    EXPECT_EQ((*card.FigureCells)[5], (FigureCellState{{true, true, true}, CellGround::Window}));
    EXPECT_EQ(card.Cells[5].OddsLow, "");
}

// The odds page of a 16-horse race whose horse 16 is 取消: still 16 runners, row 16 disabled (the
// runner count is the highest horse number, scratched or not), in each form of the odds page.
// Control characters in the race's title (a DEL cut from broken markup, a stray tab or C1 code)
// are left out, so the card file that keeps the title opens again.
TEST(PageCardTest, ControlCharactersInTheTitleAreLeftOut)
{
    const std::string page = test::Replaced(PageBytes("past_utf8.html"), "ペルモア記念",
                                            "ペルモア\x7F記\x01念\xC2\x85\t");
    CardDocument card;
    ASSERT_EQ(Said(CardFromPages({Read(page)}, FigureKind::PopularityRank, card)), "");
    EXPECT_EQ(card.Heading.Title, "ペルモア記念");
    CardDocument back;
    EXPECT_EQ(Said(ParseJsonCard(CardJson(card), back)), "");
    EXPECT_EQ(back.Heading.Title, "ペルモア記念");
}

// The odds page of a 16-horse race whose horse 16 is 取消: still 16 runners, row 16 disabled (the
// runner count is the highest horse number, scratched or not), in each form of the odds page.
TEST(PageCardTest, AScratchedHighestNumberedHorseStillCountsAsARunner)
{
    std::string html = "<html><body><table>";
    std::string byHorse = R"({"status": "result", "data": {"odds": {"2": {)";
    std::string byPopularity = byHorse;
    // Copies the pieces into one string before returning, so the views may point at temporaries,
    // which live until the end of the calling expression.
    const auto joined = [](std::initializer_list<std::string_view> parts) {
        std::string text;
        for (const std::string_view part : parts)
            text += part;
        return text;
    };
    // The same sixteen horses go into all three texts. Horse 3 becomes "03": ["3.0", "3.5", "3"]
    // in the first JSON form and "3": ["3.0", "3.5", "3", "03"] in the second, where the horse
    // number is the last value and the key is its popularity. Horse 16 has dashes for odds in
    // both, and 取消 in the HTML.
    for (int horse = 1; horse <= 16; ++horse) {
        const std::string n = std::to_string(horse);
        const std::string number = horse < 10 ? "0" + n : n;
        const bool scratched = horse == 16;
        const std::string low = scratched ? "---.-" : n + ".0";
        const std::string high = scratched ? "---.-" : n + ".5";
        // The separator goes before each entry except the first, so the JSON has no trailing
        // comma, which a strict parser would refuse.
        const std::string_view comma = horse == 1 ? "" : ", ";
        const std::string odds = scratched ? "取消"
                                           : joined({"<span class=\"min\">", low,
                                                     "</span>-<span class=\"max\">", high, "</span>"});
        html += joined({"<tr><td class=\"num\">", n, "</td><td class=\"odds_fuku\">", odds, "</td></tr>"});
        byHorse += joined({comma, "\"", number, "\": [\"", low, "\", \"", high, "\", \"", n, "\"]"});
        byPopularity += joined({comma, "\"", n, "\": [\"", low, "\", \"", high, "\", \"",
                                scratched ? "9999" : n, "\", \"", number, "\"]"});
    }
    html += "</table></body></html>";
    // Four braces close "2", "odds", "data" and the outermost object.
    byHorse += "}}}}";
    byPopularity += "}}}}";
    for (const std::string& page : {html, byHorse, byPopularity}) {
        CardDocument card;
        ASSERT_EQ(Said(CardFromPages({Read(page)}, FigureKind::PopularityRank, card)), "") << page;
        EXPECT_EQ(card.RunnerCount, 16) << page;
        EXPECT_EQ((*card.FigureCells)[16], (FigureCellState{{false, false, false}, CellGround::Red})) << page;
        // Horse 15, the highest that runs, is checked next to 16 to show that the disabling stops
        // at the scratched row.
        EXPECT_EQ((*card.FigureCells)[15], (FigureCellState{{true, true, true}, CellGround::White})) << page;
        EXPECT_EQ(card.Cells[16].OddsLow, "") << page;
        EXPECT_EQ(card.Cells[15].OddsHigh, "15.5") << page;
    }
}

TEST(PageCardTest, PagesThatMakeNoOneCardAreRefusedAndTheCardKept)
{
    const std::string past = PageBytes("past_utf8.html");
    // The race id and the date are both replaced, so that the page consistently describes another
    // race, 東京10R of 2026-12-12.
    const std::string otherRace = Replaced(Replaced(past, "race_id=202606050811", "race_id=202605050810"),
                                           "2026年12月13日", "2026年12月12日");
    // With its class changed, the ninth row no longer counts as a horse, which leaves eight
    // runners against nine on the odds page.
    std::string fewer = Replaced(past, "<tr class=\"HorseList\" id=\"tr_9\">", "<tr class=\"Gone\">");
    const std::string oddsOfJuly = Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00",
                                            "2026-07-11 16:40:16");
    struct Case {
        const char* Name;
        std::vector<RacePage> Pages;
        std::vector<const char*> Says;
    };
    // The odds stamped 2026-12-11 23:59:59 are one second short of the day before the race, the
    // earliest day accepted. Two odds pages are refused even though they are of the same race, and
    // a result page is refused even on its own.
    const Case cases[] = {
        {"two races",
         {ReadFile("odds_sjis.html"), Read(otherRace)},
         {"別のレースのページです", "2026-12-13 中山11R", "2026-12-12 東京10R ペルモア記念"}},
        {"runner counts",
         {Read(fewer), ReadFile("odds.json")},
         {"頭数が合いません", "出馬表（5走）「2026-12-13 中山11R ペルモア記念」は8頭",
          "複勝オッズ「2026-12-13 15:20:00 現在」は9頭"}},
        {"odds of another day",
         {ReadFile("past_utf8.html"), Read(oddsOfJuly)},
         {"別のレースのオッズです", "2026-12-13 中山11R", "2026-07-11 16:40:16 現在"}},
        {"odds of two days before",
         {Read(Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", "2026-12-11 23:59:59")),
          ReadFile("past_utf8.html")},
         {"別のレースのオッズです", "2026-12-11 23:59:59"}},
        {"two of a kind", {ReadFile("odds.json"), ReadFile("odds_sjis.html")}, {"同じ種類のページが2つあります"}},
        {"results", {ReadFile("result_utf8.html")}, {"レース結果のページからはカードを作れません"}},
    };
    for (const Case& c : cases) {
        CardDocument card;
        // Values that none of these pages would give, so a card changed before the refusal shows
        // up in the checks at the end of the loop.
        card.RunnerCount = 12;
        card.Cells[1].Figure1 = "7";
        const std::string refused = Said(CardFromPages(c.Pages, FigureKind::PopularityRank, card));
        for (const char* says : c.Says)
            EXPECT_NE(refused.find(says), std::string::npos) << c.Name << ": " << refused;
        EXPECT_EQ(card.RunnerCount, 12) << c.Name;
        EXPECT_EQ(card.Cells[1].Figure1, "7") << c.Name;
    }
}

} // namespace
} // namespace perumoa
