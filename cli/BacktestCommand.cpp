// perumoa-cli backtest FILE [--json]: judges the method on races kept in a file, one JSON object a
// line, without touching the record.
#include <cstdio>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CardInput.h"
#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/FiguresOutput.h"
#include "cli/ForecastOutput.h"
#include "engine/Forecast.h"
#include "engine/Judging.h"

namespace perumoa::cli {
namespace {

const char* const BacktestUsage =
    "usage: perumoa-cli backtest [--json] FILE\n"
    "FILE holds one race a line (or - for standard input):\n"
    "  {\"Date\": \"2026-12-13\", \"Card\": CARD, \"Result\": {\"Placed\": [3, 7, 12],\n"
    "   \"Wide\": [{\"Pair\": [3, 7], \"Yen\": 230}, ...]}}\n"
    "CARD is what perumoa-cli forecast reads as JSON.\n";

int Fail(const QString& message, int status = ExitUsage)
{
    std::fprintf(stderr, "perumoa-cli: %s\n", message.toUtf8().constData());
    return status;
}

std::optional<int> WholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != static_cast<double>(static_cast<long long>(d)) || d < -1e9 || d > 1e9)
        return std::nullopt;
    return static_cast<int>(d);
}

QString OnlyKnown(const QJsonObject& object, const QString& prefix, std::initializer_list<const char*> known)
{
    for (const QString& key : object.keys()) {
        bool found = false;
        for (const char* name : known)
            found = found || key == QLatin1StringView(name);
        if (!found)
            return prefix + key.left(40) + QStringLiteral(": unknown field");
    }
    for (const char* name : known)
        if (!object.contains(QLatin1StringView(name)))
            return prefix + QLatin1StringView(name) + QStringLiteral(": missing");
    return {};
}

QString ReadOutcome(const QJsonValue& value, RaceOutcome& outcome)
{
    if (!value.isObject())
        return QStringLiteral("Result: must be an object");
    const QJsonObject object = value.toObject();
    if (QString refused = OnlyKnown(object, QStringLiteral("Result."), {"Placed", "Wide"}); !refused.isEmpty())
        return refused;
    if (!object[QLatin1StringView("Placed")].isArray())
        return QStringLiteral("Result.Placed: must be a list of horse numbers");
    for (const QJsonValue horse : object[QLatin1StringView("Placed")].toArray()) {
        const std::optional<int> n = WholeNumber(horse);
        if (!n || *n < 0 || *n > 99)
            return QStringLiteral("Result.Placed: must be a list of horse numbers");
        outcome.Placed.push_back(static_cast<std::int16_t>(*n));
    }
    if (!object[QLatin1StringView("Wide")].isArray())
        return QStringLiteral("Result.Wide: must be a list of {\"Pair\": [A, B], \"Yen\": N}");
    const QJsonArray wide = object[QLatin1StringView("Wide")].toArray();
    for (qsizetype i = 0; i < wide.size(); ++i) {
        const QString field = QStringLiteral("Result.Wide[%1]").arg(i);
        if (!wide[i].isObject())
            return field + QStringLiteral(": must be {\"Pair\": [A, B], \"Yen\": N}");
        const QJsonObject pay = wide[i].toObject();
        if (QString refused = OnlyKnown(pay, field + u'.', {"Pair", "Yen"}); !refused.isEmpty())
            return refused;
        const QJsonArray pair = pay[QLatin1StringView("Pair")].toArray();
        int horses[2] = {-1, -1};
        for (qsizetype side = 0; side < 2 && pair.size() == 2; ++side)
            horses[side] = WholeNumber(pair[side]).value_or(-1);
        if (horses[0] < 0 || horses[0] > 99 || horses[1] < 0 || horses[1] > 99)
            return field + QStringLiteral(".Pair: must be two horse numbers");
        const std::optional<int> yen = WholeNumber(pay[QLatin1StringView("Yen")]);
        if (!yen)
            return field + QStringLiteral(".Yen: must be a whole number of yen");
        outcome.Wide.push_back(
            WidePayout{static_cast<std::int16_t>(horses[0]), static_cast<std::int16_t>(horses[1]), *yen});
    }
    NormaliseOutcome(outcome);
    return {};
}

// One line into the judged race; a message naming the field when it is refused.
QString JudgeLine(const QByteArray& line, MethodFigures& figures)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not valid JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset);
    if (!document.isObject())
        return QStringLiteral("must be a JSON object");
    const QJsonObject top = document.object();
    if (QString refused = OnlyKnown(top, QString(), {"Date", "Card", "Result"}); !refused.isEmpty())
        return refused;
    const QDate date = QDate::fromString(top[QLatin1StringView("Date")].toString(), Qt::ISODate);
    if (!top[QLatin1StringView("Date")].isString() || !date.isValid())
        return QStringLiteral("Date: must be a date like \"2026-12-13\"");
    if (!top[QLatin1StringView("Card")].isObject())
        return QStringLiteral("Card: must be a race card object");
    CardInput card;
    if (auto refused = ParseJsonCardObject(top[QLatin1StringView("Card")].toObject(), card))
        return QStringLiteral("Card.") + refused->Message;
    if (card.RunnerCount < MinImportedRunners || card.RunnerCount > MaxRunners)
        return QStringLiteral("Card.RunnerCount: must be %1 to %2").arg(MinImportedRunners).arg(MaxRunners);
    RaceOutcome outcome;
    if (QString refused = ReadOutcome(top[QLatin1StringView("Result")], outcome); !refused.isEmpty())
        return refused;
    if (const std::string problem = CheckOutcome(outcome, card.RunnerCount); !problem.empty())
        return QStringLiteral("Result: ") + QString::fromStdString(problem);

    RaceCard raceCard;
    raceCard.RunnerCount = static_cast<std::int16_t>(card.RunnerCount);
    RunnerScore score;
    PredictionResult result;
    RunForecastCore(card.Cells, raceCard, score, result);
    figures.Add(JudgeRace(BetsOfSheet(result), outcome));
    return {};
}

} // namespace

int RunBacktestCommand(const QStringList& args)
{
    bool json = false;
    QString path;
    for (const QString& arg : args) {
        if (arg == QLatin1StringView("--json"))
            json = true;
        else if (arg == QLatin1StringView("--help")) {
            std::fputs(BacktestUsage, stdout);
            return ExitOk;
        } else if (arg.startsWith(QLatin1StringView("--")) || !path.isEmpty())
            return Fail(QStringLiteral("unknown argument %1 (perumoa-cli backtest --help)").arg(arg));
        else
            path = arg;
    }
    if (path.isEmpty())
        return Fail(QStringLiteral("no FILE given (perumoa-cli backtest --help)"));

    QFile file;
    const bool opened = path == QLatin1StringView("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                     : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        return Fail(QStringLiteral("%1: cannot open: %2").arg(path, file.errorString()));

    MethodFigures figures;
    for (long number = 1; !file.atEnd(); ++number) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;   // blank lines separate nothing and are no race
        if (QString refused = JudgeLine(line, figures); !refused.isEmpty())
            return Fail(QStringLiteral("%1: line %2: %3").arg(path).arg(number).arg(refused));
    }
    if (file.error() != QFileDevice::NoError)
        return Fail(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));

    const QByteArray out = json ? FiguresJson(figures) : FiguresText(figures);
    if (std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout) !=
            static_cast<std::size_t>(out.size()) ||
        std::fflush(stdout) != 0)
        return Fail(QStringLiteral("cannot write the result"), ExitWriteFailed);
    return ExitOk;
}

} // namespace perumoa::cli
