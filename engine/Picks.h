#pragma once
// Picks from a scored field, the second half of the method. Each horse takes the place of its
// FinalRank (of two horses on one place the higher number keeps it); places 1 to 5 are the marks
// ◎ ○ ▲ △ △. The run is the places filled without a gap from place 1 (at least 5 counted); the
// four horses on the places just before and at its end (run - 3 to run) are the long shots ×, save
// one without place odds, whose slot stays empty.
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

// Clears the marks and long shots before a forecast.
void ResetPredictionResult(PredictionResult& result);

// Places horses 1..card.RunnerCount by their FinalRank, then hands out the marks and the long shots;
// a long-shot slot whose horse has no place odds stays empty.
PickOutcome SelectPicks(const RaceCard& card, const RunnerScore& score, PredictionResult& result);

} // namespace perumoa
