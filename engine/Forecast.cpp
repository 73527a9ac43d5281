#include "engine/Forecast.h"

namespace perumoa {

RaceForecast ForecastRace(const CardCells& cells, const RaceCard& card)
{
    RaceForecast forecast;
    forecast.Card = card;
    ReadRaceCard(cells, forecast.Card);
    ScoreRunners(forecast.Card, forecast.Score);
    forecast.Picks = SelectPicks(forecast.Card, forecast.Score, forecast.Result);
    return forecast;
}

RaceForecast ForecastRace(const CardCells& cells, int runnerCount)
{
    RaceCard card;
    card.RunnerCount = static_cast<std::int16_t>(runnerCount);
    return ForecastRace(cells, card);
}

} // namespace perumoa
