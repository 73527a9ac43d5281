// One line of backtest input: refused with a message, or read into a race the forecast and the
// judging take as it is (runner count in range, a sound result, hits never more than bets), and
// whose written line reads back to the same line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "engine/Forecast.h"
#include "engine/Judging.h"
#include "formats/BacktestLine.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static simdjson::dom::parser parser;
    perumoa::BacktestRace race;
    if (perumoa::ReadBacktestLine(parser, std::string_view(reinterpret_cast<const char*>(data), size), race))
        return 0;
    Check(race.RunnerCount >= perumoa::MinImportedRunners && race.RunnerCount <= perumoa::MaxRunners);
    Check(!perumoa::CheckOutcome(race.Outcome, race.RunnerCount));
    const perumoa::RaceForecast forecast = perumoa::ForecastRace(race.Cells, race.RunnerCount);
    const perumoa::RaceJudgement judged = perumoa::JudgeRace(perumoa::BetsOfSheet(forecast.Result),
                                                             race.Outcome);
    Check(judged.Hits <= judged.Bets && judged.Bets <= 13);
    Check(judged.Stake == judged.Bets * perumoa::StakePerBet);

    const std::string line = perumoa::WriteBacktestLine(race);
    perumoa::BacktestRace back;
    Check(!perumoa::ReadBacktestLine(parser, line, back));
    Check(perumoa::WriteBacktestLine(back) == line);
    return 0;
}
