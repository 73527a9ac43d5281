// The backtest line: what WriteBacktestLine writes, ReadBacktestLine reads back to the same race,
// and both hold a card to the rules of the card files.
#include <simdjson.h>

#include <gtest/gtest.h>

#include "formats/BacktestLine.h"
#include "formats/CardJson.h"
#include "formats/CardRules.h"
#include "tests/common/RefusalText.h"

namespace perumoa::cli {
namespace {

// Whole copies are joined, so with a UTF-8 text the count is in characters, not bytes: Repeat("ペ",
// 3) is three characters in nine bytes. Zero times gives an empty text.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The plain race that the tests then bend to their case. At least three runners are needed, since
// horses 1, 2 and 3 are always placed and the three wide payouts are their pairs; the wide odds
// are left as a new BacktestRace has them.
BacktestRace Race(int runners, std::string title)
{
    BacktestRace race;
    race.Date = "2026-12-13";
    race.Heading = {"中山", 11, std::move(title), {}};
    race.RunnerCount = runners;
    // Rows are indexed by horse number, so row 0 and the rows above the runner count stay as they
    // were made.
    for (int h = 1; h <= runners; ++h)
        race.Cells[static_cast<std::size_t>(h)] = {"1", "2", "3", "1.1", "1.5"};
    race.Outcome.Placed = {1, 2, 3};
    race.Outcome.Wide = {{1, 2, 230}, {1, 3, 450}, {2, 3, 1020}};
    return race;
}

// Compares field by field, so a failure names the part that was lost on the way. Order counts in
// the placed, the scratched and the wide payouts: the same pairs in another order are a
// difference.
void ExpectSameRace(const BacktestRace& a, const BacktestRace& b)
{
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.Heading.Venue, b.Heading.Venue);
    EXPECT_EQ(a.Heading.RaceNumber, b.Heading.RaceNumber);
    EXPECT_EQ(a.Heading.Title, b.Heading.Title);
    EXPECT_EQ(a.RunnerCount, b.RunnerCount);
    // Goes up to MaxRunners and not just to RunnerCount, so a cell that lands in a row past the
    // last runner shows up too.
    for (std::size_t h = 1; h <= MaxRunners; ++h)
        for (int column = 0; column < CellsPerRow; ++column)
            EXPECT_EQ(CellOf(a.Cells[h], column), CellOf(b.Cells[h], column)) << h << " " << column;
    EXPECT_EQ(a.Outcome.Placed, b.Outcome.Placed);
    EXPECT_EQ(a.Outcome.Scratched, b.Outcome.Scratched);
    // The loop below indexes both lists by the size of the first, so differing sizes must stop
    // here. ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(a.Outcome.Wide.size(), b.Outcome.Wide.size());
    for (std::size_t i = 0; i < a.Outcome.Wide.size(); ++i) {
        EXPECT_EQ(a.Outcome.Wide[i].A, b.Outcome.Wide[i].A) << i;
        EXPECT_EQ(a.Outcome.Wide[i].B, b.Outcome.Wide[i].B) << i;
        EXPECT_EQ(a.Outcome.Wide[i].Yen, b.Outcome.Wide[i].Yen) << i;
    }
    EXPECT_EQ(a.HasWideOdds, b.HasWideOdds);
    EXPECT_TRUE(a.WideOdds == b.WideOdds);
}

// Each race goes through write, read, compare and write again. A new field of BacktestRace needs a
// line in ExpectSameRace and a case here, or its loss can go unseen.
TEST(BacktestLine, WrittenRacesReadBackTheSame)
{
    struct Case {
        const char* Name;
        BacktestRace Race;
    };
    std::vector<Case> cases;
    cases.push_back({"eight runners", Race(8, "未勝利")});
    {
        // Scratched horses: their rows left empty, as the import leaves them, and in the result.
        BacktestRace race = Race(10, "特別");
        // Two ways to an empty row, one reset as a whole and one of five empty texts; both have to
        // read back as they were.
        race.Cells[4] = {};
        race.Cells[9] = {"", "", "", "", ""};
        race.Outcome.Scratched = {4, 9};
        cases.push_back({"scratched horses", race});
    }
    {
        BacktestRace race = Race(7, "");
        race.Cells[2] = {"", "5", "", "", "2.0"};
        race.Cells[3] = {"", "", "", "", ""};
        // Drops the venue and race number that Race() filled in, so the whole heading is empty and
        // not just the title.
        race.Heading = {};
        cases.push_back({"empty cells and heading", race});
    }
    {
        // Full-width figures and odds at the cells' length in characters, not bytes.
        BacktestRace race = Race(18, Repeat("ペ", TitleLength));
        // The odds here are five characters each, the most a cell of odds takes, but fifteen bytes
        // in UTF-8: a limit counted in bytes would refuse them.
        race.Cells[1] = {"１２", "１", "１８", "１１４１．", "９９９．９"};
        race.Cells[18] = {"１", "", "２", "３．０", "３．５"};
        race.Outcome.Placed = {1, 18, 3};
        // Placed is in order of finish (1, 18, 3) while each pair here has its smaller number
        // first, so 18 and 3 are paid as 3-18.
        race.Outcome.Wide = {{1, 3, 9'999'990}, {1, 18, 100}, {3, 18, 120}};
        cases.push_back({"full-width text, the longest title, 18 runners", race});
    }
    {
        BacktestRace race = Race(12, "\"引用\" と \\ の題");
        race.Outcome.Placed = {1, 2, 3, 4}; // a dead heat for third
        // With 3 and 4 level in third place, each pays with 1 and with 2, and 1-2 pays as well:
        // five pairs. The two thirds together, 3-4, are not among them.
        race.Outcome.Wide = {{1, 2, 230}, {1, 3, 450}, {1, 4, 460}, {2, 3, 1020}, {2, 4, 990}};
        cases.push_back({"quotes, backslash and a dead heat", race});
    }
    {
        // The wide odds of the decision: 5.1-5.6, the highest the table takes, and the lowest.
        BacktestRace race = Race(18, "");
        race.HasWideOdds = true;
        race.WideOdds.Set(1, 4, {51, 56});
        // Odds are kept in tenths, so this is 99,999.9 and the 10 below is 1.0. The pair is given
        // larger number first on purpose: the table has to come back equal all the same.
        race.WideOdds.Set(18, 2, {999'999, 999'999});
        race.WideOdds.Set(3, 17, {10, 10});
        cases.push_back({"wide odds", race});
        // Given, but no pair sold: still given.
        BacktestRace none = Race(8, "");
        // With an empty table only this flag tells "odds given, none sold" from "no odds given",
        // so it has to survive the line by itself.
        none.HasWideOdds = true;
        cases.push_back({"wide odds of no pair", none});
    }
    simdjson::dom::parser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string line = WriteBacktestLine(c.Race);
        // One race is one line: a line break inside it would cut the record in two for whoever
        // reads line by line.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        BacktestRace back;
        ASSERT_EQ(Said(ReadBacktestLine(parser, line, back)), "") << line;
        ExpectSameRace(c.Race, back);
        // The second writing must match the first to the byte, which also catches a change of
        // spelling or order that the comparison of fields would miss.
        EXPECT_EQ(WriteBacktestLine(back), line);
    }
}

