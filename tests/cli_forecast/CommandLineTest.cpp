// Every command reads its command line one way: --help on standard output with status 0, bad
// arguments refused in Japanese on standard error with status 2 and nothing written.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

// The generator is a program of its own, so it is started by its own path and not through RunCli.
CliResult Racegen(const QStringList& args) { return RunProgram(RacegenPath(), args); }

TEST(CommandLine, EveryCommandAnswersHelpOnStandardOutput)
{
    // Help without a command shows forecast's usage, and the subcommands of record share the usage
    // of record. No card.json is made here, so "forecast card.json -h" has to answer with help
    // instead of failing on the card.
    const struct {
        QStringList Args;
        const char* Starts;
    } cases[] = {
        {{"--help"}, "usage: perumoa-cli forecast"},
        {{"-h"}, "usage: perumoa-cli forecast"},
        {{"forecast", "--help"}, "usage: perumoa-cli forecast"},
        {{"forecast", "card.json", "-h"}, "usage: perumoa-cli forecast"},
        {{"scan", "--help"}, "usage: perumoa-cli scan"},
        {{"import", "--help"}, "usage: perumoa-cli import"},
        {{"backtest", "--help"}, "usage: perumoa-cli backtest"},
        {{"day", "--help"}, "usage: perumoa-cli day"},
        {{"record", "--help"}, "usage: perumoa-cli record"},
        {{"record", "list", "--help"}, "usage: perumoa-cli record"},
        {{"record", "result", "--help"}, "usage: perumoa-cli record"},
        {{"record", "stats", "--help"}, "usage: perumoa-cli record"},
        {{"record", "export", "--help"}, "usage: perumoa-cli record"},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCli(c.Args);
        SCOPED_TRACE(c.Args.join(u' ').toStdString());
        EXPECT_EQ(run.Status, 0);
        // The beginning alone is fixed, so the option list after it can change without touching
        // this table.
        EXPECT_TRUE(run.Out.startsWith(c.Starts)) << run.Out.constData();
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.constData();
    }
    const CliResult racegen = Racegen({QStringLiteral("--help")});
    EXPECT_EQ(racegen.Status, 0);
    // Here the whole first line is fixed, up to its line end.
    EXPECT_TRUE(racegen.Out.startsWith("usage: perumoa-racegen COUNT [SEED]\n")) << racegen.Out.constData();
    EXPECT_TRUE(racegen.Err.isEmpty());
}

TEST(CommandLine, BadArgumentsAreRefusedInJapaneseWithStatusTwo)
{
    QTemporaryDir dir;
    // The path lies in the temporary folder, so a record command that ran by mistake would not
    // touch a real database.
    const QString db = dir.filePath(QStringLiteral("record.sqlite"));
    // A folder that exists keeps the refusals about the arguments: with a missing one, scan or
    // import could fail for that reason instead.
    const QString folder = dir.path();
    // Each row has one thing wrong. Some arguments are good for one command and refused by
    // another, such as --runners for scan or --top for record export. Venue 11 is one past the
    // range 1 to 10, and "day FOLDER --odds" ends where the option's value should follow. A bare
    // record gives its usage as an error, so unlike "record --help" it comes on standard error
    // with status 2.
    const struct {
        QStringList Args;
        const char* Says;
    } cases[] = {
        {{"fly"}, "fly というコマンドはありません"},
        {{"forecast", "--fast", "card.json"}, "forecast に --fast というオプションはありません"},
        {{"forecast", "--json", "--csv", "card.json"}, "--json と --csv は一緒に指定できません"},
        {{"scan"}, "FOLDER（PAT98 のデータフォルダ）を指定して下さい"},
        {{"scan", folder, folder}, "余分な引数があります"},
        {{"scan", "--runners", "8", folder}, "scan に --runners というオプションはありません"},
        {{"import", folder, "5"}, "FOLDER VENUE RACE か FILE を指定して下さい"},
        {{"import", folder, "11", "1"}, "開催場は1から10、レースは1から12"},
        {{"import"}, "FOLDER VENUE RACE か FILE を指定して下さい"},
        {{"backtest"}, "FILE（ファイル、または標準入力の -）を指定して下さい"},
        {{"backtest", "--odds", "x", "season.jsonl"}, "backtest に --odds というオプションはありません"},
        {{"day"}, "FOLDER を指定して下さい"},
        {{"day", folder, "--odds"}, "--odds の後に値を指定して下さい"},
        {{"day", "--csv", "--json", folder}, "--json と --csv は一緒に指定できません"},
        {{"record"}, "usage: perumoa-cli record"},
        {{"record", "--db", db, "erase"}, "record に erase というコマンドはありません"},
        {{"record", "--db", db, "list", "extra"}, "余分な引数があります: extra"},
        {{"record", "--db", db, "result", "--json", "2026-12-13", "東京", "11"},
         "record result は何も出力しないので --json は使えません"},
        {{"record", "--db", db, "result", "2026-12-13", "東京"}, "DATE VENUE RACE を指定して下さい"},
        {{"record", "stats", "--from", "12/13"}, "--from: 2026-12-13 のような日付で指定して下さい"},
        {{"record", "--db", db, "export", "--top", "3"}, "record export に --top というオプションはありません"},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCli(c.Args);
        // Names the failing command line, since the checks below are shared by the whole table.
        SCOPED_TRACE(c.Args.join(u' ').toStdString());
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.constData();
        // The text may stand anywhere in the error output, so neither a program prefix nor the
        // usage after it is checked here.
        EXPECT_TRUE(run.ErrText().contains(QString::fromUtf8(c.Says))) << run.Err.constData();
    }

    // The rows cover both ends of COUNT: -5 is refused as a number out of range, not as an unknown
    // option, and 10000001 is one above the limit. A third argument is refused even though the
    // first two are good.
    const struct {
        QStringList Args;
        const char* Says;
    } racegen[] = {
        {{}, "COUNT を指定して下さい"},
        {{"many"}, "COUNT は 0～10000000 の整数で指定して下さい"},
        {{"-5"}, "COUNT は 0～10000000 の整数で指定して下さい"},
        {{"10000001"}, "COUNT は 0～10000000 の整数で指定して下さい"},
        {{"10", "x"}, "SEED は 0 以上の整数で指定して下さい"},
        {{"10", "1", "2"}, "引数は COUNT と SEED の2つまでです"},
    };
    for (const auto& c : racegen) {
        const CliResult run = Racegen(c.Args);
        SCOPED_TRACE(c.Args.join(u' ').toStdString());
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        // Stricter than the table above: the message must come first, right after the program's
        // name.
        EXPECT_TRUE(run.ErrText().startsWith(QStringLiteral("perumoa-racegen: ") + QString::fromUtf8(c.Says)))
            << run.Err.constData();
    }
}

} // namespace
} // namespace perumoa::test
