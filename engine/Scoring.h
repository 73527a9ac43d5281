#pragma once
// Scoring a field, the first half of the method. Each horse gets the average of its figures in its
// last three races (a missing figure, 0, is left out; with none the average is 0) and the middle of
// its place-odds range. The horses whose low place odds are not 0 are ranked by each, smallest
// first, so the best average finisher and the favourite rank 1; a horse whose low odds are 0
// (scratched, or the odds not typed) takes no place in either ranking and its ranks are 0. A horse whose odds
// rank is no worse than its figure rank, and which has place odds and not both values 0, "agrees" and is
// keyed by its odds rank; any other horse is keyed 100. A horse's FinalRank is the number of horses whose key
// is not above its own, so agreeing horses come first in odds order and the rest share the last rank.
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
