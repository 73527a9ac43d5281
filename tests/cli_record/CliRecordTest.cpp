// perumoa-cli backtest and record, run as a program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "record/RecordStore.h"
#include "tests/common/CliRunner.h"
#include "tests/common/RefusalText.h"
#include "tests/common/WorkedExample.h"
#include "tests/record/RecordFixture.h"
#include "tools/racegen/RaceGenerator.h"

namespace perumoa::test {
namespace {

// The worked example's card: marks 1 4 2 6 5 and one long shot, 7.
const QByteArray Card = QByteArray(R"({"RunnerCount": 8, "Cells": )") + WorkedExampleJsonCells().c_str()
                        + R"(, "RaceHeading": {"Venue": "東京", "Race": 11, "Title": "ジャパンカップ"}})";

// ◎○ 1 - 4 and ◎× 1 - 7 hit.
const char* const HitResult =
    R"({"Placed": [4, 1, 7], "Wide": [{"Pair": [1, 4], "Yen": 230}, {"Pair": [7, 1], "Yen": 1450}, {"Pair": [4, 7], "Yen": 2010}]})";
// The placed horses are 3, 7 and 8. Horses 3 and 8 are not marked and no pair of 7 with a marked
// horse is paid, so none of the card's bets hits. The pair 3 - 7 still counts as a hit in the
// chances' check, which looks at every pair with odds and not only at the bets.
const char* const MissResult =
    R"({"Placed": [3, 7, 8], "Wide": [{"Pair": [3, 7], "Yen": 500}, {"Pair": [3, 8], "Yen": 600}, {"Pair": [7, 8], "Yen": 700}]})";

// One race as a line of a season file, line end included. Tests join the results to make a season,
// and trim the end off where they add their own. `Result` is the last field, so the last `}` of
// the line is the one closing the whole object, which is where the tests insert WideOdds.
QByteArray Line(const char* result, const char* date = "2026-12-13")
{
    return QByteArray("{\"Date\": \"") + date + "\", \"Card\": " + Card + ", \"Result\": " + result + "}\n";
}

// The JSON keys of `json` from the key `first` on, in order, each followed by a blank.
QByteArray KeysAfter(const QByteArray& json, const char* first)
{
    QByteArray keys;
    // Only names in ASCII letters followed by a quote, a colon and a blank match. String values
    // have no colon after them, and keys such as "◎○" are not ASCII, so both are passed over.
    const QRegularExpression key(QStringLiteral("\"([A-Za-z]+)\": "));
    // The text runs from the opening quote of `first` to the end of the output, so a comparison
    // also shows that no further key follows. If `first` is missing, indexOf gives -1 and mid
    // returns the whole text, and the list then starts with the output's own first key.
    const QString text = QString::fromUtf8(json.mid(json.indexOf(QByteArray("\"") + first + "\"")));
    for (auto match = key.globalMatch(text); match.hasNext();)
        keys += match.next().captured(1).toUtf8() + ' ';
    return keys;
}

// Gives each test a temporary directory of its own, removed with the fixture, so files of the same
// name in two tests do not meet.
class CliRecordTest : public ::testing::Test {
protected:
    // Writes `bytes` unchanged and returns the full path to hand to the program. WriteOnly empties
    // a file that is already there, so a loop may use one name again for each case. The QFile
    // closes when it goes out of scope, so the bytes are on disk before RunCli reads them.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(CliRecordTest, BacktestJsonHasExactlyTheKeysInOrder)
{
    // Two misses, a blank line, then the hit: the blank line is not counted as a race. The card
    // gives 10 bets of 100 yen (◎○, ◎▲, ○▲, two each of ◎△, ○△ and ▲△, and ◎× with 7), so three
    // races make 30 bets and 3000 yen. The hit returns 230 + 1450 = 1680, and 1680 / 3000 = 0.56.
    const QString file = Write(QStringLiteral("season.jsonl"),
                               Line(MissResult) + Line(MissResult) + "\n" + Line(HitResult));
    const CliResult result = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"), file});
    ASSERT_EQ(result.Status, 0) << result.Err.toStdString();
    // The comparison is on raw bytes, as a QJsonObject would lose the order of the keys and the
    // way numbers are written. Calibration's 5 hits are the three pairs of 1, 4 and 7 in the hit
    // race and 3 - 7 in each of the two misses.
    EXPECT_TRUE(result.Out.startsWith(
        QByteArray("{\"Races\": 3, \"Bets\": 30, \"Stake\": 3000, \"Return\": 1680, \"ReturnRate\": 0.56, "
                   "\"HitRaces\": 1, \"LongestMiss\": 2, \"Kinds\": {"
                   "\"◎○\": {\"Bets\": 3, \"Hits\": 1, \"Return\": 230}, "
                   "\"◎▲\": {\"Bets\": 3, \"Hits\": 0, \"Return\": 0}, "
                   "\"○▲\": {\"Bets\": 3, \"Hits\": 0, \"Return\": 0}, "
                   "\"◎△\": {\"Bets\": 6, \"Hits\": 0, \"Return\": 0}, "
                   "\"○△\": {\"Bets\": 6, \"Hits\": 0, \"Return\": 0}, "
                   "\"▲△\": {\"Bets\": 6, \"Hits\": 0, \"Return\": 0}, "
                   "\"◎×\": {\"Bets\": 3, \"Hits\": 1, \"Return\": 1450}}, "
                   // Horse 8 has no place odds: 21 pairs of seven horses a race; the misses hit 3 - 7.
                   "\"Calibration\": {\"All\": {\"Pairs\": 63, \"Hits\": 5, ")));
    // The keys of the chances' check in order: both sets, each band, no value bands without odds.
    const QByteArray band = "From To Pairs MeanChance Hits Return ";
    // Nine bands of chance in each set. Because KeysAfter reads to the end of the output, the
    // comparison fails if a ValueBands key is written for a season without odds.
    const QByteArray set = "Pairs Hits MeanChance LogLoss NaiveLogLoss Brier Bands " + band.repeated(9);
    EXPECT_EQ(KeysAfter(result.Out, "Calibration"), "Calibration All " + set + "Shown " + set);

    // With WideOdds the value bands of the pairs shown follow, To null above 1.2.
    QByteArray odds = Line(HitResult);
    // Inserted before the brace closing the line's object, so WideOdds stands beside Date, Card
    // and Result and not inside one of them.
    odds.insert(odds.lastIndexOf('}'), R"(, "WideOdds": [[1, 4, "2.1", "2.5"], [1, 7, "14.0", "16.2"]])");
    const CliResult priced = RunCli(
        {QStringLiteral("backtest"), QStringLiteral("--json"), Write(QStringLiteral("odds.jsonl"), odds)});
    ASSERT_EQ(priced.Status, 0) << priced.Err.toStdString();
    // Four value bands, with the same keys as the chance bands.
    EXPECT_EQ(KeysAfter(priced.Out, "ValueBands"), "ValueBands Shown " + band.repeated(4));
    EXPECT_TRUE(priced.Out.contains(R"({"From": 1.20, "To": null, )"));
}

// The CSV's table and the text's lines of the chances' check follow the figures after a blank line.
TEST_F(CliRecordTest, BacktestCsvAndTextEndWithTheChancesCheck)
{
    // Only the second race has odds, and only for 1 - 4, so one season covers races with and
    // without them.
    QByteArray odds = Line(HitResult);
    odds.insert(odds.lastIndexOf('}'), R"(, "WideOdds": [[1, 4, "2.1", "2.5"]])");
    const QString file = Write(QStringLiteral("odds.jsonl"), Line(MissResult) + odds);
    const CliResult csv = RunCli({QStringLiteral("backtest"), QStringLiteral("--csv"), file});
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    QList<QByteArray> tables = csv.Out.split('\n');
    // The CR is taken off so that the blank line between the tables compares equal to an empty
    // QByteArray.
    for (QByteArray& line : tables)
        line.replace('\r', ""); // lines end in CR LF
    const auto blank = tables.indexOf(QByteArray());
    ASSERT_EQ(blank, 9) << "the kinds' table, its heading and 全体 first";
    EXPECT_EQ(tables[10], "set,from,to,pairs,hits,mean_chance,log_loss,naive_log_loss,brier,return");
    // 42 pairs of seven horses, 4 of them hits (3 - 7 once, 1 - 4, 1 - 7 and 4 - 7).
    EXPECT_TRUE(tables[11].startsWith("Shown,,,")) << tables[11].toStdString();
    EXPECT_TRUE(tables[21].startsWith("All,,,42,4,")) << tables[21].toStdString();
    EXPECT_EQ(tables[22].left(13), "All,0.00,0.01");
    EXPECT_EQ(tables[30].left(13), "All,0.60,1.00");
    // 1 - 4 shown at 2.1: its value band, the last one open above.
    EXPECT_EQ(tables[31].left(15), "ValueShown,0.00");
    // The open upper end, null in the JSON, is an empty field here. The only priced pair falls in
    // a lower band, so this one has no pairs and no hits.
    EXPECT_EQ(tables[34].left(21), "ValueShown,1.20,,0,0,");
    EXPECT_EQ(tables.size(), 36); // and the last line's end

    const CliResult text = RunCli({QStringLiteral("backtest"), file});
    ASSERT_EQ(text.Status, 0);
    EXPECT_TRUE(text.Out.contains("\n\n確率の検証（組の確率と結果）\n表示の組  組数 "));
    // The mean chance of 0.1429 is 3 / 21, three paying pairs among the 21 of seven horses. It
    // stands beside the 4 hits seen in 42 pairs, which would be 0.0952.
    EXPECT_TRUE(text.Out.contains("\n全組      組数 42  的中 4  平均確率 0.1429"));
    EXPECT_TRUE(text.Out.contains("\n表示の組の期待値"));
}

TEST_F(CliRecordTest, BacktestLongestMissFollowsTheFileOrderAndAFileOfNoRaceIsRefused)
{
    // Two misses with a hit between them. The hit ends the run, so the longest is 1; counting all
    // misses would give 2.
    const QString split = Write(QStringLiteral("split.jsonl"),
                                Line(MissResult) + Line(HitResult) + Line(MissResult));
    const QJsonObject figures = QJsonDocument::fromJson(
                                    RunCli({QStringLiteral("backtest"), QStringLiteral("--json"), split}).Out)
                                    .object();
    EXPECT_EQ(figures[QStringLiteral("LongestMiss")].toInt(), 1);

    // No race is no season of figures: an empty file, or one of blank lines, is said to be so.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\n\r\n  \n")}) {
        const QString empty = Write(QStringLiteral("empty.jsonl"), bytes);
        const CliResult none = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"), empty});
        EXPECT_EQ(none.Status, 2);
        EXPECT_EQ(none.Out, QByteArray());
        // The refusal names the file but no line number, since no single line is at fault.
        // Standard output stays empty, so a caller reading JSON gets nothing to take for figures.
        EXPECT_EQ(none.ErrText(), QStringLiteral("perumoa-cli: %1: レースがありません\n").arg(empty));
    }
}

TEST_F(CliRecordTest, BacktestRefusesABadLineWithItsNumber)
{
    // Each case has one fault. Where a horse is beyond the runners, for example, the three Wide
    // pairs still agree with Placed, so the refusal can only be about the 9. `says` is a part of
    // the message, enough to tell which rule refused the line.
    const struct {
        const char* what;
        QByteArray line;
        const char* says;
    } cases[] = {
        {"not JSON", "{\"Date\": ", "JSON として読めません"},
        {"no result", QByteArray("{\"Date\": \"2026-12-13\", \"Card\": ") + Card + "}", "Result: ありません"},
        {"bad date", Line(HitResult, "2026-13-40").trimmed(), "Date:"},
        {"horse beyond the runners",
         QByteArray("{\"Date\": \"2026-12-13\", \"Card\": ") + Card
             + R"(, "Result": {"Placed": [1, 4, 9], "Wide": [{"Pair": [1, 4], "Yen": 230}, {"Pair": [1, 9], "Yen": 300}, {"Pair": [4, 9], "Yen": 400}]}})",
         "9番: 馬番は1から8まで"},
        {"payout below 100", QByteArray(Line(HitResult)).replace("230", "90").trimmed(), "100円以上"},
        {"payout of 99", QByteArray(Line(HitResult)).replace("230", "99").trimmed(),
         "払戻金は100円以上です（99円）"},
        {"bad card", QByteArray(Line(HitResult)).replace("\"RunnerCount\": 8", "\"RunnerCount\": 30").trimmed(),
         "Card.RunnerCount: 7～18 で指定して下さい（30 は範囲外です）"},
        // The card is read by the forecast's rules and named as `forecast` names it.
        {"cell too long", QByteArray(Line(HitResult)).replace("[\"5\",\"3\"", "[\"5\",\"345\"").trimmed(),
         "Card.Cells 2行目（2番の前2走）: 2文字までです"},
        {"unknown card field", QByteArray(Line(HitResult)).replace("\"Cells\"", "\"Cels\"").trimmed(),
         "Card.Cels: 知らない項目です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad line stands between two good ones. The number reported must therefore be 2, and
        // the good line read before it must not lead to any figures on standard output.
        const QString file = Write(QStringLiteral("bad.jsonl"),
                                   Line(HitResult) + c.line + "\n" + Line(HitResult));
        const CliResult result = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"), file});
        EXPECT_EQ(result.Status, 2);
        EXPECT_TRUE(result.Out.isEmpty());
        EXPECT_TRUE(result.Err.contains(": 2行目: ")) << result.Err.toStdString();
        EXPECT_TRUE(result.Err.contains(c.says)) << result.Err.toStdString();
    }
    // 100 yen, the lowest payout there is, is read and paid.
    const QString lowest = Write(QStringLiteral("lowest.jsonl"),
                                 QByteArray(Line(HitResult)).replace("230", "100"));
    // Together with the 99 yen case this fixes the limit on both sides: 99 is refused, and 100 is
    // paid as the ◎○ hit, for 100 + 1450 = 1550.
    const CliResult paid = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"), lowest});
    ASSERT_EQ(paid.Status, 0) << paid.Err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(paid.Out).object()[QStringLiteral("Return")].toInt(), 100 + 1450);
}

// A card the forecast reads (numbers for cell texts, the window's fields) is read the same here.
TEST_F(CliRecordTest, BacktestTakesEveryCardTheForecastTakes)
{
    // QByteArray::replace leaves the bytes alone when the text is not found. The strings searched
    // for must therefore match what WorkedExampleJsonCells and Card write, or the test would
    // compare a card with itself.
    QByteArray windowCard = Line(HitResult);
    windowCard.replace("[\"1\",\"2\",\"1\",\"1.1\",\"1.3\"]", "[1, 2, 1, 1.1, 1.3]");
    windowCard.replace("\"RunnerCount\": 8",
                       "\"RunnerCount\": 8, \"RaceDepth\": 3, \"FigureKind\": \"人気順位\"");
    const CliResult plain = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"),
                                    Write(QStringLiteral("plain.jsonl"), Line(HitResult))});
    const CliResult window = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"),
                                     Write(QStringLiteral("window.jsonl"), windowCard)});
    ASSERT_EQ(window.Status, 0) << window.Err.toStdString();
    // The whole output is compared byte for byte: neither numbers in place of texts nor the two
    // added fields may change a figure.
    EXPECT_EQ(window.Out, plain.Out);
}

