/*
 * Runs a race from cell texts to picks and words two messages about its odds. The card is read
 * first, scoring works on that card, and picking needs both, so the three calls cannot change
 * places. The messages recompute nothing: one looks at a finished forecast, the other reads the
 * cells afresh without scoring.
 */
#include "engine/Forecast.h"

#include <sstream>

namespace perumoa {
namespace {

// Odds as the grid and the sheet show them, to a tenth (3.5, 0.5, 4.0), or with more places where
// more were typed (3.55).
std::string Shown(double value)
{
    std::ostringstream text;
    text << value;
    // A value printed with an exponent, such as 1e+06, must not gain a ".0" behind it.
    if (text.str().find_first_of(".e") == std::string::npos)
        text << ".0";
    return text.str();
}

} // namespace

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

std::string NoMarkReason(const RaceForecast& forecast)
{
    if (forecast.Result.MarkedHorses[0] != 0)
        return {};
    bool anyOdds = false;
    // RunnerCount is not clamped on reading, so MaxRunners keeps the index inside Runners.
    for (int h = 1; h <= forecast.Card.RunnerCount && h <= MaxRunners; ++h)
        anyOdds = anyOdds || forecast.Card.Runners[static_cast<std::size_t>(h)].OddsLow != 0.0;
    if (!anyOdds)
        return "複勝オッズが入っていません";
    return "複勝オッズの順位が前3走の順位以内の馬がいません";
}

std::string ReversedOddsText(const CardCells& cells, int runnerCount)
{
    RaceCard card;
    card.RunnerCount = static_cast<std::int16_t>(runnerCount);
    ReadRaceCard(cells, card);
    std::string text;
    for (int h = 1; h <= runnerCount && h <= MaxRunners; ++h) {
        const RunnerEntry& runner = card.Runners[static_cast<std::size_t>(h)];
        // Equal ends, such as 2.0 and 2.0, are a valid range.
        if (runner.OddsLow == 0.0 || runner.OddsHigh == 0.0 || runner.OddsLow <= runner.OddsHigh)
            continue;
        // Both empty() tests run before the append, so only the first horse gets the long wording.
        text += (text.empty() ? "" : "、") + std::to_string(h) + (text.empty() ? "番の複勝オッズが " : "番が ")
                + Shown(runner.OddsLow) + "～" + Shown(runner.OddsHigh);
    }
    return text.empty() ? text : text + " です。";
}

} // namespace perumoa
