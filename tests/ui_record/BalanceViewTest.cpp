// 成績's balance by day, month and year, headless: the table's figures of a record of two months
// worked out by hand, the bars of each period's profit (a loss going down from 0), the choice of
// 日別 / 月別 / 年別, and 成績's period and venue deciding which races it counts.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "record/RecordStore.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"
#include "ui/record/BalanceView.h"
#include "ui/record/StatsDialog.h"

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
struct BalanceTest : ::testing::Test {
    QTemporaryDir dir;
    RecordStore store{dir.filePath(QStringLiteral("record.sqlite"))};
    FakeMessageBoxes boxes;

    void SetUp() override
    {
        ASSERT_TRUE(store.Open().Ok());
        PredictionResult picks;
        picks.MarkedHorses = {1, 4, 2, 6, 5};
        picks.LongShots = {2, 6, 5, 7};
        const struct {
            QDate Date;
            const char* Venue;
            std::int16_t Race;
            RaceOutcome Outcome;
            std::vector<BoughtPair> Bought;
        } races[] = {
            {QDate(2026, 12, 13),
             "東京",
             11,
             {{4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}, {}},
             {{1, 4, 300}, {1, 7, 200}}},
            {QDate(2026, 12, 20), "中山", 11, {{3, 5, 8}, {{3, 5, 500}, {3, 8, 900}, {5, 8, 1200}}, {}}, {}},
            {QDate(2027, 1, 5),
             "中山",
             1,
             {{2, 4, 6}, {{2, 4, 400}, {2, 6, 800}, {4, 6, 600}}, {5}},
             {{2, 4, 1000}}},
        };
        for (const auto& race : races) {
            RecordedRace recorded = MakeRecordedRace(race.Date, RaceHeading{race.Venue, race.Race, "題"}, 8,
                                                     CardCells{}, picks);
            ASSERT_EQ(Said(store.Record(recorded)), "");
            if (!race.Bought.empty())
                ASSERT_TRUE(
                    store.SetPurchase(recorded.Id, Purchase{race.Bought, {}, {}}, KeptForecast::Keep).Done());
            ASSERT_EQ(Said(store.SetOutcome(recorded.Id, race.Outcome)), "");
        }
    }
};

// Every cell of the balance table, row by row.
std::vector<QStringList> Cells(const QTableView& table)
{
    std::vector<QStringList> rows;
    const QAbstractItemModel& model = *table.model();
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data().toString();
        rows.push_back(row);
    }
    return rows;
}

QStringList Line(std::initializer_list<const char*> cells)
{
    QStringList line;
    for (const char* cell : cells)
        line << QString::fromUtf8(cell);
    return line;
}

