// perumoa-cli backtest FILE [--json|--csv]: judges the method on races kept in a file, one JSON object a
// line, without touching the record.
#include <QFile>

#include <simdjson.h>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "engine/Calibration.h"
#include "engine/Forecast.h"
#include "engine/Judging.h"
#include "formats/BacktestLine.h"
#include "formats/FiguresOutput.h"
#include "formats/FileProblem.h"

namespace perumoa::cli {
namespace {

const char* const BacktestUsage =
    "usage: perumoa-cli backtest [--json|--csv] FILE\n"
    "FILE（- は標準入力）の1行1レースで方法を判定します。記録には触れません。\n"
    "  {\"Date\": \"2026-12-13\", \"Card\": CARD, \"Result\": {\"Placed\": [3, 7, 12],\n"
    "   \"Wide\": [{\"Pair\": [3, 7], \"Yen\": 230}, ...]}[, \"WideOdds\": [[3, 7, \"5.1\", \"5.6\"], "
    "...]]}\n"
    "CARD は perumoa-cli forecast が読む JSON のカードで、同じ決まりで読みます。\n"
    "組の確率と結果の検証（確率帯ごとの的中と回収率）も書きます。WideOdds があれば期待値帯ごとにも。\n"
    "  --json   成績を JSON で書きます\n"
    "  --csv    組ごとの成績を CSV で書きます（record stats --csv と同じ）\n";

constexpr Output Outputs[] = {Output::Text, Output::Json, Output::Csv};
constexpr CommandSyntax Syntax{"backtest", Outputs, {}, 1, 1, "FILE（ファイル、または標準入力の -）"};

} // namespace

std::vector<CommandSyntax> BacktestSyntaxes() { return {Syntax}; }

// Feeds each race line through the forecast, the bets of its sheet and the judging, adding the
// outcome to two running totals; the output is written once, after the last line, so a file
// refused halfway leaves no partial figures on standard output.
int RunBacktestCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, Syntax, BacktestUsage, console, parsed))
        return *ended;
    const QString path = parsed.Words.first();

    QFile named(path);
    QIODevice& file = path == QLatin1StringView("-") ? console.Input() : named;
    // A named file is opened here, while standard input must already be readable when the console
    // hands it over. Comparing addresses tells which of the two was chosen.
    if (&file == &named ? !named.open(QIODevice::ReadOnly) : !file.isReadable())
        return console.Fail(&file == &named
                                ? QStringLiteral("%1: %2").arg(path, OpenProblem(named))
                                : QStringLiteral("標準入力: 開けません（%1）").arg(file.errorString()));

    MethodFigures figures;
    CalibrationRun calibration;
    simdjson::dom::parser parser;
    BacktestRace race;
    for (long number = 1; !file.atEnd(); ++number) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue; // blank lines separate nothing and are no race
        if (const MaybeRefusal refused = ReadBacktestLine(
                parser, std::string_view(line.constData(), static_cast<std::size_t>(line.size())), race))
            return console.Fail(refused->At(QStringLiteral("%1: %2行目").arg(path).arg(number)).Message);
        const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
        const SheetBets bets = BetsOfSheet(forecast.Result);
        figures.Add(JudgeRace(bets, race.Outcome));
        // A null pointer tells the calibration that this race came without wide odds.
        calibration.Add(forecast.Card, bets, race.Outcome, race.HasWideOdds ? &race.WideOdds : nullptr);
    }
    // A read error can end the loop just as the end of the file does. Without this check the races
    // read so far would be judged as if they were the whole file.
    if (ReadFailed(file))
        return console.Fail(QStringLiteral("%1: 読めません（%2）").arg(path, file.errorString()));
    // Reached by an empty file or one with nothing but blank lines.
    if (figures.Races == 0)
        return console.Fail(QStringLiteral("%1: レースがありません").arg(path));
    const Calibration& checked = calibration.Figures();
    return console.Write(parsed.Format == Output::Json  ? FiguresJson(figures, &checked)
                         : parsed.Format == Output::Csv ? FiguresCsv(figures, &checked)
                                                        : FiguresText(figures, &checked));
}

} // namespace perumoa::cli
