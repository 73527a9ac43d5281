// Runs the command-line cases kept as data in the .test files of this folder (RegressCase.h says
// their form): one test per file, each case run through perumoa-cli's command table in-process,
// or as the built program where the case asks for it.
#include <cstdio>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "tests/cli_regress/RegressCase.h"
#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

QString CasesFolder() { return QStringLiteral(PERUMOA_REGRESS_DIR); }

// Sorted by name, so the tests are listed in the same order whatever order the file system gives.
std::vector<std::string> CaseFiles()
{
    std::vector<std::string> names;
    for (const QString& name :
         QDir(CasesFolder()).entryList({QStringLiteral("*.test")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

// Takes the text by value because replace() edits in place and the calls chain on that copy: with
// dir "/tmp/x", "{dir}/card.json" becomes "/tmp/x/card.json".
QString Expand(QString text, const QString& dir)
{
    return text.replace(QStringLiteral("{dir}"), dir)
        .replace(QStringLiteral("{examples}"), QStringLiteral(PERUMOA_EXAMPLES_DIR))
        .replace(QStringLiteral("{pages}"), QStringLiteral(PERUMOA_PAGES_DIR));
}

// Standard output on a full disk: every write refused.
class FullDevice : public QIODevice {
protected:
    // QIODevice leaves both functions pure virtual, so reading needs a body although the device is
    // opened for writing only.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// perumoa-cli's command line run by its command table, its standard streams buffers.
CliResult RunInProcess(const QStringList& args, const QByteArray& input, bool stdoutFull)
{
    QBuffer in, out, err;
    FullDevice full;
    // The data goes in before open(), since QBuffer ignores setData() while it is open.
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    full.open(QIODevice::WriteOnly);
    // The cast gives both arms of the choice the common base type, as the two device classes are
    // not related to each other. When `full` is chosen, `out` stays empty and so does the result's
    // Out.
    cli::Console console(in, stdoutFull ? static_cast<QIODevice&>(full) : out, err);
    CliResult result;
    result.Status = cli::RunCommandLine(args, console);
    result.Out = out.data();
    result.Err = err.data();
    return result;
}

// `command` is c.Command with its placeholders already expanded. It has at least a first word,
// because the reader refuses a case without one. With /dev/full the output goes to the device and
// is not collected, so Out comes back empty, as it does in-process.
CliResult Run(const RegressCase& c, const QStringList& command)
{
    const QStringList args = command.mid(1);
    const QString full = c.StdoutFull ? QStringLiteral("/dev/full") : QString();
    const auto env = QProcessEnvironment::systemEnvironment();
    if (command.first() == QLatin1StringView("perumoa-cli"))
        return c.Process ? RunProgram(CliPath(), args, c.Stdin, env, full)
                         : RunInProcess(args, c.Stdin, c.StdoutFull);
    if (command.first() == QLatin1StringView("perumoa-racegen"))
        return RunProgram(RacegenPath(), args, c.Stdin, env, full);
    ADD_FAILURE() << "no program " << command.first().toStdString();
    return {};
}

// Returns void because the ASSERT macros need it; a failed one leaves only this case, and the
// caller's loop goes on to the next.
void Check(const RegressCase& c)
{
    // An in-process perumoa-cli case needs no /dev/full, as FullDevice takes its place. The others
    // are left out with a printed note rather than failed.
    if (c.StdoutFull && (c.Process || c.Command.first() != QLatin1StringView("perumoa-cli"))
        && !QFile::exists(QStringLiteral("/dev/full"))) {
        std::printf("line %d left out: no /dev/full here\n", c.Line);
        return;
    }
    // Each case has a fresh folder, removed when this function returns, so the run and all the
    // checks on it have to happen before then.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& folder : c.Folders) // first, so files may go into them
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    // Opening a file does not create its parent folders, so a file named "sub/a.json" needs a
    // "folder sub" line in its case.
    for (const RegressFile& file : c.Files) {
        QFile out(dir.filePath(file.Name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file.Bytes) == file.Bytes.size())
            << file.Name.toStdString();
    }
    QStringList command;
    // Expanded only after the reader has split the line at spaces, so a temporary path that
    // contains a space stays one argument.
    for (const QString& word : c.Command)
        command << Expand(word, dir.path());

    const CliResult run = Run(c, command);
    QString out = QString::fromUtf8(run.Out);
    // CSV goes out with a byte-order mark and CRLF for spreadsheets (the CSV tests hold that); the
    // cases write every output as plain lines.
    if (out.startsWith(QChar(0xFEFF)))
        out.remove(0, 1);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString err = run.ErrText();
#ifdef Q_OS_WIN
    err.replace(u'\\', u'/'); // the program names files in the system's separators; the cases in '/'
#endif
    EXPECT_EQ(run.Status, c.Exit) << err.toStdString();
    // A case without a stdout line has an empty expected text here, and the exact comparison then
    // requires that nothing was printed. This is also what holds a refusal to an empty standard
    // output.
    const QString expected = Expand(QString::fromUtf8(c.Stdout), dir.path());
    if (c.StdoutExact)
        EXPECT_EQ(out.toStdString(), expected.toStdString());
    else
        EXPECT_TRUE(out.startsWith(expected)) << out.toStdString();
    // The message has to be a single line: one line feed in all, and that one at the end. The
    // prefix is the program's own name, such as "perumoa-cli: ". If a case also has a "stderr has"
    // text, it is not looked at.
    if (!c.Refused.isEmpty()) {
        const QString prefix = command.first() + QStringLiteral(": ");
        EXPECT_TRUE(err.startsWith(prefix) && err.endsWith(u'\n') && err.count(u'\n') == 1)
            << err.toStdString();
        EXPECT_TRUE(err.contains(Expand(c.Refused, dir.path()))) << err.toStdString();
    } else if (!c.StderrHas.isEmpty()) {
        EXPECT_TRUE(err.contains(Expand(c.StderrHas, dir.path()))) << err.toStdString();
    } else {
        EXPECT_EQ(err.toStdString(), "");
    }
}

class CliRegress : public testing::TestWithParam<std::string> {};

TEST_P(CliRegress, EveryCaseGivesWhatItsFileSays)
{
    QFile file(CasesFolder() + u'/' + QString::fromStdString(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QString error;
    const QList<RegressCase> cases = ReadRegressCases(file.readAll(), error);
    ASSERT_TRUE(error.isEmpty()) << GetParam() << ": " << error.toStdString();
    // A file with no case would otherwise pass without checking anything.
    ASSERT_FALSE(cases.isEmpty()) << GetParam() << ": no case";
    for (const RegressCase& c : cases) {
        // Adds the file, the line of the case and its title to each failure inside Check, which
        // knows nothing of the file name.
        SCOPED_TRACE(GetParam() + ':' + std::to_string(c.Line) + ": " + c.What.toStdString());
        Check(c);
    }
}

// One test per file, named by the file ("forecast-refusals.test" → forecast_refusals).
INSTANTIATE_TEST_SUITE_P(Files, CliRegress, testing::ValuesIn(CaseFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once, so "a-b.test" and "a_b.test" could not stand
                             // side by side: both give a_b.
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(RegressCases, AFileThatIsNoCaseListIsRefusedWithItsLine)
{
    const struct {
        QByteArray Text;
        const char* Says;
    } cases[] = {
        {"run perumoa-cli\n", "1行目: case の前に run があります"},
        {"case a\nrun perumoa-cli\nstdin\n{}\n", "3行目: stdin が読めません"},
        {"case a\nrun perumoa-cli\nexit two\n", "3行目: exit が読めません"},
        {"case a\nrun perumoa-cli\nstdot\nend\n", "3行目: stdot は知らない行です"},
        {"# comment\n\ncase a\nexit 1\n", "3行目: case に run がありません"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(ReadRegressCases(c.Text, error).isEmpty()) << c.Says;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.Says))) << error.toStdString();
    }
    // One text covers a CRLF line end, a doubled space between arguments, a blank line kept inside
    // a block, the exit status implied by refused, and line numbers that count block lines: "case
    // b" is the ninth.
    QString error;
    const QList<RegressCase> read = ReadRegressCases(
        "case two lines\r\nrun perumoa-cli forecast  -\nstdin\na\n\nb\nend\n"
        "refused x\ncase b\nrun perumoa-cli\nstdout starts usage\n",
        error);
    ASSERT_EQ(read.size(), 2) << error.toStdString();
    EXPECT_EQ(read[0].Command, QStringList({"perumoa-cli", "forecast", "-"}));
    EXPECT_EQ(read[0].Stdin, "a\n\nb\n");
    EXPECT_EQ(read[0].Exit, 2);
    EXPECT_EQ(read[1].Line, 9);
    EXPECT_FALSE(read[1].StdoutExact);
    EXPECT_EQ(read[1].Stdout, "usage");
}

} // namespace
} // namespace perumoa::test
