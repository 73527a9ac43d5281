#pragma once
// Each wide pair's chance, from the card's place odds. The horses counted are those with both
// place odds; each one's top-three chance starts as 3·(1/m)/Σ(1/m), m the middle of its place
// range, and in a field of four or more a chance above 0.98 is held at 0.98 and the others scaled
// again to sum to 3 (in a field of three every chance is 1). An ordering model in which each horse
// has a strength s (Σs = 1) and each next finisher is drawn among those left in proportion to s
// is fitted to those chances (s ← s·target/model until every difference is below 1e-9); a pair's
// chance is the model's chance that both horses finish in the first three.
#include <array>

#include "engine/RaceCard.h"

namespace perumoa {

inline constexpr double TopThreeChanceCap = 0.98;
inline constexpr double ChanceFitTolerance = 1e-9;

struct PairChances {
    int Counted = 0; // the horses with chances: those with both place odds, or 0 when fewer than three
    std::array<double, MaxRunners + 1> TopThree{};                         // per horse; 0 = not counted
    std::array<double, MaxRunners + 1> Strength{};                         // the fitted s
    std::array<std::array<double, MaxRunners + 1>, MaxRunners + 1> Pair{}; // [a][b] = [b][a]

    bool Has(int horse) const
    {
        return horse >= 1 && horse <= MaxRunners && TopThree[static_cast<std::size_t>(horse)] > 0.0;
    }
    // The pair's chance; 0 when either horse is not counted.
    double Of(int a, int b) const;
};

// The top-three chances the model is fitted to, per horse 1..card.RunnerCount (0 = not counted).
std::array<double, MaxRunners + 1> TopThreeTargets(const RaceCard& card);

PairChances ComputePairChances(const RaceCard& card);

} // namespace perumoa
