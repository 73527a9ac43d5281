/*
 * Builds the record of a predicted race and converts its stored results to and from text.
 * MakeRecordedRace gathers the heading, the card cells, the picks and the pair captions into one
 * value. PlacedText and WideText write comma-separated lists that ParsePlacedText and
 * ParseWideText read back. Each parser fills a local vector and moves it to the caller only on
 * success, so a refused text leaves the caller's list as it was.
 */
#include "record/RecordedRace.h"

namespace perumoa {
namespace {

// Accepts 0 to 99 with blanks around it; on failure `value` keeps what it held.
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
    // Horse numbers index the cells directly, so slot 0 is skipped. The second bound keeps a large
    // runnerCount inside the array.
    for (int h = 1; h <= runnerCount && h <= MaxRunners; ++h)
        race.Cells[static_cast<std::size_t>(h)] = cells[static_cast<std::size_t>(h)];
    race.Picks.MarkedHorses = result.MarkedHorses;
    race.Picks.LongShots = ClearLongShots(result);
    const SheetCaptions sheet = BuildSheetCaptions(result, heading);
    // Both caption lists end up in one list, the HonmeiPairs after the others.
    for (const std::string& pair : sheet.Pairs)
        race.Pairs << QString::fromStdString(pair);
    for (const std::string& pair : sheet.HonmeiPairs)
        race.Pairs << QString::fromStdString(pair);
    return race;
}

QString RaceName(const RaceKey& key)
{
    // Without a venue and race number, only the sequence number can tell such records apart.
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
    // Empty text splits into one empty part, which is no number, so it is refused.
    for (const QStringView part : QStringView(text).split(u',')) {
        int horse = 0;
        if (!SmallNumber(part, horse))
            return false;
        out.push_back(static_cast<std::int16_t>(horse));
    }
    placed = std::move(out);
    return true;
}

// A small state machine: `part` says which of the three numbers is being read. "3-7:450" gives
// values 3, 7 and 450, with '-' and ':' each moving `part` on by one.
bool ParseWideText(std::string_view text, std::vector<WidePayout>& wide)
{
    // Read in place: the figures read a season of these.
    constexpr std::size_t MaxDigits[3] = {2, 2, 9};
    std::vector<WidePayout> out;
    int values[3] = {0, 0, 0};
    std::size_t digits = 0;
    int part = 0;
    // Runs at each comma and once at the end of the text, so empty text or a trailing comma is
    // refused.
    const auto endPair = [&] {
        if (part != 2 || digits == 0)
            return false;
        out.push_back(WidePayout{static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1]),
                                 values[2]});
        values[0] = values[1] = values[2] = 0;
        digits = 0;
        part = 0;
        return true;
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > MaxDigits[part])
                return false;
            values[part] = values[part] * 10 + (c - '0');
        } else if ((c == '-' && part == 0) || (c == ':' && part == 1)) {
            if (digits == 0)
                return false;
            ++part;
            digits = 0;
        } else if (c != ',' || !endPair()) {
            return false;
        }
    }
    if (!endPair())
        return false;
    wide = std::move(out);
    return true;
}

bool ParseWideText(const QString& text, std::vector<WidePayout>& wide)
{
    // Past this check the text is pure ASCII, so the Latin-1 bytes match its characters one for
    // one.
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    const QByteArray latin = text.toLatin1();
    return ParseWideText(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())), wide);
}

} // namespace perumoa
