// perumoa-cli card, result, forecast and record result on saved race pages, run as a program.
#include <gtest/gtest.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "formats/RecordedRace.h"
#include "record/RecordStore.h"
#include "tests/common/CliRunner.h"
#include "tests/common/RefusalText.h"
#include "tests/formats/PageFixtures.h"

namespace perumoa::test {
namespace {

// Runs the command-line program on saved race pages and checks its exit status, standard output
// and error text, which together are what a caller sees. Reading commands are compared with exact
// JSON or with each other, while the recording tests first fill a temporary database through
// RecordStore, then let the program change it and read it back through a CSV export. The order of
// runs matters in those tests, since each run finds what earlier ones stored. Page turns a
// fixture's name into the path passed as an argument.
QString Page(const char* name) { return QString::fromStdString(PagePath(name)); }

TEST(PageCliTest, CardPrintsTheCardThatForecastReadsAndForecastTakesThePagesThemselves)
{
    // A page in EUC-JP and one in Shift_JIS go into one card, so the command has to decode each
    // file by itself before joining them.
    const CliResult card = RunCli({QStringLiteral("card"), Page("past_eucjp.html"), Page("odds_sjis.html"),
                                   QStringLiteral("--figures"), QStringLiteral("着順")});
    // Fatal, because the JSON checks below would only add noise if the run had failed.
    ASSERT_EQ(card.Status, 0) << card.ErrText().toStdString();
    const QJsonObject json = card.Json();
    EXPECT_EQ(json[QStringLiteral("RunnerCount")].toInt(), 9);
    EXPECT_EQ(json[QStringLiteral("FigureKind")].toString(), QStringLiteral("着順位"));
    // The expected cells are JSON strings, not numbers, and QJsonArray comparison tells the two
    // apart: "1.2" does not equal 1.2.
    EXPECT_EQ(json[QStringLiteral("Cells")].toArray()[0].toArray(),
              (QJsonArray{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"),
                          QStringLiteral("1.2"), QStringLiteral("1.5")}));

    CardFiles files;
    const CliResult fromCard = RunForecast({files.Write(QStringLiteral("card.json"), card.Out)});
    // The pages come in the opposite order from the card run and the option uses its "=" form, so
    // equal output also shows that neither the order nor the spelling of the option matters.
    const CliResult fromPages = RunForecast(
        {Page("odds_sjis.html"), QStringLiteral("--figures=着順"), Page("past_eucjp.html")});
    ASSERT_EQ(fromPages.Status, 0) << fromPages.ErrText().toStdString();
    EXPECT_EQ(fromPages.Out, fromCard.Out);
    // Equality alone would hold for two outputs that are wrong in the same way, so the heading is
    // checked as well.
    EXPECT_TRUE(QString::fromUtf8(fromPages.Out).contains(QStringLiteral("中山  第11レース  ペルモア記念")));
}

TEST(PageCliTest, ResultPrintsTheResultAsABacktestLineHoldsIt)
{
    // Horses 1 and 7 share third place, so four horses are placed. The paying pairs come from 3,
    // 9, 1 and from 3, 9, 7: three each with 3-9 in common, which makes five, and 1-7 is not among
    // them. Placed keeps the finishing order, while each Pair is written with the lower number
    // first.
    const CliResult result = RunCli({QStringLiteral("result"), Page("result_deadheat_eucjp.html")});
    ASSERT_EQ(result.Status, 0) << result.ErrText().toStdString();
    EXPECT_EQ(result.Out, R"({"Placed": [3, 9, 1, 7], "Wide": [{"Pair": [3, 9], "Yen": 250}, )"
                          R"({"Pair": [1, 3], "Yen": 180}, {"Pair": [3, 7], "Yen": 320}, )"
                          R"({"Pair": [1, 9], "Yen": 620}, {"Pair": [7, 9], "Yen": 1230}], "Scratched": [6]})"
                          "\n");
    // Every layout of the results page gives the one result, horse 6 scratched (取消) in each.
    for (const char* page :
         {"result_utf8.html", "result_phone_utf8.html", "result_jra_sjis.html", "result_db_eucjp.html"}) {
        const CliResult read = RunCli({QStringLiteral("result"), Page(page)});
        // Fatal inside the loop: the first page that fails ends the test, and the message names
        // it.
        ASSERT_EQ(read.Status, 0) << page << ": " << read.ErrText().toStdString();
        EXPECT_EQ(read.Out, R"({"Placed": [3, 9, 1], "Wide": [{"Pair": [3, 9], "Yen": 250}, )"
                            R"({"Pair": [1, 3], "Yen": 180}, {"Pair": [1, 9], "Yen": 6940}], "Scratched": [6]})"
                            "\n")
            << page;
    }
}

// A refusal has three parts, checked for each case: exit status 2, nothing on standard output, and
// a reason on the error stream that tells the user what to change.
TEST(PageCliTest, RefusedPagesExitTwoWithTheReason)
{
    CardFiles files;
    // A copy of the past races page under another race_id. Paired with the unchanged odds page it
    // gives two files that are each readable but belong to different races.
    const QString other = files.Write(
        QStringLiteral("other.html"),
        QByteArray::fromStdString(
            Replaced(PageBytes("past_utf8.html"), "race_id=202606050811", "race_id=202605050810")));
    // Says is only a part of the expected message, because the full text can also hold a path that
    // differs between machines.
    struct Case {
        const char* Name;
        QStringList Args;
        const char* Says;
    };
    const Case cases[] = {
        {"two races", {QStringLiteral("card"), other, Page("odds_sjis.html")}, "中山11R"},
        {"forecast odds",
         {QStringLiteral("card"), Page("odds_yoso.json")},
         "odds_yoso.json: オッズのJSON: 複勝の発売前です"},
        {"figure kind",
         {QStringLiteral("card"), Page("past_utf8.html"), QStringLiteral("--figures"), QStringLiteral("馬体重")},
         "--figures: 着順 か 人気"},
        {"result of a card page",
         {QStringLiteral("result"), Page("past_utf8.html")},
         "past_utf8.html: 出馬表（5走）のページです。レース結果のページを保存してください"},
        {"forecast with a card and a page",
         {QStringLiteral("forecast"), ExampleCardPath(), Page("past_utf8.html")},
         "カードは1つだけ指定して下さい（Webページなら何枚でも）"},
        {"no file",
         {QStringLiteral("card"), files.Path(QStringLiteral("none.html"))},
         "none.html: ファイルがありません"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.Args);
        EXPECT_EQ(result.Status, 2) << c.Name;
        // Standard output must stay empty, so that a caller who redirects it to a file does not
        // take a partial card for a whole one.
        EXPECT_TRUE(result.Out.isEmpty()) << c.Name;
        EXPECT_TRUE(result.ErrText().contains(QString::fromUtf8(c.Says)))
            << c.Name << ": " << result.ErrText().toStdString();
    }
}

TEST(PageCliTest, RecordResultTakesTheResultsPageOfTheRecordedRaceOnly)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("record.sqlite"));
    {
        // The inner block destroys the store before the program, a separate process, opens the
        // same database file.
        RecordStore store(db);
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        picks.MarkedHorses = {1, 9, 7, 8, 4};
        // Race 10 is recorded beside race 11 so that a later refusal for race 10 can only be about
        // the page, not about a race absent from the record.
        for (const RaceHeading& heading :
             {RaceHeading{"中山", 11, "ペルモア記念"}, RaceHeading{"中山", 10, "前座特別"}}) {
            RecordedRace race = MakeRecordedRace(QDate(2026, 12, 13), heading, 9, CardCells{}, picks);
            ASSERT_EQ(Said(store.Record(race)), "");
        }
        RecordedRace first = MakeRecordedRace(QDate(2020, 3, 15), RaceHeading{"中山", 1, ""}, 8, CardCells{},
                                              picks);
        ASSERT_EQ(Said(store.Record(first)), "");
        // Race 10 is stored with an empty name here, and the refusal expected below accordingly
        // quotes it as "中山10R" with nothing after it.
        for (const RaceHeading& heading :
             {RaceHeading{"中山", 11, "千葉ステークス"}, RaceHeading{"中山", 10, ""}}) {
            RecordedRace race = MakeRecordedRace(QDate(2026, 3, 22), heading, 16, CardCells{}, picks);
            ASSERT_EQ(Said(store.Record(race)), "");
        }
    }
    // The default day is that of the first two recorded races; calls about the other meetings pass
    // their own.
    const auto record = [&db](const char* page, const char* race, const char* day = "2026-12-13") {
        return RunCli({QStringLiteral("record"), QStringLiteral("--db"), db, QStringLiteral("result"),
                       QStringLiteral("--page"), Page(page), QString::fromUtf8(day), QStringLiteral("中山"),
                       QString::fromUtf8(race)});
    };
    // JRA's page names its race in its heading and its title block, whatever its race menu lists.
    const CliResult jra10 = record("result_jra_heading_sjis.html", "10", "2026-03-22");
    EXPECT_EQ(jra10.Status, 2);
    EXPECT_TRUE(
        jra10.ErrText().contains(QStringLiteral("別のレースのページです: ページは「2026-03-22 中山11R "
                                                "千葉ステークス」、記録するのは「2026-03-22 中山10R」")))
        << jra10.ErrText().toStdString();
    // A day's payout list with a race named gives that race's block (1R's here, not another's).
    const CliResult list = record("payback_list_eucjp.html", "1", "2020-03-15");
    EXPECT_EQ(list.Status, 0) << list.ErrText().toStdString();
    const CliResult jra11 = record("result_jra_heading_sjis.html", "11", "2026-03-22");
    EXPECT_EQ(jra11.Status, 0) << jra11.ErrText().toStdString();
    // The racing authority's page names its race in its header, the past races' page in its address.
    for (const char* page : {"result_utf8.html", "result_jra_sjis.html", "result_db_eucjp.html"}) {
        const CliResult other = record(page, "10");
        EXPECT_EQ(other.Status, 2) << page;
        EXPECT_TRUE(other.ErrText().contains(QStringLiteral("別のレースのページです")))
            << page << ": " << other.ErrText().toStdString();
    }
    // Race 11 with the same page that was just refused for race 10. It must succeed, since the
    // export below looks for its payouts.
    const CliResult entered = record("result_jra_sjis.html", "11");
    ASSERT_EQ(entered.Status, 0) << entered.ErrText().toStdString();

