// perumoa-cli record plan, day, slip and bought --planned: a day of races planned within one
// budget, read on one list, typed from one slip and marked bought; the figures worked out by hand.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

class CliRecordDay : public ::testing::Test {
protected:
    // The worked example's eight runners under the heading given, recorded on 2026-12-13.
    void Add(const QString& venue, int race)
    {
        QFile example(ExampleCardPath());
        ASSERT_TRUE(example.open(QIODevice::ReadOnly));
        QByteArray card = example.readAll();
        card.replace("\"Venue\": \"東京\", \"Race\": 11",
                     QStringLiteral("\"Venue\": \"%1\", \"Race\": %2").arg(venue).arg(race).toUtf8());
        const QString path = dir.filePath(QStringLiteral("%1%2.json").arg(venue).arg(race));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(card) == card.size());
        file.close();
        ASSERT_EQ(Record({QStringLiteral("add"), path, QStringLiteral("--date"), Day}).Status, 0);
    }
    CliResult Record(const QStringList& args)
    {
        return RunCli(QStringList{QStringLiteral("record"), QStringLiteral("--db"),
                                  dir.filePath(QStringLiteral("record.sqlite"))}
                      + args);
    }
    CliResult Plan(const QString& venue, int race, const QString& pairs)
    {
        return Record({QStringLiteral("plan"), Day, venue, QString::number(race), pairs});
    }
    // day --json under 3,000 yen a day and 1,500 a race.
    QJsonObject DayJson()
    {
        const CliResult day = Record({QStringLiteral("day"), Day, QStringLiteral("--json"),
                                      QStringLiteral("--budget"), QStringLiteral("3000"),
                                      QStringLiteral("--cap"), QStringLiteral("1500")});
        EXPECT_EQ(day.Status, 0) << day.Err.toStdString();
        return QJsonDocument::fromJson(day.Out).object();
    }
    static std::vector<int> MayStake(const QJsonObject& day)
    {
        std::vector<int> may;
        for (const QJsonValue race : day[QStringLiteral("Races")].toArray())
            may.push_back(race[QStringLiteral("MayStake")].toInt(-1));
        return may;
    }
    const QString Day = QStringLiteral("2026-12-13");
    QTemporaryDir dir;
};

