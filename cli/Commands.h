#pragma once
// The commands of perumoa-cli, one row each. A new command is a function of this signature and a
// row in Commands.cpp; main(), the usage text and the test that every option has a case and a
// manual entry follow the table.
#include <span>
#include <string>
#include <vector>

#include <QStringList>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/Console.h"
#include "formats/ForecastOutput.h"

namespace perumoa::cli {

// Each takes the arguments after its own name, reads and writes through the console and returns
// the exit status.
int RunForecastCommand(const QStringList& args, Console& console);
int RunScanCommand(const QStringList& args, Console& console);
int RunImportCommand(const QStringList& args, Console& console);
int RunBacktestCommand(const QStringList& args, Console& console);
int RunRecordCommand(const QStringList& args, Console& console);
int RunDayCommand(const QStringList& args, Console& console);
int RunCardCommand(const QStringList& args, Console& console);
int RunResultCommand(const QStringList& args, Console& console);

// What each command reads from its command line, the very syntax it parses with: one, or for
// record its own (--db) and one per subcommand.
std::vector<CommandSyntax> ForecastSyntaxes();
std::vector<CommandSyntax> ScanSyntaxes();
std::vector<CommandSyntax> ImportSyntaxes();
std::vector<CommandSyntax> BacktestSyntaxes();
std::vector<CommandSyntax> RecordSyntaxes();
std::vector<CommandSyntax> DaySyntaxes();
std::vector<CommandSyntax> CardSyntaxes();
std::vector<CommandSyntax> ResultSyntaxes();

// From the cell texts to the captions, on a fresh state.
ForecastReport RunCardForecast(const CardInput& input);

// The forecast as every command makes it (forecast, day, record add), refused where the window
// would stop or ask: a horse whose low place odds are above its high (naming the horses), and a
// forecast that marks no horse, which bets nothing (saying why).
MaybeRefusal ForecastCard(const CardInput& input, ForecastReport& report);

struct Command {
    const char* Name;                   // the first argument, e.g. "forecast"
    std::span<const char* const> Forms; // its usage lines, after "perumoa-cli "
    int (*Run)(const QStringList& args, Console& console);
    std::vector<CommandSyntax> (*Syntaxes)();
};

// Every command, in the order the usage text lists them.
std::span<const Command> AllCommands();

// The command named `name`, or nullptr.
const Command* FindCommand(const QString& name);

// "usage: perumoa-cli forecast ...", one line per form of every command, then what they share.
std::string UsageText();

// The whole command line after the program's name: the command it names run, the usage
// (--help), the version (--version), or one line saying what was wrong.
int RunCommandLine(QStringList args, Console& console);

} // namespace perumoa::cli
