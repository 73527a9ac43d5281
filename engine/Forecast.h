#pragma once
// The computing half of a forecast, from the cell texts to the picks.
#include "engine/Picks.h"
#include "engine/RaceCard.h"
#include "engine/Scoring.h"

namespace perumoa {

// Resets the result, reads horses 1..card.RunnerCount from the cells into the card, scores,
// ranks and selects the picks. The progress animation and the sheet are the window's business.
PickOutcome RunForecastCore(const CardCells& cells, RaceCard& card, RunnerScore& score,
                            PredictionResult& result);

} // namespace perumoa
