// Every option of every command, walked from the table of commands (the very syntaxes the commands
// parse with): each has a case in a .test file of this folder, an entry in perumoa-cli's manual and
// a place in the top-level usage (record's subcommands by name), and a flag given a value is
// refused rather than taken.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "tests/cli_regress/RegressCase.h"

namespace perumoa::test {
namespace {

using cli::CommandSyntax;
using cli::Output;

// One option of one command: its words ("record", "stats") and its name ("--from").
struct CommandOption {
    QStringList Words;
    QString Name;
    bool TakesValue = false;
};

// Every option of every command, the output choices too where a command writes more than one.
std::vector<CommandOption> AllOptions()
{
    std::vector<CommandOption> options;
    for (const cli::Command& command : cli::AllCommands())
        for (const CommandSyntax& syntax : command.Syntaxes()) {
            const QStringList words = QString::fromUtf8(syntax.Name).split(u' ');
            EXPECT_EQ(words.first(), QString::fromUtf8(command.Name)) << syntax.Name;
            for (const cli::OptionSpec& option : syntax.Options)
                options.push_back({words, QString::fromUtf8(option.Name), option.TakesValue});
            if (syntax.Outputs.size() > 1)
                for (const Output output : syntax.Outputs)
                    if (output != Output::Text)
                        options.push_back({words, output == Output::Json ? QStringLiteral("--json")
                                                                         : QStringLiteral("--csv")});
        }
    return options;
}

// The perumoa-cli command lines of every case.
QList<QStringList> CaseCommandLines()
{
    QList<QStringList> lines;
    const QDir folder(QStringLiteral(PERUMOA_REGRESS_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.test")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString error;
        for (const RegressCase& c : ReadRegressCases(file.readAll(), error))
            if (c.Command.first() == QLatin1StringView("perumoa-cli"))
                lines << c.Command.mid(1);
        EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
    }
    return lines;
}

bool HasCase(const QList<QStringList>& lines, const CommandOption& option)
{
    for (const QStringList& args : lines) {
        if (args.isEmpty() || args.first() != option.Words.first())
            continue;
        bool words = true;
        for (const QString& word : option.Words.mid(1))
            words = words && args.contains(word);
        for (const QString& arg : args)
            if (words && (arg == option.Name || arg.startsWith(option.Name + u'=')))
                return true;
    }
    return false;
}

// The manual's section of a command: from ".SS NAME" to the next section.
QString ManSection(const QString& man, const QString& command)
{
    const qsizetype start = man.indexOf(QStringLiteral("\n.SS ") + command + u'\n');
    if (start < 0)
        return {};
    static const QRegularExpression next(QStringLiteral("\n\\.S[SH] "));
    const qsizetype end = man.indexOf(next, start + 1);
    return man.mid(start, end < 0 ? -1 : end - start);
}

// The option in the command's section of the manual; a subcommand's in an entry (".TP") whose tag
// names the subcommand.
bool HasManEntry(const QString& man, const CommandOption& option)
{
    const QString section = ManSection(man, option.Words.first());
    QString roff = option.Name;
    roff.replace(u'-', QStringLiteral("\\-"));
    if (option.Words.size() == 1)
        return section.contains(roff);
    for (const QString& entry : section.split(QStringLiteral("\n.TP\n"))) {
        const QString tag = entry.section(u'\n', 0, 0);
        static const QRegularExpression word(QStringLiteral("[^a-z]"));
        if (tag.split(word, Qt::SkipEmptyParts).contains(option.Words.last()) && entry.contains(roff))
            return true;
    }
    return false;
}

QString Named(const CommandOption& option) { return option.Words.join(u' ') + u' ' + option.Name; }

TEST(OptionCoverage, EveryOptionOfEveryCommandHasACaseAndAManualEntry)
{
    const std::vector<CommandOption> options = AllOptions();
    ASSERT_GT(options.size(), 10u);
    const QList<QStringList> lines = CaseCommandLines();
    QFile manFile(QStringLiteral(PERUMOA_MAN_PAGE));
    ASSERT_TRUE(manFile.open(QIODevice::ReadOnly)) << PERUMOA_MAN_PAGE;
    const QString man = QString::fromUtf8(manFile.readAll());
    for (const cli::Command& command : cli::AllCommands())
        EXPECT_FALSE(ManSection(man, QString::fromUtf8(command.Name)).isEmpty())
            << "no section .SS " << command.Name << " in perumoa-cli.1";
    for (const CommandOption& option : options) {
        EXPECT_TRUE(HasCase(lines, option))
            << Named(option).toStdString() << ": no case in tests/cli_regress/*.test";
        EXPECT_TRUE(HasManEntry(man, option)) << Named(option).toStdString() << ": no entry in perumoa-cli.1";
    }
}

// "--replace=no" is no --replace: every option that takes no value refuses one, in one line.
TEST(OptionCoverage, AFlagGivenAValueIsRefusedNotTaken)
{
    for (const CommandOption& option : AllOptions()) {
        if (option.TakesValue)
            continue;
        SCOPED_TRACE(Named(option).toStdString());
        QBuffer in, out, err;
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli::Console console(in, out, err);
        const QStringList args = option.Words
                                 + QStringList{option.Name + QStringLiteral("=no"), QStringLiteral("x")};
        EXPECT_EQ(cli::RunCommandLine(args, console), cli::ExitUsage);
        EXPECT_EQ(out.data(), QByteArray());
        const QString said = QString::fromUtf8(err.data());
        EXPECT_TRUE(said.startsWith(QStringLiteral("perumoa-cli: ") + option.Name
                                    + QStringLiteral(" には値を付けません")))
            << said.toStdString();
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    }
}

// perumoa-cli --help lists every form: each option of a command in one of its usage lines, and
// each of record's subcommands by name.
TEST(OptionCoverage, TheTopLevelUsageNamesEveryOptionAndSubcommand)
{
    for (const cli::Command& command : cli::AllCommands()) {
        QString forms;
        for (const char* form : command.Forms)
            forms += QString::fromUtf8(form) + u'\n';
        for (const CommandSyntax& syntax : command.Syntaxes()) {
            const QStringList words = QString::fromUtf8(syntax.Name).split(u' ');
            if (words.size() > 1) { // record's subcommands: named in its line
                EXPECT_TRUE(forms.contains(QRegularExpression(QStringLiteral("[ |]%1[ |]").arg(words[1]))))
                    << syntax.Name << " is not in the usage: " << forms.toStdString();
                continue;
            }
            for (const cli::OptionSpec& option : syntax.Options)
                EXPECT_TRUE(forms.contains(QString::fromUtf8(option.Name)))
                    << syntax.Name << " " << option.Name << " is not in the usage: " << forms.toStdString();
        }
    }
}

} // namespace
} // namespace perumoa::test
