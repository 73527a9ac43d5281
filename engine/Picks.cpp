/*
 * Turns the scored ranks into a table from place to horse, then reads the marks and the long shots
 * off it. SelectPicks needs the FinalRank values of the same card, so ScoreRunners must run first;
 * it clears the old result itself.
 */
#include "engine/Picks.h"

#include <algorithm>

namespace perumoa {

void ResetPredictionResult(PredictionResult& result)
{
    result.MarkedHorses.fill(0);
    result.LongShots.fill(0);
}

PickOutcome SelectPicks(const RaceCard& card, const RunnerScore& score, PredictionResult& result)
{
    ResetPredictionResult(result);
    PickOutcome out;
    const int n = std::clamp<int>(card.RunnerCount, 0, MaxRunners);
    for (int h = 1; h <= n; ++h) {
        const int k = score.FinalRank[h];
        if (k >= 1 && k <= MaxRunners)
            out.Placing[k] = static_cast<std::int16_t>(h); // a later horse overwrites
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
    // With b at least 5 the lowest place read is 2, so the horse on place 1 is never a long shot.
    // A run of 8 gives places 5, 6, 7 and 8.
    const int b = std::max<int>(out.RunLength, 5);
    for (int slot = 0; slot < 4; ++slot) {
        const std::int16_t horse = out.Placing[b - 3 + slot];
        // A horse without place odds is no long shot, even when it holds the last place.
        result.LongShots[slot] = horse != 0 && card.Runners[horse].OddsLow == 0.0 ? std::int16_t{0} : horse;
    }
    return out;
}

} // namespace perumoa
