#pragma once
// The commands of perumoa-cli, one row each. A new command is a function of this signature and a
// row in Commands.cpp; main() and the usage text follow the table.
#include <span>
#include <string>

#include <QStringList>

#include "cli/CardInput.h"

namespace perumoa::cli {

// One line "perumoa-cli: MESSAGE" on standard error; returns STATUS for the command to end with.
int Fail(const QString& message, int status = ExitUsage);

// Each takes the arguments after its own name and returns the exit status.
int RunForecastCommand(const QStringList& args);
int RunScanCommand(const QStringList& args);
int RunImportCommand(const QStringList& args);
int RunBacktestCommand(const QStringList& args);
int RunRecordCommand(const QStringList& args);
int RunDayCommand(const QStringList& args);
int RunCardCommand(const QStringList& args);
int RunResultCommand(const QStringList& args);

// Takes "--figures 着順|人気" (or --figures=…) out of the arguments into `kind`; refused for
// another value.
MaybeRefusal TakeFiguresOption(QStringList& args, FigureKind& kind);

struct Command {
    const char* Name;                   // the first argument, e.g. "forecast"
    std::span<const char* const> Forms; // its usage lines, after "perumoa-cli "
    const char* Note;                   // a line after the usage lines, or nullptr
    int (*Run)(const QStringList& args);
};

// Every command, in the order the usage text lists them.
std::span<const Command> AllCommands();

// The command named `name`, or nullptr.
const Command* FindCommand(const QString& name);

// "usage: perumoa-cli forecast ...", one line per form of every command, then the notes.
std::string UsageText();

} // namespace perumoa::cli
