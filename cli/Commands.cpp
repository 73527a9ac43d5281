/*
 * Holds the table that ties a command's name to its usage forms, the function that runs it and the
 * syntaxes it parses with. Running a command line looks the first argument up in that table and
 * hands the remaining arguments to the row's function, whose exit status is returned unchanged.
 * The usage text is built from the same rows, so a new row appears in it without further work.
 */
#include "cli/Commands.h"

#include "perumoa/BuildFacts.h"

namespace perumoa::cli {
namespace {

const char* const ForecastForms[] = {
    "forecast [--json|--csv] [--runners N] [--odds FILE] CARD",
    "forecast [--json|--csv] --wide-odds FILE [--budget YEN] [--split 均等|払戻均等|期待値] CARD",
    "forecast [--json|--csv] [--figures 着順|人気] PAGE..."};
const char* const ScanForms[] = {"scan [--json|--csv] FOLDER"};
const char* const ImportForms[] = {"import [--json|--csv] FOLDER VENUE RACE", "import [--json|--csv] FILE"};
const char* const BacktestForms[] = {"backtest [--json|--csv] FILE"};
const char* const RecordForms[] = {
    "record [--db FILE] list|result|bought|stats|export|delete|add|plan|day|slip ..."};
const char* const CardForms[] = {"card [--figures 着順|人気] PAGE..."};
const char* const ResultForms[] = {"result PAGE"};
const char* const DayForms[] = {"day [--json|--csv] [--odds PAT98_FOLDER] FOLDER"};

const Command Table[] = {
    {"forecast", ForecastForms, RunForecastCommand, ForecastSyntaxes},
    {"scan", ScanForms, RunScanCommand, ScanSyntaxes},
    {"import", ImportForms, RunImportCommand, ImportSyntaxes},
    {"backtest", BacktestForms, RunBacktestCommand, BacktestSyntaxes},
    {"record", RecordForms, RunRecordCommand, RecordSyntaxes},
    {"card", CardForms, RunCardCommand, CardSyntaxes},
    {"result", ResultForms, RunResultCommand, ResultSyntaxes},
    {"day", DayForms, RunDayCommand, DaySyntaxes},
};

const char* const Notes =
    "--json と --csv はどのコマンドでも出力の形を選びます。入力のカードが JSON か CSV かは\n"
    "名前（.perumoa と .json は JSON、.csv）か中身で見分けます。PAGE "
    "はそのレースの保存したWebページ（5走の出馬表、\n"
    "複勝オッズ、結果）です。各コマンドの説明は perumoa-cli COMMAND --help、版は --version。\n";

} // namespace

// The span views the static table, so it stays valid after the call.
std::span<const Command> AllCommands() { return Table; }

// The comparison is exact and case-sensitive: "Day" finds nothing. The pointer leads into the
// static table and is not the caller's to delete.
const Command* FindCommand(const QString& name)
{
    for (const Command& command : Table)
        if (name == QLatin1String(command.Name))
            return &command;
    return nullptr;
}

// The text is empty only before the first form, which gets "usage: "; later forms get seven
// spaces, the same width, so that they line up under it.
std::string UsageText()
{
    std::string text;
    for (const Command& command : Table) {
        for (const char* form : command.Forms)
            text += std::string(text.empty() ? "usage: " : "       ") + "perumoa-cli " + form + "\n";
    }
    return text + Notes;
}

// Takes its own copy of the arguments because the command's name is removed from it. --help, -h
// and --version count here only as the first argument; in "day --help" the option goes on to the
// day command.
int RunCommandLine(QStringList args, Console& console)
{
    if (!args.isEmpty() && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")))
        return console.Usage(UsageText());
    if (!args.isEmpty() && args.first() == QLatin1String("--version"))
        return console.Write(QStringLiteral("perumoa-cli %1.%2.%3\n")
                                 .arg(build::VersionMajor)
                                 .arg(build::VersionMinor)
                                 .arg(build::VersionPatch)
                                 .toUtf8());
    // Must come before takeFirst, which needs a list that is not empty.
    if (args.isEmpty())
        return console.Fail(QStringLiteral("コマンドを指定して下さい（使い方は perumoa-cli --help）"));
    const QString name = args.takeFirst();
    if (const Command* command = FindCommand(name))
        return command->Run(args, console);
    return console.Fail(
        QStringLiteral("%1 というコマンドはありません（使い方は perumoa-cli --help）").arg(name));
}

} // namespace perumoa::cli
