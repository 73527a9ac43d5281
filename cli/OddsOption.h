#pragma once
// forecast --odds FILE: a PAT98 place-odds file applied to the card before the forecast.
#include <QString>

#include "cli/CardInput.h"
#include "patdata/PlaceOddsReader.h"

namespace perumoa::cli {

inline constexpr const char* NoWideMessage = "ワイド発売はありません！";

// The venue index and race number that a file name "ZO-" venue ? race ".JRA" carries (letters
// without regard to case); 0 for each that the name does not carry.
struct NameCodes { int Venue = 0; int Race = 0; };
NameCodes CodesOfFileName(const QString& fileName);

// What the import writes into the card: the runner count and the title; for nine runners or
// more the odds texts of horses 1 to n (the odds cells of every horse emptied first) and the
// heading's venue name and race number from the file name's codes. Figures stay as they are.
void ApplyPlaceOdds(const PlaceOddsData& data, CardInput& card);

struct OddsApplied {
    int ExitStatus = ExitOk;   // ExitOk, ExitUsage (file not read) or ExitNoWide (fewer than nine)
    QString Message;           // one line for standard error when not ExitOk
};

// Reads `path` and applies it to the card; on an error the card is unchanged.
OddsApplied ApplyOddsFile(const QString& path, CardInput& card);

} // namespace perumoa::cli
