#pragma once
// The codes PAT98 gives the ten venues and the twelve races of a day in its file names.
#include <QChar>
#include <QString>

#include "engine/Venues.h"

namespace perumoa {

QString VenueName(int index);      // "" outside 1..10
QChar VenueCode(int index);        // QChar() outside 1..10
int VenueIndexForCode(QChar code); // 0 when no venue has the code
QChar RaceCode(int race);          // '1'..'9','A','B','C'; QChar() outside 1..12
int RaceNumberForCode(QChar code); // 0 when no race has the code

// The name of a PAT98 place-odds file: "ZO-", the venue code, any one character, the race code
// and ".JRA", e.g. "ZO-5XB.JRA" (東京, race 11). Built and read here alone.
namespace OddsFileName {
inline constexpr const char* Prefix = "ZO-";
inline constexpr const char* Extension = ".JRA";
inline constexpr int Length = 10;

// The search pattern of one race's file, "?" for the free character: "ZO-5?B.JRA".
QString RacePattern(QChar venueCode, QChar raceCode);
// The search pattern of every file of a venue: "ZO-5??.JRA".
QString VenuePattern(QChar venueCode);

// Whether a file name has the form "ZO-" + three characters + ".JRA", letters in either case.
bool Matches(const QString& fileName);

// The venue (1..10) and race (1..12) a file name stands for, letters in either case; 0 for a part
// that is no code, both 0 for a name of another form.
struct Codes {
    int Venue = 0;
    int Race = 0;
};
Codes Parse(const QString& fileName);
} // namespace OddsFileName

} // namespace perumoa
