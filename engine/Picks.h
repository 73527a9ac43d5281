#pragma once
#include <array>
#include <cstdint>

#include "engine/RaceCard.h"
#include "engine/Scoring.h"

namespace perumoa {

struct PredictionResult {
    std::array<std::int16_t, 5> MarkedHorses{}; // ◎ ○ ▲ △ △; 0 = nobody holds the mark
    std::array<std::int16_t, 4> LongShots{};    // × slots 1..4; 0 = empty slot
};

struct PickOutcome {
    std::array<std::int16_t, MaxRunners + 1> Placing{}; // place k (1..18) holds a horse or 0
    std::int16_t RunLength = 0;
};

// Step 1 of the pick selection: clears the result before a forecast.
void ResetPredictionResult(PredictionResult& result);

// Steps 2 and 3: places from FinalRank of horses 1..card.RunnerCount, the marked horses and the
// long shots; a long-shot slot whose horse has no place odds stays empty.
PickOutcome SelectPicks(const RaceCard& card, const RunnerScore& score, PredictionResult& result);

} // namespace perumoa
