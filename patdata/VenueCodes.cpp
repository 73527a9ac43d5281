/*
 * Translates between 1-based venue and race numbers and their one-character codes by means of two
 * fixed tables, and builds or takes apart the file names that carry those codes. Unknown codes
 * give 0 and numbers out of range give an empty result, except in VenueTable.
 */
#include "patdata/VenueCodes.h"

#include <array>

namespace perumoa {
namespace {

// A row's place must stay Index - 1, because lookups by number go by place while VenueIndexForCode
// returns Index.
constexpr std::array<VenueInfo, VenueCount> Venues{{
    {1, "札幌", '1'},
    {2, "函館", '2'},
    {3, "福島", '3'},
    {4, "新潟", '4'},
    {5, "東京", '5'},
    {6, "中山", '6'},
    {7, "中京", '7'},
    {8, "京都", '8'},
    {9, "阪神", '9'},
    {10, "小倉", 'A'},
}};

constexpr std::array<char, RaceCount> RaceCodes{'1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C'};

bool ValidVenue(int index) { return index >= 1 && index <= VenueCount; }

} // namespace

const VenueInfo& VenueTable(int index)
{
    // Out-of-range indexes are a programming error; clamp rather than read outside the table.
    return Venues[static_cast<std::size_t>(ValidVenue(index) ? index - 1 : 0)];
}

QString VenueName(int index)
{
    return ValidVenue(index) ? QString::fromUtf8(Venues[index - 1].Name) : QString();
}

QChar VenueCode(int index)
{
    return ValidVenue(index) ? QChar(QLatin1Char(Venues[index - 1].Code)) : QChar();
}

int VenueIndexForCode(QChar code)
{
    for (const VenueInfo& venue : Venues)
        if (code == QLatin1Char(venue.Code))
            return venue.Index;
    return 0;
}

QChar RaceCode(int race)
{
    return race >= 1 && race <= RaceCount ? QChar(QLatin1Char(RaceCodes[race - 1])) : QChar();
}

int RaceNumberForCode(QChar code)
{
    for (int race = 1; race <= RaceCount; ++race)
        if (code == QLatin1Char(RaceCodes[race - 1]))
            return race;
    return 0;
}

QString OddsFileName::RacePattern(QChar venueCode, QChar raceCode)
{
    return QLatin1String(Prefix) + venueCode + u'?' + raceCode + QLatin1String(Extension);
}

QString OddsFileName::VenuePattern(QChar venueCode)
{
    return QLatin1String(Prefix) + venueCode + QStringLiteral("??") + QLatin1String(Extension);
}

// Checks only the length and both ends. The codes between may still be unknown, in which case
// Parse gets 0 for them.
bool OddsFileName::Matches(const QString& fileName)
{
    return fileName.size() == Length && fileName.startsWith(QLatin1String(Prefix), Qt::CaseInsensitive)
           && fileName.endsWith(QLatin1String(Extension), Qt::CaseInsensitive);
}

OddsFileName::Codes OddsFileName::Parse(const QString& fileName)
{
    Codes codes;
    if (!Matches(fileName))
        return codes;
    // The tables hold capitals, hence toUpper. In "ZO-5xA.JRA", character 3 is '5', venue 5, and
    // character 5 is 'A', race 10.
    codes.Venue = VenueIndexForCode(fileName[3].toUpper());
    codes.Race = RaceNumberForCode(fileName[5].toUpper());
    return codes;
}

} // namespace perumoa
