#include <gtest/gtest.h>

#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

// Exit status 2, nothing on standard output, one line on standard error naming what was refused.
void ExpectRefused(const CliResult& run, const QString& named, const char* what)
{
    EXPECT_EQ(run.Status, 2) << what;
    EXPECT_TRUE(run.Out.isEmpty()) << what << ": " << run.Out.constData();
    const QString err = QString::fromUtf8(run.Err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("perumoa-cli: ")) && err.endsWith(u'\n') && err.count(u'\n') == 1)
        << what << ": " << run.Err.constData();
    EXPECT_TRUE(err.contains(named)) << what << ": " << run.Err.constData();
}

// The other refusals of forecast are data: tests/cli_regress/forecast-*.test. These stay here
// because their bytes are not UTF-8 text or are too many to keep in a file of cases.
TEST(Refusal, CardsOfBytesThatAreNoText)
{
    const QByteArray row = "1,1,1,1.5,2.5\n";
    ExpectRefused(RunForecast({QStringLiteral("-")}, "{\"RunnerCount\": 8, \"Cells\": [[\"\xFF\"]]}"),
                  QStringLiteral("UTF-8 のテキストではありません"), "JSON card not UTF-8");
    CardFiles files; // a CSV card by its name, whatever it holds
    ExpectRefused(
        RunForecast({files.Write(QStringLiteral("card.csv"), row.repeated(7) + "\x82\xA0,\x85\x40,,,\n")}),
        QStringLiteral("UTF-8 でも Shift_JIS でもない"), "CSV card neither UTF-8 nor Shift_JIS");
}

TEST(Refusal, FileLargerThanACard)
{
    CardFiles files;
    const QString huge = files.Write(QStringLiteral("huge.json"),
                                     "{\"RunnerCount\": 8" + QByteArray(1 << 20, ' ') + "}");
    ExpectRefused(RunForecast({huge}), QStringLiteral("huge.json: 1048576バイトを超える"),
                  "larger than a card");
}

} // namespace
} // namespace perumoa::test
