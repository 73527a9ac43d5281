/*
 * Turns venue and race numbers into their one-character file-name codes and back, and builds and
 * reads the file names made of them. Both directions use the same two arrays, where number n sits
 * at slot n - 1, so a code edited there changes writing and reading together. A number out of
 * range gives a null QChar, and an unknown code gives 0.
 */
#include "pat98/VenueCodes.h"

#include <array>

namespace perumoa {
namespace {

constexpr std::array<char, VenueCount> VenueCodes{'1', '2', '3', '4', '5', '6', '7', '8', '9', 'A'};

constexpr std::array<char, RaceCount> RaceCodes{'1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C'};

bool ValidVenue(int index) { return index >= 1 && index <= VenueCount; }

} // namespace

QString VenueName(int index)
{
    const std::string_view name = VenueNameOf(index);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QChar VenueCode(int index)
{
    return ValidVenue(index) ? QChar(QLatin1Char(VenueCodes[static_cast<std::size_t>(index - 1)])) : QChar();
}

int VenueIndexForCode(QChar code)
{
    for (int venue = 1; venue <= VenueCount; ++venue)
        if (code == QLatin1Char(VenueCodes[static_cast<std::size_t>(venue - 1)]))
            return venue;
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

bool OddsFileName::Matches(const QString& fileName)
{
    // The length test leaves exactly three characters between prefix and extension, so Parse can
    // index 3 and 5 after it.
    return fileName.size() == Length && fileName.startsWith(QLatin1String(Prefix), Qt::CaseInsensitive)
           && fileName.endsWith(QLatin1String(Extension), Qt::CaseInsensitive);
}

OddsFileName::Codes OddsFileName::Parse(const QString& fileName)
{
    Codes codes;
    if (!Matches(fileName))
        return codes;
    // The code arrays hold capitals only, hence toUpper(). "zo-axc.jra" gives venue 10 and race
    // 12; the character at 4 is ignored.
    codes.Venue = VenueIndexForCode(fileName[3].toUpper());
    codes.Race = RaceNumberForCode(fileName[5].toUpper());
    return codes;
}

} // namespace perumoa
