/*
 * Builds the record of a new forecast, names a recorded race and compares two purchases.
 * MakeRecordedRace fills in only what the card and the prediction give; Id, Card, the key's
 * Sequence, Outcome and Bought keep their defaults.
 */
#include "formats/RecordedRace.h"

#include <algorithm>
#include <tuple>

#include "engine/SheetCaptions.h"

namespace perumoa {
RecordedRace MakeRecordedRace(const QDate& date, const RaceHeading& heading, int runnerCount,
                              const CardCells& cells, const PredictionResult& result)
{
    RecordedRace race;
    race.Key.Date = date;
    race.Key.Venue = QString::fromStdString(heading.Venue).trimmed();
    race.Key.Race = heading.RaceNumber;
    race.Title = QString::fromStdString(heading.Title);
    race.RunnerCount = runnerCount;
    // Cells are indexed by horse number, so slot 0 stays empty; the second bound keeps a larger
    // runner count inside the array.
    for (int h = 1; h <= runnerCount && h <= MaxRunners; ++h)
        race.Cells[static_cast<std::size_t>(h)] = cells[static_cast<std::size_t>(h)];
    // Only the marks and the cleared long shots are copied; the other members of Picks keep their
    // defaults.
    race.Picks.MarkedHorses = result.MarkedHorses;
    race.Picks.LongShots = ClearLongShots(result);
    const SheetCaptions sheet = BuildSheetCaptions(result, heading);
    for (const std::string& pair : sheet.Pairs)
        race.Pairs << QString::fromStdString(pair);
    for (const std::string& pair : sheet.HonmeiPairs)
        race.Pairs << QString::fromStdString(pair);
    return race;
}

QString RaceName(const RaceKey& key)
{
    // Both must be missing: a race with just a number still gets the usual form, with nothing
    // before "第".
    if (key.Venue.isEmpty() && key.Race == 0)
        return QStringLiteral("見出しなし %1").arg(key.Sequence);
    return QStringLiteral("%1 第%2レース").arg(key.Venue).arg(key.Race);
}

bool SamePurchase(const Purchase& a, const Purchase& b)
{
    const auto samePair = [](const BoughtPair& x, const BoughtPair& y) {
        return std::tie(x.A, x.B, x.Stake, x.WideLow, x.WideHigh)
               == std::tie(y.A, y.B, y.Stake, y.WideLow, y.WideHigh);
    };
    // With both ends given, std::equal is false for lists of different length instead of reading
    // past the shorter one. The order counts: the same pairs in another order are another
    // purchase.
    return std::equal(a.Pairs.begin(), a.Pairs.end(), b.Pairs.begin(), b.Pairs.end(), samePair)
           && a.OddsTime == b.OddsTime && a.Split == b.Split && a.Budget == b.Budget;
}

} // namespace perumoa