TEST(BacktestLine, WideOddsAsTheCardFileWritesThemOrAsNumbers)
{
    // Left open after the last key, so that each case adds its value and the closing brace. The
    // case without odds cuts the final 14 characters, from the comma before "WideOdds" to the
    // blank after its colon; a change to the end of this text has to change that 14 too.
    const std::string head = R"({"Date": "2026-12-13", "Card": {"RunnerCount": 8, "Cells": []}, )"
                             R"("Result": {"Placed": [1, 2, 3], "Wide": [{"Pair": [1, 2], "Yen": 230}, )"
                             R"({"Pair": [1, 3], "Yen": 450}, {"Pair": [2, 3], "Yen": 1020}]}, "WideOdds": )";
    simdjson::dom::parser parser;
    BacktestRace race;
    // Either way round, full-width as the tote's texts, or numbers.
    ASSERT_EQ(Said(ReadBacktestLine(parser, head + R"([[4, 1, "５．１", "5.6"], [2, 3, 12, 14.5]]})", race)),
              "");
    EXPECT_TRUE(race.HasWideOdds);
    // Written as 4-1 and asked for as 1-4. The figures are in tenths: "５．１" is 51, and below the
    // bare numbers 12 and 14.5 are 120 and 145.
    EXPECT_EQ(race.WideOdds.Of(1, 4), (WideRange{51, 56}));
    EXPECT_EQ(race.WideOdds.Of(2, 3), (WideRange{120, 145}));
    EXPECT_EQ(race.WideOdds.Count(), 2);
    // A line without them has none.
    ASSERT_EQ(Said(ReadBacktestLine(parser, head.substr(0, head.size() - 14) + "}", race)), "");
    // The same race still held the odds of the line before, so this also shows that reading clears
    // what an earlier line left.
    EXPECT_FALSE(race.HasWideOdds);

    // The number in a refusal counts entries from 1. Horse 9 fails because the card has 8 runners,
    // 5.15 because odds have one decimal, and 4-1 after 1-4 because both are one pair. The last
    // case closes its list and adds a second "WideOdds" key.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {R"({"1-4": "5.1"})", "WideOdds: [[1, 4, \"5.1\", \"5.6\"], …] のリストで書いて下さい"},
        {R"([[1, 4, "5.1"]])", "WideOdds 1つ目: [1, 4, \"5.1\", \"5.6\"] の形で、馬番は1から8までです"},
        {R"([[1, 9, "5.1", "5.6"]])",
         "WideOdds 1つ目: [1, 4, \"5.1\", \"5.6\"] の形で、馬番は1から8までです"},
        {R"([[1, 4, "5.1", "5.6"], [4, 4, "5.1", "5.6"]])",
         "WideOdds 2つ目: [1, 4, \"5.1\", \"5.6\"] の形で、馬番は1から8までです"},
        {R"([[1, 4, "5.6", "5.1"]])", "WideOdds 1つ目: オッズは 1.0 以上の下限と上限で書いて下さい"},
        {R"([[1, 4, "---.-", "5.1"]])", "WideOdds 1つ目: オッズは 1.0 以上の下限と上限で書いて下さい"},
        {R"([[1, 4, 0.9, 5.1]])", "WideOdds 1つ目: オッズは 1.0 以上の下限と上限で書いて下さい"},
        {R"([[1, 4, 5.15, 5.2]])", "WideOdds 1つ目: オッズは 1.0 以上の下限と上限で書いて下さい"},
        {R"([[1, 4, "5.1", "5.6"], [4, 1, "5.1", "5.6"]])", "WideOdds 2つ目: 同じ組が二度あります"},
        {R"([], "WideOdds": [])", "WideOdds: 二度あります"},
    };
    for (const auto& [odds, expected] : refused) {
        const std::string line = head + odds + "}";
        EXPECT_EQ(Said(ReadBacktestLine(parser, line, race)), expected) << line;
    }
}