TEST_F(BalanceTest, EachPeriodsFiguresAreWorkedOutByHandForTheMethodAndWhatWasBought)
{
    StatsDialog dialog(store, boxes, {});
    BalanceView& balance = *dialog.Balance();
    const QTableView& table = *balance.Table();
    EXPECT_EQ(balance.PeriodCombo()->currentText(), QStringLiteral("月別"));
    const QAbstractItemModel& model = *table.model();
    QStringList headings;
    for (int c = 0; c < model.columnCount(); ++c)
        headings << model.headerData(c, Qt::Horizontal).toString().simplified();
    EXPECT_EQ(headings, Line({"期間", "予想（各100円） レース", "購入金額", "払戻金額", "回収率", "収支",
                              "購入 レース", "購入金額", "払戻金額", "回収率", "収支"}));

    const struct {
        const char* Choice;
        std::vector<QStringList> Rows;
        std::vector<double> Method;
        std::vector<double> Bought;
    } cases[] = {
        {"日別",
         {Line({"2026/12/13", "1", "1,000円", "1,680円", "168.0%", "680円", "1", "500円", "3,590円", "718.0%",
                "3,090円"}),
          Line({"2026/12/20", "1", "1,000円", "0円", "0.0%", "-1,000円", "0", "0円", "0円", "0.0%", "0円"}),
          Line({"2027/01/05", "1", "700円", "1,800円", "257.1%", "1,100円", "1", "1,000円", "4,000円",
                "400.0%", "3,000円"})},
         {680, -1000, 1100},
         {3090, 0, 3000}},
        {"月別",
         {Line({"2026/12", "2", "2,000円", "1,680円", "84.0%", "-320円", "1", "500円", "3,590円", "718.0%",
                "3,090円"}),
          Line({"2027/01", "1", "700円", "1,800円", "257.1%", "1,100円", "1", "1,000円", "4,000円", "400.0%",
                "3,000円"})},
         {-320, 1100},
         {3090, 3000}},
        {"年別",
         {Line({"2026年", "2", "2,000円", "1,680円", "84.0%", "-320円", "1", "500円", "3,590円", "718.0%",
                "3,090円"}),
          Line({"2027年", "1", "700円", "1,800円", "257.1%", "1,100円", "1", "1,000円", "4,000円", "400.0%",
                "3,000円"})},
         {-320, 1100},
         {3090, 3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Choice);
        balance.PeriodCombo()->setCurrentText(QString::fromUtf8(c.Choice)); // as the user chooses it
        EXPECT_EQ(Cells(table), c.Rows);
        EXPECT_EQ(balance.Bars()->MethodValues(), c.Method);
        EXPECT_EQ(balance.Bars()->BoughtValues(), c.Bought);
        ASSERT_EQ(balance.Bars()->Periods().size(), static_cast<qsizetype>(c.Rows.size()));
        for (std::size_t i = 0; i < c.Rows.size(); ++i)
            EXPECT_EQ(balance.Bars()->Periods()[static_cast<qsizetype>(i)], c.Rows[i][0]);
    }
}

TEST_F(BalanceTest, ThePeriodAndVenueOfStatsDecideTheRacesCounted)
{
    StatsDialog dialog(store, boxes, {});
    BalanceView& balance = *dialog.Balance();
    // On its page, as the user reads it: counted again with the figures.
    dialog.findChild<QTabWidget*>()->setCurrentWidget(&balance);
    balance.SetPeriod(BalancePeriod::Day);
    ASSERT_EQ(balance.Rows().size(), 3u);

    dialog.PeriodCheck()->setChecked(true);
    dialog.FromEdit()->setDate(QDate(2026, 12, 14));
    dialog.ToEdit()->setDate(QDate(2027, 1, 31));
    dialog.Recount();
    EXPECT_EQ(Cells(*balance.Table()),
              (std::vector{Line({"2026/12/20", "1", "1,000円", "0円", "0.0%", "-1,000円", "0", "0円", "0円",
                                 "0.0%", "0円"}),
                           Line({"2027/01/05", "1", "700円", "1,800円", "257.1%", "1,100円", "1", "1,000円",
                                 "4,000円", "400.0%", "3,000円"})}));
    balance.SetPeriod(BalancePeriod::Year);
    EXPECT_EQ(balance.Bars()->MethodValues(), (std::vector<double>{-1000, 1100}));

    dialog.PeriodCheck()->setChecked(false);
    dialog.VenueCombo()->setCurrentText(QStringLiteral("東京"));
    dialog.Recount();
    EXPECT_EQ(Cells(*balance.Table()), (std::vector{Line({"2026年", "1", "1,000円", "1,680円", "168.0%", "680円",
                                                          "1", "500円", "3,590円", "718.0%", "3,090円"})}));

    // Counted again while the figures' page is shown: the balance's page shows the new count.
    auto* pages = dialog.findChild<QTabWidget*>();
    pages->setCurrentIndex(0);
    dialog.VenueCombo()->setCurrentIndex(0);
    dialog.Recount();
    pages->setCurrentWidget(&balance);
    balance.SetPeriod(BalancePeriod::Day);
    EXPECT_EQ(balance.Rows().size(), 3u);
}

// The colour of the pixel in the middle of a bar.
QColor Middle(const QImage& image, const QRectF& bar) { return image.pixelColor(bar.center().toPoint()); }

TEST_F(BalanceTest, ALossGoesDownFromZeroAndAProfitUp)
{
    StatsDialog dialog(store, boxes, {});
    dialog.findChild<QTabWidget*>()->setCurrentWidget(dialog.Balance());
    dialog.resize(1240, 680);
    dialog.show();
    BalanceView& balance = *dialog.Balance();
    balance.SetPeriod(BalancePeriod::Day);
    const BalanceBars& bars = *balance.Bars();
    ASSERT_GE(bars.PlotArea().height(), 100);
    const double zero = bars.Y(0);
    EXPECT_LE(bars.Scale().Low, -1000);
    EXPECT_GE(bars.Scale().High, 3090);

    const QRectF loss = bars.Bar(1, false); // -1,000円
    EXPECT_DOUBLE_EQ(loss.top(), zero);
    EXPECT_DOUBLE_EQ(loss.bottom(), bars.Y(-1000));
    EXPECT_GT(loss.height(), 10);
    const QRectF profit = bars.Bar(2, true); // 3,000円
    EXPECT_DOUBLE_EQ(profit.bottom(), zero);
    EXPECT_DOUBLE_EQ(profit.top(), bars.Y(3000));
    EXPECT_NEAR(profit.height() / loss.height(), 3.0, 0.01);
    EXPECT_EQ(bars.Bar(1, true).height(), 0);                        // nothing bought that day
    EXPECT_LT(bars.Bar(0, false).right(), bars.Bar(0, true).left()); // side by side
    EXPECT_LT(bars.Bar(0, true).right(), bars.Bar(1, false).left());

    // Drawn where they are said to be, in their colours.
    const QImage image = const_cast<BalanceBars&>(bars).grab().toImage();
    EXPECT_EQ(Middle(image, loss), BalanceBars::MethodColour);
    EXPECT_EQ(Middle(image, profit), BalanceBars::BoughtColour);
    EXPECT_EQ(Middle(image, bars.Bar(0, false)), BalanceBars::MethodColour);
    EXPECT_EQ(bars.LabelledPeriods(), (std::vector<std::size_t>{0, 1, 2}));
}

// Ten years of racing days, one race each, alternately won and lost by the method.
std::vector<JudgedRow> TenYears()
{
    std::vector<JudgedRow> rows;
    PredictionResult picks;
    picks.MarkedHorses = {1, 4, 2, 6, 5};
    picks.LongShots = {2, 6, 5, 7};
    for (QDate day(2016, 1, 1); day < QDate(2026, 1, 1); day = day.addDays(1)) {
        JudgedRow row;
        row.Date = day;
        row.Venue = QStringLiteral("東京");
        row.Race = 11;
        row.Picks = picks;
        row.Outcome.Wide = rows.size() % 2 == 0
                               ? std::vector<WidePayout>{{1, 4, 1500}, {1, 7, 300}, {4, 7, 700}}
                               : std::vector<WidePayout>{{3, 8, 500}};
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(BalanceViewTest, ThousandsOfDaysStayReadable)
{
    BalanceView view;
    view.resize(1200, 600);
    view.SetPeriod(BalancePeriod::Day);
    view.Show(TenYears());
    view.show();
    const BalanceBars& bars = *view.Bars();
    ASSERT_EQ(bars.Periods().size(), 3653);
    EXPECT_EQ(bars.MethodValues()[0], 800.0); // 1-4 and 1-7: 1,800円 back for 1,000円
    EXPECT_EQ(bars.MethodValues()[1], -1000.0);

    // Every n-th day named, evenly, the names never on top of each other.
    const std::vector<std::size_t> named = bars.LabelledPeriods();
    ASSERT_GE(named.size(), 3u);
    EXPECT_LT(named.size(), 40u);
    EXPECT_EQ(named[0], 0u);
    const std::size_t every = named[1];
    const double nameWidth = QFontMetricsF(bars.font()).horizontalAdvance(QStringLiteral("2016/01/01"));
    EXPECT_GT(static_cast<double>(every) * bars.PlotArea().width() / 3653, nameWidth);
    for (std::size_t i = 1; i < named.size(); ++i)
        EXPECT_EQ(named[i] - named[i - 1], every);

    // Too narrow for a bar each: every pixel column still reaches up to the wins and down to the
    // losses of its days.
    const QImage image = const_cast<BalanceBars&>(bars).grab().toImage();
    const QRectF plot = bars.PlotArea();
    int up = 0;
    int down = 0;
    for (int x = static_cast<int>(plot.left()) + 1; x < static_cast<int>(plot.right()) - 1; ++x) {
        up += image.pixelColor(x, static_cast<int>(bars.Y(500))) == BalanceBars::MethodColour;
        down += image.pixelColor(x, static_cast<int>(bars.Y(-500))) == BalanceBars::MethodColour;
    }
    const int columns = static_cast<int>(plot.width()) - 3;
    EXPECT_GT(up, columns * 9 / 10);
    EXPECT_GT(down, columns * 9 / 10);

    // By month, 120 periods; by year, ten, every one named.
    view.SetPeriod(BalancePeriod::Month);
    EXPECT_EQ(bars.Periods().size(), 120);
    view.SetPeriod(BalancePeriod::Year);
    EXPECT_EQ(bars.Periods().size(), 10);
    EXPECT_EQ(bars.LabelledPeriods().size(), 10u);
}

} // namespace
} // namespace perumoa::test
