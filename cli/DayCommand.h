#pragma once
// perumoa-cli day: every card of a folder forecast, in the order of the race day.
#include <vector>

#include <QString>

#include "cli/CardInput.h"

namespace perumoa::cli {

// One card of the day, loaded and (with --odds) given its race's odds.
struct DayRace {
    QString File; // the card's file name
    CardInput Card;
    QString Date; // yyyy-MM-dd: the card's own day; for a card without one, of the odds file when
                  // its odds were taken, else of the card file
};

// The cards (*.perumoa, *.json, *.csv) of `folder` in venue code order, then race number, then
// file name; cards without a venue last. A CSV card with a JSON card of the same name beside it
// (the window's save of it, "東京11R.csv" and "東京11R.perumoa", or an earlier version's
// "東京11R.perumoa.json") is that one race: the JSON is read. A card without a heading is named
// by its file ("東京11R" as its title). Each refused card is reported in `refused`, with its file
// name, and left out.
std::vector<DayRace> LoadDay(const QString& folder, QStringList& refused);

// Each card's odds from its PAT98 file in `oddsFolder` (venue and race from its heading). A card
// without a file, or whose race has no wide betting, keeps its own odds; a warning says so.
void ApplyDayOdds(const QString& oddsFolder, std::vector<DayRace>& races, QStringList& warnings);

} // namespace perumoa::cli