TEST(BacktestLine, LongerTitleOfAnEarlierLineIsCutNotRefused)
{
    // Titles of up to 100 characters were taken before; such a line still reads, its title cut to
    // what a card keeps, whether the line is read fast or through the card file's reader.
    const std::string title = Repeat("ペ", TitleLength) + Repeat("ル", 30);
    BacktestRace race = Race(8, title);
    std::string line = WriteBacktestLine(race);
    std::string slow = line;
    // Only the first match changes, the lower odds of horse 1, and 5 is the length of 1.1 with its
    // quotes. Were the text not found, replace would throw std::out_of_range.
    slow.replace(slow.find("\"1.1\""), 5, "1.1"); // a number for a text: read by the card reader
    simdjson::dom::parser parser;
    for (const std::string& text : {line, slow}) {
        BacktestRace back;
        ASSERT_EQ(Said(ReadBacktestLine(parser, text, back)), "") << text;
        EXPECT_EQ(back.Heading.Title, Repeat("ペ", TitleLength));
    }
}

TEST(BacktestLine, CardRefusedInTheCardFilesWords)
{
    // The same faults the JSON card refuses, in the same words with "Card." in front.
    struct Case {
        std::string Card;
        std::string Expected;
    };
    // The texts and the race number go just past their limit: three characters where two fit, six
    // where five fit, race 13 after 12, and a venue one character longer than a line.
    const std::vector<Case> cases = {
        {R"({"Cells": [["123"]]})", "Cells 1行目（1番の前3走）: 2文字までです"},
        {R"({"Cells": [["", "", "", "123456"]]})", "Cells 1行目（1番の複勝オッズ下限）: 5文字までです"},
        {R"({"RaceHeading": {"Race": 13}})", "RaceHeading.Race: 0～12 のレース番号で書いて下さい"},
        {R"({"RaceHeading": {"Title": "a\u0007b"}})", "RaceHeading.Title: 制御文字は使えません"},
        {R"({"RaceHeading": {"Venue": ")" + Repeat("x", LineLength + 1) + R"("}})",
         "RaceHeading.Venue: 100文字までです"},
    };
    simdjson::dom::parser parser;
    for (const Case& c : cases) {
        std::string card = c.Card;
        // Goes in right after the opening brace and ends in a comma, so each card above has to
        // start with a brace and hold at least one member of its own.
        card.insert(1, R"("RunnerCount": 8, )");
        const std::string line = R"({"Date": "2026-12-13", "Card": )" + card
                                 + R"(, "Result": {"Placed": [1, 2, 3], "Wide": []}})";
        BacktestRace race;
        EXPECT_EQ(Said(ReadBacktestLine(parser, line, race)), "Card." + c.Expected) << line;
        CardDocument document;
        EXPECT_EQ(Said(ParseJsonCard(QByteArray::fromStdString(card), document)), c.Expected) << card;
    }
}

