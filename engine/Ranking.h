#pragma once
// The ranking scoring uses for the figures and for the odds: horses ordered by a value, smallest first,
// equal values in horse-number order, with the tie count of each horse (how many of its equal
// values are at or after its own number).
#include <array>
#include <cstdint>

#include "engine/RaceCard.h"

namespace perumoa {

// Index = horse number 1..N; [0] unused.
using HorseValues = std::array<double, MaxRunners + 1>;
using HorseInts = std::array<std::int16_t, MaxRunners + 1>;

struct RankResult {
    HorseInts Rank{};     // a permutation of 1..N; among equal values the lower horse ranks first
    HorseInts TieCount{}; // the tie count taken while the rank was adjusted
};

// Ranks v(1..n) ascending, 1 = smallest, values compared exactly.
RankResult RankAscending(const HorseValues& values, int n);

} // namespace perumoa
