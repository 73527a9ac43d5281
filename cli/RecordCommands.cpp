// perumoa-cli record: the list of recorded forecasts, entering a result, the method's figures and
// an export, on the record the program keeps (or another named with --db FILE).
#include <cstdio>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/FiguresOutput.h"
#include "cli/SheetColumns.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "record/ResultText.h"

namespace perumoa::cli {
namespace {

const char* const RecordUsage =
    "usage: perumoa-cli record [--db FILE] list [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] result DATE VENUE RACE [--placed 3,7,12] --wide "
    "3-7:230,3-12:450,7-12:1020\n"
    "       perumoa-cli record [--db FILE] stats [--from DATE] [--to DATE] [--venue NAME] [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] export [--csv|--json]\n"
    "DATE は 2026-12-13 のように書きます。見出しなしで記録したレースは VENUE を - に、RACE を\n"
    "その日の番号にします。--placed を省くと、ワイドの組の馬が着順の馬になります。\n"
    "export は既定で CSV（記録1つに1行、結果表の行ごとに1列）を書きます。\n";

using Arguments = ParsedArguments;

bool ReadDate(const QString& text, QDate& date)
{
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

QString MarksText(const std::array<std::int16_t, 5>& marks)
{
    QString text;
    for (std::size_t i = 0; i < marks.size(); ++i)
        text += (i ? QStringLiteral(" ") : QString()) + QString::fromUtf8(MarkSymbols[i])
                + QString::number(marks[i]);
    return text;
}

int List(RecordStore& store, const Arguments& a)
{
    const std::vector<RecordSummary> rows = store.List();
    if (a.Format == Output::Csv) {
        QByteArray out = "Date,Venue,Race,Sequence,Title,RunnerCount,◎,○,▲,△1,△2,Result\r\n";
        for (const RecordSummary& row : rows) {
            QStringList cells{row.Key.Date.toString(Qt::ISODate), CsvField(row.Key.Venue),
                              QString::number(row.Key.Race), QString::number(row.Key.Sequence),
                              CsvField(row.Title)};
            cells << QString::number(row.RunnerCount);
            for (const std::int16_t m : row.Marks)
                cells << (m == 0 ? QString() : QString::number(m));
            cells << (row.HasOutcome ? QStringLiteral("1") : QStringLiteral("0"));
            out += cells.join(u',').toUtf8() + "\r\n";
        }
        return WriteOut(out);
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
        return WriteOut(QJsonDocument(list).toJson(QJsonDocument::Indented));
    }
    QByteArray out;
    for (const RecordSummary& row : rows)
        out += (row.Key.Date.toString(Qt::ISODate) + u' ' + RaceName(row.Key) + u' ' + row.Title.trimmed()
                + QStringLiteral("  ") + MarksText(row.Marks)
                + (row.HasOutcome ? QStringLiteral("  結果あり") : QStringLiteral("  結果なし")) + u'\n')
                   .toUtf8();
    return WriteOut(out);
}

int Result(RecordStore& store, const Arguments& a)
{
    if (a.Words.size() != 3)
        return Fail(
            QStringLiteral("result: DATE VENUE RACE を指定して下さい（使い方は perumoa-cli record --help）"));
    RaceKey key;
    if (!ReadDate(a.Words[0], key.Date))
        return Fail(QStringLiteral("result: DATE は 2026-12-13 のように書いて下さい（%1）").arg(a.Words[0]));
    bool ok = false;
    const int race = a.Words[2].toInt(&ok);
    if (!ok || race < 0)
        return Fail(QStringLiteral("result: RACE はレース番号（0 以上の整数）で書いて下さい"));
    if (a.Words[1] == QLatin1StringView("-")) {
        key.Sequence = race;
    } else {
        key.Venue = a.Words[1];
        key.Race = race;
    }
    if (!a.Values.contains(QStringLiteral("--wide")))
        return Fail(QStringLiteral(
            "result: --wide 3-7:230,3-12:450,7-12:1020 のようにワイドの払戻金を指定して下さい"));
    RaceOutcome outcome;
    QString wideText = a.Values.value(QStringLiteral("--wide"));
    wideText.replace(u',', u'\n');
    const ResultTextReading wide = ReadWideText(wideText);
    if (!wide.Error.isEmpty())
        return Fail(QStringLiteral("--wide: ") + wide.Error);
    outcome.Wide = wide.Wide;
    if (a.Values.contains(QStringLiteral("--placed"))) {
        QString error;
        if (!ReadPlacedText(a.Values.value(QStringLiteral("--placed")), outcome.Placed, error))
            return Fail(QStringLiteral("--placed: ") + error);
    } else {
        outcome.Placed = HorsesOfPairs(outcome.Wide);
    }
    const std::optional<qint64> id = store.Find(key);
    if (!id)
        return Fail(
            QStringLiteral("%1 %2 は記録にありません。").arg(key.Date.toString(Qt::ISODate), RaceName(key)));
    const QString refused = store.SetOutcome(*id, outcome);
    if (!refused.isEmpty())
        return Fail(refused);
    return ExitOk;
}

int Stats(RecordStore& store, const Arguments& a)
{
    RecordFilter filter;
    if (a.Values.contains(QStringLiteral("--from"))
        && !ReadDate(a.Values.value(QStringLiteral("--from")), filter.From))
        return Fail(QStringLiteral("--from: 2026-12-13 のような日付で指定して下さい"));
    if (a.Values.contains(QStringLiteral("--to"))
        && !ReadDate(a.Values.value(QStringLiteral("--to")), filter.To))
        return Fail(QStringLiteral("--to: 2026-12-13 のような日付で指定して下さい"));
    filter.Venue = a.Values.value(QStringLiteral("--venue"));
    const RecordFigures figures = FiguresOf(store.Judged(filter));
    return WriteOut(FiguresOutput(figures.Totals, a.Format));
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

// Every record, oldest first.
std::vector<RecordedRace> AllRecords(RecordStore& store)
{
    std::vector<RecordedRace> races;
    const std::vector<RecordSummary> rows = store.List();
    for (std::size_t i = rows.size(); i-- > 0;)
        if (std::optional<RecordedRace> race = store.Load(rows[i].Id))
            races.push_back(std::move(*race));
    return races;
}

int Export(RecordStore& store, const Arguments& a)
{
    const std::vector<RecordedRace> races = AllRecords(store);
    if (a.Format == Output::Json) {
        QJsonArray all;
        for (const RecordedRace& race : races)
            all.append(RecordJson(race));
        return WriteOut(QJsonDocument(all).toJson(QJsonDocument::Indented));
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
        cells << SheetColumns(race.Picks);
        cells << (race.Outcome ? PlacedText(race.Outcome->Placed).replace(u',', u' ') : QString())
              << (race.Outcome ? WideText(race.Outcome->Wide).replace(u',', u' ') : QString());
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << CsvField(cell);
        out += quoted.join(u',').toUtf8() + "\r\n";
    }
    return WriteOut(out);
}

} // namespace

int RunRecordCommand(const QStringList& given)
{
    QStringList args = given;
    QString db;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1StringView("--db") && i + 1 < args.size()) {
            db = args[i + 1];
            args.remove(i, 2);
            break;
        }
        if (args[i].startsWith(QLatin1StringView("--db="))) {
            db = args[i].mid(5);
            args.remove(i);
            break;
        }
    }
    if (args.isEmpty() || args.first() == QLatin1StringView("--help")
        || args.first() == QLatin1StringView("-h")) {
        std::fputs(RecordUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    const QString command = args.takeFirst();
    static constexpr Output ListOutputs[] = {Output::Text, Output::Json, Output::Csv};
    static constexpr Output ExportOutputs[] = {Output::Csv, Output::Json};
    static constexpr OptionSpec ResultOptions[] = {{"--placed", true}, {"--wide", true}};
    static constexpr OptionSpec StatsOptions[] = {{"--from", true}, {"--to", true}, {"--venue", true}};
    struct Sub {
        CommandSyntax Syntax;
        int (*Run)(RecordStore&, const Arguments&);
    };
    static constexpr Sub Subs[] = {
        {{"record list", ListOutputs, {}, 0, 0, ""}, List},
        {{"record result", {}, ResultOptions, 3, 3, "DATE VENUE RACE"}, Result},
        {{"record stats", ListOutputs, StatsOptions, 0, 0, ""}, Stats},
        {{"record export", ExportOutputs, {}, 0, 0, ""}, Export},
    };
    for (const Sub& sub : Subs) {
        if (QLatin1StringView("record ") + command != QLatin1StringView(sub.Syntax.Name))
            continue;
        Arguments a;
        int status = ExitOk;
        if (!ReadArguments(args, sub.Syntax, RecordUsage, a, status))
            return status;
        // The same folder as the program's own record.
        QCoreApplication::setApplicationName(QStringLiteral("perumoa"));
        RecordStore store(db.isEmpty() ? RecordStore::DefaultPath() : db);
        const RecordStore::OpenReport opened = store.Open();
        if (!opened.Message.isEmpty())
            std::fprintf(stderr, "perumoa-cli: %s\n", opened.Message.toUtf8().constData());
        if (!opened.Ok)
            return ExitWriteFailed;
        return sub.Run(store, a);
    }
    return Fail(
        QStringLiteral("record に %1 というコマンドはありません（使い方は perumoa-cli record --help）")
            .arg(command));
}

} // namespace perumoa::cli
