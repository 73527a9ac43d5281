#include "engine/Forecast.h"

namespace perumoa {

PickOutcome RunForecastCore(const CardCells& cells, RaceCard& card, RunnerScore& score, PredictionResult& result)
{
    ResetPredictionResult(result);
    ReadRaceCard(cells, card);
    ScoreRunners(card, score);
    return SelectPicks(card, score, result);
}

} // namespace perumoa
