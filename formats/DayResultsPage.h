#pragma once
// The 払戻一覧 page of a venue's day: the result of every race of that day on one page, each
// race's block headed p.AllResultRaceTitle ("11R ..."), with its finishing table
// (table.ResultRefund) and its payout tables (table.Payout_Detail_Table[summary="ワイド"]).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Judging.h"
#include "formats/HtmlPage.h"
#include "formats/Refusal.h"

namespace perumoa {

struct DayResultsRace {
    int Race = 0;        // 1..12
    int RunnerCount = 0; // the highest horse number of the finishing order
    RaceOutcome Outcome; // placed first to third in finishing order (more with dead heats), the
                         // wide pairs with their yen, the horses that did not run
};

struct DayResultsPage {
    std::string Date;                  // "2020-03-15"
    int Venue = 0;                     // 1..10 in the program's order 札幌 … 小倉
    std::vector<DayResultsRace> Races; // in the page's order
};

// The day and venue of the page (formats/DayPayoutPage.h: its own address, never a link's) and
// every race block (a page is told to be a day's list by IsDayPayoutPage). Nothing when
// read, otherwise a Japanese message naming the race and what was looked for and not found.
MaybeRefusal ReadDayResultsPage(const HtmlPage& page, DayResultsPage& out);
MaybeRefusal ReadDayResultsPage(std::string_view bytes, DayResultsPage& out);

// The page's results as perumoa-cli's result prints them, a line per race:
// {"Date": "2020-03-15", "Venue": "中山", "Race": 11, "Result": {...}}, Result as a backtest
// line's (formats/BacktestLine.h).
std::string DayResultsJsonLines(const DayResultsPage& page);

} // namespace perumoa
