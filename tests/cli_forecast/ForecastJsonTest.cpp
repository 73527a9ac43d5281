/*
 * Runs the built program's forecast command with --json and checks the parsed result field by
 * field, from the scoring table through the placing and the marks to the texts of the result sheet
 * and the bets. Most tests go through one helper that runs the command, checks its exit status and
 * parses its output; small converters then turn JSON arrays and key lists into standard containers
 * that compare whole. Cards come from the shipped example, from temporary files or from standard
 * input. The digits of the doubles are checked on the raw output instead, since parsing would hide
 * how they were written.
 */
#include <set>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "tests/common/CliRunner.h"
#include "tests/common/WorkedExample.h"

namespace perumoa::test {
namespace {

// Puts --json ahead of the caller's arguments. The checks are EXPECT because ASSERT cannot be used
// in a function that returns a value; after a parse error the caller gets an empty object, so its
// own checks fail as well.
QJsonObject ForecastJsonOf(const QStringList& args, const QByteArray& input = {})
{
    const CliResult run = RunForecast(QStringList{QStringLiteral("--json")} + args, input);
    EXPECT_EQ(run.Status, 0) << run.Err.constData();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.Out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out.constData();
    return document.object();
}

// A set ignores key order, and comparing it whole catches an extra key as well as a missing one.
std::set<QString> KeysOf(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

// A value that is not an array gives an empty vector. An element that is not a number fails the
// check inside, and a fraction such as 1.5 passes that check but comes back as -999, so the
// caller's comparison fails.
std::vector<int> IntsOf(const QJsonValue& value)
{
    std::vector<int> ints;
    for (const QJsonValue v : value.toArray()) {
        EXPECT_TRUE(v.isDouble());
        ints.push_back(v.toInt(-999));
    }
    return ints;
}

// The default text keeps a null or a number apart from a genuine empty string, which toString()
// alone would not do.
std::vector<QString> TextsOf(const QJsonValue& value)
{
    std::vector<QString> texts;
    for (const QJsonValue v : value.toArray())
        texts.push_back(v.toString(QStringLiteral("<not a text>")));
    return texts;
}

// The table below fills these fields by position, so their order must match its columns; swapping
// two fields of the same type would compile and compare the wrong values.
struct RunnerRow {
    int Figure3, Figure2, Figure1;
    double OddsLow, OddsHigh;
    int Missing, Races;
    double Average;
    int FigureRank, FigureTies;
    double Mid;
    int OddsRank, OddsTies, Agreement, PlacingKey, FinalRank;
};

// The eight-runner race worked through by hand, written out field by field.
TEST(ForecastJson, WorkedExampleGivesEveryValueOfTheScoringTable)
{
    const QJsonObject root = ForecastJsonOf({ExampleCardPath()});

    // Without wide odds the root holds no "Bets", "TopThreeChance" or "Note"; a new root key has
    // to be added here too.
    EXPECT_EQ(KeysOf(root), (std::set<QString>{"RunnerCount", "Runners", "Placing", "RunLength",
                                               "MarkedHorses", "LongShots", "SheetLongShots", "Sheet"}));
    EXPECT_EQ(root["RunnerCount"].toInt(), 8);

    // Row h - 1 is horse h. Averages and midpoints are written as the sums they come from, so that
    // the expected double carries the same rounding as the program's.
    const RunnerRow table[] = {
        {1, 2, 1, 1.1, 1.3, 0, 3, 4.0 / 3, 2, 1, (1.1 + 1.3) / 2, 1, 1, 1, 1, 1},
        {5, 3, 0, 1.5, 2.1, 1, 2, 4, 4, 2, (1.5 + 2.1) / 2, 3, 1, 1, 3, 3},
        {0, 0, 0, 3.0, 5.0, 3, 1, 0, 1, 1, 4.0, 6, 1, 0, 100, 8},
        {2, 2, 2, 1.4, 1.8, 0, 3, 2, 3, 1, (1.4 + 1.8) / 2, 2, 1, 1, 2, 2},
        {8, 10, 6, 2.0, 3.2, 0, 3, 8, 6, 1, (2.0 + 3.2) / 2, 5, 1, 1, 5, 5},
        {3, 4, 5, 1.8, 2.6, 0, 3, 4, 5, 1, (1.8 + 2.6) / 2, 4, 1, 1, 4, 4},
        {12, 9, 11, 5.5, 9.0, 0, 3, 32.0 / 3, 7, 1, 7.25, 7, 1, 1, 7, 6},
        // no place odds: ranked nowhere, its ranks and tie counts 0
        {0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 100, 8},
    };
    const QJsonArray runners = root["Runners"].toArray();
    ASSERT_EQ(runners.size(), 8);
    for (int h = 1; h <= 8; ++h) {
        const QJsonObject r = runners[h - 1].toObject();
        const RunnerRow& e = table[h - 1];
        SCOPED_TRACE(testing::Message() << "horse " << h);
        EXPECT_EQ(KeysOf(r), (std::set<QString>{"Horse", "Figure3", "Figure2", "Figure1", "OddsLow",
                                                "OddsHigh", "MissingCount", "RaceCount", "AverageFigure",
                                                "FigureRank", "FigureTieCount", "MidOdds", "OddsRank",
                                                "OddsTieCount", "Agreement", "PlacingKey", "FinalRank"}));
        EXPECT_EQ(r["Horse"].toInt(), h);
        EXPECT_EQ(r["Figure3"].toInt(), e.Figure3);
        EXPECT_EQ(r["Figure2"].toInt(), e.Figure2);
        EXPECT_EQ(r["Figure1"].toInt(), e.Figure1);
        // Doubles are compared exactly: what was written must read back as the same double.
        EXPECT_EQ(r["OddsLow"].toDouble(), e.OddsLow);
        EXPECT_EQ(r["OddsHigh"].toDouble(), e.OddsHigh);
        // A figure of 0 counts as missing: horse 2 with 5, 3, 0 has one missing, two races and the
        // average (5 + 3) / 2 = 4.
        EXPECT_EQ(r["MissingCount"].toInt(), e.Missing);
        // The count stays at 1 when all three figures are missing, as for horse 3, whose average
        // is then 0.
        EXPECT_EQ(r["RaceCount"].toInt(), e.Races);
        EXPECT_EQ(r["AverageFigure"].toDouble(), e.Average);
        EXPECT_EQ(r["FigureRank"].toInt(), e.FigureRank);
        // Horses 2 and 6 both average 4. The lower number takes rank 4 with a tie count of 2, the
        // other rank 5 with a count of 1, so ranks stay distinct.
        EXPECT_EQ(r["FigureTieCount"].toInt(), e.FigureTies);
        EXPECT_EQ(r["MidOdds"].toDouble(), e.Mid);
        EXPECT_EQ(r["OddsRank"].toInt(), e.OddsRank);
        EXPECT_EQ(r["OddsTieCount"].toInt(), e.OddsTies);
        // Horse 3 is first by figures but sixth by odds and gets 0; the horses with 1 have two
        // ranks at most one apart.
        EXPECT_EQ(r["Agreement"].toInt(), e.Agreement);
        // In this table a horse in agreement has its odds rank as key, and 100 puts the others
        // behind them.
        EXPECT_EQ(r["PlacingKey"].toInt(), e.PlacingKey);
        // Keys 1 to 5 and 7 close up to ranks 1 to 6. Horses 3 and 8 share key 100 and both get 8,
        // the later of the two places they fill.
        EXPECT_EQ(r["FinalRank"].toInt(), e.FinalRank);
    }

    // Index k - 1 is place k, and 0 means nobody holds it. Horses 3 and 8 both rank 8, so place 7
    // stays empty and place 8 shows the higher number.
    EXPECT_EQ(IntsOf(root["Placing"]),
              (std::vector<int>{1, 4, 2, 6, 5, 7, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Counts the places filled before the first gap: the empty place 7 ends the run although place
    // 8 is taken.
    EXPECT_EQ(root["RunLength"].toInt(), 6);
    EXPECT_EQ(IntsOf(root["MarkedHorses"]), (std::vector<int>{1, 4, 2, 6, 5}));
    // These are the last four places of the run, 3 to 6, so in a short run they overlap the five
    // marked horses; 2, 6 and 5 are dropped for the sheet.
    EXPECT_EQ(IntsOf(root["LongShots"]), (std::vector<int>{2, 6, 5, 7}));
    EXPECT_EQ(IntsOf(root["SheetLongShots"]), (std::vector<int>{7})) << "as the sheet's × rows";

    const QJsonObject sheet = root["Sheet"].toObject();
    EXPECT_EQ(KeysOf(sheet), (std::set<QString>{"Marks", "Pairs", "LongShotRows", "HonmeiPairs", "Venue",
                                                "RaceNumber", "RaceTitle"}));
    EXPECT_EQ(TextsOf(sheet["Marks"]), (std::vector<QString>{"1　番", "4　番", "2　番", "6　番", "5　番"}));
    // Pairs follow the order of the marks, not of the horse numbers, but each is written lower
    // number first: second and third mark, 4 and 2, give "2 - 4". The two last marks, 6 and 5, are
    // not paired.
    EXPECT_EQ(TextsOf(sheet["Pairs"]), (std::vector<QString>{"1 - 4", "1 - 2", "2 - 4", "1 - 6", "1 - 5",
                                                             "4 - 6", "4 - 5", "2 - 6", "2 - 5"}));
    EXPECT_EQ(TextsOf(sheet["LongShotRows"]), (std::vector<QString>{"7　番", "-", "-", "-"}));
    EXPECT_EQ(TextsOf(sheet["HonmeiPairs"]), (std::vector<QString>{"1 - 7", "-", "-", "-"}));
    EXPECT_EQ(sheet["Venue"].toString(), "東京");
    EXPECT_EQ(sheet["RaceNumber"].toString(), "第11レース");
    EXPECT_EQ(sheet["RaceTitle"].toString(), "ジャパンカップ");
}

TEST(ForecastJson, DoublesAreWrittenToReadBackExactly)
{
    const CliResult run = RunForecast({QStringLiteral("--json"), ExampleCardPath()});
    // 4/3 and the midpoint of 1.1 and 1.3 need all their digits.
    EXPECT_TRUE(run.Out.contains("1.3333333333333333")) << run.Out.constData();
    // The computed midpoint is not the double nearest to 1.2, so a rounded "1.2" would read back
    // as a different value.
    EXPECT_TRUE(run.Out.contains("1.2000000000000002")) << run.Out.constData();
}

TEST(ForecastJson, OnlyHorsesUpToTheRunnerCountTakePart)
{
    CardFiles files;
    QByteArray rows;
    for (int h = 1; h <= 18; ++h) {
        const QByteArray n = QByteArray::number(h);
        // Horse 1 becomes ["1","1","1","1.0","1.5"]. Figures and odds both rise with the number,
        // so horse k must come in place k.
        rows += (h > 1 ? "," : "") + QByteArray("[\"") + n + "\",\"" + n + "\",\"" + n + "\",\"" + n
                + ".0\",\"" + n + ".5\"]";
    }
    // Rows below the count are refused (RefusalTest); --runners takes them in.
    const QString path = files.Write(QStringLiteral("full.json"),
                                     "{\"RunnerCount\": 12, \"Cells\": [" + rows + "]}");
    // Cuts at the comma before row 13, which leaves twelve complete rows and no trailing comma.
    const QString twelve = files.Write(QStringLiteral("twelve.json"),
                                       "{\"RunnerCount\": 12, \"Cells\": ["
                                           + rows.left(rows.indexOf(",[\"13\"")) + "]}");
    for (const auto& [args, runnersExpected] : std::vector<std::pair<QStringList, int>>{
             {{twelve}, 12}, {{QStringLiteral("--runners"), "18", path}, 18}}) {
        const QJsonObject root = ForecastJsonOf(args);
        EXPECT_EQ(root["RunnerCount"].toInt(), runnersExpected);
        EXPECT_EQ(root["Runners"].toArray().size(), runnersExpected);
        const std::vector<int> placing = IntsOf(root["Placing"]);
        // The array keeps 18 places whatever the runner count; those beyond it hold 0.
        ASSERT_EQ(placing.size(), 18u);
        for (int k = 1; k <= 18; ++k)
            EXPECT_EQ(placing[k - 1], k <= runnersExpected ? k : 0) << "place " << k;
        EXPECT_EQ(root["RunLength"].toInt(), runnersExpected);
    }
}

// The 買い目 in JSON: wide odds as quoted (5.1, never tenths), payouts in yen, and per horse the
// model's top-three chance (together 3), not the strength fitted to it.
TEST(ForecastJson, BetsGiveOddsAsQuotedAndEachHorsesTopThreeChance)
{
    CardFiles files;
    const QString wide = files.Write(QStringLiteral("wide.txt"), "1-4 5.1-5.6\n2-6 1,141.1-1,300.0\n");
    const QJsonObject root = ForecastJsonOf({ExampleCardPath(), QStringLiteral("--wide-odds"), wide});
    const QJsonArray bets = root["Bets"].toArray();
    // Bets keep the order of the sheet's pairs, hence 1-4 at index 0, 1-2 at 1 and 2-6 at 7. Ten
    // matches the nine pairs plus the one with a long shot, 1-7.
    ASSERT_EQ(bets.size(), 10);
    const QJsonObject first = bets[0].toObject();
    EXPECT_EQ(IntsOf(first["Pair"]), (std::vector<int>{1, 4}));
    EXPECT_EQ(first["WideLow"].toDouble(), 5.1);
    EXPECT_EQ(first["WideHigh"].toDouble(), 5.6);
    EXPECT_EQ(first["Stake"].toInt(), 500);
    // Stake times quoted odds: 500 x 5.1 = 2550, and for the high end 500 x 5.6 = 2800.
    EXPECT_EQ(first["PayoutLow"].toDouble(), 2550);
    EXPECT_EQ(first["PayoutHigh"].toDouble(), 2800);
    const QJsonObject longest = bets[7].toObject();
    EXPECT_EQ(IntsOf(longest["Pair"]), (std::vector<int>{2, 6}));
    EXPECT_EQ(longest["WideLow"].toDouble(), 1141.1);
    EXPECT_EQ(longest["PayoutLow"].toDouble(), 570550);
    EXPECT_EQ(longest["PayoutHigh"].toDouble(), 650000);
    EXPECT_TRUE(bets[1].toObject()["WideLow"].isNull()); // 1-2: no odds given

    const QJsonArray horses = root["TopThreeChance"].toArray();
    ASSERT_EQ(horses.size(), 7); // horse 8 has no place odds
    EXPECT_EQ(horses[0].toObject()["Horse"].toInt(), 1);
    EXPECT_NEAR(horses[0].toObject()["Chance"].toDouble(), 0.771, 0.0005);
    double sum = 0.0;
    for (const QJsonValue horse : horses)
        sum += horse.toObject()["Chance"].toDouble();
    // Adding seven rounded doubles may miss 3 by a few last digits, so this sum has a tolerance
    // where values read back are compared exactly.
    EXPECT_NEAR(sum, 3.0, 1e-9);
}

// Nine runners: horse 9 has the best figures but was scratched (low odds 0). It is ranked nowhere
// (its ranks 0), is out of agreement, holds place 9 and leaves the fourth long-shot slot empty.
TEST(ForecastJson, AScratchedHorseIsNeitherMarkedNorALongShot)
{
    // "-" makes the command read the card from standard input. Horses 1 to 8 have figures one
    // above their number, so horse 9 with three 1s would lead on figures alone.
    const QJsonObject root = ForecastJsonOf(
        {QStringLiteral("-")},
        R"({"RunnerCount": 9, "Cells": [["2","2","2","2","3"], ["3","3","3","3","4"],
            ["4","4","4","4","5"], ["5","5","5","5","6"], ["6","6","6","6","7"],
            ["7","7","7","7","8"], ["8","8","8","8","9"], ["9","9","9","9","10"],
            ["1","1","1","0","1.5"]]})");
    const QJsonObject scratched = root["Runners"].toArray()[8].toObject();
    EXPECT_EQ(scratched["FigureRank"].toInt(), 0);
    EXPECT_EQ(scratched["FigureTieCount"].toInt(), 0);
    EXPECT_EQ(scratched["OddsRank"].toInt(), 0);
    EXPECT_EQ(scratched["OddsTieCount"].toInt(), 0);
    EXPECT_EQ(scratched["Agreement"].toInt(), 0);
    EXPECT_EQ(scratched["PlacingKey"].toInt(), 100);
    EXPECT_EQ(scratched["FinalRank"].toInt(), 9);
    EXPECT_EQ(IntsOf(root["Placing"]),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(IntsOf(root["MarkedHorses"]), (std::vector<int>{1, 2, 3, 4, 5}));
    // The last four places are 6 to 9; place 9 belongs to the scratched horse, so its slot becomes
    // 0. SheetLongShots drops that 0, and the sheet shows "-" in its row.
    EXPECT_EQ(IntsOf(root["LongShots"]), (std::vector<int>{6, 7, 8, 0}));
    EXPECT_EQ(IntsOf(root["SheetLongShots"]), (std::vector<int>{6, 7, 8}));
    const QJsonObject sheet = root["Sheet"].toObject();
    EXPECT_EQ(TextsOf(sheet["LongShotRows"]), (std::vector<QString>{"6　番", "7　番", "8　番", "-"}));
    EXPECT_EQ(TextsOf(sheet["HonmeiPairs"]), (std::vector<QString>{"1 - 6", "1 - 7", "1 - 8", "-"}));
}

// 期待値 that stakes nothing says why in "Note" (null otherwise), exit 0; hits without odds are null.
TEST(ForecastJson, BetsSayWhyTheValueSplitStakesNothing)
{
    CardFiles files;
    // The first case has a pair worth backing but too small a share for 100 yen, the second has no
    // pair that reaches 1.0. The third repeats the second's odds with an even split, which shows
    // that the note depends on the split.
    const struct {
        QByteArray Odds;
        QString Split;
        QJsonValue Note;
    } cases[] = {
        {"1-4 2.5-2.6\n1-2 3.0-3.1\n", QStringLiteral("期待値"),
         QStringLiteral("期待値の配分が100円に届きません（予算を増やすか、均等・払戻均等を選んで下さい）")},
        {"1-4 1.1-1.2\n1-2 1.1-1.2\n", QStringLiteral("期待値"),
         QStringLiteral("期待値1.0以上の組がありません")},
        {"1-4 1.1-1.2\n1-2 1.1-1.2\n", QStringLiteral("均等"), QJsonValue(QJsonValue::Null)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Odds.constData());
        const QString wide = files.Write(QStringLiteral("wide.txt"), c.Odds);
        const QJsonObject root = ForecastJsonOf(
            {QStringLiteral("--split"), c.Split, QStringLiteral("--wide-odds"), wide, ExampleCardPath()});
        // An absent key would be undefined, which does not equal null, so the last case also
        // requires "Note" to be present.
        EXPECT_EQ(root["Note"], c.Note);
        if (!c.Note.isNull()) {
            EXPECT_EQ(root["Total"].toInt(), 0);
            EXPECT_EQ(root["Hits"].toArray(),
                      (QJsonArray{QJsonValue::Null, QJsonValue::Null, QJsonValue::Null}));
        }
    }
}

// A card without a heading names no race: "-", never "第0レース". (An empty card marks no horse and
// is refused: tests/cli_regress/forecast-no-bet.test.)
TEST(ForecastJson, CardWithoutHeadingNamesNoRace)
{
    const QJsonObject root = ForecastJsonOf(
        {QStringLiteral("-")}, QByteArray(R"({"Cells": )") + WorkedExampleJsonCells().c_str() + "}");
    const QJsonObject sheet = root["Sheet"].toObject();
    // The default "?" tells a missing or null venue from the empty text that is expected.
    EXPECT_EQ(sheet["Venue"].toString(QStringLiteral("?")), "");
    EXPECT_EQ(sheet["RaceNumber"].toString(), "-");
    EXPECT_EQ(sheet["RaceTitle"].toString(QStringLiteral("?")), "");
    // Only the names are affected: the same cells still give horse 1 the first mark.
    EXPECT_EQ(TextsOf(sheet["Marks"])[0], "1　番");
}

} // namespace
} // namespace perumoa::test
