// perumoa-cli record: the list of recorded forecasts, entering a result, the method's figures and
// an export, on the record the program keeps (or another named with --db FILE).
#include <cstdio>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/FiguresOutput.h"
#include "cli/PageInput.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "record/ResultText.h"

namespace perumoa::cli {
namespace {

const char* const RecordUsage =
    "usage: perumoa-cli record [--db FILE] list [--json]\n"
    "       perumoa-cli record [--db FILE] result DATE VENUE RACE [--placed 3,7,12] --wide "
    "3-7:230,3-12:450,7-12:1020\n"
    "       perumoa-cli record [--db FILE] result --page PAGE DATE VENUE RACE\n"
    "       perumoa-cli record [--db FILE] stats [--from DATE] [--to DATE] [--venue NAME] [--json]\n"
    "       perumoa-cli record [--db FILE] export --csv\n"
    "DATE is like 2026-12-13. A race recorded without a heading is VENUE - and RACE its number\n"
    "within the date. --placed defaults to the horses of the wide pairs.\n";

int Write(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout)
            != static_cast<std::size_t>(bytes.size())
        || std::fflush(stdout) != 0)
        return Fail(QStringLiteral("cannot write the result"), ExitWriteFailed);
    return ExitOk;
}

// The command's words and its --name value options.
struct Arguments {
    QStringList Words;
    QHash<QString, QString> Values;
    QSet<QString> Flags;
};

MaybeRefusal Split(const QStringList& args, const QStringList& valued, const QStringList& flags, Arguments& out)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1StringView("--"))) {
            out.Words << arg;
            continue;
        }
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        if (flags.contains(name) && equals < 0) {
            out.Flags.insert(name);
        } else if (valued.contains(name)) {
            if (equals >= 0)
                out.Values.insert(name, arg.mid(equals + 1));
            else if (i + 1 < args.size())
                out.Values.insert(name, args[++i]);
            else
                return Refuse(QStringLiteral("%1: a value is needed").arg(name));
        } else {
            return Refuse(QStringLiteral("unknown option %1 (perumoa-cli record --help)").arg(name));
        }
    }
    return std::nullopt;
}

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
    if (a.Flags.contains(QStringLiteral("--json"))) {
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
        return Write(QJsonDocument(list).toJson(QJsonDocument::Indented));
    }
    QByteArray out;
    for (const RecordSummary& row : rows)
        out += (row.Key.Date.toString(Qt::ISODate) + u' ' + RaceName(row.Key) + u' ' + row.Title.trimmed()
                + QStringLiteral("  ") + MarksText(row.Marks)
                + (row.HasOutcome ? QStringLiteral("  結果あり") : QStringLiteral("  結果なし")) + u'\n')
                   .toUtf8();
    return Write(out);
}

int StoreOutcome(RecordStore& store, const RaceKey& key, const RaceOutcome& outcome)
{
    const std::optional<qint64> id = store.Find(key);
    if (!id)
        return Fail(
            QStringLiteral("%1 %2 は記録にありません。").arg(key.Date.toString(Qt::ISODate), RaceName(key)));
    const QString refused = store.SetOutcome(*id, outcome);
    if (!refused.isEmpty())
        return Fail(refused);
    return ExitOk;
}

// result --page PAGE: the result the saved results page holds, when its race is the one named.
int PageResult(RecordStore& store, const Arguments& a, const RaceKey& key)
{
    if (a.Values.contains(QStringLiteral("--wide")) || a.Values.contains(QStringLiteral("--placed")))
        return Fail(QStringLiteral("result: --page takes neither --wide nor --placed"));
    formats::ResultsPage page;
    if (auto refused = LoadResultPage(a.Values.value(QStringLiteral("--page")), page))
        return Fail(refused->Message);
    if (auto refused = CheckPageRace(page.Heading, a.Words[0], key.Venue, key.Race))
        return Fail(refused->Message);
    return StoreOutcome(store, key, page.Outcome);
}

