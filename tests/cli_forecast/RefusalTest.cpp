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

QByteArray Rows(int count, const QByteArray& row = R"(["1","1","1","1.5","2.5"])")
{
    QByteArrayList rows;
    for (int i = 0; i < count; ++i)
        rows << row;
    return '[' + rows.join(',') + ']';
}

struct RefusedCard {
    const char* What;
    QByteArray Card;
    QString Named;
};

TEST(Refusal, JsonCardsThatTheGridCouldNotHold)
{
    const RefusedCard cases[] = {
        {"runner count 6", R"({"RunnerCount": 6})", "RunnerCount: 7～18 で指定して下さい（6 は範囲外です"},
        {"runner count 19", R"({"RunnerCount": 19})", "RunnerCount: 7～18 で指定して下さい（19 は範囲外です"},
        {"no runner count and no rows", R"({"Cells": []})", "（0 は範囲外です"},
        {"runner count as text", R"({"RunnerCount": "8"})", "RunnerCount: 整数で書いて下さい"},
        {"runner count 8.5", R"({"RunnerCount": 8.5})", "RunnerCount: 整数で書いて下さい"},
        {"runner count 1e300", R"({"RunnerCount": 1e300})", "RunnerCount: 整数で書いて下さい"},
        {"runner count null", R"({"RunnerCount": null})", "RunnerCount: 整数で書いて下さい"},
        {"figure of 3 characters", R"({"RunnerCount": 8, "Cells": [[],[],[],["1","123"]]})",
         "Cells 4行目（4番の前2走）: 2文字までです"},
        {"odds of 6 characters", R"({"RunnerCount": 8, "Cells": [["","","","1.2345"]]})",
         "Cells 1行目（1番の複勝オッズ下限）: 5文字までです"},
        {"6 full-width characters", R"({"RunnerCount": 8, "Cells": [["","","","","１２３４５６"]]})",
         "Cells 1行目（1番の複勝オッズ上限）: 5文字までです"},
        {"3 full-width characters", R"({"RunnerCount": 8, "Cells": [["１２３"]]})",
         "Cells 1行目（1番の前3走）: 2文字までです"},
        {"cell as true", R"({"RunnerCount": 8, "Cells": [[], [], [true]]})",
         "Cells 3行目（3番の前3走）: 文字列か数で書いて下さい"},
        {"cell as a number too long", R"({"RunnerCount": 8, "Cells": [[123]]})",
         "Cells 1行目（1番の前3走）: 2文字までです"},
        {"cell as null", R"({"RunnerCount": 8, "Cells": [[null]]})",
         "Cells 1行目（1番の前3走）: 文字列か数で書いて下さい"},
        {"row as text", R"({"RunnerCount": 8, "Cells": [[], "1,2,3"]})",
         "Cells 2行目（2番）: セルの文字列のリストで書いて下さい"},
        {"cells as object", R"({"RunnerCount": 8, "Cells": {}})", "Cells: 行のリストで書いて下さい"},
        {"19 rows", "{\"RunnerCount\": 18, \"Cells\": " + Rows(19) + "}", "Cells: 行は18行（18頭）までです"},
        {"6 cells in a row", R"({"RunnerCount": 8, "Cells": [["1","1","1","1","1","1"]]})",
         "Cells 1行目（1番）: セルは5つまでです"},
        {"unknown field", R"({"RunnerCount": 8, "Runners": 8})", "Runners: 知らない項目です"},
        {"unknown field with a line feed", R"({"RunnerCount": 8, "a\nb": 1})", "a?b: 知らない項目です"},
        {"heading as text", R"({"RunnerCount": 8, "RaceHeading": "東京"})",
         "RaceHeading: オブジェクトで書いて下さい"},
        {"race 13", R"({"RunnerCount": 8, "RaceHeading": {"Race": 13}})",
         "RaceHeading.Race: 0～12 のレース番号で書いて下さい"},
        {"race -1", R"({"RunnerCount": 8, "RaceHeading": {"Race": -1}})", "RaceHeading.Race"},
        {"race as text", R"({"RunnerCount": 8, "RaceHeading": {"Race": "11"}})", "RaceHeading.Race"},
        {"venue as number", R"({"RunnerCount": 8, "RaceHeading": {"Venue": 5}})",
         "RaceHeading.Venue: 文字列で書いて下さい"},
        {"title with an escape sequence", R"({"RunnerCount": 8, "RaceHeading": {"Title": "\u001b[2Jx"}})",
         "RaceHeading.Title: 制御文字は使えません"},
        {"unknown heading field", R"({"RunnerCount": 8, "RaceHeading": {"Distance": "1"}})",
         "RaceHeading.Distance: 知らない項目です"},
        {"no such day", R"({"RunnerCount": 8, "RaceHeading": {"Date": "2026-02-30"}})",
         "RaceHeading.Date: 2026-12-13 の形の日付で書いて下さい"},
        {"day with a time", R"({"RunnerCount": 8, "RaceHeading": {"Date": "2026-12-13T10:00"}})",
         "RaceHeading.Date"},
        {"day as a number", R"({"RunnerCount": 8, "RaceHeading": {"Date": 20261213}})", "RaceHeading.Date"},
        {"day in another spelling", R"({"RunnerCount": 8, "RaceHeading": {"Date": "2026/12/13"}})",
         "RaceHeading.Date"},
        {"not JSON", "{\"RunnerCount\": 8", "JSON として読めません"},
        {"empty input", "", "JSON として読めません"},
        {"list at the top", "[8]", "JSON のオブジェクト"},
        {"not UTF-8", "{\"RunnerCount\": 8, \"Cells\": [[\"\xFF\"]]}", "UTF-8 のテキストではありません"},
        {"14 rows under runner count 8", "{\"RunnerCount\": 8, \"Cells\": " + Rows(14) + "}",
         "Cells 9・10・11・12・13・14行目: RunnerCount 8 より下の行に入力があります（RunnerCount を 14 "
         "にするか"},
        {"one odds cell in row 12 under 8",
         R"({"RunnerCount": 8, "Cells": [[],[],[],[],[],[],[],[],[],[],[],["","","","","1.5"]]})",
         "Cells 12行目: RunnerCount 8 より下の行に入力があります（RunnerCount を 12 "
         "にするか、その行を消して下さい。--runners N"},
    };
    for (const RefusedCard& c : cases)
        ExpectRefused(RunForecast({QStringLiteral("-")}, c.Card), c.Named, c.What);
}

TEST(Refusal, CsvCardsThatTheGridCouldNotHold)
{
    const QByteArray row = "1,1,1,1.5,2.5\n";
    const RefusedCard cases[] = {
        {"19 rows", row.repeated(19), "19行目: 行は18頭分までです"},
        {"6 cells", row + "1,1,1,1.5,2.5,\n" + row.repeated(6), "2行目: セルは5つまでです"},
        {"figure of 3 characters", row + row + "1,100,1,1.5,2.5\n" + row.repeated(5),
         "3行目 2列目（3番の前2走）: 2文字までです"},
        {"odds of 6 characters", row.repeated(7) + "1,1,1,1.5,2.5000\n",
         "8行目 5列目（8番の複勝オッズ上限）: 5文字までです"},
        {"unterminated quote", row + row + "1,\"1,1,1.5,2.5\n" + row.repeated(5),
         "3行目: 引用符が閉じていません"},
        {"quote inside a cell", "1\"1,1,1,1.5,2.5\n" + row.repeated(7),
         "1行目 1列目: 引用符で始まらないセルの中に引用符があります"},
        {"text after a closing quote", row + "1,\"1\"1,1,1.5,2.5\n" + row.repeated(6),
         "2行目 2列目: 閉じた引用符の後に文字があります"},
        {"five rows", row.repeated(5), "RunnerCount: 7～18 で指定して下さい（5 は範囲外です"},
        {"nothing", "", "（0 は範囲外です"},
        {"neither UTF-8 nor Shift_JIS", row.repeated(7) + "\x82\xA0,\x85\x40,,,\n",
         "UTF-8 でも Shift_JIS でもない"},
        {"horse number 19", "馬番,前3走,前2走,前1走,低,高\n19,1,1,1,1.5,2.5\n",
         "2行目 1列目: 馬番は1～18で書いて下さい"},
        {"horse number twice", "3,1,1,1,1.5,2.5\n3,1,1,1,1.5,2.5\n", "2行目: 馬番3が二度あります"},
    };
    for (const RefusedCard& c : cases) {
        CardFiles files; // a CSV card by its name, whatever it holds
        ExpectRefused(RunForecast({files.Write(QStringLiteral("card.csv"), c.Card)}), c.Named, c.What);
    }
}

TEST(Refusal, BadArgumentsAndUnreadableFiles)
{
    CardFiles files;
    const QString card = files.Write(QStringLiteral("card.json"), R"({"RunnerCount": 8})");
    const QString huge = files.Write(QStringLiteral("huge.json"),
                                     "{\"RunnerCount\": 8" + QByteArray(1 << 20, ' ') + "}");
    QDir(files.Path(QString())).mkdir(QStringLiteral("folder.json"));

    struct Case {
        const char* What;
        QStringList Args;
        QString Named;
    };
    const Case cases[] = {
        {"no card", {}, "CARD（ファイル、または標準入力の -）を指定して下さい"},
        {"only options", {"--json"}, "CARD（ファイル、または標準入力の -）を指定して下さい"},
        {"two cards", {card, card}, "カードは1つだけ指定して下さい"},
        {"unknown option", {"--fast", card}, "forecast に --fast というオプションはありません"},
        {"unknown short option", {"-j", card}, "forecast に -j というオプションはありません"},
        {"runners 6", {"--runners", "6", card}, "--runners: 7～18 の整数で指定して下さい（6）"},
        {"runners 19", {"--runners=19", card}, "--runners: 7～18 の整数で指定して下さい（19）"},
        {"runners not a number", {"--runners", "x", card}, "--runners: 7～18 の整数で指定して下さい（x）"},
        {"runners without a value", {card, "--runners"}, "--runners の後に値を指定して下さい"},
        {"value for a flag", {"--json=yes", card}, "--json には値を付けません"},
        {"two outputs", {"--json", "--csv", card}, "--json と --csv は一緒に指定できません"},
        {"missing file", {files.Path(QStringLiteral("none.json"))}, "none.json: 開けません"},
        {"folder", {files.Path(QStringLiteral("folder.json"))}, "folder.json: "},
        {"larger than a card", {huge}, "huge.json: 1048576バイトを超える"},
    };
    for (const Case& c : cases)
        ExpectRefused(RunForecast(c.Args), c.Named, c.What);
}

// One bad card says the same through every command that reads cards: forecast names nothing before
// the message, day the card's file, backtest the file, the line and the card's field in it.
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
        EXPECT_EQ(said[0], QStringLiteral("perumoa-cli: %1\n").arg(c.Says));
        EXPECT_EQ(said[1], QStringLiteral("perumoa-cli: 東京11R.json: %1\n").arg(c.Says));
        EXPECT_EQ(said[2], QStringLiteral("perumoa-cli: %1: 1行目: Card.%2\n").arg(season, c.Says));
    }
}

} // namespace
} // namespace perumoa::test
