#include <QDir>

#include <gtest/gtest.h>

#include "tests/cli_forecast/CliRunner.h"

namespace perumoa::test {
namespace {

// Exit status 2, nothing on standard output, one line on standard error naming what was refused.
void ExpectRefused(const CliResult& run, const QString& named, const char* what)
{
    EXPECT_EQ(run.Status, 2) << what;
    EXPECT_TRUE(run.Out.isEmpty()) << what << ": " << run.Out.constData();
    const QString err = QString::fromUtf8(run.Err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("perumoa-cli: ")) && err.endsWith(u'\n') &&
                err.count(u'\n') == 1)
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
        {"runner count 6", R"({"RunnerCount": 6})", "RunnerCount: must be 7 to 18, not 6"},
        {"runner count 19", R"({"RunnerCount": 19})", "RunnerCount: must be 7 to 18, not 19"},
        {"runner count missing", R"({"Cells": []})", "RunnerCount: missing"},
        {"runner count as text", R"({"RunnerCount": "8"})", "RunnerCount: must be a whole number"},
        {"runner count 8.5", R"({"RunnerCount": 8.5})", "RunnerCount: must be a whole number"},
        {"runner count 1e300", R"({"RunnerCount": 1e300})", "RunnerCount: must be a whole number"},
        {"runner count null", R"({"RunnerCount": null})", "RunnerCount: must be a whole number"},
        {"figure of 3 characters", R"({"RunnerCount": 8, "Cells": [[],[],[],["1","123"]]})",
         "Cells[3][1]: at most 2 characters"},
        {"odds of 6 characters", R"({"RunnerCount": 8, "Cells": [["","","","1.2345"]]})",
         "Cells[0][3]: at most 5 characters"},
        {"6 full-width characters", R"({"RunnerCount": 8, "Cells": [["","","","","１２３４５６"]]})",
         "Cells[0][4]: at most 5 characters"},
        {"3 full-width characters", R"({"RunnerCount": 8, "Cells": [["１２３"]]})",
         "Cells[0][0]: at most 2 characters"},
        {"cell as number", R"({"RunnerCount": 8, "Cells": [[], [], [1]]})",
         "Cells[2][0]: must be a text"},
        {"cell as null", R"({"RunnerCount": 8, "Cells": [[null]]})", "Cells[0][0]: must be a text"},
        {"row as text", R"({"RunnerCount": 8, "Cells": [[], "1,2,3"]})", "Cells[1]: must be a list"},
        {"cells as object", R"({"RunnerCount": 8, "Cells": {}})", "Cells: must be a list"},
        {"19 rows", "{\"RunnerCount\": 18, \"Cells\": " + Rows(19) + "}", "Cells: at most 18 rows"},
        {"6 cells in a row", R"({"RunnerCount": 8, "Cells": [["1","1","1","1","1","1"]]})",
         "Cells[0]: at most 5 cells"},
        {"unknown field", R"({"RunnerCount": 8, "Runners": 8})", "Runners: unknown field"},
        {"unknown field with a line feed", R"({"RunnerCount": 8, "a\nb": 1})", "a?b: unknown field"},
        {"heading as text", R"({"RunnerCount": 8, "RaceHeading": "東京"})",
         "RaceHeading: must be an object"},
        {"race 13", R"({"RunnerCount": 8, "RaceHeading": {"Race": 13}})",
         "RaceHeading.Race: must be a race number from 0 to 12"},
        {"race -1", R"({"RunnerCount": 8, "RaceHeading": {"Race": -1}})", "RaceHeading.Race"},
        {"race as text", R"({"RunnerCount": 8, "RaceHeading": {"Race": "11"}})", "RaceHeading.Race"},
        {"venue as number", R"({"RunnerCount": 8, "RaceHeading": {"Venue": 5}})",
         "RaceHeading.Venue: must be a text"},
        {"title with an escape sequence",
         R"({"RunnerCount": 8, "RaceHeading": {"Title": "\u001b[2Jx"}})",
         "RaceHeading.Title: control characters are not allowed"},
        {"unknown heading field", R"({"RunnerCount": 8, "RaceHeading": {"Date": "1"}})",
         "RaceHeading.Date: unknown field"},
        {"not JSON", "{\"RunnerCount\": 8", "not valid JSON"},
        {"empty input", "", "not valid JSON"},
        {"list at the top", "[8]", "must be a JSON object"},
        {"not UTF-8", "{\"RunnerCount\": 8, \"Cells\": [[\"\xFF\"]]}", "not UTF-8"},
    };
    for (const RefusedCard& c : cases)
        ExpectRefused(RunForecast({QStringLiteral("-")}, c.Card), c.Named, c.What);
}

TEST(Refusal, CsvCardsThatTheGridCouldNotHold)
{
    const QByteArray row = "1,1,1,1.5,2.5\n";
    const RefusedCard cases[] = {
        {"19 rows", row.repeated(19), "row 19: at most 18 rows"},
        {"6 cells", row + "1,1,1,1.5,2.5,\n" + row.repeated(6), "row 2: at most 5 cells"},
        {"figure of 3 characters", row + row + "1,100,1,1.5,2.5\n" + row.repeated(5),
         "row 3, cell 2: at most 2 characters"},
        {"odds of 6 characters", row.repeated(7) + "1,1,1,1.5,2.5000\n",
         "row 8, cell 5: at most 5 characters"},
        {"unterminated quote", row + row + "1,\"1,1,1.5,2.5\n" + row.repeated(5),
         "row 3: unterminated quote"},
        {"quote inside a cell", "1\"1,1,1,1.5,2.5\n" + row.repeated(7),
         "row 1, cell 1: quote inside an unquoted cell"},
        {"text after a closing quote", row + "1,\"1\"1,1,1.5,2.5\n" + row.repeated(6),
         "row 2, cell 2: text after a closing quote"},
        {"five rows", row.repeated(5), "RunnerCount: must be 7 to 18, not 5"},
        {"nothing", "", "RunnerCount: must be 7 to 18, not 0"},
        {"not UTF-8", row.repeated(7) + "\x82\xA0,,,,\n", "not UTF-8"},
    };
    for (const RefusedCard& c : cases)
        ExpectRefused(RunForecast({QStringLiteral("--csv"), QStringLiteral("-")}, c.Card), c.Named,
                      c.What);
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
        {"no card", {}, "no CARD given"},
        {"only options", {"--json"}, "no CARD given"},
        {"two cards", {card, card}, "more than one CARD given"},
        {"unknown option", {"--fast", card}, "unknown option --fast"},
        {"unknown short option", {"-j", card}, "unknown option -j"},
        {"runners 6", {"--runners", "6", card}, "--runners: must be a whole number from 7 to 18"},
        {"runners 19", {"--runners=19", card}, "--runners: must be"},
        {"runners not a number", {"--runners", "x", card}, "--runners: must be"},
        {"runners without a value", {card, "--runners"}, "--runners: a value is needed"},
        {"value for a flag", {"--json=yes", card}, "--json: takes no value"},
        {"missing file", {files.Path(QStringLiteral("none.json"))}, "none.json: cannot open"},
        {"folder", {files.Path(QStringLiteral("folder.json"))}, "folder.json: cannot"},
        {"larger than a card", {huge}, "huge.json: larger than"},
    };
    for (const Case& c : cases)
        ExpectRefused(RunForecast(c.Args), c.Named, c.What);
}

} // namespace
} // namespace perumoa::test
