// The chances and values of all 153 pairs of an 18-horse field, the model's fit included: the
// 買い目 window and forecast --wide-odds do this on every change. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/PairChance.h"
#include "engine/WideOdds.h"

namespace {

using namespace perumoa;

void BM_AllPairsOfEighteen(benchmark::State& state)
{
    RaceCard card;
    card.RunnerCount = MaxRunners;
    WideOddsTable odds;
    for (int h = 1; h <= MaxRunners; ++h) {
        auto& r = card.Runners[static_cast<std::size_t>(h)];
        r.OddsLow = 1.1 + 0.4 * h * h / 3.0; // a short favourite to long shots at 40 and more
        r.OddsHigh = r.OddsLow * (1.3 + 0.1 * (h % 5));
        for (int b = h + 1; b <= MaxRunners; ++b)
            odds.Set(h, b, {10 + 7 * h * b, 12 + 9 * h * b});
    }
    for (auto _ : state) {
        const PairChances chances = ComputePairChances(card);
        double best = 0.0;
        for (int a = 1; a <= MaxRunners; ++a)
            for (int b = a + 1; b <= MaxRunners; ++b)
                best = std::max(best, chances.Of(a, b) * odds.Of(a, b).High / 10.0);
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_AllPairsOfEighteen)->Unit(benchmark::kMicrosecond);

} // namespace
