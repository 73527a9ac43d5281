// perumoa-cli record stats --by: the balance by day, month and year, worked out by hand.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "record/RecordStore.h"
#include "tests/common/CliRunner.h"
#include "tests/common/RefusalText.h"

namespace perumoa::test {
namespace {

// Three races of one sheet (◎1 ○4 ▲2 △6 △5, × 7: ten pairs, 1,000 yen for the method) over two
// months and two years:
//   2026-12-13 東京11R  paid 1-4 230, 1-7 1450, 4-7 2010: the method gets 1,680; bought 1-4 300
//                       and 1-7 200 (500 yen) pays 3 × 230 + 2 × 1450 = 3,590.
//   2026-12-20 中山11R  paid 3-5, 3-8, 5-8: the method gets nothing; nothing bought.
//   2027-01-05 中山1R   horse 5 did not run (1-5, 4-5, 2-5 refunded: the method stakes 700) and
//                       paid 2-4 400, 2-6 800, 4-6 600: the method gets 1,800; bought 2-4 1,000
//                       yen pays 4,000.
class CliRecordBalance : public ::testing::Test {
protected:
    // The races go in through RecordStore itself, since the picks must be fixed by hand; purchases
    // and results then go in through the program, as a user would enter them. Every period figure
    // the tests expect comes from these three races, so a change here changes the sums in all of
    // them.
    void SetUp() override
    {
        RecordStore store(Db());
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        // In mark order: ◎1 ○4 ▲2 △6 △5. Horse 7 stands only among the long shots and is paired
        // with ◎ alone: in the first race 1-7 pays the method and 4-7 does not, 230 + 1,450 =
        // 1,680.
        picks.MarkedHorses = {1, 4, 2, 6, 5};
        picks.LongShots = {2, 6, 5, 7};
        for (const auto& [date, venue, race] : {std::tuple{QDate(2026, 12, 13), "東京", std::int16_t{11}},
                                                std::tuple{QDate(2026, 12, 20), "中山", std::int16_t{11}},
                                                std::tuple{QDate(2027, 1, 5), "中山", std::int16_t{1}}}) {
            RecordedRace recorded = MakeRecordedRace(date, RaceHeading{venue, race, "題"}, 8, CardCells{},
                                                     picks);
            ASSERT_EQ(Said(store.Record(recorded)), "");
        }
        Enter({"bought", "2026-12-13", "東京", "11", "1-4:300,1-7:200"});
        Enter({"bought", "2027-01-05", "中山", "1", "2-4:1000"});
        Enter({"result", "2026-12-13", "東京", "11", "--wide", "1-4:230,1-7:1450,4-7:2010"});
        Enter({"result", "2026-12-20", "中山", "11", "--wide", "3-5:500,3-8:900,5-8:1200"});
        // Three of the ten pairs hold horse 5, so 1,000 − 300 = 700 yen stay staked, and 400 + 800
        // + 600 = 1,800 come back.
        Enter({"result", "2027-01-05", "中山", "1", "--wide", "2-4:400,2-6:800,4-6:600", "--scratched", "5"});
    }
    QString Db() const { return dir.filePath(QStringLiteral("record.sqlite")); }
    CliResult Record(std::initializer_list<const char*> args)
    {
        QStringList line{QStringLiteral("record"), QStringLiteral("--db"), Db()};
        for (const char* arg : args)
            line << QString::fromUtf8(arg);
        return RunCli(line);
    }
    // Returns void because ASSERT_EQ needs it. A failed ASSERT leaves only this function, so SetUp
    // goes on to the next entry and the later failures are shown as well.
    void Enter(std::initializer_list<const char*> args)
    {
        const CliResult done = Record(args);
        ASSERT_EQ(done.Status, 0) << done.Err.toStdString();
    }
    // Made anew for each test, so no test sees another's record; the folder goes with the fixture.
    QTemporaryDir dir;
};

// The rate and profit are passed in, not worked out from stake and paid, so that a test states the
// sum it expects: 1,680 of 2,000 is 0.84 and −320. With nothing staked the rate is 0, not a
// division by zero.
QJsonObject Figures(int races, int stake, int paid, double rate, int profit)
{
    return QJsonObject{{QStringLiteral("Races"), races},
                       {QStringLiteral("Stake"), stake},
                       {QStringLiteral("Return"), paid},
                       {QStringLiteral("ReturnRate"), rate},
                       {QStringLiteral("Profit"), profit}};
}

QJsonObject Period(const char* period, const QJsonObject& method, const QJsonObject& bought)
{
    return QJsonObject{{QStringLiteral("Period"), QString::fromUtf8(period)},
                       {QStringLiteral("Method"), method},
                       {QStringLiteral("Bought"), bought}};
}

TEST_F(CliRecordBalance, EachRaceCountsOnItsOwnDayMonthAndYear)
{
    // Both December races: 1,000 + 1,000 staked and 1,680 + 0 returned. Only the first was bought,
    // so the bought side counts one race.
    const QJsonObject december = Figures(2, 2000, 1680, 0.84, -320);
    const QJsonObject decemberBought = Figures(1, 500, 3590, 7.18, 3090);
    // Left as a division because 18/7 has no finite decimal form, and the figures are compared
    // exactly.
    const QJsonObject january = Figures(1, 700, 1800, 1800.0 / 700.0, 1100);
    const QJsonObject januaryBought = Figures(1, 1000, 4000, 4.0, 3000);
    // The label is the date cut to the length of the period. Month and year give equal figures
    // here because each year holds races in one month only.
    const struct {
        const char* By;
        QJsonArray Periods;
    } cases[] = {
        {"day",
         {Period("2026-12-13", Figures(1, 1000, 1680, 1.68, 680), decemberBought),
          Period("2026-12-20", Figures(1, 1000, 0, 0.0, -1000), Figures(0, 0, 0, 0.0, 0)),
          Period("2027-01-05", january, januaryBought)}},
        {"month", {Period("2026-12", december, decemberBought), Period("2027-01", january, januaryBought)}},
        {"year", {Period("2026", december, decemberBought), Period("2027", january, januaryBought)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.By);
        const CliResult stats = Record({"stats", "--by", c.By, "--json"});
        ASSERT_EQ(stats.Status, 0) << stats.Err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(stats.Out).object();
        EXPECT_EQ(json[QStringLiteral("By")].toString(), QString::fromUtf8(c.By));
        // Comparing whole arrays also fixes the order, oldest first, and lets no extra period in.
        // 2026-12-20 must appear though nothing was bought that day, its bought side all zeros.
        EXPECT_EQ(json[QStringLiteral("Periods")].toArray(), c.Periods) << stats.Out.toStdString();
    }

    // The filters of stats hold: only 中山's two races, then only January.
    const QJsonObject nakayama =
        QJsonDocument::fromJson(Record({"stats", "--by", "year", "--venue", "中山", "--json"}).Out).object();
    // Without 東京 the year 2026 keeps only the race of December 20, which returned nothing and was
    // not bought.
    EXPECT_EQ(nakayama[QStringLiteral("Periods")].toArray(),
              (QJsonArray{Period("2026", Figures(1, 1000, 0, 0.0, -1000), Figures(0, 0, 0, 0.0, 0)),
                          Period("2027", january, januaryBought)}));
    const QJsonObject later =
        QJsonDocument::fromJson(Record({"stats", "--by", "month", "--from", "2027-01-01", "--json"}).Out).object();
    EXPECT_EQ(later[QStringLiteral("Periods")].toArray(),
              QJsonArray{Period("2027-01", january, januaryBought)});
}

TEST_F(CliRecordBalance, TextAndCsvShowTheSameFigures)
{
    const CliResult csv = Record({"stats", "--by", "month", "--csv"});
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    // Compared byte for byte: the UTF-8 mark at the start, CR LF at each line's end, and rates as
    // plain ratios in full precision, where the text form rounds to a percentage. A whole rate is
    // written 4, not 4.0.
    EXPECT_EQ(csv.Out, "\xEF\xBB\xBF"
                       "period,予想races,予想stake,予想return,予想return_rate,予想profit,"
                       "購入races,購入stake,購入return,購入return_rate,購入profit\r\n"
                       "2026-12,2,2000,1680,0.84,-320,1,500,3590,7.18,3090\r\n"
                       "2027-01,1,700,1800,2.5714285714285716,1100,1,1000,4000,4,3000\r\n");

    const CliResult text = Record({"stats", "--by", "month"});
    ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
    const QList<QByteArray> lines = text.Out.split('\n');
    // The size is asserted before the lines are read by index, so a shorter output ends the test
    // with its text shown.
    ASSERT_EQ(lines.size(), 10) << text.Out.toStdString();
    EXPECT_EQ(lines[0], "予想（各100円）");
    EXPECT_TRUE(lines[2].startsWith("2026-12")) << lines[2].toStdString();
    // simplified() folds the padding between columns into single spaces, so the widths may change
    // without breaking this; the line before it checks that the month starts at the margin.
    EXPECT_TRUE(lines[2].simplified() == "2026-12 2 2,000円 1,680円 84.0% -320円") << lines[2].toStdString();
    EXPECT_EQ(lines[3].simplified(), "2027-01 1 700円 1,800円 257.1% 1,100円");
    EXPECT_EQ(lines[5], "購入");
    EXPECT_EQ(lines[7].simplified(), "2026-12 1 500円 3,590円 718.0% 3,090円");
}

TEST_F(CliRecordBalance, APeriodThatIsNoneIsRefused)
{
    // The empty string is a value given, not an option left out, and Month shows that case counts.
    for (const char* by : {"week", "", "Month"}) {
        SCOPED_TRACE(by);
        const CliResult refused = Record({"stats", "--by", by});
        EXPECT_EQ(refused.Status, 2);
        EXPECT_TRUE(refused.Out.isEmpty());
        EXPECT_TRUE(
            refused.ErrText().contains(QStringLiteral("--by: day、month、year のどれかで指定して下さい")))
            << refused.Err.toStdString();
    }
}

} // namespace
} // namespace perumoa::test