TEST_F(CliRecordTest, BacktestOfAGeneratedSeason)
{
    // A fixed seed. Apart from the number of races, the checks below are relations between figures
    // and not the figures themselves, so a change to the generator does not need new expected
    // values as long as some race hits.
    RaceGenerator generator(2026);
    QByteArray season;
    for (int i = 0; i < 500; ++i)
        season += WriteBacktestLine(generator.Next()) + "\n";
    const CliResult result = RunCli(
        {QStringLiteral("backtest"), QStringLiteral("--json"), Write(QStringLiteral("gen.jsonl"), season)});
    ASSERT_EQ(result.Status, 0) << result.Err.toStdString();
    const QJsonObject f = QJsonDocument::fromJson(result.Out).object();
    EXPECT_EQ(f[QStringLiteral("Races")].toInt(), 500);
    // toInteger reads a qint64, so the sums are compared as whole numbers and not as doubles.
    EXPECT_EQ(f[QStringLiteral("Stake")].toInteger(), f[QStringLiteral("Bets")].toInteger() * 100);
    EXPECT_DOUBLE_EQ(f[QStringLiteral("ReturnRate")].toDouble(),
                     f[QStringLiteral("Return")].toDouble() / f[QStringLiteral("Stake")].toDouble());
    // Each bet belongs to exactly one kind, so the kinds' bets must add up to the total.
    qint64 kindBets = 0;
    for (const QJsonValue kind : f[QStringLiteral("Kinds")].toObject())
        kindBets += kind.toObject()[QStringLiteral("Bets")].toInteger();
    EXPECT_EQ(kindBets, f[QStringLiteral("Bets")].toInteger());
    EXPECT_GT(f[QStringLiteral("HitRaces")].toInt(), 0);
}

