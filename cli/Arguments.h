#pragma once
// One reading of the command line for every command: options "--name" or "--name value" (also
// "--name=value") anywhere among the words, --help, and --json / --csv choosing the output.
// Refusals are one line of Japanese; a command ends with ExitUsage on them.
#include <initializer_list>
#include <optional>
#include <span>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "cli/CardInput.h"
#include "cli/Console.h"

namespace perumoa::cli {

enum class Output { Text, Json, Csv };

struct OptionSpec {
    const char* Name; // "--runners"
    bool TakesValue;  // "--runners 10"
};

// What a command (or a record subcommand) takes.
struct CommandSyntax {
    const char* Name;                // "forecast", "record list": names the command in messages
    std::span<const Output> Outputs; // the outputs it writes, its default first; empty: none
    std::span<const OptionSpec> Options;
    int MinWords = 0; // positional arguments
    int MaxWords = 0;
    const char* Words = ""; // what the words are, for the message when too few: "CARD"
};

struct ParsedArguments {
    QStringList Words;                                // "-" (standard input) is a word
    QHash<QString, QString> Values;                   // the last value of each option
    QList<std::pair<QString, QString>> ValuesInOrder; // every valued option as given
    QSet<QString> Flags;
    Output Format = Output::Text;
    bool Help = false; // --help or -h given: nothing else is checked

    bool Has(const char* flag) const { return Flags.contains(QLatin1StringView(flag)); }
    QString Value(const char* option) const { return Values.value(QLatin1StringView(option)); }
    bool HasValue(const char* option) const { return Values.contains(QLatin1StringView(option)); }
};

// Reads `args` by `syntax`. --json and --csv are taken by every command that writes those outputs.
MaybeRefusal ParseArguments(const QStringList& args, const CommandSyntax& syntax, ParsedArguments& out);

// Parses; on --help writes `usage` to standard output (exit status ExitOk), on a refusal writes it
// with the way to the help to standard error (ExitUsage). Returns that exit status when the command
// ends there, nothing when it is to run.
std::optional<int> ReadArguments(const QStringList& args, const CommandSyntax& syntax, const char* usage,
                                 Console& console, ParsedArguments& out);

} // namespace perumoa::cli
