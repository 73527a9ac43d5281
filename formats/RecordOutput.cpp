/*
 * Turns recorded races into text, JSON or CSV, as short list rows or as the full export. The
 * export judges each race afresh from its picks, result and purchase through JudgeRecorded, as a
 * record carries no figures of its own. The writers build their output whole; for long records,
 * WriteRecordList and RecordExportPart call them on a slice of the rows and let Part trim the
 * slice's frame, so that the slices put end to end read as one document. This ties Part to the
 * exact bytes the writers produce: the indented layout of Qt's JSON and CSV's CR LF after the
 * header.
 */
#include "formats/RecordOutput.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "engine/SheetCaptions.h"
#include "formats/BoughtText.h"
#include "formats/CsvRecords.h"
#include "formats/ForecastOutput.h"
#include "formats/ResultColumns.h"

namespace perumoa {
namespace {

// MarkSymbols is indexed in step with marks, so both must keep the same order of the five marks.
QString MarksText(const std::array<std::int16_t, 5>& marks)
{
    QString text;
    for (std::size_t i = 0; i < marks.size(); ++i)
        text += (i ? QStringLiteral(" ") : QString()) + QString::fromUtf8(MarkSymbols[i])
                + (marks[i] == 0 ? QStringLiteral("-")
                                 : QString::number(marks[i])); // "-" as the sheet shows it
    return text;
}

// A race's judgements: the method's when its result is in, and what was bought's when there is
// both a result and a purchase.
struct Judged {
    std::optional<RaceJudgement> Method;
    std::optional<RaceJudgement> Bought;
};

// Without a result both judgements stay empty, even for a race with a purchase. The empty optional
// lets the writers tell "not judged" from a judgement of zeros: JSON leaves the key out, CSV
// leaves the cells blank.
Judged JudgeRecorded(const RecordedRace& race)
{
    Judged judged;
    if (!race.Outcome)
        return judged;
    const SheetBets sheet = BetsOfSheet(race.Picks);
    judged.Method = JudgeRace(sheet, *race.Outcome);
    if (race.Bought)
        judged.Bought = JudgeBought(race.Bought->Pairs, sheet, *race.Outcome);
    return judged;
}

// The same keys for the method and for what was bought.
constexpr const char* JudgementKeys[] = {"Bets", "Hits", "Refunds", "Stake", "Return"};

QJsonObject JudgementJson(const RaceJudgement& judged)
{
    // In the order of JudgementKeys, which JudgementCells must follow too. The loop runs over the
    // values, so a key added without its value would be missing from the JSON while
    // JudgementColumns already made a column for it.
    const qint64 values[] = {judged.Bets, judged.Hits, judged.Refunds, judged.Stake, judged.Return};
    QJsonObject json;
    for (std::size_t i = 0; i < std::size(values); ++i)
        json.insert(QLatin1StringView(JudgementKeys[i]), values[i]);
    return json;
}

// With the prefix "予想" the columns are "予想Bets", "予想Hits" and so on; the prefix keeps the two
// groups apart in one header.
QStringList JudgementColumns(const QString& prefix)
{
    QStringList columns;
    for (const char* key : JudgementKeys)
        columns << prefix + QLatin1StringView(key);
    return columns;
}

QStringList JudgementCells(const std::optional<RaceJudgement>& judged)
{
    // One blank cell per key, so that a race not judged keeps the columns after these in line with
    // the header.
    if (!judged)
        return QStringList(static_cast<qsizetype>(std::size(JudgementKeys)), QString());
    return {QString::number(judged->Bets), QString::number(judged->Hits), QString::number(judged->Refunds),
            QString::number(judged->Stake), QString::number(judged->Return)};
}

// One record as JSON: the marks as numbers (0 for a mark nobody holds), the × horses and the
// thirteen pair rows as the sheet shows them, and the result when one was entered.
QJsonObject RecordJson(const RecordedRace& race)
{
    QJsonArray marks, longShots, pairs, placed, wide;
    for (const std::int16_t m : race.Picks.MarkedHorses)
        marks.append(m);
    for (const std::int16_t x : ShownLongShots(race.Picks))
        longShots.append(x);
    // The pair rows are built again from the picks, not taken from race.Pairs. The heading is left
    // empty because only the pair rows of the captions are used here.
    const SheetCaptions sheet = BuildSheetCaptions(race.Picks, {});
    for (const std::string& pair : sheet.Pairs)
        pairs.append(QString::fromStdString(pair));
    // Goes into the same array behind the first rows, so a reader tells the two kinds apart only
    // by position.
    for (const std::string& pair : sheet.HonmeiPairs)
        pairs.append(QString::fromStdString(pair));
    QJsonObject json{{QStringLiteral("Date"), race.Key.Date.toString(Qt::ISODate)},
                     {QStringLiteral("Venue"), race.Key.Venue},
                     {QStringLiteral("Race"), race.Key.Race},
                     {QStringLiteral("Sequence"), race.Key.Sequence},
                     {QStringLiteral("Title"), race.Title},
                     {QStringLiteral("RunnerCount"), race.RunnerCount},
                     {QStringLiteral("MarkedHorses"), marks},
                     {QStringLiteral("SheetLongShots"), longShots},
                     {QStringLiteral("Pairs"), pairs}};
    // A race without a result has no "Result" key at all, rather than one with empty arrays.
    if (race.Outcome) {
        for (const std::int16_t horse : race.Outcome->Placed)
            placed.append(horse);
        for (const WidePayout& pay : race.Outcome->Wide)
            wide.append(QJsonObject{{QStringLiteral("Pair"), QJsonArray{pay.A, pay.B}},
                                    {QStringLiteral("Yen"), pay.Yen}});
        QJsonArray scratched;
        for (const std::int16_t horse : race.Outcome->Scratched)
            scratched.append(horse);
        json.insert(QStringLiteral("Result"), QJsonObject{{QStringLiteral("Placed"), placed},
                                                          {QStringLiteral("Wide"), wide},
                                                          {QStringLiteral("Scratched"), scratched}});
    }
    if (race.Bought) {
        QJsonArray bought;
        for (const BoughtPair& pair : race.Bought->Pairs) {
            // Odds of 0 or less stand for odds not known and become null, so that a reader does
            // not take them for a price.
            const auto odds = [](double value) { return value > 0 ? QJsonValue(value) : QJsonValue(); };
            bought.append(QJsonObject{{QStringLiteral("Pair"), QJsonArray{pair.A, pair.B}},
                                      {QStringLiteral("Stake"), static_cast<qint64>(pair.Stake)},
                                      {QStringLiteral("WideLow"), odds(pair.WideLow)},
                                      {QStringLiteral("WideHigh"), odds(pair.WideHigh)}});
        }
        // "Purchase" says what was bought; the "Bought" key added further down says how it was
        // judged.
        json.insert(QStringLiteral("Purchase"),
                    QJsonObject{{QStringLiteral("Pairs"), bought},
                                {QStringLiteral("OddsTime"), race.Bought->OddsTime},
                                {QStringLiteral("Recorded"), race.Bought->Recorded}});
    }
    const Judged judged = JudgeRecorded(race);
    if (judged.Method)
        json.insert(QStringLiteral("Method"), JudgementJson(*judged.Method));
    if (judged.Bought)
        json.insert(QStringLiteral("Bought"), JudgementJson(*judged.Bought));
    return json;
}

} // namespace

// No pairs give an empty string, so RecordListText tests for that itself before it writes the "購入"
// label.
QString BoughtCaption(const std::vector<BoughtPair>& pairs)
{
    QStringList parts;
    for (const BoughtPair& pair : pairs)
        parts << QStringLiteral("%1-%2 %3円").arg(pair.A).arg(pair.B).arg(pair.Stake);
    return parts.join(u' ');
}

QByteArray RecordListText(const std::vector<RecordSummary>& rows)
{
    QByteArray out;
    // Two spaces set the groups of the line apart. The title is trimmed, but the space before it
    // stays, so a race without a title has three spaces before its marks.
    for (const RecordSummary& row : rows)
        out += (row.Key.Date.toString(Qt::ISODate) + u' ' + RaceName(row.Key) + u' ' + row.Title.trimmed()
                + QStringLiteral("  ") + MarksText(row.Marks)
                + (row.HasOutcome ? QStringLiteral("  結果あり") : QStringLiteral("  結果なし"))
                + (row.Bought.empty() ? QString() : QStringLiteral("  購入 ") + BoughtCaption(row.Bought))
                + u'\n')
                   .toUtf8();
    return out;
}

QByteArray RecordListJson(const std::vector<RecordSummary>& rows)
{
    QJsonArray list;
    for (const RecordSummary& row : rows) {
        QJsonArray marks, bought;
        for (const std::int16_t m : row.Marks)
            marks.append(m);
        for (const BoughtPair& pair : row.Bought)
            bought.append(QJsonObject{{QStringLiteral("Pair"), QJsonArray{pair.A, pair.B}},
                                      {QStringLiteral("Stake"), static_cast<qint64>(pair.Stake)}});
        // Two keys mean something else here than in the export: "Result" only says whether there
        // is one, and "Bought" holds the pairs rather than their judgement.
        list.append(QJsonObject{{QStringLiteral("Date"), row.Key.Date.toString(Qt::ISODate)},
                                {QStringLiteral("Venue"), row.Key.Venue},
                                {QStringLiteral("Race"), row.Key.Race},
                                {QStringLiteral("Sequence"), row.Key.Sequence},
                                {QStringLiteral("Title"), row.Title},
                                {QStringLiteral("RunnerCount"), row.RunnerCount},
                                {QStringLiteral("Marks"), marks},
                                {QStringLiteral("Result"), row.HasOutcome},
                                {QStringLiteral("Bought"), bought}});
    }
    // Part cuts this text by the indented layout, so the compact one would break the writing in
    // parts.
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

QByteArray RecordListCsv(const std::vector<RecordSummary>& rows)
{
    QByteArray out = "Date,Venue,Race,Sequence,Title,RunnerCount,◎,○,▲,△1,△2,Result,Bought\r\n";
    for (const RecordSummary& row : rows) {
        // Only the venue and the title are free text that may need quoting; the other cells are a
        // date, numbers or text whose commas are removed.
        QStringList cells{row.Key.Date.toString(Qt::ISODate), CsvField(row.Key.Venue),
                          QString::number(row.Key.Race), QString::number(row.Key.Sequence),
                          CsvField(row.Title)};
        cells << QString::number(row.RunnerCount);
        // A mark nobody holds is a blank cell here, where the JSON has 0 and the text list "-".
        for (const std::int16_t m : row.Marks)
            cells << (m == 0 ? QString() : QString::number(m));
        cells << (row.HasOutcome ? QStringLiteral("1") : QStringLiteral("0"));
        // Commas inside the cell would split it into several columns, as it is not passed through
        // CsvField.
        cells << BoughtText(row.Bought).replace(u',', u' ');
        out += cells.join(u',').toUtf8() + "\r\n";
    }
    return out;
}

namespace {

// A part of a JSON array, a CSV file or a text written whole (of at least one row), as it stands in
// the whole of every part: CSV's header only in the first; JSON's rows between "[\n" and "\n]\n",
// joined by ",\n".
QByteArray Part(QByteArray text, bool json, bool csv, bool first, bool last)
{
    // Cuts behind the first CR LF, so no column name may ever hold a line break.
    if (csv && !first)
        text.remove(0, text.indexOf("\r\n") + 2);
    if (json) {
        // Takes off "[\n" in front (2 bytes) and "\n]\n" behind (3 bytes), 5 in all. An empty
        // array is only "[\n]\n", 4 bytes, and the length would come to -1, which mid takes as "to
        // the end"; hence the need for at least one row.
        text = text.mid(2, text.size() - 5);
        // The comma goes in front of each later part, not behind the earlier one, so a part need
        // not know whether rows follow; only `last` closes the array.
        text = (first ? QByteArray("[\n") : QByteArray(",\n")) + text
               + (last ? QByteArray("\n]\n") : QByteArray());
    }
    return text;
}

} // namespace

QByteArray RecordExportPart(const std::vector<RecordedRace>& races, bool json, bool first, bool last)
{
    // An empty last part still has to close the JSON array that the earlier parts left open; CSV
    // needs no ending. An empty first part is already a complete document, so in JSON neither rows
    // nor a closing part may follow it.
    if (races.empty()) // the whole of no races, or nothing more
        return first ? (json ? RecordExportJson(races) : RecordExportCsv(races))
                     : (json && last ? QByteArray("\n]\n") : QByteArray());
    return Part(json ? RecordExportJson(races) : RecordExportCsv(races), json, !json, first, last);
}

bool WriteRecordList(const std::vector<RecordSummary>& rows, RecordListFormat format,
                     const std::function<bool(const QByteArray&)>& write)
{
    const auto whole = [format](const std::vector<RecordSummary>& part) {
        return format == RecordListFormat::Json  ? RecordListJson(part)
               : format == RecordListFormat::Csv ? RecordListCsv(part)
                                                 : RecordListText(part);
    };
    // An empty list never reaches Part, which needs a row, but is still written: an empty array,
    // the CSV header alone, or no bytes for text.
    if (rows.empty())
        return write(whole(rows));
    constexpr std::size_t PartRows = 1000;
    // 2500 rows go out as 0 to 999, 1000 to 1999 and 2000 to 2499; for the third, 2000 + 1000 >=
    // 2500 makes it the last. Exactly 1000 rows are a single part that is both first and last.
    for (std::size_t from = 0; from < rows.size(); from += PartRows) {
        // Copies the slice because the writers take a whole vector; the min keeps the last slice
        // from running past the end.
        const std::vector<RecordSummary> part(
            rows.begin() + static_cast<std::ptrdiff_t>(from),
            rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), from + PartRows)));
        const bool first = from == 0;
        const bool last = from + PartRows >= rows.size();
        // After a failed write the parts already given to `write` stay as they are, so a JSON
        // array may be left without its end.
        if (!write(Part(whole(part), format == RecordListFormat::Json, format == RecordListFormat::Csv, first,
                        last)))
            return false;
    }
    return true;
}

