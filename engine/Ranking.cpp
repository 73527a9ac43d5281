#include "engine/Ranking.h"

#include <algorithm>

namespace perumoa {

// Counting every horse that is not above a horse gives each group of equal values the largest
// rank of the group; adjusting horse by horse then hands the group's ranks out in horse-number
// order, the k-th of a group of g taking a tie count of g - k + 1. Both come out directly here:
// rank = 1 + (smaller values) + (equal values of lower horse numbers),
// tie  = equal values of this and higher horse numbers.
RankResult RankAscending(const HorseValues& values, int n)
{
    HorseFlags everyHorse{};
    everyHorse.fill(true);
    return RankAscending(values, n, everyHorse);
}

RankResult RankAscending(const HorseValues& values, int n, const HorseFlags& ranked)
{
    n = std::clamp(n, 0, MaxRunners);
    RankResult result;
    for (int i = 1; i <= n; ++i) {
        if (!ranked[i])
            continue;
        int smaller = 0;
        int equalBefore = 0;
        int equalFromHere = 0;
        for (int j = 1; j <= n; ++j) {
            if (!ranked[j])
                continue;
            if (values[j] < values[i])
                ++smaller;
            else if (values[j] == values[i])
                (j < i ? equalBefore : equalFromHere) += 1;
        }
        result.Rank[i] = static_cast<std::int16_t>(1 + smaller + equalBefore);
        result.TieCount[i] = static_cast<std::int16_t>(equalFromHere);
    }
    return result;
}

} // namespace perumoa
