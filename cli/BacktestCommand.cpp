// perumoa-cli backtest FILE [--json]: judges the method on races kept in a file, one JSON object a
// line, without touching the record.
#include <cstdio>

#include <QFile>

#include <simdjson.h>

#include "cli/BacktestLine.h"
#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/FiguresOutput.h"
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
    const bool opened = path == QLatin1StringView("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        return Fail(QStringLiteral("%1: cannot open: %2").arg(path, file.errorString()));

    MethodFigures figures;
    simdjson::dom::parser parser;
    BacktestRace race;
    for (long number = 1; !file.atEnd(); ++number) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue; // blank lines separate nothing and are no race
        const std::string refused = ReadBacktestLine(
            parser, std::string_view(line.constData(), static_cast<std::size_t>(line.size())), race);
        if (!refused.empty())
            return Fail(
                QStringLiteral("%1: line %2: %3").arg(path).arg(number).arg(QString::fromStdString(refused)));
        const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
        figures.Add(JudgeRace(BetsOfSheet(forecast.Result), race.Outcome));
    }
    if (file.error() != QFileDevice::NoError)
        return Fail(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));

    const QByteArray out = json ? FiguresJson(figures) : FiguresText(figures);
    if (std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout)
            != static_cast<std::size_t>(out.size())
        || std::fflush(stdout) != 0)
        return Fail(QStringLiteral("cannot write the result"), ExitWriteFailed);
    return ExitOk;
}

} // namespace perumoa::cli