QByteArray RecordExportJson(const std::vector<RecordedRace>& races)
{
    QJsonArray all;
    for (const RecordedRace& race : races)
        all.append(RecordJson(race));
    // Indented for the same reason as in RecordListJson: RecordExportPart has this text cut by
    // Part.
    return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

QByteArray RecordExportCsv(const std::vector<RecordedRace>& races)
{
    // The sheet's rows one column each, as the sheet shows them (the day's CSV has the same).
    const QStringList header = QStringList{QStringLiteral("Date"),  QStringLiteral("Venue"),
                                           QStringLiteral("Race"),  QStringLiteral("Sequence"),
                                           QStringLiteral("Title"), QStringLiteral("RunnerCount")}
                               + SheetColumnNames()
                               + QStringList{QStringLiteral("Placed"), QStringLiteral("Wide"),
                                             QStringLiteral("Scratched"), QStringLiteral("購入Pairs")}
                               + JudgementColumns(QStringLiteral("予想"))
                               + JudgementColumns(QStringLiteral("購入"));
    QByteArray out = header.join(u',').toUtf8() + "\r\n";
    for (const RecordedRace& race : races) {
        QStringList cells{
            race.Key.Date.toString(Qt::ISODate), race.Key.Venue, QString::number(race.Key.Race),
            QString::number(race.Key.Sequence),  race.Title,     QString::number(race.RunnerCount)};
        cells << SheetColumns(race.Picks);
        // Without a result or a purchase the cell is blank but still present. Commas become
        // spaces, so the lists inside a cell do not look like further columns.
        cells << (race.Outcome ? PlacedText(race.Outcome->Placed).replace(u',', u' ') : QString())
              << (race.Outcome ? WideText(race.Outcome->Wide).replace(u',', u' ') : QString())
              << (race.Outcome ? PlacedText(race.Outcome->Scratched).replace(u',', u' ') : QString())
              << (race.Bought ? BoughtText(race.Bought->Pairs).replace(u',', u' ') : QString());
        const Judged judged = JudgeRecorded(race);
        cells << JudgementCells(judged.Method) << JudgementCells(judged.Bought);
        // Every cell passes through CsvField here, so the cells above are collected raw; quoting
        // one earlier would quote it twice.
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << CsvField(cell);
        out += quoted.join(u',').toUtf8() + "\r\n";
    }
    return out;
}

} // namespace perumoa
