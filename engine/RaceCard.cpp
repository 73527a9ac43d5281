#include "engine/RaceCard.h"

#include <algorithm>

#include "engine/TextNumber.h"

namespace perumoa {

void ReadRaceCard(const CardCells& cells, RaceCard& card)
{
    const int n = std::clamp<int>(card.RunnerCount, 0, MaxRunners);
    for (int h = 1; h <= n; ++h) {
        const RunnerCells& row = cells[static_cast<std::size_t>(h)];
        RunnerEntry& entry = card.Runners[static_cast<std::size_t>(h)];
        entry.Figure3 = TextToFigure(row.Figure3);
        entry.Figure2 = TextToFigure(row.Figure2);
        entry.Figure1 = TextToFigure(row.Figure1);
        entry.OddsLow = TextToNumber(row.OddsLow);
        entry.OddsHigh = TextToNumber(row.OddsHigh);
    }
}

} // namespace perumoa
