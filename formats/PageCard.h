#pragma once
// A race card from the saved pages of a race: the past-performance page gives the runners, the
// heading and the figures, the place-odds page (HTML or the odds JSON) the odds. Pages are told
// apart by what they hold, not by their names.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/RaceCard.h"
#include "formats/CardDocument.h"
#include "formats/PastPerformancePage.h"
#include "formats/PlaceOddsPage.h"
#include "formats/ResultsPage.h"

namespace perumoa {

using RacePage = std::variant<PastPerformancePage, PlaceOddsPage, ResultsPage>;

// Whether the bytes look like a web page or the odds JSON rather than a card: markup ('<' first)
// or the odds JSON's "status" and "data".
bool LooksLikePage(std::string_view bytes);

// Reads a page of any of the kinds. Nothing when read, otherwise a Japanese message naming
// what was looked for and not found.
MaybeRefusal ReadRacePage(std::string_view bytes, RacePage& page);

// The page's kind as the messages name it: "出馬表（5走）", "複勝オッズ", "レース結果"; an odds reply
// of the wide odds alone "ワイドオッズ".
std::string PageKindName(const RacePage& page);
std::string OddsKindName(const PlaceOddsPage& odds);
const PageHeading& HeadingOf(const RacePage& page);

// The page as the messages name it: its kind and its race, "出馬表（5走）「2026-12-13 中山11R …」";
// odds that name no race by their time, "複勝オッズ「2026-12-13 15:20:00 現在」".
std::string PageName(const RacePage& page);

// Refuses pages of two different races, naming both: nothing when every page given can be of one race.
MaybeRefusal CheckSameRace(const std::vector<RacePage>& pages);

// Odds are sold from the day before the race (前日発売): odds whose time is neither on the race's
// day (`race`'s date) nor the day before are another race's, refused naming the race (what it is
// of, `raceKind`: "出馬表（5走）", "カード") and the odds (`oddsKind`: "複勝オッズ", "ワイドオッズ").
// Nothing when either day is not known.
MaybeRefusal CheckOddsDay(const PlaceOddsPage& odds, const PageHeading& race, const std::string& raceKind,
                          const std::string& oddsKind = "複勝オッズ");

// The card of the pages: at most one past-performance page and one place-odds page (a results
// page makes no card). The figures are the finishing positions or the popularity ranks as
// `kind` says, 前1走 the latest; a scratched horse has no odds and its figure cells disabled.
// A card whose pages name no day takes that of its odds (DayText.h: OddsRaceDay).
// The wide odds of an odds reply are the card's, with their time; a reply of the wide odds alone
// goes with a past-performance page, its pairs within that page's field.
// Nothing when made (the card is then replaced), otherwise the refusal and the card as it was.
MaybeRefusal CardFromPages(const std::vector<RacePage>& pages, FigureKind kind, CardDocument& card);

// The odds of the page onto a card of its race, as an odds import fills them: the runner count, every
// horse's odds (rows past the count without), the time line and the figure cells of each horse by
// whether it has odds; the figures and the heading stay (a card without a heading takes what the
// page says of its race, a card without a day the day of the odds). The wide odds of a reply
// become the card's, with their time; a reply of the wide odds alone leaves the rest of the card
// as it is and must be within the card's field. Odds of another race (by the heading, the day or
// the field) are refused naming both, and the card stays as it was.
MaybeRefusal OddsOntoCard(const PlaceOddsPage& odds, CardDocument& card);

// Wide odds going into a card (`race`, `runners`) from a page or reply: refused naming both when
// they are another race's: the page names another race, their time is neither on the race's day
// nor the day before (前日発売), or a pair or horse is above the runner count.
MaybeRefusal CheckWideOddsRace(const PlaceOddsPage& odds, const RaceHeading& race, int runners);

} // namespace perumoa