// 東京 1R plans 1-4 1,000 and 1-2 500; 東京 2R 2-6 800; 中山 1R 1-7 1,200 (3,500 planned). 東京 1R is
// bought as 1-4 1,000 and 1-2 200 by hand; its result pays 1-4 at 230 per 100: 10 × 230 = 2,300.
TEST_F(CliRecordDay, ThreeRacesStakeWithinTheDaysBudgetAsPurchasesAreRecorded)
{
    Add(QStringLiteral("中山"), 1);
    Add(QStringLiteral("東京"), 2);
    Add(QStringLiteral("東京"), 1);
    ASSERT_EQ(Plan(QStringLiteral("東京"), 1, QStringLiteral("1-4:1000,1-2:500")).Status, 0);
    ASSERT_EQ(Plan(QStringLiteral("東京"), 2, QStringLiteral("2-6:800")).Status, 0);
    ASSERT_EQ(Plan(QStringLiteral("中山"), 1, QStringLiteral("1-7:1200")).Status, 0);

    QJsonObject day = DayJson();
    const QJsonArray races = day[QStringLiteral("Races")].toArray();
    ASSERT_EQ(races.size(), 3);
    EXPECT_EQ(races[0][QStringLiteral("Venue")].toString(), QStringLiteral("東京")); // 東京 1R, 2R, then 中山
    EXPECT_EQ(races[1][QStringLiteral("Race")].toInt(), 2);
    EXPECT_EQ(races[2][QStringLiteral("Venue")].toString(), QStringLiteral("中山"));
    EXPECT_EQ(races[0][QStringLiteral("Planned")].toInt(), 1500);
    EXPECT_TRUE(races[0][QStringLiteral("Bought")].isNull());
    EXPECT_EQ(MayStake(day), (std::vector<int>{1500, 1500, 1500}));
    EXPECT_EQ(day[QStringLiteral("Totals")][QStringLiteral("Left")].toInt(), 3000);

    // 東京 1R bought by hand, 1,200: the others have 1,800 left, still above the cap; its own
    // purchase is not counted against it.
    ASSERT_EQ(Record({QStringLiteral("bought"), Day, QStringLiteral("東京"), QStringLiteral("1"),
                      QStringLiteral("1-4:1000,1-2:200")})
                  .Status,
              0);
    day = DayJson();
    EXPECT_EQ(MayStake(day), (std::vector<int>{1500, 1500, 1500}));
    EXPECT_EQ(day[QStringLiteral("Totals")][QStringLiteral("Left")].toInt(), 1800);

    // The plans bought: 東京 1R, bought otherwise, is kept and said (status 2); the others recorded.
    CliResult bought = Record({QStringLiteral("bought"), Day, QStringLiteral("--planned")});
    EXPECT_EQ(bought.Status, 2);
    EXPECT_EQ(
        QString::fromUtf8(bought.Out),
        QStringLiteral("2026-12-13 東京 第1レース には別の購入が記録されています（1-4 1000円 1-2 200円）。"
                       "置き換えるには --replace を付けてください。\n"
                       "2026-12-13 東京 第2レース の購入を記録しました（2-6 800円）。\n"
                       "2026-12-13 中山 第1レース の購入を記録しました（1-7 1200円）。\n"));
    ASSERT_EQ(Record({QStringLiteral("result"), Day, QStringLiteral("東京"), QStringLiteral("1"),
                      QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")})
                  .Status,
              0);
    // Bought 1,200 + 800 + 1,200 = 3,200: 200 past the day's budget. 東京 1R may stake
    // 3,000 − 2,000, 東京 2R 3,000 − 2,400, 中山 1R 3,000 − 2,000.
    day = DayJson();
    EXPECT_EQ(MayStake(day), (std::vector<int>{1000, 600, 1000}));
    QJsonObject totals = day[QStringLiteral("Totals")].toObject();
    EXPECT_EQ(totals[QStringLiteral("Planned")].toInt(), 3500);
    EXPECT_EQ(totals[QStringLiteral("Bought")].toInt(), 3200);
    EXPECT_EQ(totals[QStringLiteral("Returned")].toInt(), 2300);
    EXPECT_EQ(totals[QStringLiteral("Balance")].toInt(), -900);
    EXPECT_EQ(totals[QStringLiteral("Left")].toInt(), -200);

    // Again with --replace: 東京 1R, its result in, takes its plan of 1,500 (1-2 still misses);
    // the two bought as planned are left.
    bought = Record({QStringLiteral("bought"), Day, QStringLiteral("--planned"), QStringLiteral("--replace")});
    EXPECT_EQ(bought.Status, 0) << bought.Err.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(bought.Out).contains(QStringLiteral("2026-12-13 東京 第2レース は買い目のとおり")));
    totals = DayJson()[QStringLiteral("Totals")].toObject();
    EXPECT_EQ(totals[QStringLiteral("Bought")].toInt(), 3500);
    EXPECT_EQ(totals[QStringLiteral("Returned")].toInt(), 2300);
    EXPECT_EQ(totals[QStringLiteral("Balance")].toInt(), -1200);

    const CliResult csv = Record({QStringLiteral("day"), Day, QStringLiteral("--csv")});
    const QList<QByteArray> rows = csv.Out.split('\n');
    ASSERT_EQ(rows.size(), 6); // the header, three races, 計 and the empty after the last CR LF
    EXPECT_EQ(rows[1], "2026-12-13,東京,1,0,ジャパンカップ,1,4,2,6,5,1500,1-4:1000 1-2:500,,1500,1500,"
                       "1-4:1000 1-2:500,1,2300,800,,\r");
    EXPECT_EQ(rows[4], "2026-12-13,計,,,,,,,,,3500,,,,3500,,,2300,-1200,,\r");
    const CliResult text = Record({QStringLiteral("day"), Day});
    EXPECT_EQ(
        QString::fromUtf8(text.Out).section(u'\n', 1, 1),
        QStringLiteral("東京  1R ジャパンカップ  ◎1 ○4 ▲2 △6 △5  買い目 1,500円（1-4 1000円 1-2 500円）  "
                       "購入 1,500円  払戻 2,300円"));
    EXPECT_EQ(QString::fromUtf8(text.Out).section(u'\n', -2, -2),
              QStringLiteral("計  買い目 3,500円  購入 3,500円  払戻 2,300円  収支 -1,200円"));
}

// Twenty pairs of 100 yen in each of three races: 60 lines on a slip of 50 and one of 10, in the
// entry form's order (東京 before 中山, race by race, pair by pair).
TEST_F(CliRecordDay, SixtyPlannedLinesMakeASlipOfFiftyAndOneOfTen)
{
    QStringList pairs;
    for (int a = 1; a <= 8 && pairs.size() < 20; ++a)
        for (int b = a + 1; b <= 8 && pairs.size() < 20; ++b)
            pairs << QStringLiteral("%1-%2:100").arg(b).arg(a); // typed larger horse first
    for (const auto& [venue, race] :
         {std::pair{QStringLiteral("中山"), 1}, std::pair{QStringLiteral("東京"), 12},
          std::pair{QStringLiteral("東京"), 3}}) {
        Add(venue, race);
        ASSERT_EQ(Plan(venue, race, pairs.join(u',')).Status, 0);
    }
    const CliResult text = Record({QStringLiteral("slip"), Day});
    ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
    const QStringList lines = QString::fromUtf8(text.Out).split(u'\n');
    EXPECT_EQ(lines[0], QStringLiteral("2026-12-13 の購入票（2枚、60点、6,000円）"));
    EXPECT_EQ(lines[2], QStringLiteral("1枚目（50点、5,000円）"));
    EXPECT_EQ(lines[3], QStringLiteral("東京   3R  ワイド  1-2       1口       100円"));
    EXPECT_EQ(lines[54], QStringLiteral("2枚目（10点、1,000円）"));

    // One race's slip: its twenty lines alone.
    const CliResult race = Record({QStringLiteral("slip"), Day, QStringLiteral("東京"), QStringLiteral("12")});
    ASSERT_EQ(race.Status, 0) << race.Err.toStdString();
    EXPECT_TRUE(race.Out.startsWith("2026-12-13 の購入票（1枚、20点、2,000円）\n")) << race.Out.toStdString();
    EXPECT_FALSE(race.Out.contains("中山"));

    const CliResult csv = Record({QStringLiteral("slip"), Day, QStringLiteral("--csv")});
    ASSERT_EQ(csv.Status, 0);
    ASSERT_TRUE(csv.Out.startsWith("\xEF\xBB\xBFslip,venue,race,type,pair,units,yen\r\n"));
    const QList<QByteArray> rows = csv.Out.split('\n');
    ASSERT_EQ(rows.size(), 62); // the header, 60 lines and the empty after the last CR LF
    EXPECT_EQ(rows[1], "1,東京,3,ワイド,1-2,1,100\r");
    EXPECT_EQ(rows[21], "1,東京,12,ワイド,1-2,1,100\r");
    // 中山 1R from line 41: 1-2 … 1-8, 2-3, 2-4, then 2-5 the last of the first slip.
    EXPECT_EQ(rows[50], "1,中山,1,ワイド,2-5,1,100\r");
    EXPECT_EQ(rows[51], "2,中山,1,ワイド,2-6,1,100\r");
}

} // namespace
} // namespace perumoa::test
