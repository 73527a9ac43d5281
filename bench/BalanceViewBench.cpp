// 成績's balance by day, month and year over 100,000 recorded races of ten years (about 3,650
// racing days): the three periods counted and the table and bars filled, the chart of every day
// drawn, and the change of period the user makes.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "engine/Forecast.h"
#include "record/RecordStore.h"
#include "tools/racegen/RaceGenerator.h"
#include "ui/record/BalanceView.h"

namespace {

using namespace perumoa;

constexpr int Races = 100'000;
constexpr int Days = 3'650;

// Generated races forecast by the engine as the window would, spread evenly over ten years, a
// tenth of them with a pair bought.
const std::vector<JudgedRow>& TenYears()
{
    static const std::vector<JudgedRow> rows = [] {
        RaceGenerator generator(2026);
        std::vector<JudgedRow> out;
        out.reserve(Races);
        const QDate first(2016, 1, 1);
        for (int i = 0; i < Races; ++i) {
            const GeneratedRace race = generator.Next();
            JudgedRow row;
            row.Id = i + 1;
            row.Date = first.addDays(static_cast<qint64>(i) * Days / Races);
            row.Venue = QString::fromStdString(race.Heading.Venue);
            row.Race = race.Heading.RaceNumber;
            row.Picks = ForecastRace(race.Cells, race.RunnerCount).Result;
            row.Outcome = race.Outcome;
            if (i % 10 == 0 && row.Picks.MarkedHorses.size() >= 2)
                row.Bought.push_back(
                    BoughtPair{std::min(row.Picks.MarkedHorses[0], row.Picks.MarkedHorses[1]),
                               std::max(row.Picks.MarkedHorses[0], row.Picks.MarkedHorses[1]), 500});
            out.push_back(std::move(row));
        }
        return out;
    }();
    return rows;
}

void BM_BalanceViewFilled100kRaces(benchmark::State& state)
{
    const std::vector<JudgedRow>& rows = TenYears();
    BalanceView view;
    view.resize(1200, 600);
    view.SetPeriod(BalancePeriod::Day);
    for (auto _ : state) {
        view.Show(rows);
        if (view.Rows().size() < Days)
            state.SkipWithError("not every day counted");
    }
}
BENCHMARK(BM_BalanceViewFilled100kRaces)->Unit(benchmark::kMillisecond);

void BM_BalanceBarsOf3650DaysDrawn(benchmark::State& state)
{
    BalanceView view;
    view.resize(1200, 600);
    view.SetPeriod(BalancePeriod::Day);
    view.Show(TenYears());
    BalanceBars& bars = *view.Bars();
    bars.resize(1180, 280);
    QImage image(bars.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bars.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_BalanceBarsOf3650DaysDrawn)->Unit(benchmark::kMillisecond);

void BM_BalancePeriodChosen(benchmark::State& state)
{
    BalanceView view;
    view.resize(1200, 600);
    view.Show(TenYears());
    int next = 0;
    for (auto _ : state)
        view.SetPeriod(static_cast<BalancePeriod>(next++ % 3));
}
BENCHMARK(BM_BalancePeriodChosen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
