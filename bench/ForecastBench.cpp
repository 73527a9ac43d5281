// One whole forecast of a full field: from the cell texts to the result sheet's captions.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Forecast.h"
#include "engine/SheetCaptions.h"

namespace {

using namespace perumoa;

// Eighteen runners with figures, odds of two and five characters, a few ties and some horses
// whose odds rank is worse than their figure rank.
CardCells FullField()
{
    CardCells cells{};
    for (int h = 1; h <= MaxRunners; ++h) {
        const int figure = (h * 7) % 18 + 1;
        cells[static_cast<std::size_t>(h)] = {
            std::to_string(figure), h % 5 == 0 ? "" : std::to_string((figure + h) % 18 + 1),
            std::to_string((h * 5) % 18 + 1), std::to_string(1 + h / 4) + "." + std::to_string(h % 10),
            std::to_string(2 + h / 3) + "." + std::to_string((h * 3) % 10)};
    }
    return cells;
}

void BM_WholeForecast(benchmark::State& state)
{
    const CardCells cells = FullField();
    const RaceHeading heading{"東京", 11, "ジャパンカップ"};
    for (auto _ : state) {
        const RaceForecast forecast = ForecastRace(cells, MaxRunners);
        SheetCaptions sheet = BuildSheetCaptions(forecast.Result, heading);
        benchmark::DoNotOptimize(forecast);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_WholeForecast);

} // namespace
