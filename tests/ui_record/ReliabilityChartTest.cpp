// 成績's check of the pair chances, headless: the reliability chart shows each chance band of the
// pairs shown where its mean chance and hit rate put it, beside the diagonal, with the line that
// says what it shows; the figures are those the backtest makes of the same races.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "app/RecordSheetLink.h"
#include "engine/Forecast.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "tools/racegen/RaceGenerator.h"
#include "ui/record/ReliabilityChart.h"
#include "ui/record/StatsDialog.h"

namespace perumoa::test {
namespace {

struct ReliabilityTest : ::testing::Test {
    QTemporaryDir dir;
    RecordStore store{dir.filePath(QStringLiteral("record.sqlite"))};
    RecordingDialogRunner runner;
    FakeMessageBoxes boxes;
    void SetUp() override { ASSERT_TRUE(store.Open().Ok()); }
};

// The nearest pixel of `colour` to `at`, as its distance in pixels (-1: none within 4).
int NearestOf(const QImage& image, QPointF at, const QColor& colour)
{
    int best = -1;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            const int off = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                            + std::abs(c.blue() - colour.blue());
            const int distance = std::max(std::abs(dx), std::abs(dy));
            if (off < 60 && (best < 0 || distance < best))
                best = distance;
        }
    return best;
}

void ExpectSameSet(const CalibrationSet& a, const CalibrationSet& b)
{
    EXPECT_EQ(a.Pairs, b.Pairs);
    EXPECT_EQ(a.Hits, b.Hits);
    EXPECT_NEAR(a.ChanceSum, b.ChanceSum, 1e-9 * b.ChanceSum);
    EXPECT_NEAR(a.LogLossSum, b.LogLossSum, 1e-9 * b.LogLossSum);
    EXPECT_NEAR(a.NaiveLogLossSum, b.NaiveLogLossSum, 1e-9 * b.NaiveLogLossSum);
    EXPECT_NEAR(a.BrierSum, b.BrierSum, 1e-9 * b.BrierSum);
    for (std::size_t i = 0; i < a.Bands.size(); ++i) {
        EXPECT_EQ(a.Bands[i].Pairs, b.Bands[i].Pairs) << i;
        EXPECT_EQ(a.Bands[i].Hits, b.Bands[i].Hits) << i;
        EXPECT_EQ(a.Bands[i].Paid, b.Bands[i].Paid) << i;
    }
}

TEST_F(ReliabilityTest, TheBandsOfASeasonAsTheBacktestCountsThemDrawnBesideTheDiagonal)
{
    // A generated season recorded with its results, and the backtest's count of the same races.
    RaceGenerator generator(11);
    std::vector<RecordedRace> recorded;
    std::vector<std::optional<RaceOutcome>> outcomes;
    CalibrationRun backtest(1);
    for (int i = 0; i < 300; ++i) {
        const GeneratedRace race = generator.Next();
        const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
        recorded.push_back(MakeRecordedRace(QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate),
                                            race.Heading, race.RunnerCount, race.Cells, forecast.Result));
        outcomes.push_back(race.Outcome);
        backtest.Add(forecast.Card, BetsOfSheet(forecast.Result), race.Outcome);
    }
    ASSERT_EQ(Said(store.RecordMany(recorded, outcomes)), "");

    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    ReliabilityChart& chart = *dialog.Reliability();
    chart.WaitForCount();
    const Calibration shown = ChancesOf(store.Judged({}, true));
    const Calibration& expected = backtest.Figures();
    // The record adds its races in its own order (by venue within a day): the sums to the last bits.
    ExpectSameSet(shown.Shown, expected.Shown);
    ExpectSameSet(shown.All, expected.All);
    ASSERT_GT(shown.Shown.Pairs, 1000);

    const std::vector<ReliabilityPlot::Point>& points = chart.Plot()->ShownPoints();
    std::size_t next = 0;
    for (const BandFigures& band : shown.Shown.Bands) {
        if (band.Pairs == 0)
            continue;
        ASSERT_LT(next, points.size());
        EXPECT_EQ(points[next].Pairs, band.Pairs);
        EXPECT_DOUBLE_EQ(points[next].Chance, band.MeanChance());
        EXPECT_DOUBLE_EQ(points[next].HitRate, band.HitRate());
        ++next;
    }
    EXPECT_EQ(next, points.size());
    EXPECT_EQ(chart.Verdict()->text().toStdString(), CalibrationVerdict(shown.Shown));
    EXPECT_NE(chart.Verdict()->text(), QStringLiteral("組が少なく、まだ判断できません"));
    EXPECT_TRUE(chart.ValueLine()->isHidden()) << "nothing bought";