// Starts each test with one race in the record, the same race as `Card` but with no result and no
// purchase. That is what lets a test hold the record's figures against the backtest's.
class CliRecordStoreTest : public CliRecordTest {
protected:
    void SetUp() override
    {
        // The store is local to SetUp, so it is destroyed before the test body runs the program on
        // the same file.
        RecordStore store(Db());
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        picks.MarkedHorses = {1, 4, 2, 6, 5};
        // The long shots as picked, before the sheet leaves out repeats: 2, 6 and 5 already hold ▲
        // and the △s, so only 7 is shown and bet as ×. The bets are then the 10 of the backtest's
        // card.
        picks.LongShots = {2, 6, 5, 7};
        CardCells cells; // the worked example's, as the backtest's line gives them
        for (std::size_t h = 0; h < WorkedExampleRows.size(); ++h) {
            const auto& row = WorkedExampleRows[h];
            // Cells are indexed by horse number, from 1, while the rows count from 0: row 0 goes
            // to horse 1.
            cells[h + 1] = {row[0], row[1], row[2], row[3], row[4]};
        }
        RecordedRace race = MakeRecordedRace(QDate(2026, 12, 13), RaceHeading{"東京", 11, "ジャパンカップ"},
                                             8, cells, picks);
        ASSERT_EQ(Said(store.Record(race)), "");
    }
    QString Db() const { return dir.filePath(QStringLiteral("record.sqlite")); }
    // Runs a `record` command on the test's own file. Every test of this fixture goes through
    // here, so --db is not forgotten and the record of the person running the tests is not
    // touched.
    CliResult Record(const QStringList& args)
    {
        return RunCli(QStringList{QStringLiteral("record"), QStringLiteral("--db"), Db()} + args);
    }
};

