#pragma once
// The ten JRA venues and the twelve races of a meeting day with their codes in file names.
#include <QChar>
#include <QString>

namespace perumoa {

inline constexpr int VenueCount = 10;
inline constexpr int RaceCount = 12;

struct VenueInfo {
    int Index;             // 1..10
    const char* Name;      // UTF-8, e.g. "東京"
    char Code;             // '1'..'9', 'A'
    const char* Button;    // objectName of the venue button, e.g. "Option25"
};

const VenueInfo& VenueTable(int index);          // 1..10
QString VenueName(int index);                    // "" outside 1..10
QChar VenueCode(int index);                      // QChar() outside 1..10
int VenueIndexForCode(QChar code);               // 0 when no venue has the code
QChar RaceCode(int race);                        // '1'..'9','A','B','C'; QChar() outside 1..12
int RaceNumberForCode(QChar code);               // 0 when no race has the code

} // namespace perumoa
