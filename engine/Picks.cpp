#include "engine/Picks.h"

#include <algorithm>

namespace perumoa {

void ResetPredictionResult(PredictionResult& result)
{
    result.MarkedHorses.fill(0);
    result.LongShots.fill(0);
}

PickOutcome SelectPicks(int runnerCount, const RunnerScore& score, PredictionResult& result)
{
    ResetPredictionResult(result);
    PickOutcome out;
    const int n = std::clamp(runnerCount, 0, MaxRunners);
    for (int h = 1; h <= n; ++h) {
        const int k = score.FinalRank[h];
        if (k >= 1 && k <= MaxRunners)
            out.Placing[k] = static_cast<std::int16_t>(h);   // a later horse overwrites
    }
    for (int k = 1; k <= 5; ++k)
        result.MarkedHorses[k - 1] = out.Placing[k];

    out.RunLength = MaxRunners;
    for (int k = 2; k <= MaxRunners; ++k) {
        if (out.Placing[k] == 0) {
            out.RunLength = static_cast<std::int16_t>(k - 1);
            break;
        }
    }
    const int b = std::max<int>(out.RunLength, 5);
    for (int slot = 0; slot < 4; ++slot)
        result.LongShots[slot] = out.Placing[b - 3 + slot];
    return out;
}

} // namespace perumoa
