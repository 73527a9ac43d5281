/*
 * Feeds the forecast command one worked-example race in many written forms and expects the same
 * answer from them. The reference is a --json run on the shipped example card, which must exit
 * with status 0 before its output is used. Variants are made by editing the example's text in
 * memory, and reach the program as a temporary file or on standard input. CSV variants are
 * compared without the sheet's heading, JSON variants with it. A last test covers the help text.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "tests/common/CliRunner.h"
#include "tests/common/WorkedExample.h"

namespace perumoa::test {
namespace {

QByteArray ExampleCardBytes()
{
    QFile file(ExampleCardPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The forecast's values without the sheet's heading, which a CSV card does not carry.
QJsonObject WithoutHeading(const QByteArray& json)
{
    // Output that does not parse ends up as an object with an empty Sheet, so two broken outputs
    // would compare equal. Callers check the exit status first.
    QJsonObject root = QJsonDocument::fromJson(json).object();
    // toObject() returns a copy, so the trimmed sheet has to be stored back into root.
    QJsonObject sheet = root["Sheet"].toObject();
    sheet.remove(QStringLiteral("Venue"));
    sheet.remove(QStringLiteral("RaceNumber"));
    sheet.remove(QStringLiteral("RaceTitle"));
    root["Sheet"] = sheet;
    return root;
}

TEST(CardInput, StandardInputReadsLikeAFile)
{
    const CliResult fromFile = RunForecast({QStringLiteral("--json"), ExampleCardPath()});
    const CliResult fromStdin = RunForecast({QStringLiteral("-"), QStringLiteral("--json")},
                                            ExampleCardBytes());
    ASSERT_EQ(fromFile.Status, 0) << fromFile.Err.constData();
    ASSERT_EQ(fromStdin.Status, 0) << fromStdin.Err.constData();
    EXPECT_EQ(fromStdin.Out, fromFile.Out);
}

// The edits below rely on this exact text: its first row is 1,2,1,1.1,1.3 and its last row is
// empty cells. A replace() that finds no match changes nothing, and its case would then just test
// the plain CSV again.
const QByteArray ExampleCsv = QByteArray::fromStdString(WorkedExampleCsv());

// The same card written as CSV in several ways forecasts as the JSON card does.
TEST(CardInput, CsvCardsForecastLikeTheJsonCard)
{
    const CliResult json = RunForecast({QStringLiteral("--json"), ExampleCardPath()});
    ASSERT_EQ(json.Status, 0);
    const QJsonObject expected = WithoutHeading(json.Out);

    QByteArray crlf = ExampleCsv;
    crlf.replace("\n", "\r\n");
    QByteArray quoted = ExampleCsv;
    quoted.replace("1,2,1,1.1,1.3", "\"1\",\" 2\",\"1\",\"1.1\",\"1.3\"");
    quoted.replace("8,10,6", "\"8\"\"\",10,6"); // 8" reads as 8
    QByteArray withoutEmptyRow = ExampleCsv;
    // Drops the eighth row, the five bytes of ",,,,\n".
    withoutEmptyRow.chop(5);

    struct Case {
        const char* What;
        QString FileName; // empty: standard input
        QStringList Args;
        QByteArray Card;
    };
    // The cases built on seven rows name eight runners themselves, to match the expected result.
    // mid(14) skips the first row, 13 characters and its line end, which the full-width row
    // replaces.
    const Case cases[] = {
        {"by .csv name", "card.csv", {}, ExampleCsv},
        {"by .CSV name", "CARD.CSV", {}, ExampleCsv},
        {"by its content, any other name", "card.txt", {}, ExampleCsv},
        {"by its content on standard input", {}, {}, ExampleCsv},
        {"CR LF line ends", "crlf.csv", {}, crlf},
        {"with a BOM", "bom.csv", {}, "\xEF\xBB\xBF" + ExampleCsv},
        {"without a final line end", "cut.csv", {}, ExampleCsv.chopped(1)},
        {"quoted cells", "quoted.csv", {}, quoted},
        {"empty lines at the end", "blank.csv", {"--runners", "8"}, withoutEmptyRow + "\n\n"},
        {"seven rows and --runners", "seven.csv", {"--runners", "8"}, withoutEmptyRow},
        {"short rows", "short.csv", {"--runners=8"}, withoutEmptyRow + ",\n"},
        {"full-width digits",
         "wide.csv",
         {},
         QStringLiteral("１,２,１,１．１,１．３\n").toUtf8() + ExampleCsv.mid(14)},
    };
    for (const Case& c : cases) {
        // The folder lasts for one case and must outlive the run that reads from it.
        CardFiles files;
        QStringList args = QStringList{QStringLiteral("--json")} + c.Args;
        args << (c.FileName.isEmpty() ? QStringLiteral("-") : files.Write(c.FileName, c.Card));
        const CliResult run = RunForecast(args, c.FileName.isEmpty() ? c.Card : QByteArray());
        ASSERT_EQ(run.Status, 0) << c.What << ": " << run.Err.constData();
        EXPECT_EQ(WithoutHeading(run.Out), expected) << c.What;
    }
}

TEST(CardInput, JsonCardsWithMissingRowsCellsAndABom)
{
    const CliResult expected = RunForecast({QStringLiteral("--json"), ExampleCardPath()});
    ASSERT_EQ(expected.Status, 0);
    const QByteArray heading = R"("RaceHeading": {"Venue": "東京", "Race": 11, "Title": "ジャパンカップ"})";
    const QByteArray rows = QByteArray::fromStdString(WorkedExampleJsonCells(7));
    QByteArray shortRows = QByteArray::fromStdString(WorkedExampleJsonCells(7));
    // Puts an empty eighth row just before the array's closing bracket.
    shortRows.insert(shortRows.size() - 1, ", []");
    const QByteArray cards[] = {
        "{\"RunnerCount\": 8, \"Cells\": " + rows + ", " + heading + "}",
        "{\"RunnerCount\": 8.0, \"Cells\": " + shortRows + ", " + heading + "}",
        "\xEF\xBB\xBF{\"RunnerCount\": 8, " + heading + ", \"Cells\": " + rows + "}",
    };
    for (const QByteArray& card : cards) {
        const CliResult run = RunForecast({QStringLiteral("--json"), QStringLiteral("-")}, card);
        ASSERT_EQ(run.Status, 0) << run.Err.constData();
        // The heading is compared too, so the one written above has to equal the example card's.
        EXPECT_EQ(QJsonDocument::fromJson(run.Out), QJsonDocument::fromJson(expected.Out)) << card.constData();
    }
}

TEST(CardInput, HelpIsWrittenToStandardOutput)
{
    const CliResult run = RunForecast({QStringLiteral("--help")});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.startsWith("usage: perumoa-cli forecast")) << run.Out.constData();
}

} // namespace
} // namespace perumoa::test
