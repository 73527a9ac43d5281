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

QString Page(const char* name) { return QString::fromStdString(PagePath(name)); }

TEST(PageCliTest, CardPrintsTheCardThatForecastReadsAndForecastTakesThePagesThemselves)
{
    const CliResult card = RunCli({QStringLiteral("card"), Page("past_eucjp.html"), Page("odds_sjis.html"),
                                   QStringLiteral("--figures"), QStringLiteral("着順")});
    ASSERT_EQ(card.Status, 0) << card.ErrText().toStdString();
    const QJsonObject json = card.Json();
    EXPECT_EQ(json[QStringLiteral("RunnerCount")].toInt(), 9);
    EXPECT_EQ(json[QStringLiteral("FigureKind")].toString(), QStringLiteral("着順位"));
    EXPECT_EQ(json[QStringLiteral("Cells")].toArray()[0].toArray(),
              (QJsonArray{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"),
                          QStringLiteral("1.2"), QStringLiteral("1.5")}));

    CardFiles files;
    const CliResult fromCard = RunForecast({files.Write(QStringLiteral("card.json"), card.Out)});
    const CliResult fromPages = RunForecast(
        {Page("odds_sjis.html"), QStringLiteral("--figures=着順"), Page("past_eucjp.html")});
    ASSERT_EQ(fromPages.Status, 0) << fromPages.ErrText().toStdString();
    EXPECT_EQ(fromPages.Out, fromCard.Out);
    EXPECT_TRUE(QString::fromUtf8(fromPages.Out).contains(QStringLiteral("中山  第11レース  ペルモア記念")));
}

TEST(PageCliTest, ResultPrintsTheResultAsABacktestLineHoldsIt)
{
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
        ASSERT_EQ(read.Status, 0) << page << ": " << read.ErrText().toStdString();
        EXPECT_EQ(read.Out, R"({"Placed": [3, 9, 1], "Wide": [{"Pair": [3, 9], "Yen": 250}, )"
                            R"({"Pair": [1, 3], "Yen": 180}, {"Pair": [1, 9], "Yen": 6940}], "Scratched": [6]})"
                            "\n")
            << page;
    }
}

TEST(PageCliTest, RefusedPagesExitTwoWithTheReason)
{
    CardFiles files;
    const QString other = files.Write(
        QStringLiteral("other.html"),
        QByteArray::fromStdString(
            Replaced(PageBytes("past_utf8.html"), "race_id=202606050811", "race_id=202605050810")));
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
        RecordStore store(db);
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        picks.MarkedHorses = {1, 9, 7, 8, 4};
        for (const RaceHeading& heading :
             {RaceHeading{"中山", 11, "ペルモア記念"}, RaceHeading{"中山", 10, "前座特別"}}) {
            RecordedRace race = MakeRecordedRace(QDate(2026, 12, 13), heading, 9, CardCells{}, picks);
            ASSERT_EQ(Said(store.Record(race)), "");
        }
    }
    const auto record = [&db](const char* page, const char* race) {
        return RunCli({QStringLiteral("record"), QStringLiteral("--db"), db, QStringLiteral("result"),
                       QStringLiteral("--page"), Page(page), QStringLiteral("2026-12-13"),
                       QStringLiteral("中山"), QString::fromUtf8(race)});
    };
    // The racing authority's page names its race in its header, the past races' page in its address.
    for (const char* page : {"result_utf8.html", "result_jra_sjis.html", "result_db_eucjp.html"}) {
        const CliResult other = record(page, "10");
        EXPECT_EQ(other.Status, 2) << page;
        EXPECT_TRUE(other.ErrText().contains(QStringLiteral("別のレースのページです")))
            << page << ": " << other.ErrText().toStdString();
    }
    const CliResult entered = record("result_jra_sjis.html", "11");
    ASSERT_EQ(entered.Status, 0) << entered.ErrText().toStdString();

    const CliResult csv = RunCli({QStringLiteral("record"), QStringLiteral("--db"), db,
                                  QStringLiteral("export"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.Status, 0);
    EXPECT_TRUE(csv.Out.contains(",3 9 1,3-9:250 1-3:180 1-9:6940")) << csv.Out.toStdString();
    EXPECT_EQ(csv.Out.count("3-9:250"), 1); // race 10 still has no result
}

} // namespace
} // namespace perumoa::test
