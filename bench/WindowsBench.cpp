// The record's windows at 100,000 recorded races, drawn offscreen: 成績 opened (the figures read
// and counted, the window laid out and drawn), its balance chart drawn again (a maximise, a
// restore, 集計), and 結果入力 opened. Each is to stay under 100 ms.
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "engine/Forecast.h"
#include "record/RecordStore.h"
#include "tools/racegen/RaceGenerator.h"
#include "ui/common/MessageBoxes.h"
#include "ui/record/Chart.h"
#include "ui/record/ResultEntryDialog.h"
#include "ui/record/StatsDialog.h"

namespace {

using namespace perumoa;

constexpr int SeasonRaces = 100'000;

// Boxes that answer nothing and count what they were asked to show.
class QuietBoxes final : public MessageBoxes {
public:
    using MessageBoxes::Question;
    Answer Question(QWidget*, const QString&, const QString&, Answer) override { return Answer::Cancel; }
    SaveAnswer SaveQuestion(QWidget*, const QString&, const QString&) override { return SaveAnswer::Cancel; }
    void Warning(QWidget*, const QString&, const QString&) override { ++shown; }
    void Plain(QWidget*, const QString&, const QString&) override { ++shown; }
    int shown = 0;
};

// A generated season with every result in, and what was bought for one race in ten.
class Season {
public:
    Season() : store(dir.filePath(QStringLiteral("record.sqlite")))
    {
        store.Open();
        RaceGenerator generator(2026);
        std::vector<RecordedRace> races;
        std::vector<std::optional<RaceOutcome>> outcomes;
        races.reserve(SeasonRaces);
        for (int i = 0; i < SeasonRaces; ++i) {
            const GeneratedRace race = generator.Next();
            const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
            races.push_back(MakeRecordedRace(QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate),
                                             race.Heading, race.RunnerCount, race.Cells, forecast.Result));
            outcomes.push_back(race.Outcome);
        }
        store.RecordMany(races, outcomes);
        for (std::size_t i = 0; i < races.size(); i += 10) {
            Purchase bought;
            bought.Pairs.push_back(BoughtPair{1, 2, 1000, 0, 0});
            store.SetPurchase(races[i].Id, bought, KeptForecast::Replace);
        }
    }
    QTemporaryDir dir;
    RecordStore store;
};

Season& TheSeason()
{
    static Season season;
    return season;
}

// Draws a widget as the screen would, into an image of its size.
void Draw(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    widget.render(&painter);
}

void BM_StatsOpen100k(benchmark::State& state)
{
    Season& season = TheSeason();
    QuietBoxes boxes;
    for (auto _ : state) {
        StatsDialog dialog(season.store, boxes, {});
        dialog.resize(1240, 680);
        dialog.show();
        QApplication::processEvents();
        Draw(dialog);
        benchmark::DoNotOptimize(dialog.Figures().Totals.Races);
    }
    if (boxes.shown != 0)
        state.SkipWithError("the record was not read");
}
BENCHMARK(BM_StatsOpen100k)->Unit(benchmark::kMillisecond);

// The balance chart over 100,000 races drawn again at the window's size.
void BM_StatsBalanceRedraw100k(benchmark::State& state)
{
    Season& season = TheSeason();
    QuietBoxes boxes;
    StatsDialog dialog(season.store, boxes, {});
    dialog.resize(1240, 680);
    dialog.show();
    QApplication::processEvents();
    Chart& chart = *dialog.BalanceChart();
    for (auto _ : state)
        Draw(chart);
}
BENCHMARK(BM_StatsBalanceRedraw100k)->Unit(benchmark::kMillisecond);

void BM_ResultEntryOpen100k(benchmark::State& state)
{
    Season& season = TheSeason();
    QuietBoxes boxes;
    for (auto _ : state) {
        ResultEntryDialog dialog(season.store, boxes);
        dialog.show();
        QApplication::processEvents();
        Draw(dialog);
    }
    if (boxes.shown != 0)
        state.SkipWithError("the record was not read");
}
BENCHMARK(BM_ResultEntryOpen100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
