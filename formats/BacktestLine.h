#pragma once
// One line of backtest input: a race's card and its result. Read with simdjson: a season of
// 100,000 races is read in well under a second, where a Qt JSON document costs some 25 µs a line.
#include <string>
#include <string_view>

#include "engine/Judging.h"
#include "engine/RaceCard.h"
#include "engine/RaceHeading.h"
#include "engine/WideOdds.h"
#include "formats/Refusal.h"

namespace simdjson::dom {
class parser;
}

namespace perumoa {

struct BacktestRace {
    std::string Date; // "2026-01-03"
    RaceHeading Heading;
    int RunnerCount = 0;
    CardCells Cells{};
    RaceOutcome Outcome;
    // The wide odds the decision was made on, when the line gives them ("WideOdds"); pairs not
    // sold hold none.
    bool HasWideOdds = false;
    WideOddsTable WideOdds;
};

// {"Date": "2026-12-13", "Card": CARD, "Result": {"Placed": [...], "Wide": [{"Pair": [a, b], "Yen": n}],
// "Scratched": [...]}} with CARD under the rules of perumoa-cli forecast's JSON card, refused with
// the card file's own message inside "Card." ("Card.Cells 1行目（1番の前2走）: 2文字までです"). The
// result is checked against the runner count, as the record checks one; "Scratched", the horses
// that did not run (their pairs refunded), may be left out.
// The heading's venue, race and title are kept (a title cut to 50 characters, as in a card file).
// An optional "WideOdds": [[1, 4, "5.1", "5.6"], ...] gives the wide odds as the card file writes
// its pairs (the number 5.1 is taken for the text too); a pair not listed was not sold.
MaybeRefusal ReadBacktestLine(simdjson::dom::parser& parser, std::string_view line, BacktestRace& race);

// The line ReadBacktestLine reads back to the same race: {"Date": ..., "Card": {"RunnerCount": n,
// "Cells": [...], "RaceHeading": {"Venue": ..., "Race": n, "Title": ...}}, "Result": {...}}, one
// line without its line break. The heading's Date is not written: the line's Date is the race's.
// "WideOdds" follows "Result" when the race has them.
std::string WriteBacktestLine(const BacktestRace& race);
// Its "Result" object alone: {"Placed": [3, 7, 12], "Wide": [{"Pair": [3, 7], "Yen": 230}, ...]}, with
// "Scratched": [5] after them only when a horse did not run.
std::string BacktestResultJson(const RaceOutcome& outcome);

} // namespace perumoa
