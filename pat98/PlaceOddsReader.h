#pragma once
// Reads one race's place odds, runner count and title from a PAT98 place-odds file.
#include <array>
#include <cstdint>

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "engine/RaceCard.h"
#include "formats/Refusal.h"

namespace perumoa {

// A race needs nine runners or more for the wide bet: with fewer the import reads no odds and
// the window and the command line say this.
inline constexpr int MinRunnersWithOdds = 9;
inline constexpr const char* NoWideSaleText = "ワイド発売はありません！";

struct PlaceOddsData {
    QString FilePath;
    QDateTime Modified;
    QString FileTime;  // general date-and-time format + "    現在"
    QString RaceTitle; // the title line: up to its first CR or LF, trailing blanks cut
    std::int16_t RunnerCount = 0;
    bool HasOdds = false; // the odds are read only for nine runners or more: no wide bet below
    std::array<double, MaxRunners + 1> OddsLow{}; // horses 1..RunnerCount
    std::array<double, MaxRunners + 1> OddsHigh{};
    std::array<QString, MaxRunners + 1> OddsLowText; // as the cell shows it: "2", "1.5"
    std::array<QString, MaxRunners + 1> OddsHighText;
};

// The search name "ZO-" venue "?" race ".JRA".
QString OddsFileSearchName(QChar venueCode, QChar raceCode);

// The file of a venue code and race code in the data folder, found as the import finds it
// (a separator put in when the folder lacks one), or "" when there is none.
QString FindPlaceOddsFile(const QString& dataFolder, QChar venueCode, QChar raceCode);

// Reads a file: title and runner count always, the odds when there are nine runners or more.
// The file is read once into memory. Refused, naming the file, when there is none, it cannot be
// read, it ends before a field that is needed, or its runner count is not 7..18 (a field without
// digits gives 0); `data` is then left as it was.
MaybeRefusal ReadPlaceOddsFile(const QString& path, PlaceOddsData& data,
                               const QLocale& locale = QLocale::system());

// Both of the above.
MaybeRefusal ReadPlaceOdds(const QString& dataFolder, QChar venueCode, QChar raceCode, PlaceOddsData& data,
                           const QLocale& locale = QLocale::system());

// The race title from the 50 characters read at its field: cut at the first CR or LF, then
// half-width blanks and ideographic spaces at its end removed.
QString RaceTitleOf(const QString& field);

// Plain decimal without trailing zeros: 2.0 -> "2", 1.50 -> "1.5" (the shortest that reads back
// as the same number, never with an exponent).
QString OddsCellText(double odds);

// The file time as the labels show it: short date, time with seconds, then "    現在".
QString FileTimeText(const QDateTime& modified, const QLocale& locale);

} // namespace perumoa
