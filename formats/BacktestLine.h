#pragma once
// One line of backtest input read with simdjson: a season of 100,000 races is read in well under
// a second, where a Qt JSON document costs some 25 µs a line.
#include <string>
#include <string_view>

#include "engine/Judging.h"
#include "engine/RaceCard.h"
#include "formats/Refusal.h"

namespace simdjson::dom {
class parser;
}

namespace perumoa::cli {

struct BacktestRace {
    int RunnerCount = 0;
    CardCells Cells{};
    RaceOutcome Outcome;
};

// {"Date": "2026-12-13", "Card": CARD, "Result": {"Placed": [...], "Wide": [{"Pair": [a, b], "Yen": n}]}}
// with CARD under the rules of perumoa-cli forecast's JSON card, refused with the card file's own
// message inside "Card." ("Card.Cells 1行目（1番の前2走）: 2文字までです"). The result is checked
// against the runner count.
MaybeRefusal ReadBacktestLine(simdjson::dom::parser& parser, std::string_view line, BacktestRace& race);

} // namespace perumoa::cli
