#pragma once
// Which venues and races have a place-odds file ("ZO-" venue ? race ".JRA") in the data folder.
#include <array>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "pat98/VenueCodes.h"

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
struct PatternParts {
    QString Folder;
    QString Name;
};
PatternParts SplitPattern(const QString& pattern);

// The folder part as the file system takes it: '\\' becomes '/', an empty folder is ".".
QString FolderPath(const QString& folderPart);

// Whether `name` matches `namePattern`: same length, "?" any one character, letters without
// regard to case.
bool MatchesName(const QString& name, const QString& namePattern);

// Fills the table from DataFolder: VenuePattern/VenueMatch/VenuePresent of every venue, and the
// race entries of the venues found; venues not found keep their earlier race entries. Reads the
// folder once. A missing or unreadable folder finds nothing.
void ScanDataFolder(const QString& dataFolder, AvailabilityTable& table);

// The same table by one FindFirstFile per pattern (10 for the venues, 12 per venue found): the
// definition that ScanDataFolder must agree with, kept for tests and measurements.
void ScanDataFolderPerPattern(const QString& dataFolder, AvailabilityTable& table);

} // namespace perumoa
