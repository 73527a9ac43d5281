#pragma once
// The place odds (複勝) of a race: the odds page of the racing authority's site saved as HTML, or
// the odds JSON that the race site's odds pages load.
#include <string>
#include <string_view>
#include <vector>

#include "formats/HtmlPage.h"
#include "formats/RaceTitleBlock.h"
#include "formats/Refusal.h"

namespace perumoa {

struct PlaceOddsRunner {
    int Horse = 0;
    bool Scratched = false; // 取消 or 除外 in place of odds ("---.-" or 0 in the JSON)
    std::string Low, High;  // "3.1", at most five characters; empty when scratched
};

// One wide (ワイド) pair of the odds JSON: A < B; Low and High empty when the pair is not sold
// ("---.-", "9999.9", empty) or holds a scratched horse (negative odds, popularity 9999).
struct WideOddsEntry {
    int A = 0;
    int B = 0;
    std::string Low, High; // "12.3", "1141.1": as the JSON gives them, thousands commas removed
    int Popularity = 0;
};

struct PlaceOddsPage {
    int RunnerCount = 0; // the highest horse number of the place odds; 0 in a reply of wide odds alone
    PageHeading Heading; // what the page says of its race; the JSON says nothing
    std::string Time;    // the odds' time as the page gives it, e.g. "2026-12-13 15:20:00", or ""
    bool Final = false;  // the final odds of a race run (the JSON's status "result")
    std::vector<PlaceOddsRunner> Runners; // empty in a reply of wide odds alone
    std::vector<WideOddsEntry> Wide;      // the JSON's wide odds (key "5"), sorted by A then B; else empty

    bool HasPlaceOdds() const { return !Runners.empty(); }
};

// The highest horse the odds name: of the place odds or of any wide pair, sold or not.
int HighestHorse(const PlaceOddsPage& page);

// Whether the page has the place-odds cells (td.odds_fuku).
bool IsPlaceOddsPage(const HtmlPage& page);

// Per horse a row with td.num (the horse number) and td.odds_fuku holding span.min and span.max,
// or 取消 / 除外. The race from .race_header ("中山 11レース"). Nothing when read, otherwise a
// Japanese message naming what was looked for and not found.
MaybeRefusal ReadPlaceOddsPage(const HtmlPage& page, PlaceOddsPage& out);
MaybeRefusal ReadPlaceOddsPage(std::string_view bytes, PlaceOddsPage& out);

// {"status": "result"|"middle"|"yoso", "data": {"official_datetime": "...", "odds": {"2":
// {"01": ["3.1", "4.1", "5"], ...}}}}: key "2" holds the place odds as [low, high, popularity],
// key "5" the wide odds; a reply may hold either or both. Forecast odds ("yoso", without key "2")
// are refused: sales have not started.
MaybeRefusal ReadPlaceOddsJson(std::string_view bytes, PlaceOddsPage& out);

// Whether the bytes look like JSON (the first character that is not white space is '{').
bool LooksLikeJson(std::string_view bytes);

} // namespace perumoa