    const CliResult csv = RunCli({QStringLiteral("record"), QStringLiteral("--db"), db,
                                  QStringLiteral("export"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.Status, 0);
    EXPECT_TRUE(csv.Out.contains(",3 9 1,3-9:250 1-3:180 1-9:6940")) << csv.Out.toStdString();
    // The three refused runs must have stored nothing: had one got through, these payouts would
    // appear a second time.
    EXPECT_EQ(csv.Out.count("3-9:250"), 1);  // race 10 still has no result
    EXPECT_EQ(csv.Out.count("3-9:1230"), 1); // 2026-03-22's race 11 alone has its result
}

// A day's 払戻一覧: result prints every race of it, named; record result --page without a race
// enters every recorded race of the page, leaves one whose result differs unless --replace, and says
// what it did with each.
TEST(PageCliTest, TheDaysPageGivesEveryRaceAndEntersEachRecordedOne)
{
    // No race is named, so the output is one JSON object per line, each wrapping its Result with
    // the date, venue and race number. Race 11 has no scratched horse and its Result leaves the
    // Scratched key out, while race 12 has [6].
    const CliResult result = RunCli(
        {QStringLiteral("result"), Page("payback_deadheat_scratched_eucjp.html")});
    ASSERT_EQ(result.Status, 0) << result.ErrText().toStdString();
    EXPECT_EQ(
        result.Out,
        R"({"Date": "2020-03-15", "Venue": "中山", "Race": 11, "Result": {"Placed": [3, 9, 1, 7], )"
        R"("Wide": [{"Pair": [3, 9], "Yen": 250}, {"Pair": [1, 3], "Yen": 180}, {"Pair": [3, 7], "Yen": 320}, )"
        R"({"Pair": [1, 9], "Yen": 620}, {"Pair": [7, 9], "Yen": 1230}]}})"
        "\n"
        R"({"Date": "2020-03-15", "Venue": "中山", "Race": 12, "Result": {"Placed": [4, 2, 11], )"
        R"("Wide": [{"Pair": [2, 4], "Yen": 1700}, {"Pair": [4, 11], "Yen": 930}, {"Pair": [2, 11], "Yen": 2010}], )"
        R"("Scratched": [6]}})"
        "\n");

    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("record.sqlite"));
    {
        RecordStore store(db);
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        picks.MarkedHorses = {1, 9, 7, 3, 4};
        // 10R is not on the page; 12R holds another result (typed wrong).
        for (const int race : {10, 11, 12}) {
            // The cast is needed because braces do not allow narrowing a non-constant int to 16
            // bits.
            RecordedRace recorded = MakeRecordedRace(QDate(2020, 3, 15),
                                                     RaceHeading{"中山", static_cast<std::int16_t>(race), "題"},
                                                     12, CardCells{}, picks);
            ASSERT_EQ(Said(store.Record(recorded)), "");
        }
        const RecordRead<std::optional<qint64>> twelve = store.Find(
            RaceKey{QDate(2020, 3, 15), QStringLiteral("中山"), 12, 0});
        // Two separate conditions: the read itself worked, and it found a race. The id is
        // dereferenced just below.
        ASSERT_TRUE(twelve.Ok() && twelve.has_value());
        // Differs from the page in one figure only, 2-11 at 2100 instead of 2010, so a single
        // payout is enough to count as another result.
        ASSERT_EQ(Said(store.SetOutcome(
                      *twelve, RaceOutcome{{4, 2, 11}, {{2, 4, 1700}, {4, 11, 930}, {2, 11, 2100}}, {6}})),
                  "");
    }
    // Arguments in more are appended after the page, which lets one helper serve the whole-page
    // runs, --replace and a named race.
    const auto enter = [&db](QStringList more) {
        return RunCli(QStringList{QStringLiteral("record"), QStringLiteral("--db"), db, QStringLiteral("result"),
                                  QStringLiteral("--page"), Page("payback_deadheat_scratched_eucjp.html")}
                      + more);
    };
    const CliResult first = enter({});
    // Status 2 reports that race 12 was left alone, yet race 11 is entered all the same. The
    // report goes to standard output, so the error stream stays empty. Race 10 is not mentioned,
    // as the page does not list it.
    EXPECT_EQ(first.Status, 2);
    EXPECT_EQ(first.ErrText(), QString());
    EXPECT_EQ(
        QString::fromUtf8(first.Out),
        QStringLiteral(
            "2020-03-15 中山 第11レース の結果を記録しました（着順 3,9,1,7 ワイド "
            "3-9:250,1-3:180,3-7:320,1-9:620,7-9:1230）。\n"
            "2020-03-15 中山 第12レース には別の結果が入っています（着順 4,2,11 ワイド "
            "2-4:1700,4-11:930,2-11:2100 取消・除外 6）。置き換えるには --replace を付けてください。\n"));

    // The second run meets what the first one stored: race 11 is already the same and is reported
    // so even with --replace, while race 12 is overwritten and its former result printed, so the
    // user can still see what was lost.
    const CliResult replaced = enter({QStringLiteral("--replace")});
    EXPECT_EQ(replaced.Status, 0) << replaced.ErrText().toStdString();
    EXPECT_EQ(QString::fromUtf8(replaced.Out),
              QStringLiteral("2020-03-15 中山 第11レース は同じ結果が入っています。\n"
                             "2020-03-15 中山 第12レース の結果を置き換えました（前: 着順 4,2,11 ワイド "
                             "2-4:1700,4-11:930,2-11:2100 取消・除外 6）。\n"));
    const CliResult csv = RunCli({QStringLiteral("record"), QStringLiteral("--db"), db,
                                  QStringLiteral("export"), QStringLiteral("--csv")});
    EXPECT_TRUE(csv.Out.contains(",4 2 11,2-4:1700 4-11:930 2-11:2010,6,")) << csv.Out.toStdString();
    // The old payout must be gone, not kept beside the new one.
    EXPECT_EQ(csv.Out.count("2-11:2100"), 0);

    // One race named takes that race's block alone; a race the page has not, or another day, is refused.
    const CliResult one = enter({QStringLiteral("2020-03-15"), QStringLiteral("中山"), QStringLiteral("10")});
    EXPECT_EQ(one.Status, 2);
    EXPECT_TRUE(one.ErrText().contains(QStringLiteral("「2020-03-15 中山」の払戻一覧に 10R はありません")))
        << one.ErrText().toStdString();

    // A race of the page that is not recorded is said so, and nothing else changes.
    {
        // Opened again only to delete race 11, and closed at the end of the block before the next
        // run.
        RecordStore store(db);
        ASSERT_TRUE(store.Open().Ok());
        const RecordRead<std::optional<qint64>> eleven = store.Find(
            RaceKey{QDate(2020, 3, 15), QStringLiteral("中山"), 11, 0});
        ASSERT_TRUE(eleven.Ok() && eleven.has_value());
        ASSERT_EQ(Said(store.Delete(*eleven)), "");
    }
    const CliResult missing = enter({});
    // An unrecorded race does not fail the run, unlike the differing result that gave status 2
    // above. Race 12 now matches without --replace, because the replacement was kept.
    EXPECT_EQ(missing.Status, 0) << missing.ErrText().toStdString();
    EXPECT_EQ(QString::fromUtf8(missing.Out),
              QStringLiteral("2020-03-15 中山 第11レース は記録にありません。\n"
                             "2020-03-15 中山 第12レース は同じ結果が入っています。\n"));
}

} // namespace
} // namespace perumoa::test
