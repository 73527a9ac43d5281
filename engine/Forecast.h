#pragma once
// The computing half of a forecast, from the cell texts to the picks.
#include <string>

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

// Why the forecast marks no horse, as one sentence of UTF-8 ("複勝オッズが入っていません"), or
// empty when it marks ◎. Such a forecast bets nothing: it is neither shown as a sheet nor recorded.
std::string NoMarkReason(const RaceForecast& forecast);

// The horses 1..runnerCount whose low place odds are above their high, as one sentence of UTF-8
// ("3番の複勝オッズが 3.5～0.5 です。", "3番の複勝オッズが 3.5～0.5、7番が 4～2 です。"); empty
// when there is none. A horse missing either odds is not named.
std::string ReversedOddsText(const CardCells& cells, int runnerCount);

} // namespace perumoa
