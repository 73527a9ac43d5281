#include <QDir>
#include <QFileInfo>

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

// One bad card says the same through every command that reads cards: forecast names the card as it
// was given, day the card's file, backtest the file, the line and the card's field in it.
TEST(Refusal, TheSameBadCardGivesTheSameMessageThroughForecastDayAndBacktest)
{
    const struct {
        const char* What;
        QByteArray Card;
        QString Says;
    } cases[] = {
        {"figure of 3 characters", R"({"RunnerCount": 8, "Cells": [[],[],[],["1","123"]]})",
         "Cells 4行目（4番の前2走）: 2文字までです"},
        {"odds of 6 full-width characters", R"({"RunnerCount": 8, "Cells": [["","","","","１２３４５６"]]})",
         "Cells 1行目（1番の複勝オッズ上限）: 5文字までです"},
        {"cell as true", R"({"RunnerCount": 8, "Cells": [[], [], [true]]})",
         "Cells 3行目（3番の前3走）: 文字列か数で書いて下さい"},
        {"six cells", R"({"RunnerCount": 8, "Cells": [[], ["1","1","1","1","1","1"]]})",
         "Cells 2行目（2番）: セルは5つまでです"},
        {"unknown field", R"({"RunnerCount": 8, "Runners": 8})", "Runners: 知らない項目です"},
        {"runner count as text", R"({"RunnerCount": "8"})", "RunnerCount: 整数で書いて下さい"},
        {"race 13", R"({"RunnerCount": 8, "RaceHeading": {"Venue": "東京", "Race": 13}})",
         "RaceHeading.Race: 0～12 のレース番号で書いて下さい"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        CardFiles files;
        const QString card = files.Write(QStringLiteral("東京11R.json"), c.Card);
        const QString season = files.Write(QStringLiteral("season.jsonl"),
                                           R"({"Date": "2026-12-13", "Card": )" + c.Card
                                               + R"(, "Result": {"Placed": [1, 2, 3], "Wide": []}})" + '\n');
        const QString said[] = {
            RunForecast({card}).ErrText(),
            RunCli({QStringLiteral("day"), QFileInfo(card).path()}).ErrText(),
            RunCli({QStringLiteral("backtest"), season}).ErrText(),
        };
        EXPECT_EQ(said[0], QStringLiteral("perumoa-cli: %1: %2\n").arg(card, c.Says));
        EXPECT_EQ(said[1], QStringLiteral("perumoa-cli: 東京11R.json: %1\n").arg(c.Says));
        EXPECT_EQ(said[2], QStringLiteral("perumoa-cli: %1: 1行目: Card.%2\n").arg(season, c.Says));
    }
}

} // namespace
} // namespace perumoa::test