int Result(RecordStore& store, const Arguments& a)
{
    if (a.Words.size() != 3)
        return Fail(QStringLiteral("result: DATE VENUE RACE needed (perumoa-cli record --help)"));
    RaceKey key;
    if (!ReadDate(a.Words[0], key.Date))
        return Fail(QStringLiteral("result: DATE must be like 2026-12-13, not %1").arg(a.Words[0]));
    bool ok = false;
    const int race = a.Words[2].toInt(&ok);
    if (!ok || race < 0)
        return Fail(QStringLiteral("result: RACE must be a race number"));
    if (a.Words[1] == QLatin1StringView("-")) {
        key.Sequence = race;
    } else {
        key.Venue = a.Words[1];
        key.Race = race;
    }
    if (a.Values.contains(QStringLiteral("--page")))
        return PageResult(store, a, key);
    if (!a.Values.contains(QStringLiteral("--wide")))
        return Fail(QStringLiteral("result: --wide 3-7:230,3-12:450,7-12:1020 needed"));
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
    return StoreOutcome(store, key, outcome);
}

int Stats(RecordStore& store, const Arguments& a)
{
    RecordFilter filter;
    if (a.Values.contains(QStringLiteral("--from"))
        && !ReadDate(a.Values.value(QStringLiteral("--from")), filter.From))
        return Fail(QStringLiteral("--from: a date like 2026-12-13"));
    if (a.Values.contains(QStringLiteral("--to"))
        && !ReadDate(a.Values.value(QStringLiteral("--to")), filter.To))
        return Fail(QStringLiteral("--to: a date like 2026-12-13"));
    filter.Venue = a.Values.value(QStringLiteral("--venue"));
    const RecordFigures figures = FiguresOf(store.Judged(filter));
    return Write(a.Flags.contains(QStringLiteral("--json")) ? FiguresJson(figures.Totals)
                                                            : FiguresText(figures.Totals));
}

QString CsvCell(QString text)
{
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

int Export(RecordStore& store, const Arguments& a)
{
    if (!a.Flags.contains(QStringLiteral("--csv")))
        return Fail(QStringLiteral("export: --csv needed (the only format)"));
    QByteArray out = "Date,Venue,Race,Sequence,Title,RunnerCount,Marks,LongShots,Pairs,Placed,Wide\r\n";
    const std::vector<RecordSummary> rows = store.List();
    for (std::size_t i = rows.size(); i-- > 0;) { // oldest first
        const std::optional<RecordedRace> race = store.Load(rows[i].Id);
        if (!race)
            continue;
        QStringList marks, longShots;
        for (const std::int16_t m : race->Picks.MarkedHorses)
            marks << QString::number(m);
        for (const std::int16_t x : race->Picks.LongShots)
            longShots << QString::number(x);
        const QStringList cells{race->Key.Date.toString(Qt::ISODate),
                                race->Key.Venue,
                                QString::number(race->Key.Race),
                                QString::number(race->Key.Sequence),
                                race->Title,
                                QString::number(race->RunnerCount),
                                marks.join(u' '),
                                longShots.join(u' '),
                                race->Pairs.join(u' '),
                                race->Outcome ? PlacedText(race->Outcome->Placed).replace(u',', u' ')
                                              : QString(),
                                race->Outcome ? WideText(race->Outcome->Wide).replace(u',', u' ') : QString()};
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << CsvCell(cell);
        out += quoted.join(u',').toUtf8() + "\r\n";
    }
    return Write(out);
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
    if (args.isEmpty() || args.first() == QLatin1StringView("--help")) {
        std::fputs(RecordUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    const QString command = args.takeFirst();
    struct Sub {
        const char* Name;
        QStringList Valued;
        QStringList Flags;
        int (*Run)(RecordStore&, const Arguments&);
    };
    const Sub subs[] = {
        {"list", {}, {QStringLiteral("--json")}, List},
        {"result", {QStringLiteral("--placed"), QStringLiteral("--wide"), QStringLiteral("--page")}, {}, Result},
        {"stats",
         {QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--venue")},
         {QStringLiteral("--json")},
         Stats},
        {"export", {}, {QStringLiteral("--csv")}, Export},
    };
    for (const Sub& sub : subs) {
        if (command != QLatin1StringView(sub.Name))
            continue;
        Arguments a;
        if (auto refused = Split(args, sub.Valued, sub.Flags, a))
            return Fail(refused->Message);
        if (command != QLatin1StringView("result") && !a.Words.isEmpty())
            return Fail(QStringLiteral("%1: unexpected argument %2").arg(command, a.Words.first()));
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
    return Fail(QStringLiteral("record: unknown command %1 (perumoa-cli record --help)").arg(command));
}

} // namespace perumoa::cli
