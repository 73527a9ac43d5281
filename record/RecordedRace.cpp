#include "record/RecordedRace.h"

#include <limits>

namespace perumoa {
namespace {

bool SmallNumber(QStringView text, int& value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 99)
        return false;
    value = n;
    return true;
}

} // namespace

RecordedRace MakeRecordedRace(const QDate& date, const RaceHeading& heading, int runnerCount,
                              const CardCells& cells, const PredictionResult& result)
{
    RecordedRace race;
    race.Key.Date = date;
    race.Key.Venue = QString::fromStdString(heading.Venue).trimmed();
    race.Key.Race = heading.RaceNumber;
    race.Title = QString::fromStdString(heading.Title);
    race.RunnerCount = runnerCount;
    for (int h = 1; h <= runnerCount && h <= MaxRunners; ++h)
        race.Cells[static_cast<std::size_t>(h)] = cells[static_cast<std::size_t>(h)];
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
    if (key.Venue.isEmpty() && key.Race == 0)
        return QStringLiteral("見出しなし %1").arg(key.Sequence);
    return QStringLiteral("%1 第%2レース").arg(key.Venue).arg(key.Race);
}

QString PlacedText(const std::vector<std::int16_t>& placed)
{
    QStringList parts;
    for (const std::int16_t horse : placed)
        parts << QString::number(horse);
    return parts.join(u',');
}

QString WideText(const std::vector<WidePayout>& wide)
{
    QStringList parts;
    for (const WidePayout& pay : wide)
        parts << QStringLiteral("%1-%2:%3").arg(pay.A).arg(pay.B).arg(pay.Yen);
    return parts.join(u',');
}

bool ParsePlacedText(const QString& text, std::vector<std::int16_t>& placed)
{
    std::vector<std::int16_t> out;
    for (const QStringView part : QStringView(text).split(u',')) {
        int horse = 0;
        if (!SmallNumber(part, horse))
            return false;
        out.push_back(static_cast<std::int16_t>(horse));
    }
    placed = std::move(out);
    return true;
}

bool ParseWideText(const QString& text, std::vector<WidePayout>& wide)
{
    std::vector<WidePayout> out;
    for (const QStringView part : QStringView(text).split(u',')) {
        const qsizetype dash = part.indexOf(u'-');
        const qsizetype colon = part.indexOf(u':');
        if (dash < 0 || colon < dash)
            return false;
        int a = 0;
        int b = 0;
        bool ok = false;
        const qlonglong yen = part.sliced(colon + 1).trimmed().toLongLong(&ok);
        if (!SmallNumber(part.first(dash), a) || !SmallNumber(part.sliced(dash + 1, colon - dash - 1), b)
            || !ok || yen < 0 || yen > std::numeric_limits<int>::max())
            return false;
        out.push_back(
            WidePayout{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<int>(yen)});
    }
    wide = std::move(out);
    return true;
}

} // namespace perumoa
