#pragma once
// The computing half of a forecast, from the cell texts to the picks.
#include "engine/Picks.h"
#include "engine/RaceCard.h"
#include "engine/Scoring.h"

namespace perumoa {

// Everything one forecast makes of a race.
struct RaceForecast {
    RaceCard Card;           // the card it was made from, horses 1..RunnerCount read from the cells
    RunnerScore Score;       // the figures, the odds and the ranks of every horse
    PredictionResult Result; // the marks and the long shots
    PickOutcome Picks;       // the placing the marks were taken from
};

// Reads horses 1..card.RunnerCount from the cells into a copy of `card` (rows above keep what the
// card holds), scores, ranks and selects the picks. The progress animation and the sheet are the
// window's business.
RaceForecast ForecastRace(const CardCells& cells, const RaceCard& card);
// The same on a card that holds nothing but its runner count.
RaceForecast ForecastRace(const CardCells& cells, int runnerCount);

} // namespace perumoa
