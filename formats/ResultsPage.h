#pragma once
// The results page of a race: the horses placed and every wide (ワイド) pair with its payout.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Judging.h"
#include "formats/HtmlPage.h"
#include "formats/RaceTitleBlock.h"
#include "formats/Refusal.h"

namespace perumoa {

struct ResultsPage {
    int RunnerCount = 0; // the highest horse number of the finishing order
    PageHeading Heading;
    RaceOutcome Outcome;                 // placed first to third in finishing order (more with dead heats)
    std::vector<std::int16_t> Scratched; // the horses that did not run (取消, 除外), sorted, unique
};

// Whether the page has a payout table (table.Payout_Detail_Table).
bool IsResultsPage(const HtmlPage& page);

// The finishing order (tr.HorseList rows: the place in .Rank or the first cell, 馬番 in the
// third cell) and table.Payout_Detail_Table[summary="ワイド"]: the pairs as ul/li lists in
// td.Result and the payouts one per line in td.Payout ("620円<br />6,940円"). Nothing when
// read, otherwise a Japanese message naming what was looked for and not found. The payout list of
// a day (formats/DayPayoutPage.h) is refused, never read as one race.
MaybeRefusal ReadResultsPage(const HtmlPage& page, ResultsPage& out);
MaybeRefusal ReadResultsPage(std::string_view bytes, ResultsPage& out);

} // namespace perumoa