// "Scratched" is written only when a horse did not run, and read under the record's rules.
TEST(BacktestLine, HorsesThatDidNotRunInTheResult)
{
    EXPECT_EQ(BacktestResultJson(Race(8, "").Outcome),
              R"({"Placed": [1, 2, 3], "Wide": [{"Pair": [1, 2], "Yen": 230}, {"Pair": [1, 3], "Yen": 450}, )"
              R"({"Pair": [2, 3], "Yen": 1020}]})");
    struct Case {
        std::string Scratched;
        std::string Expected; // empty: read
        std::vector<std::int16_t> Read;
    };
    // Horses 5 and 8 come back in ascending order though given as 8, 5. Faults in the figures (no
    // such horse, one that was placed, one given twice) are refused under "Result:", and a value
    // of the wrong type under "Result.Scratched:".
    const std::vector<Case> cases = {
        {"[8, 5]", "", {5, 8}},
        {"[]", "", {}},
        {"[9]", "Result: 取消・除外の9番: 馬番は1から8までです。", {}},
        {"[2]", "Result: 2番は着順にあるので、取消・除外ではありません。", {}},
        {"[5, 5]", "Result: 取消・除外に5番が二度あります。", {}},
        {R"("5")", "Result.Scratched: 馬番のリストで書いて下さい", {}},
        {R"([5.5])", "Result.Scratched: 馬番のリストで書いて下さい", {}},
    };
    simdjson::dom::parser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scratched);
        const std::string line =
            R"({"Date": "2026-12-13", "Card": {"RunnerCount": 8}, "Result": {"Placed": [1, 2, 3], )"
            R"("Wide": [{"Pair": [1, 2], "Yen": 230}, {"Pair": [1, 3], "Yen": 450}, )"
            R"({"Pair": [2, 3], "Yen": 1020}], "Scratched": )"
            + c.Scratched + "}}";
        // New for each case, so the empty list cannot pass or fail on horses left by the case
        // before.
        BacktestRace race;
        EXPECT_EQ(Said(ReadBacktestLine(parser, line, race)), c.Expected);
        if (c.Expected.empty())
            EXPECT_EQ(race.Outcome.Scratched, c.Read);
    }
}

} // namespace
} // namespace perumoa::cli
