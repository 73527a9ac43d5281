// perumoa-cli record: the list of recorded forecasts, entering a result, the method's figures and
// an export, recording a card's forecast and mending a wrong record, on the record the program
// keeps (or another named with --db FILE, used only when it is a record).
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QFileInfo>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/FiguresOutput.h"
#include "cli/PageInput.h"
#include "cli/SheetColumns.h"
#include "engine/Forecast.h"
#include "formats/ResultColumns.h"
#include "formats/ResultText.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"

namespace perumoa::cli {
namespace {

// Runs the record subcommands, each on one RecordStore. RunRecordCommand takes --db out of the
// words, looks the next word up in a table, has ReadArguments parse the rest against that entry's
// syntax, opens the store and calls the handler. Result and Delete turn DATE VENUE RACE into a row
// id through FindRace and act on that id, while List, Stats and Export read in bulk. Handlers
// print through Console and return the exit status, so a failure has to return at once rather than
// fall through to the success message.
const char* const RecordUsage =
    "usage: perumoa-cli record [--db FILE] list [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] result DATE VENUE RACE [--placed 3,7,12] --wide "
    "3-7:230,3-12:450,7-12:1020 [--replace]\n"
    "       perumoa-cli record [--db FILE] result --page PAGE DATE VENUE RACE [--replace]\n"
    "       perumoa-cli record [--db FILE] result DATE VENUE RACE --clear\n"
    "       perumoa-cli record [--db FILE] delete DATE VENUE RACE\n"
    "       perumoa-cli record [--db FILE] add CARD [--date DATE] [--replace]\n"
    "       perumoa-cli record [--db FILE] stats [--from DATE] [--to DATE] [--venue NAME] [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] export [--csv|--json]\n"
    "DATE is like 2026-12-13. A race recorded without a heading is VENUE - and RACE its number\n"
    "within the date. --placed defaults to the horses of the wide pairs; a result already in is\n"
    "replaced only with --replace. add records the card's forecast as the window does (under\n"
    "today's date unless --date): the same card again replaces its own; a race whose result is in,\n"
    "or another card's forecast of the race, is replaced only with --replace.\n"
    "--db FILE is used only when it is a record; list, stats and export never create one.\n";

using Arguments = ParsedArguments;

// Overwrites date even when the text is refused, leaving it invalid: "2026-02-30" returns false
// and discards whatever date held before. Callers therefore stop on false instead of going on with
// a default.
bool ReadDate(const QString& text, QDate& date)
{
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

// Pairs marks[i] with MarkSymbols[i] by position, so the two must keep the same order. Marks 3, 0,
// 5 begin with the first symbol and 3, then the second symbol and "-", then the third symbol and
// 5.
QString MarksText(const std::array<std::int16_t, 5>& marks)
{
    QString text;
    for (std::size_t i = 0; i < marks.size(); ++i)
        text += (i ? QStringLiteral(" ") : QString()) + QString::fromUtf8(MarkSymbols[i])
                + (marks[i] == 0 ? QStringLiteral("-")
                                 : QString::number(marks[i])); // "-" as the sheet shows it
    return text;
}

// Writes the summaries in the order the store lists them, without loading whole records. An empty
// record still gives valid output: the header alone as CSV, an empty array as JSON, and nothing as
// text.
int List(RecordStore& store, const Arguments& a, Console& console)
{
    const RecordRead<std::vector<RecordSummary>> rows = store.List();
    if (!rows.Ok())
        return console.Fail(rows.Failed->Message, ExitUsage);
    if (a.Format == Output::Csv) {
        // These names must stay in step with the cells added below: the key and title, the runner
        // count, one column for each of the five marks, then the result flag.
        QByteArray out = "Date,Venue,Race,Sequence,Title,RunnerCount,◎,○,▲,△1,△2,Result\r\n";
        for (const RecordSummary& row : rows) {
            QStringList cells{row.Key.Date.toString(Qt::ISODate), CsvField(row.Key.Venue),
                              QString::number(row.Key.Race), QString::number(row.Key.Sequence),
                              CsvField(row.Title)};
            cells << QString::number(row.RunnerCount);
            // A mark nobody holds is stored as 0 and leaves its CSV cell blank. The JSON form
            // below keeps the 0, so readers of the two formats test for it differently.
            for (const std::int16_t m : row.Marks)
                cells << (m == 0 ? QString() : QString::number(m));
            // Says only whether a result was entered; the result itself comes out through export.
            cells << (row.HasOutcome ? QStringLiteral("1") : QStringLiteral("0"));
            out += cells.join(u',').toUtf8() + "\r\n";
        }
        return console.Write(out);
    }
    if (a.Format == Output::Json) {
        QJsonArray list;
        for (const RecordSummary& row : rows) {
            QJsonArray marks;
            for (const std::int16_t m : row.Marks)
                marks.append(m);
            list.append(QJsonObject{{QStringLiteral("Date"), row.Key.Date.toString(Qt::ISODate)},
                                    {QStringLiteral("Venue"), row.Key.Venue},
                                    {QStringLiteral("Race"), row.Key.Race},
                                    {QStringLiteral("Sequence"), row.Key.Sequence},
                                    {QStringLiteral("Title"), row.Title},
                                    {QStringLiteral("RunnerCount"), row.RunnerCount},
                                    {QStringLiteral("Marks"), marks},
                                    {QStringLiteral("Result"), row.HasOutcome}});
        }
        return console.Write(QJsonDocument(list).toJson(QJsonDocument::Indented));
    }
    QByteArray out;
    for (const RecordSummary& row : rows)
        out += (row.Key.Date.toString(Qt::ISODate) + u' ' + RaceName(row.Key) + u' ' + row.Title.trimmed()
                + QStringLiteral("  ") + MarksText(row.Marks)
                + (row.HasOutcome ? QStringLiteral("  結果あり") : QStringLiteral("  結果なし")) + u'\n')
                   .toUtf8();
    return console.Write(out);
}

// DATE VENUE RACE of `command` into the recorded race they name; refused when none is recorded
// there or the record cannot be read.
MaybeRefusal FindRace(const RecordStore& store, const QString& command, const Arguments& a, RaceKey& key,
                      qint64& id)
{
    // The words are indexed 0 to 2 below, so their count has to be settled first.
    if (a.Words.size() != 3)
        return Refusal(
            QStringLiteral("%1: DATE VENUE RACE を指定して下さい（使い方は perumoa-cli record --help）")
                .arg(command));
    if (!ReadDate(a.Words[0], key.Date))
        return Refusal(
            QStringLiteral("%1: DATE は 2026-12-13 のように書いて下さい（%2）").arg(command, a.Words[0]));
    bool ok = false;
    const int race = a.Words[2].toInt(&ok);
    // toInt clears ok for text that is not a number and for one too large for an int, so both are
    // refused here along with negatives. Zero passes.
    if (!ok || race < 0)
        return Refusal(QStringLiteral("%1: RACE はレース番号（0 以上の整数）で書いて下さい").arg(command));
    // "-" stands for a race recorded without a heading. "2026-12-13 - 2" sets Sequence to 2 and
    // leaves Venue and Race alone, while a venue name with 11 sets Venue and Race 11 and leaves
    // Sequence alone. The fields left alone are part of the lookup too, so callers must pass in a
    // fresh key.
    if (a.Words[1] == QLatin1StringView("-")) {
        key.Sequence = race;
    } else {
        key.Venue = a.Words[1];
        key.Race = race;
    }
    // There are two separate answers here: Ok tells whether the record could be read, and the
    // optional inside tells whether the race is there. Testing Ok first keeps an unreadable record
    // from being reported as a missing race.
    const RecordRead<std::optional<qint64>> found = store.Find(key);
    if (!found.Ok())
        return found.Failed;
    if (!found)
        return Refusal(
            QStringLiteral("%1 %2 は記録にありません。").arg(key.Date.toString(Qt::ISODate), RaceName(key)));
    // The id is set only on success. After a refusal the key may already be partly filled, so
    // neither should be used.
    id = *found;
    return std::nullopt;
}

// Used in messages to show the result already in, so the user sees what a clear or replacement
// affects.
QString OutcomeText(const RaceOutcome& outcome)
{
    return QStringLiteral("着順 %1 ワイド %2").arg(PlacedText(outcome.Placed), WideText(outcome.Wide));
}

// result --wide 3-7:230,... [--placed 3,7,12]: the result as typed.
MaybeRefusal TypedOutcome(const Arguments& a, RaceOutcome& outcome)
{
    if (!a.Values.contains(QStringLiteral("--wide")))
        return Refusal(QStringLiteral(
            "result: --wide 3-7:230,3-12:450,7-12:1020 のようにワイドの払戻金を指定して下さい"));
    // ReadWideText is given one pair per line, so "3-7:230,3-12:450" becomes two lines. Every
    // comma is turned into a line break, which means a payout has to be typed without a thousands
    // separator: 1020, not 1,020.
    QString wideText = a.Values.value(QStringLiteral("--wide"));
    wideText.replace(u',', u'\n');
    if (const MaybeRefusal refused = ReadWideText(wideText, outcome.Wide))
        return refused->At(QStringLiteral("--wide"));
    if (a.Values.contains(QStringLiteral("--placed"))) {
        if (const MaybeRefusal refused = ReadPlacedText(a.Values.value(QStringLiteral("--placed")),
                                                        outcome.Placed))
            return refused->At(QStringLiteral("--placed"));
    } else {
        // Needs outcome.Wide, so it has to come after the pairs are read. The pairs 3-7, 3-12 and
        // 7-12 name the horses 3, 7 and 12.
        outcome.Placed = HorsesOfPairs(outcome.Wide);
    }
    return std::nullopt;
}

// result --page PAGE: the result the saved results page holds, when its race is the one named.
MaybeRefusal PageOutcome(const Arguments& a, const RaceKey& key, RaceOutcome& outcome)
{
    // The page supplies both the placed horses and the payouts, so typed values beside it would
    // leave two sources for one result.
    if (a.Values.contains(QStringLiteral("--wide")) || a.Values.contains(QStringLiteral("--placed")))
        return Refusal(QStringLiteral("result: --page takes neither --wide nor --placed"));
    formats::ResultsPage page;
    if (auto refused = LoadResultPage(a.Values.value(QStringLiteral("--page")), page))
        return refused;
    // Compares the page's heading with the date as typed and with the venue and race FindRace put
    // into the key. The outcome is copied only after this passes, so a page of another race leaves
    // it untouched.
    if (auto refused = CheckPageRace(page.Heading, a.Words[0], key.Venue, key.Race))
        return refused;
    outcome = page.Outcome;
    return std::nullopt;
}

// Finds the race, loads the result it already has, then clears it or sets a new one. The earlier
// result is read before any write because it decides whether the write is allowed and appears in
// the messages afterwards.
int Result(RecordStore& store, const Arguments& a, Console& console)
{
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("result"), a, key, id))
        return console.Fail(refused->Message);
    const QString race = key.Date.toString(Qt::ISODate) + u' ' + RaceName(key);
    const RecordRead<std::optional<RecordedRace>> recorded = store.Load(id);
    if (!recorded.Ok())
        return console.Fail(recorded.Failed->Message, ExitUsage);
    // Empty both when the race has no result and when the load succeeds but yields no race; the
    // default RecordedRace stands in for the latter.
    const std::optional<RaceOutcome> before = recorded.value_or(RecordedRace{}).Outcome;
    // Handled before the --replace test below, so clearing an entered result does not need
    // --replace.
    if (a.Flags.contains(QStringLiteral("--clear"))) {
        if (a.Values.contains(QStringLiteral("--wide")) || a.Values.contains(QStringLiteral("--placed")))
            return console.Fail(QStringLiteral("result: --clear には --wide も --placed も付けません"));
        // Clearing a race that has no result is an error, not a silent success, so a wrongly named
        // race is noticed.
        if (!before)
            return console.Fail(QStringLiteral("%1 には結果が入っていません。").arg(race));
        if (const MaybeRefusal failed = store.ClearOutcome(id))
            return console.Fail(failed->Message, ExitWriteFailed);
        return console.Write(
            QStringLiteral("%1 の結果を消しました（%2）。\n").arg(race, OutcomeText(*before)).toUtf8());
    }
    // Stops before the new result is even read, so without --replace the user hears about the
    // existing result first, whatever is wrong with the typed values or the page.
    if (before && !a.Flags.contains(QStringLiteral("--replace")))
        return console.Fail(
            QStringLiteral("%1 には結果が入っています（%2）。置き換えるには --replace を付けてください。")
                .arg(race, OutcomeText(*before)));
    RaceOutcome outcome;
    // With --page the result comes from the saved page and has to match the key; otherwise it is
    // built from --wide and --placed. Either way a refusal ends the command before the store is
    // touched.
    if (auto refused = a.Values.contains(QStringLiteral("--page")) ? PageOutcome(a, key, outcome)
                                                                   : TypedOutcome(a, outcome))
        return console.Fail(refused->Message);
    if (const MaybeRefusal refused = store.SetOutcome(id, outcome))
        return console.Fail(refused->Message);
    // A replacement reports the former result, which is the last time this command shows it. A
    // first result prints nothing and just returns ExitOk.
    if (before)
        return console.Write(
            QStringLiteral("%1 の結果を置き換えました（前: %2）。\n").arg(race, OutcomeText(*before)).toUtf8());
    return ExitOk;
}

// Removes the recorded race by the id FindRace gave. It does not look at whether a result is in
// and asks for no --replace, so a race with a result is deleted just the same. The message is
// built from the key, which outlives the row.
int Delete(RecordStore& store, const Arguments& a, Console& console)
{
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("delete"), a, key, id))
        return console.Fail(refused->Message);
    if (const MaybeRefusal failed = store.Delete(id))
        return console.Fail(failed->Message, ExitWriteFailed);
    return console.Write(QStringLiteral("%1 %2 を記録から削除しました。\n")
                             .arg(key.Date.toString(Qt::ISODate), RaceName(key))
                             .toUtf8());
}

