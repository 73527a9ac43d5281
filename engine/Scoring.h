#pragma once
#include <array>
#include <cstdint>

#include "engine/RaceCard.h"

namespace perumoa {

// Working values of the forecast per horse (index 1..N of 21 entries). Entries above N keep what
// an earlier forecast with more runners left there and are never read.
struct RunnerScore {
    static constexpr int Size = 21;
    std::array<std::int16_t, Size> MissingCount{};
    std::array<std::int16_t, Size> RaceCount{};
    std::array<double, Size> AverageFigure{};
    std::array<std::int16_t, Size> FigureRank{};
    std::array<std::int16_t, Size> FigureTieCount{};
    std::array<double, Size> MidOdds{};
    std::array<std::int16_t, Size> OddsRank{};
    std::array<std::int16_t, Size> OddsTieCount{};
    std::array<std::int16_t, Size> Agreement{};
    std::array<std::int16_t, Size> PlacingKey{};
    std::array<std::int16_t, Size> FinalRank{};
};

// Scores and ranks horses 1..card.RunnerCount, up to each horse's FinalRank.
void ScoreRunners(const RaceCard& card, RunnerScore& score);

} // namespace perumoa
