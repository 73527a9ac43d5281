#pragma once
// Which race a page is about, as its race title block and its race id say.
#include <string>

#include "formats/HtmlPage.h"

namespace perumoa {

struct PageHeading {
    std::string Date; // "2026-12-13", or "" when the page does not give it
    int Venue = 0;    // 1..10 in the program's order 札幌 … 小倉, 0 when not given
    int Race = 0;     // 1..12, 0 when not given
    std::string Title;

    bool Known() const { return Venue != 0 && Race != 0; }
};

// Whether two headings can be of one race: the venue, the race number and the date agree
// wherever both pages give them.
bool SameRace(const PageHeading& a, const PageHeading& b);

// "2026-12-13 中山11R ペルモア記念", the parts the heading has.
std::string HeadingName(const PageHeading& heading);

// The race of a race page of the site that shows past performances and results: the venue and
// race number from the race id (twelve digits: year, venue code 01..10, meeting, day, race)
// found in the page's canonical address, a link or a form; else from the title block
// (.RaceNum "11R", the venue in .RaceData02). The title from .RaceName, the date from the page
// title ("2026年12月13日") or a link's kaisai_date=20261213.
PageHeading ReadRaceTitleBlock(const HtmlPage& page);

// The race of a page of the racing authority's site: the heading's line (h1's span.opt) or
// .race_header's text, "2026年12月13日（日曜） 5回中山4日 11レース" (or "中山11R"); the race number
// else from the race title block (.race_title's .race_number, its image alt="11レース"), never from
// the race menu that lists the day's races; the title from .race_name.
PageHeading ReadRaceHeader(const HtmlPage& page);

// "2026年12月13日" anywhere in the text as "2026-12-13", or "".
std::string JapaneseDate(std::string_view text);

} // namespace perumoa
