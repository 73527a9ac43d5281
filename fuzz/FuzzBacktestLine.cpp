// One line of backtest input: refused with a message, or read into a race the forecast and the
// judging take as it is (runner count in range, a sound result, hits never more than bets), its
// wide odds sound pairs of its runners, the chances' check counts no more than the pairs there
// are, and whose written line reads back to the same line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "engine/Calibration.h"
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
    Check(race.HasWideOdds || race.WideOdds.Empty());
    for (int a = 1; a <= perumoa::MaxRunners; ++a)
        for (int b = 1; b <= perumoa::MaxRunners; ++b) {
            const perumoa::WideRange range = race.WideOdds.Of(a, b);
            Check(range == perumoa::WideRange{}
                  || (range.Sold() && a != b && a <= race.RunnerCount && b <= race.RunnerCount
                      && range.High <= perumoa::MaxWideTenths));
        }
    const perumoa::SheetBets bets = perumoa::BetsOfSheet(forecast.Result);
    const perumoa::Calibration checked = perumoa::CalibrateRace(
        {&forecast.Card, &bets, &race.Outcome, race.HasWideOdds ? &race.WideOdds : nullptr, nullptr});
    const int n = race.RunnerCount;
    Check(checked.All.Pairs <= n * (n - 1) / 2 && checked.All.Hits <= checked.All.Pairs);
    Check(checked.Shown.Pairs <= judged.Bets && checked.Shown.Hits <= judged.Hits);
    Check(checked.ShownValue.Pairs() <= checked.Shown.Pairs);
    Check(checked.All.LogLossSum >= 0 && checked.All.BrierSum >= 0 && checked.All.BrierSum <= checked.All.Pairs);

    const std::string line = perumoa::WriteBacktestLine(race);
    perumoa::BacktestRace back;
    Check(!perumoa::ReadBacktestLine(parser, line, back));
    Check(perumoa::WriteBacktestLine(back) == line);
    return 0;
}
