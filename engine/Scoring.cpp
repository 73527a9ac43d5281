#include "engine/Scoring.h"

#include <algorithm>

#include "engine/Ranking.h"

namespace perumoa {

void ScoreRunners(const RaceCard& card, RunnerScore& score)
{
    const int n = std::clamp<int>(card.RunnerCount, 0, MaxRunners);

    HorseValues averages{};
    HorseValues midOdds{};
    HorseFlags withOdds{};
    for (int h = 1; h <= n; ++h) {
        const RunnerEntry& r = card.Runners[h];
        const int missing = (r.Figure3 == 0) + (r.Figure2 == 0) + (r.Figure1 == 0);
        const int races = std::max(3 - missing, 1);
        // Three 16-bit figures cannot overflow an int; the cells hold two characters anyway.
        const int sum = r.Figure3 + r.Figure2 + r.Figure1;
        score.MissingCount[h] = static_cast<std::int16_t>(missing);
        score.RaceCount[h] = static_cast<std::int16_t>(races);
        score.AverageFigure[h] = averages[h] = static_cast<double>(sum) / races;
        score.MidOdds[h] = midOdds[h] = (r.OddsLow + r.OddsHigh) / 2;
        withOdds[h] = r.OddsLow != 0.0;
    }

    // A horse without low place odds (scratched, or the odds not typed) takes no place in either
    // ranking, so it moves no other horse's rank.
    const RankResult byFigure = RankAscending(averages, n, withOdds);
    const RankResult byOdds = RankAscending(midOdds, n, withOdds);
    for (int h = 1; h <= n; ++h) {
        score.FigureRank[h] = byFigure.Rank[h];
        score.FigureTieCount[h] = byFigure.TieCount[h];
        score.OddsRank[h] = byOdds.Rank[h];
        score.OddsTieCount[h] = byOdds.TieCount[h];

        // A horse with neither figures nor odds, or without low place odds (ranked nowhere, its
        // ranks 0), is never placed by its odds rank.
        const bool nothing = score.AverageFigure[h] == 0.0 && score.MidOdds[h] == 0.0;
        const bool noOdds = !withOdds[h];
        const bool agrees = score.OddsRank[h] <= score.FigureRank[h] && !nothing && !noOdds;
        score.Agreement[h] = agrees ? 1 : 0;
        score.PlacingKey[h] = agrees ? score.OddsRank[h] : std::int16_t{100};
    }
    for (int h = 1; h <= n; ++h) {
        int notAbove = 0;
        for (int j = 1; j <= n; ++j)
            notAbove += score.PlacingKey[j] <= score.PlacingKey[h];
        score.FinalRank[h] = static_cast<std::int16_t>(notAbove);
    }
}

} // namespace perumoa
