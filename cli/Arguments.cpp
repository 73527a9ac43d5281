/*
 * Sorts a command's arguments into words, flags and values by that command's own syntax table;
 * apart from --help, -h, --json and --csv, an option is known only through that table. The words
 * are counted after the pass over the arguments, so a bad option is reported before a missing
 * word. ReadArguments wraps the pass for the commands, turning a refusal or a request for help
 * into the exit status to end with.
 */
#include "cli/Arguments.h"

#include <algorithm>

namespace perumoa::cli {
namespace {

const OptionSpec* FindOption(const CommandSyntax& syntax, const QString& name)
{
    for (const OptionSpec& option : syntax.Options)
        if (name == QLatin1StringView(option.Name))
            return &option;
    return nullptr;
}

bool Writes(const CommandSyntax& syntax, Output output)
{
    return std::find(syntax.Outputs.begin(), syntax.Outputs.end(), output) != syntax.Outputs.end();
}

QString CommandName(const CommandSyntax& syntax) { return QString::fromUtf8(syntax.Name); }

} // namespace

MaybeRefusal ParseArguments(const QStringList& args, const CommandSyntax& syntax, ParsedArguments& out)
{
    // Clears what an earlier parse may have left in the caller's object.
    out = ParsedArguments{};
    out.Format = syntax.Outputs.empty() ? Output::Text : syntax.Outputs.front();
    // Looked for in the whole list first, so help wins over errors elsewhere and even over an
    // option waiting for its value: "--runners --help" gives the help.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out.Help = true;
        return std::nullopt;
    }
    bool formatGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" is a word; anything else that starts with a dash must be a known option, so
        // "-5" is refused as unknown.
        if (arg == QLatin1StringView("-") || !arg.startsWith(u'-')) {
            out.Words << arg;
            continue;
        }
        // Cut at the first "=" only: "--db=a=b" is the option "--db" with the value "a=b".
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        if (name == QLatin1StringView("--json") || name == QLatin1StringView("--csv")) {
            const Output format = name == QLatin1StringView("--json") ? Output::Json : Output::Csv;
            if (!Writes(syntax, format))
                return Refusal(
                    syntax.Outputs.empty()
                        ? QStringLiteral("%1 は何も出力しないので %2 は使えません").arg(CommandName(syntax), name)
                        : QStringLiteral("%1 は %2 で出力できません").arg(CommandName(syntax), name));
            if (equals >= 0)
                return Refusal(QStringLiteral("%1 には値を付けません").arg(name));
            // Repeating the same format is harmless; only two different ones clash.
            if (formatGiven && out.Format != format)
                return Refusal(QStringLiteral("--json と --csv は一緒に指定できません"));
            out.Format = format;
            formatGiven = true;
            continue;
        }
        const OptionSpec* option = FindOption(syntax, name);
        if (!option)
            return Refusal(
                QStringLiteral("%1 に %2 というオプションはありません").arg(CommandName(syntax), name));
        if (!option->TakesValue) {
            if (equals >= 0)
                return Refusal(QStringLiteral("%1 には値を付けません").arg(name));
            out.Flags.insert(name);
        } else if (equals < 0 && i + 1 >= args.size()) {
            return Refusal(QStringLiteral("%1 の後に値を指定して下さい").arg(name));
        } else {
            // The next argument is taken whatever it looks like, so "--odds --json" makes "--json"
            // the value. The ++i steps over it, or the loop would read it again. "--odds=" stores
            // an empty value, which HasValue still reports.
            const QString value = equals >= 0 ? arg.mid(equals + 1) : args[++i];
            out.Values.insert(name, value);
            out.ValuesInOrder.append({name, value});
        }
    }
    if (out.Words.size() < syntax.MinWords) {
        // A syntax with MinWords above 0 must describe its words, since back() needs a non-empty
        // string.
        const QString words = QString::fromUtf8(syntax.Words);
        // "FOLDER を…", but "CARD（…）を…": no blank after a full-width character.
        return Refusal(words + (words.back().unicode() > 0x7F ? QString() : QStringLiteral(" "))
                       + QStringLiteral("を指定して下さい"));
    }
    if (out.Words.size() > syntax.MaxWords)
        return Refusal(QStringLiteral("余分な引数があります: %1").arg(out.Words[syntax.MaxWords]));
    return std::nullopt;
}

std::optional<int> ReadArguments(const QStringList& args, const CommandSyntax& syntax, const char* usage,
                                 Console& console, ParsedArguments& out)
{
    if (auto refused = ParseArguments(args, syntax, out))
        return console.Fail(
            QStringLiteral("%1（使い方は perumoa-cli %2 --help）").arg(refused->Message, CommandName(syntax)));
    if (out.Help)
        return console.Usage(usage);
    // Set before the command writes anything, because the byte order mark goes ahead of the first
    // bytes. Help has already returned, so a usage text is never written as CSV.
    if (out.Format == Output::Csv)
        console.WriteCsv();
    return std::nullopt;
}

} // namespace perumoa::cli