// The card's forecast recorded as the window records it when the sheet opens.
int Add(RecordStore& store, const Arguments& a, Console& console)
{
    if (a.Words.size() != 1)
        return console.Fail(
            QStringLiteral("add: CARD を1つ指定して下さい（使い方は perumoa-cli record --help）"));
    const QString path = a.Words.front();
    // Today's date stands unless --date is given. ReadDate sits behind the contains test because
    // it would overwrite this default with an invalid date.
    QDate date = QDate::currentDate();
    if (a.Values.contains(QStringLiteral("--date")) && !ReadDate(a.Values.value(QStringLiteral("--date")), date))
        return console.Fail(QStringLiteral("--date: 2026-12-13 のような日付で指定して下さい"));
    CardInput card;
    if (auto refused = LoadCard(path, console.Input(), card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    // Tested before ForecastRace, so a refused runner count never reaches the forecast.
    if (const MaybeRefusal refused = RunnerCountRefusal(card.RunnerCount))
        return console.Fail(refused->Message);
    // A card that carries its own identity keeps it. Otherwise one read from a file has its
    // identity derived from the path, while "-" names no file to derive it from and is given a new
    // one.
    if (card.Identity.isEmpty()) // as the window gives a card file written without one
        card.Identity = path == QLatin1StringView("-") ? NewCardIdentity() : FileCardIdentity(path);
    const RaceForecast forecast = ForecastRace(card.Cells, card.RunnerCount);
    // The runner count stored is the one the forecast ended up with, while the cells are those
    // read from the card.
    RecordedRace race = MakeRecordedRace(date, card.Heading, forecast.Card.RunnerCount, card.Cells,
                                         forecast.Result);
    // MakeRecordedRace is not given the identity, so it has to be filled in before the race goes
    // to the store.
    race.Card = card.Identity;
    const Recording done = store.Record(
        race, a.Flags.contains(QStringLiteral("--replace")) ? KeptForecast::Replace : KeptForecast::Keep);
    const QString name = date.toString(Qt::ISODate) + u' ' + RaceName(race.Key);
    // A held forecast is no write failure: the store kept what it had, and the message gives its
    // reason and points to --replace. Failed is looked at next, and only when both are clear is
    // the race reported as recorded.
    if (!done.Held.isEmpty())
        return console.Fail(
            QStringLiteral("%1 は%2。記録した予想を置き換えるには --replace を付けてください。")
                .arg(name, done.HeldReason));
    if (done.Failed)
        return console.Fail(done.Failed->Message, ExitWriteFailed);
    return console.Write(QStringLiteral("%1 を記録しました。\n").arg(name).toUtf8());
}

// Checks the dates before reading, so a mistyped --from or --to ends the command instead of
// widening the range. A bound that is not given keeps the filter's default.
int Stats(RecordStore& store, const Arguments& a, Console& console)
{
    RecordFilter filter;
    if (a.Values.contains(QStringLiteral("--from"))
        && !ReadDate(a.Values.value(QStringLiteral("--from")), filter.From))
        return console.Fail(QStringLiteral("--from: 2026-12-13 のような日付で指定して下さい"));
    if (a.Values.contains(QStringLiteral("--to"))
        && !ReadDate(a.Values.value(QStringLiteral("--to")), filter.To))
        return console.Fail(QStringLiteral("--to: 2026-12-13 のような日付で指定して下さい"));
    // Needs no contains test, unlike the dates: a missing option yields an empty string, and there
    // is no format to refuse.
    filter.Venue = a.Values.value(QStringLiteral("--venue"));
    const RecordRead<std::vector<JudgedRow>> judged = store.Judged(filter);
    if (!judged.Ok())
        return console.Fail(judged.Failed->Message, ExitUsage);
    const RecordFigures figures = FiguresOf(judged);
    return console.Write(FiguresOutput(figures.Totals, a.Format));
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
    // Both groups of pairs go into the one "Pairs" array, sheet.Pairs first and sheet.HonmeiPairs
    // after it. Nothing but position tells them apart, so changing the order changes what readers
    // of the export get.
    const SheetCaptions sheet = BuildSheetCaptions(race.Picks, {});
    for (const std::string& pair : sheet.Pairs)
        pairs.append(QString::fromStdString(pair));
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
    // Without a result the "Result" key is left out altogether rather than written as null. With
    // one, a payout of 230 on 3-7 becomes Pair [3, 7] with Yen 230.
    if (race.Outcome) {
        for (const std::int16_t horse : race.Outcome->Placed)
            placed.append(horse);
        for (const WidePayout& pay : race.Outcome->Wide)
            wide.append(QJsonObject{{QStringLiteral("Pair"), QJsonArray{pay.A, pay.B}},
                                    {QStringLiteral("Yen"), pay.Yen}});
        json.insert(QStringLiteral("Result"),
                    QJsonObject{{QStringLiteral("Placed"), placed}, {QStringLiteral("Wide"), wide}});
    }
    return json;
}

// Every record, oldest first; the first read that fails is said, not skipped.
RecordRead<std::vector<RecordedRace>> AllRecords(RecordStore& store)
{
    RecordRead<std::vector<RecordedRace>> races;
    const RecordRead<std::vector<RecordSummary>> rows = store.List();
    races.Failed = rows.Failed;
    // Walks the list from its end, which puts the oldest first. The index is unsigned, so it is
    // tested and lowered in one step: three rows load 2, 1, 0, and an empty list never enters the
    // loop. Testing Ok first stops the walk after the first failed load.
    for (std::size_t i = rows.size(); races.Ok() && i-- > 0;) {
        RecordRead<std::optional<RecordedRace>> race = store.Load(rows[i].Id);
        races.Failed = race.Failed;
        // A listed race that loads without error but is not there adds nothing and does not count
        // as a failure.
        if (race.Ok() && race)
            races.push_back(std::move(*race));
    }
    // Drops the races loaded before the failure, so a caller cannot take part of the record for
    // the whole.
    if (!races.Ok())
        races.clear();
    return races;
}

// Reads every record before writing anything, so a failed read gives an error and no half-written
// export. The cost is that the whole record is held in memory at once.
int Export(RecordStore& store, const Arguments& a, Console& console)
{
    const RecordRead<std::vector<RecordedRace>> races = AllRecords(store);
    if (!races.Ok())
        return console.Fail(races.Failed->Message, ExitUsage);
    if (a.Format == Output::Json) {
        QJsonArray all;
        for (const RecordedRace& race : races)
            all.append(RecordJson(race));
        return console.Write(QJsonDocument(all).toJson(QJsonDocument::Indented));
    }
    // The sheet's rows one column each, as the sheet shows them (the day's CSV has the same).
    const QStringList header = QStringList{QStringLiteral("Date"),  QStringLiteral("Venue"),
                                           QStringLiteral("Race"),  QStringLiteral("Sequence"),
                                           QStringLiteral("Title"), QStringLiteral("RunnerCount")}
                               + SheetColumnNames()
                               + QStringList{QStringLiteral("Placed"), QStringLiteral("Wide")};
    QByteArray out = header.join(u',').toUtf8() + "\r\n";
    for (const RecordedRace& race : races) {
        QStringList cells{
            race.Key.Date.toString(Qt::ISODate), race.Key.Venue, QString::number(race.Key.Race),
            QString::number(race.Key.Sequence),  race.Title,     QString::number(race.RunnerCount)};
        // SheetColumns has to yield as many cells, in the same order, as SheetColumnNames gave the
        // header; otherwise Placed and Wide slide under the wrong names.
        cells << SheetColumns(race.Picks);
        // Commas inside these two cells become spaces, so "3,7,12" is written as 3 7 12. Both
        // cells stay blank when no result is in, which keeps the column count the same.
        cells << (race.Outcome ? PlacedText(race.Outcome->Placed).replace(u',', u' ') : QString())
              << (race.Outcome ? WideText(race.Outcome->Wide).replace(u',', u' ') : QString());
        // Each cell goes through CsvField just before joining, since a title or venue may hold a
        // comma or quote.
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << CsvField(cell);
        out += quoted.join(u',').toUtf8() + "\r\n";
    }
    return console.Write(out);
}

} // namespace

int RunRecordCommand(const QStringList& given, Console& console)
{
    QStringList args = given;
    QString db;
    // --db may stand anywhere among the words, before or after the subcommand. It is removed here
    // because the syntax tables below do not list it. The loop stops at the first one found, and a
    // --db with no word after it stays in args for the parsing that follows.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1StringView("--db") && i + 1 < args.size()) {
            db = args[i + 1];
            args.remove(i, 2);
            break;
        }
        if (args[i].startsWith(QLatin1StringView("--db="))) {
            // Skips the five characters of "--db=", so "--db=my.db" gives "my.db".
            db = args[i].mid(5);
            args.remove(i);
            break;
        }
    }
    // The second argument separates the two cases: true when help was asked for, false when no
    // subcommand was given at all.
    if (args.isEmpty() || args.first() == QLatin1StringView("--help")
        || args.first() == QLatin1StringView("-h"))
        return console.Usage(RecordUsage, !args.isEmpty());
    const QString command = args.takeFirst();
    static constexpr Output ListOutputs[] = {Output::Text, Output::Json, Output::Csv};
    static constexpr Output ExportOutputs[] = {Output::Csv, Output::Json};
    static constexpr OptionSpec ResultOptions[] = {
        {"--placed", true}, {"--wide", true}, {"--page", true}, {"--replace", false}, {"--clear", false}};
    static constexpr OptionSpec AddOptions[] = {{"--date", true}, {"--replace", false}};
    static constexpr OptionSpec StatsOptions[] = {{"--from", true}, {"--to", true}, {"--venue", true}};
    // One subcommand: how its words are parsed, the function that runs it and whether it changes
    // the record.
    struct Sub {
        CommandSyntax Syntax;
        int (*Run)(RecordStore&, const Arguments&, Console&);
        // Decides how the store is opened. A handler that changes the record must have true here,
        // since with false it may be run on a store that was never opened.
        bool Writes;
    };
    // A new subcommand needs an entry here. Its name must begin with "record ", because the lookup
    // below joins that prefix to the typed word, and handlers rely on the word counts given here.
    static constexpr Sub Subs[] = {
        {{"record list", ListOutputs, {}, 0, 0, ""}, List, false},
        {{"record result", {}, ResultOptions, 3, 3, "DATE VENUE RACE"}, Result, true},
        {{"record delete", {}, {}, 3, 3, "DATE VENUE RACE"}, Delete, true},
        {{"record add", {}, AddOptions, 1, 1, "CARD"}, Add, true},
        {{"record stats", ListOutputs, StatsOptions, 0, 0, ""}, Stats, false},
        {{"record export", ExportOutputs, {}, 0, 0, ""}, Export, false},
    };
    for (const Sub& sub : Subs) {
        if (QLatin1StringView("record ") + command != QLatin1StringView(sub.Syntax.Name))
            continue;
        Arguments a;
        // A value means the run is already over and carries the status to return, so the store is
        // not opened.
        if (const auto ended = ReadArguments(args, sub.Syntax, RecordUsage, console, a))
            return *ended;
        // The same folder as the program's own record.
        QCoreApplication::setApplicationName(QStringLiteral("perumoa"));
        // The application name is set before this line so that DefaultPath is asked for under that
        // name.
        RecordStore store(db.isEmpty() ? RecordStore::DefaultPath() : db);
        // A command that only reads makes no record: before the first forecast the own record is
        // empty, a named one that is not there is refused.
        if (db.isEmpty() && !sub.Writes && !QFileInfo::exists(store.Path()))
            return sub.Run(store, a, console);
        // Without --db the program's own record is opened as Own. With it, "add" opens the named
        // file as Named and "list" opens it as Existing, which is what keeps a reading command
        // from creating one.
        const RecordStore::OpenReport opened = store.Open(
            db.isEmpty() ? RecordOpening::Own : (sub.Writes ? RecordOpening::Named : RecordOpening::Existing));
        // The status depends on whose record was refused: ExitWriteFailed for the program's own,
        // ExitUsage for one the user named.
        if (opened.Refused)
            return console.Fail(opened.Refused->Message, db.isEmpty() ? ExitWriteFailed : ExitUsage);
        // A notice does not stop the command; it is shown as a warning and the handler still runs.
        if (!opened.Notice.isEmpty())
            console.Warn(opened.Notice);
        return sub.Run(store, a, console);
    }
    // Reached only when no entry matched, because a matching one returns on every path.
    return console.Fail(
        QStringLiteral("record に %1 というコマンドはありません（使い方は perumoa-cli record --help）")
            .arg(command));
}

} // namespace perumoa::cli
