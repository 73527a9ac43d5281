#pragma once
// Which venues and races have a place-odds file ("ZO-" venue ? race ".JRA") in the data folder.
#include <array>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "patdata/VenueCodes.h"

namespace perumoa {

struct AvailabilityTable {
    // index = venue 1..10; [0] unused
    std::array<QString, VenueCount + 1> VenuePattern;
    std::array<QString, VenueCount + 1> VenueMatch;
    std::array<std::int16_t, VenueCount + 1> VenuePresent{};
    // [race 1..12][venue 1..10]
    std::array<std::array<QString, VenueCount + 1>, RaceCount + 1> RacePattern;
    std::array<std::array<QString, VenueCount + 1>, RaceCount + 1> RaceMatch;
    std::array<std::array<std::int16_t, VenueCount + 1>, RaceCount + 1> RacePresent{};
};

// The first ordinary, non-hidden file in `folder` whose name matches `namePattern` ("?" = any one
// character, letters without regard to case), or "". An empty folder means the current folder.
QString FindFirstFile(const QString& folder, const QString& namePattern);

// Splits DataFolder & "ZO-..." the way the scan joins them: everything up to the last separator
// ('\\' or '/') is the folder, the rest the name prefix. "C:\\PAT\\" + "ZO-" -> ("C:\\PAT\\", "ZO-").
struct PatternParts { QString Folder; QString Name; };
PatternParts SplitPattern(const QString& pattern);

// Reads the folder once and fills the table; venues not found keep their earlier race entries.
void ScanDataFolder(const QString& dataFolder, AvailabilityTable& table);

} // namespace perumoa
