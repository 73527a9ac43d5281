#pragma once
// The commands of perumoa-cli, one row each. A new command is a function of this signature and a
// row in Commands.cpp; main() and the usage text follow the table.
#include <span>
#include <string>

#include <QStringList>

#include "cli/CardInput.h"
#include "cli/Console.h"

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

// Takes "--figures 着順|人気" (or --figures=…) out of the arguments into `kind`; refused for
// another value.
MaybeRefusal TakeFiguresOption(QStringList& args, FigureKind& kind);

struct Command {
    const char* Name;                   // the first argument, e.g. "forecast"
    std::span<const char* const> Forms; // its usage lines, after "perumoa-cli "
    int (*Run)(const QStringList& args, Console& console);
};

// Every command, in the order the usage text lists them.
std::span<const Command> AllCommands();

// The command named `name`, or nullptr.
const Command* FindCommand(const QString& name);

// "usage: perumoa-cli forecast ...", one line per form of every command, then what they share.
std::string UsageText();

// The whole command line after the program's name: the command it names run, or the usage.
int RunCommandLine(QStringList args, Console& console);

} // namespace perumoa::cli
