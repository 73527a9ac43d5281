#pragma once
// The race site's payout list of a venue's day (払戻一覧, …/top/payback_list.html?kaisai_id=
// 2020060206&kaisai_date=20200315): one block per race, headed p.AllResultRaceTitle ("11R …"),
// each with its finishing table and its payout tables. The page is told apart here, with its own
// day and venue, so that no reader of one race's results takes one block of it.
#include <string>

#include "formats/HtmlPage.h"
#include "formats/Refusal.h"

namespace perumoa {

struct DayPayoutHeading {
    std::string Date; // "2020-03-15" from the page's own address (og:url, canonical), or ""
    int Venue = 0;    // 1..10 from its kaisai_id (year, venue code, meeting, day), 0 when not given
    int Races = 0;    // the race blocks on the page
};

// Whether the page is the payout list of a day: its own address is the payout list's, or it has
// race blocks headed p.AllResultRaceTitle.
bool IsDayPayoutPage(const HtmlPage& page);

// The day and venue of the list from its own address (else from its title) only: the date links of
// its day menu name other days (the first is the day before).
DayPayoutHeading ReadDayPayoutHeading(const HtmlPage& page);

// Why a page of one race's results is not read from it: "1日分の払戻一覧のページです（2020-03-15
// 中山）。1レースの結果のページを保存してください。"
Refusal DayPayoutRefusal(const HtmlPage& page);

} // namespace perumoa