TEST_F(CliRecordStoreTest, AResultEnteredCountsInTheStatsAsInTheBacktest)
{
    const CliResult entered = Record({QStringLiteral("result"), QStringLiteral("2026-12-13"),
                                      QStringLiteral("東京"), QStringLiteral("11"),
                                      QStringLiteral("--placed"), QStringLiteral("4,1,7"),
                                      QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")});
    ASSERT_EQ(entered.Status, 0) << entered.Err.toStdString();

    const CliResult stats = Record({QStringLiteral("stats"), QStringLiteral("--json")});
    const CliResult backtest = RunCli({QStringLiteral("backtest"), QStringLiteral("--json"),
                                       Write(QStringLiteral("one.jsonl"), Line(HitResult))});
    ASSERT_EQ(stats.Status, 0) << stats.Err.toStdString();
    // The method's figures and the chances' check are the backtest's, the check computed from the
    // card the record kept; nothing was bought.
    ASSERT_TRUE(stats.Out.startsWith("{\"Method\": "));
    // The backtest has Calibration among its figures, and the stats have it beside Method. take
    // removes it from the copy, so that what is left can be compared with Method as a whole and
    // the check on its own.
    QJsonObject backtestFigures = QJsonDocument::fromJson(backtest.Out).object();
    const QJsonValue backtestChances = backtestFigures.take(QStringLiteral("Calibration"));
    EXPECT_EQ(QJsonDocument::fromJson(stats.Out).object()[QStringLiteral("Method")].toObject(),
              backtestFigures);
    EXPECT_EQ(backtestChances[QStringLiteral("All")][QStringLiteral("Pairs")], 21);
    EXPECT_EQ(QJsonDocument::fromJson(stats.Out).object()[QStringLiteral("Calibration")], backtestChances);
    EXPECT_EQ(QJsonDocument::fromJson(stats.Out)
                  .object()[QStringLiteral("Bought")]
                  .toObject()[QStringLiteral("Races")],
              0);

    const QJsonDocument list = QJsonDocument::fromJson(
        Record({QStringLiteral("list"), QStringLiteral("--json")}).Out);
    ASSERT_EQ(list.array().size(), 1);
    EXPECT_TRUE(list.array()[0].toObject()[QStringLiteral("Result")].toBool());
    EXPECT_EQ(list.array()[0].toObject()[QStringLiteral("Venue")].toString(), QStringLiteral("東京"));

    // A filter that leaves no race is no error: the figures come out with Races 0, unlike a
    // backtest of an empty file. The same holds for --from set to the day after the race.
    const QJsonObject nakayama = QJsonDocument::fromJson(
                                     Record({QStringLiteral("stats"), QStringLiteral("--venue"),
                                             QStringLiteral("中山"), QStringLiteral("--json")})
                                         .Out)
                                     .object();
    EXPECT_EQ(nakayama[QStringLiteral("Method")].toObject()[QStringLiteral("Races")].toInt(), 0);
    const QJsonObject later = QJsonDocument::fromJson(
                                  Record({QStringLiteral("stats"), QStringLiteral("--from"),
                                          QStringLiteral("2026-12-14"), QStringLiteral("--json")})
                                      .Out)
                                  .object();
    EXPECT_EQ(later[QStringLiteral("Method")].toObject()[QStringLiteral("Races")].toInt(), 0);

    const CliResult csv = Record({QStringLiteral("export"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.Status, 0);
    ASSERT_TRUE(csv.Out.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the byte order mark are cut off so that the first row can be compared
    // whole. Splitting at LF leaves the CR on each row, hence the \r in the expected texts.
    const QList<QByteArray> rows = csv.Out.sliced(3).split('\n');
    EXPECT_EQ(rows[0], "Date,Venue,Race,Sequence,Title,RunnerCount,◎,○,▲,△1,△2,×1,×2,×3,×4,"
                       "◎○,◎▲,○▲,◎△,◎△,○△,○△,▲△,▲△,◎×1,◎×2,◎×3,◎×4,Placed,Wide,Scratched,購入Pairs,"
                       "予想Bets,予想Hits,予想Refunds,予想Stake,予想Return,"
                       "購入Bets,購入Hits,購入Refunds,購入Stake,購入Return\r");
    // The sheet shows × 7 alone: slots 2, 6 and 5 repeat ▲ and the △s.
    EXPECT_EQ(rows[1], "2026-12-13,東京,11,0,ジャパンカップ,8,1,4,2,6,5,7,,,,"
                       "1 - 4,1 - 2,2 - 4,1 - 6,1 - 5,4 - 6,4 - 5,2 - 6,2 - 5,1 - 7,,,,"
                       "4 1 7,1-4:230 1-7:1450 4-7:2010,,,10,2,0,1000,1680,,,,,\r");
}

// What was bought, recorded from the command line: kept until the result, replaced after it only
// with --replace, judged at its stakes with refunds, beside the method's figures.
TEST_F(CliRecordStoreTest, WhatWasBoughtIsRecordedAndCountedApart)
{
    const QStringList race{QStringLiteral("2026-12-13"), QStringLiteral("東京"), QStringLiteral("11")};
    const QStringList bought = QStringList{QStringLiteral("bought")} + race;
    CliResult done = Record(bought + QStringList{QStringLiteral("1-4:300,1-7:200,6-2:500")});
    ASSERT_EQ(done.Status, 0) << done.Err.toStdString();
    EXPECT_EQ(done.Out, "2026-12-13 東京 第11レース の購入を記録しました（3組 1000円）。\n");
    // No --replace is needed while the race has no result. The whole purchase is replaced, not
    // added to: the new total is 300 + 200 + 500 + 100 = 1100, and the old pairs are named in the
    // message.
    done = Record(bought + QStringList{QStringLiteral("1-4:300,1-7:200,6-2:500,5-7:100")});
    ASSERT_EQ(done.Status, 0) << done.Err.toStdString();
    EXPECT_EQ(done.Out, "2026-12-13 東京 第11レース の購入を置き換えました（4組 1100円）"
                        "（前: 1-4 300円 1-7 200円 6-2 500円）。\n");
    EXPECT_TRUE(Record({QStringLiteral("list")}).Out.contains("購入 1-4 300円 1-7 200円 6-2 500円 5-7 100円"));

    // Refused, nothing changed: a horse beyond the field, a stake not in hundreds, text unread.
    for (const char* pairs : {"1-9:100", "1-4:250", "1-4"}) {
        SCOPED_TRACE(pairs);
        const CliResult refused = Record(bought + QStringList{QString::fromUtf8(pairs)});
        EXPECT_EQ(refused.Status, 2);
        EXPECT_TRUE(refused.Err.contains("bought: "));
    }

    // Horse 6 did not run: 6 - 2 is refunded in what was bought, and ◎△ 1 - 6, ○△ 4 - 6 and
    // ▲△ 2 - 6 in the method's figures.
    ASSERT_EQ(Record(QStringList{QStringLiteral("result")} + race
                     + QStringList{QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010"),
                                   QStringLiteral("--scratched"), QStringLiteral("6")})
                  .Status,
              0);
    const QJsonObject stats =
        QJsonDocument::fromJson(Record({QStringLiteral("stats"), QStringLiteral("--json")}).Out).object();
    const QJsonObject method = stats[QStringLiteral("Method")].toObject();
    const QJsonObject mine = stats[QStringLiteral("Bought")].toObject();
    EXPECT_EQ(method.keys(), mine.keys());
    EXPECT_EQ(method[QStringLiteral("Bets")].toInt(), 7);
    EXPECT_EQ(method[QStringLiteral("Stake")].toInt(), 700);
    EXPECT_EQ(method[QStringLiteral("Return")].toInt(), 1680);
    EXPECT_EQ(mine[QStringLiteral("Races")].toInt(), 1);
    EXPECT_EQ(mine[QStringLiteral("Bets")].toInt(), 3);
    EXPECT_EQ(mine[QStringLiteral("Stake")].toInt(), 600);
    // Payouts are per 100 yen, so 300 yen on 1 - 4 returns three times 230 and 200 yen on 1 - 7
    // twice 1450, 3590 in all.
    EXPECT_EQ(mine[QStringLiteral("Return")].toInt(), 3 * 230 + 2 * 1450); // 5 - 7 missed
    EXPECT_TRUE(
        Record({QStringLiteral("stats"), QStringLiteral("--csv")})
            .Out.startsWith(
                "\xEF\xBB\xBFpair_kind,予想bets,予想hits,予想return,購入bets,購入hits,購入return\r\n"));
    const QByteArray text = Record({QStringLiteral("stats")}).Out;
    EXPECT_TRUE(text.startsWith("予想（各100円）\n"));
    EXPECT_TRUE(text.contains("\n購入\nレース数      1\n"));

    // After the result: replaced or cleared only with --replace.
    const CliResult held = Record(bought + QStringList{QStringLiteral("1-4:100")});
    EXPECT_EQ(held.Status, 2);
    EXPECT_TRUE(held.Err.contains("結果が入っています。記録した購入を置き換えるには --replace"));
    // Clearing changes a purchase as much as replacing it does, so it needs --replace too once
    // there is a result.
    EXPECT_EQ(Record(bought + QStringList{QStringLiteral("--clear")}).Status, 2);
    ASSERT_EQ(Record(bought + QStringList{QStringLiteral("--clear"), QStringLiteral("--replace")}).Status, 0);
    const QJsonObject after =
        QJsonDocument::fromJson(Record({QStringLiteral("stats"), QStringLiteral("--json")}).Out).object();
    EXPECT_EQ(after[QStringLiteral("Bought")].toObject()[QStringLiteral("Races")].toInt(), 0);
    // The same command a second time is refused, as there is no purchase left to clear.
    EXPECT_EQ(Record(bought + QStringList{QStringLiteral("--clear"), QStringLiteral("--replace")}).Status, 2);
}

// The export is the sheet as shown, one column per row: × rows move up past a cleared slot, and a
// mark nobody holds leaves its column and every pair with it empty, never "0".
TEST_F(CliRecordStoreTest, EveryCsvStartsWithAByteOrderMarkAndEndsItsLinesInCrLf)
{
    for (const QStringList& args :
         {QStringList{QStringLiteral("export")}, QStringList{QStringLiteral("list"), QStringLiteral("--csv")},
          QStringList{QStringLiteral("stats"), QStringLiteral("--csv")}}) {
        const CliResult csv = Record(args);
        ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
        EXPECT_TRUE(csv.Out.startsWith("\xEF\xBB\xBF")) << args.join(u' ').toStdString();
        // The mark may stand only at the start; one repeated further on would become part of a
        // field.
        EXPECT_EQ(csv.Out.count("\xEF\xBB\xBF"), 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(csv.Out.endsWith("\r\n")) << args.join(u' ').toStdString();
        // The two counts work together. As many LF as CR LF means no LF stands alone, and as many
        // CR as CR LF means no CR does.
        EXPECT_EQ(csv.Out.count('\n'), csv.Out.count("\r\n")) << args.join(u' ').toStdString();
        EXPECT_EQ(csv.Out.count('\r'), csv.Out.count("\r\n")) << args.join(u' ').toStdString();
    }
}

TEST_F(CliRecordStoreTest, ExportWritesTheSheetAsShown)
{
    {
        // The inner block closes the store before the program opens the file.
        RecordStore store(Db());
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        // 0 means that no horse holds the mark, here both △s. Of the long shots, 9 repeats ○ and
        // is left out, so 11, 6 and 17 move up to ×1, ×2 and ×3 and ×4 stays empty.
        picks.MarkedHorses = {3, 9, 5, 0, 0};
        picks.LongShots = {9, 11, 6, 17};
        RecordedRace race = MakeRecordedRace(QDate(2026, 12, 14), RaceHeading{"中山", 2, "未勝利"}, 18,
                                             CardCells{}, picks);
        ASSERT_EQ(Said(store.Record(race)), "");
    }
    const CliResult csv = Record({QStringLiteral("export")});
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    const QList<QByteArray> rows = csv.Out.split('\n');
    ASSERT_GE(rows.size(), 3);
    // Row 0 is the heading and row 1 the race from SetUp, a day earlier. The six pairs with a △
    // are empty, and so is everything after ◎×3, as the race has neither result nor purchase.
    EXPECT_EQ(rows[2], "2026-12-14,中山,2,0,未勝利,18,3,9,5,,,11,6,17,,"
                       "3 - 9,3 - 5,5 - 9,,,,,,,3 - 11,3 - 6,3 - 17,,,,,,,,,,,,,,,\r");
    // The list shows a mark no horse holds as the sheet does: "-".
    const CliResult list = Record({QStringLiteral("list")});
    ASSERT_EQ(list.Status, 0) << list.Err.toStdString();
    EXPECT_TRUE(list.ErrText().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(list.Out).contains(QStringLiteral("◎3 ○9 ▲5 △- △-")))
        << list.Out.toStdString();
}

TEST_F(CliRecordStoreTest, BadResultsAreRefusedAndNothingStored)
{
    // The arguments follow the race's date, venue and number. In the case with horse 9, --placed
    // and --wide agree with each other, so that only the number beyond the 8 runners is wrong.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{QStringLiteral("--wide"), QStringLiteral("1-1:230,1-7:1450,4-7:2010")}, "同じ馬の組"},
        {{QStringLiteral("--wide"), QStringLiteral("1-4:90,1-7:1450,4-7:2010")}, "100円以上"},
        {{QStringLiteral("--wide"), QStringLiteral("1-4:99,1-7:1450,4-7:2010")},
         "払戻金は100円以上です（99円）"},
        {{QStringLiteral("--placed"), QStringLiteral("4,1,9"), QStringLiteral("--wide"),
          QStringLiteral("1-4:230,1-9:1450,4-9:2010")},
         "馬番は1から8まで"},
        {{QStringLiteral("--wide"), QStringLiteral("1-4")}, "払戻金"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const CliResult result = Record(QStringList{QStringLiteral("result"), QStringLiteral("2026-12-13"),
                                                    QStringLiteral("東京"), QStringLiteral("11")}
                                        + c.args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_TRUE(result.Err.contains(c.says)) << result.Err.toStdString();
    }
    // The same date and race number at another venue is another race, and a result is not taken
    // for a race that was never recorded.
    const CliResult unknown = Record({QStringLiteral("result"), QStringLiteral("2026-12-13"),
                                      QStringLiteral("中山"), QStringLiteral("11"), QStringLiteral("--wide"),
                                      QStringLiteral("1-4:230,1-7:1450,4-7:2010")});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_TRUE(unknown.Err.contains("記録にありません"));

    const QJsonDocument list = QJsonDocument::fromJson(
        Record({QStringLiteral("list"), QStringLiteral("--json")}).Out);
    EXPECT_FALSE(list.array()[0].toObject()[QStringLiteral("Result")].toBool());

    // 100 yen, the lowest payout there is, is taken.
    const CliResult lowest = Record({QStringLiteral("result"), QStringLiteral("2026-12-13"),
                                     QStringLiteral("東京"), QStringLiteral("11"), QStringLiteral("--wide"),
                                     QStringLiteral("1-4:100,1-7:1450,4-7:2010")});
    ASSERT_EQ(lowest.Status, 0) << lowest.Err.toStdString();
    const QByteArray csv = Record({QStringLiteral("export"), QStringLiteral("--csv")}).Out;
    EXPECT_TRUE(csv.contains(",1-4:100 1-7:1450 4-7:2010")) << csv.toStdString();
}

// A damaged file named with --db is the user's: refused by name and left as it is (the program's
// own record is set aside instead, see CliRecordMendTest).
TEST_F(CliRecordStoreTest, ARecordThatCannotBeReadIsSaidOnStderrNotListedAsEmpty)
{
    const CliResult entered = Record({QStringLiteral("result"), QStringLiteral("2026-12-13"),
                                      QStringLiteral("東京"), QStringLiteral("11"),
                                      QStringLiteral("--placed"), QStringLiteral("4,1,7"),
                                      QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")});
    ASSERT_EQ(entered.Status, 0) << entered.Err.toStdString();
    // The damage adds up, so the order matters: the stored text must be spoilt while its table
    // exists, and the table is dropped after that. In the first case the blank is the 24th
    // character counted from 1: 8 for "1-4:230,", 9 for "1-7:1450," and 6 for "4-7:20" come before
    // it.
    const struct {
        const char* damage;
        const char* said;
    } cases[] = {
        {"UPDATE results SET wide = '1-4:230,1-7:1450,4-7:20 10'",
         "2026/12/13 東京 第11レース の結果が読めません（ワイド「1-4:230,1-7:1450,4-7:20 10」: "
         "24文字目の「 」が読めません）"},
        {"DROP TABLE results", "記録を読めませんでした（"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(DamageRecord(Db(), QString::fromUtf8(c.damage)), QString());
        for (const QStringList& args : {QStringList{QStringLiteral("stats")},
                                        QStringList{QStringLiteral("export"), QStringLiteral("--csv")}}) {
            SCOPED_TRACE(c.damage + (u' ' + args.join(u' ')).toStdString());
            const CliResult read = Record(args);
            EXPECT_EQ(read.Status, 2);
            EXPECT_TRUE(read.Out.isEmpty());
            EXPECT_TRUE(read.ErrText().contains(QString::fromUtf8(c.said))) << read.Err.toStdString();
        }
    }
    // The results table is gone by now, so even the plain list is refused. The message speaks of
    // the table's form without giving its internal name.
    const CliResult list = Record({QStringLiteral("list")});
    EXPECT_EQ(list.Status, 2);
    EXPECT_TRUE(list.Out.isEmpty());
    EXPECT_TRUE(list.ErrText().contains(QStringLiteral("記録の表の形が違います"))) << list.Err.toStdString();
    EXPECT_FALSE(list.ErrText().contains(QStringLiteral("results"))) << list.Err.toStdString();

    // A race named by DATE VENUE RACE that cannot be looked up is said so, never "not recorded".
    ASSERT_EQ(DamageRecord(Db(), QStringLiteral("ALTER TABLE races RENAME COLUMN seq TO sequence")), QString());
    for (const QString& command : {QStringLiteral("result"), QStringLiteral("delete")}) {
        SCOPED_TRACE(command.toStdString());
        QStringList args{command, QStringLiteral("2026-12-13"), QStringLiteral("東京"), QStringLiteral("11")};
        // `delete` needs only the race, while `result` must also be told what to do with it.
        if (command == QLatin1StringView("result"))
            args << QStringLiteral("--clear");
        const CliResult found = Record(args);
        EXPECT_EQ(found.Status, 2);
        EXPECT_TRUE(found.Out.isEmpty());
        EXPECT_TRUE(found.ErrText().startsWith(QStringLiteral("perumoa-cli: 記録を読めませんでした（")))
            << found.Err.toStdString();
    }
}

// One stored payout changed to what the record never writes: the reads refuse the record naming
// the race, but the result is cleared or replaced and a purchase recorded, as for any race.
TEST_F(CliRecordStoreTest, AStoredResultThatCannotBeReadIsClearedOrReplaced)
{
    const QStringList race{QStringLiteral("2026-12-13"), QStringLiteral("東京"), QStringLiteral("11")};
    const QStringList wide{QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")};
    // Leaves the race with an unreadable result, whatever it had before. --replace makes the entry
    // work both with no result, as at the start and after the clearing, and over the one just
    // replaced. The last check makes sure that the damage really stops a read.
    const auto damage = [this, &race, &wide] {
        ASSERT_EQ(Record(QStringList{QStringLiteral("result")} + race + wide
                         + QStringList{QStringLiteral("--replace")})
                      .Status,
                  0);
        ASSERT_EQ(DamageRecord(Db(), QStringLiteral("UPDATE results SET wide = '2-6:X00'")), QString());
        ASSERT_EQ(Record({QStringLiteral("stats")}).Status, 2);
    };
    damage();
    // An unreadable result still counts as one: entering another without --replace is refused, and
    // the message says that the one held cannot be read.
    const CliResult kept = Record(QStringList{QStringLiteral("result")} + race + wide);
    EXPECT_EQ(kept.Status, 2);
    EXPECT_TRUE(kept.ErrText().contains(QStringLiteral("には結果が入っています（読めない結果）")))
        << kept.Err.toStdString();

    const CliResult cleared = Record(QStringList{QStringLiteral("result")} + race
                                     + QStringList{QStringLiteral("--clear")});
    ASSERT_EQ(cleared.Status, 0) << cleared.Err.toStdString();
    EXPECT_EQ(cleared.Out, QByteArray("2026-12-13 東京 第11レース の結果を消しました（読めない結果）。\n"));
    // With the damaged result gone the record reads again, so the damage was confined to that one
    // entry.
    EXPECT_EQ(Record({QStringLiteral("stats")}).Status, 0);

    damage();
    const CliResult replaced = Record(QStringList{QStringLiteral("result")} + race + wide
                                      + QStringList{QStringLiteral("--replace")});
    ASSERT_EQ(replaced.Status, 0) << replaced.Err.toStdString();
    EXPECT_EQ(replaced.Out,
              QByteArray("2026-12-13 東京 第11レース の結果を置き換えました（前: 読めない結果）。\n"));
    const CliResult stats = Record({QStringLiteral("stats"), QStringLiteral("--json")});
    ASSERT_EQ(stats.Status, 0) << stats.Err.toStdString();

    damage();
    // --replace is given because the race has a result. Recording a purchase must not depend on
    // being able to read that result.
    const CliResult bought = Record(QStringList{QStringLiteral("bought")} + race
                                    + QStringList{QStringLiteral("1-4:300"), QStringLiteral("--replace")});
    EXPECT_EQ(bought.Status, 0) << bought.Err.toStdString();
}

TEST_F(CliRecordTest, ADamagedRecordNamedWithDbIsRefusedAndLeftAsItIs)
{
    // 5000 bytes of x are no SQLite database, as they lack its header. CliRecordTest is used
    // because the record of the other fixture is not wanted in the directory.
    const QString db = Write(QStringLiteral("broken.sqlite"), QByteArray(5000, 'x'));
    const CliResult result = RunCli(
        {QStringLiteral("record"), QStringLiteral("--db"), db, QStringLiteral("list")});
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.ErrText().contains(QStringLiteral("broken.sqlite"))) << result.Err.toStdString();
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(5000, 'x'));
    // One file in the directory means that neither a copy set aside nor a new empty record was
    // made beside the damaged one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

} // namespace
} // namespace perumoa::test
