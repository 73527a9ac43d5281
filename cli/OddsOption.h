#pragma once
// PAT98's files as the command line names them: forecast --odds FILE, a place-odds file applied
// to the card before the forecast, and the data folder of scan and import.
#include <QString>

#include "cli/CardInput.h"
#include "pat98/PlaceOddsReader.h"

namespace perumoa::cli {

// A folder named on the command line is a folder: the separator that a stored data folder ends
// in is put in when it is missing.
QString AsDataFolder(const QString& folder);

// What the import writes into the card: the runner count and the title; for nine runners or
// more the odds texts of horses 1 to n (the odds cells of every horse emptied first) and the
// heading's venue name and race number from the file name's codes. Figures stay as they are.
void ApplyPlaceOdds(const PlaceOddsData& data, CardInput& card);

// Reads `path` and applies it to the card (a CardTransform for forecast --odds). Refused with
// ExitUsage when the file cannot be read (the card is then unchanged), with ExitNoWide and
// "ワイド発売はありません！" after applying a race of fewer than nine runners.
MaybeRefusal ApplyOddsFile(const QString& path, CardInput& card);

// Reads the wide odds in `path` (the race site's odds JSON, or lines or columns as
// formats/WideOddsText.h reads them) into the card in place of any it holds, with their time; refused,
// the card unchanged, when the file cannot be read or its odds are another race's
// (formats/WideOddsRace.h) (a CardTransform for forecast --wide-odds).
MaybeRefusal ApplyWideOddsFile(const QString& path, CardInput& card);

} // namespace perumoa::cli
