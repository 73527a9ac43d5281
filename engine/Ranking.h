#pragma once
// The ranking scoring uses for the figures and for the odds: horses ordered by a value, smallest first,
// equal values in horse-number order, with the tie count of each horse (how many of its equal
// values are at or after its own number). A horse left out of a ranking takes no place in it: the
// others are counted among the horses ranked, and its own rank and tie count are 0.
#include <array>
#include <cstdint>

#include "engine/RaceCard.h"

namespace perumoa {

// Index = horse number 1..N; [0] unused.
using HorseValues = std::array<double, MaxRunners + 1>;
using HorseInts = std::array<std::int16_t, MaxRunners + 1>;
using HorseFlags = std::array<bool, MaxRunners + 1>;

struct RankResult {
    HorseInts Rank{};     // a permutation of 1..(horses ranked); among equal values the lower horse first
    HorseInts TieCount{}; // the tie count taken while the rank was adjusted
};

// Ranks v(1..n) ascending, 1 = smallest, values compared exactly.
RankResult RankAscending(const HorseValues& values, int n);
// The same among the horses h of 1..n with ranked[h]; the others' rank and tie count are 0.
RankResult RankAscending(const HorseValues& values, int n, const HorseFlags& ranked);

} // namespace perumoa