    ReliabilityPlot& plot = *chart.Plot();
    plot.resize(360, 320);
    const QImage image = plot.grab().toImage();
    for (const ReliabilityPlot::Point& p : points)
        EXPECT_LE(NearestOf(image, plot.Position(p.Chance, p.HitRate), ReliabilityPlot::ShownColour), 1)
            << p.Chance << " " << p.HitRate;
    for (const double t : {0.75, 0.8, 0.85, 0.9, 0.95})
        EXPECT_GE(NearestOf(image, plot.Position(t, t), ReliabilityPlot::DiagonalColour), 0) << t;
    EXPECT_EQ(NearestOf(image, plot.Position(0.9, 0.1), ReliabilityPlot::ShownColour), -1);
    EXPECT_EQ(NearestOf(image, plot.Position(0.9, 0.1), ReliabilityPlot::DiagonalColour), -1);
    // The plot is square, 0 to 1 both ways.
    EXPECT_DOUBLE_EQ(plot.PlotArea().width(), plot.PlotArea().height());
    EXPECT_EQ(plot.Position(0, 0), plot.PlotArea().bottomLeft());
    EXPECT_EQ(plot.Position(1, 1), plot.PlotArea().topRight());
}

TEST_F(ReliabilityTest, TooFewPairsAreSaidSoAndThePurchasesValueBandsShown)
{
    {
        StatsDialog empty(store, boxes, RecordSheetOpener(runner));
        empty.Reliability()->WaitForCount();
        EXPECT_EQ(empty.Reliability()->Verdict()->text(), QStringLiteral("組が少なく、まだ判断できません"));
        EXPECT_TRUE(empty.Reliability()->Plot()->ShownPoints().empty());
    }
    // Eight horses at the same odds: each pair 6/56; 1 - 4 bought, 300 yen at 5.1 (value 0.55),
    // hits and pays 3 × 230.
    RecordedRace race = ExampleRace();
    ASSERT_EQ(Said(store.Record(race)), "");
    ASSERT_EQ(Said(store.SetOutcome(race.Id, ExampleOutcome())), "");
    ASSERT_TRUE(
        store.SetPurchase(race.Id, Purchase{{{1, 4, 300, 5.1, 5.6}}, {}, {}}, KeptForecast::Replace).Done());
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    ReliabilityChart& chart = *dialog.Reliability();
    EXPECT_EQ(chart.Verdict()->text(), QStringLiteral("確率を計算しています…"));
    chart.WaitForCount();
    EXPECT_EQ(chart.Verdict()->text(), QStringLiteral("組が少なく、まだ判断できません"));
    ASSERT_EQ(chart.Plot()->ShownPoints().size(), 1u);
    EXPECT_NEAR(chart.Plot()->ShownPoints()[0].Chance, 6.0 / 56, 1e-9);
    EXPECT_EQ(chart.Plot()->ShownPoints()[0].Pairs, 10);
    EXPECT_FALSE(chart.ValueLine()->isHidden());
    EXPECT_EQ(chart.ValueLine()->text(),
              QStringLiteral("購入の組の期待値ごとの回収率: 0.8未満 230.0%（1組）"));
}

TEST_F(ReliabilityTest, StatsClosedWhileItCountsLeavesTheProgramWhole)
{
    // Races with their results (read back through the result's text) counted again and again by
    // windows closed before their count is shown; then one more that is waited for.
    RaceGenerator generator(5);
    std::vector<RecordedRace> recorded;
    std::vector<std::optional<RaceOutcome>> outcomes;
    for (int i = 0; i < 60; ++i) {
        const GeneratedRace race = generator.Next();
        const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
        recorded.push_back(MakeRecordedRace(QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate),
                                            race.Heading, race.RunnerCount, race.Cells, forecast.Result));
        outcomes.push_back(race.Outcome);
    }
    ASSERT_EQ(Said(store.RecordMany(recorded, outcomes)), "");
    for (int i = 0; i < 12; ++i) {
        StatsDialog closed(store, boxes, RecordSheetOpener(runner));
        closed.show();
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 12; ++i) {
        StatsDialog closed(store, boxes, RecordSheetOpener(runner));
        closed.Reliability()->WaitForCount();
    }
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    dialog.Reliability()->WaitForCount();
    EXPECT_EQ(dialog.Reliability()->Verdict()->text().toStdString(),
              CalibrationVerdict(ChancesOf(store.Judged({}, true)).Shown));
}

} // namespace
} // namespace perumoa::test
