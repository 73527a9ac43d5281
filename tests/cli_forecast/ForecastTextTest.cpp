#include <gtest/gtest.h>

#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

// The worked example laid out like the result sheet is a case in tests/cli_regress/forecast-output.test.

TEST(ForecastText, FullFieldAndMissingHeading)
{
    QByteArray rows;
    for (int h = 1; h <= 18; ++h) {
        const QByteArray n = QByteArray::number(h);
        rows += n + "," + n + "," + n + "," + n + ".0," + n + ".5\n";
    }
    const CliResult run = RunForecast({QStringLiteral("-")}, rows);
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    const QString out = QString::fromUtf8(run.Out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("大予想結果発表！！！\n第0レース\n"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("  ×  15　番\n  ×  16　番\n  ×  17　番\n  ×  18　番\n")))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("  ◎×   1 - 15\n  ◎×   1 - 16\n"))) << qPrintable(out);
}

// --csv writes the sheet as one CSV line under its heading, the columns of `day --csv`; a card
// read from a .csv file is CSV whatever the output.
TEST(ForecastText, CsvOutputIsTheSheetInColumns)
{
    const CliResult run = RunForecast({QStringLiteral("--csv"), ExampleCardPath()});
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    // For spreadsheets: a byte order mark, CR LF line ends.
    ASSERT_TRUE(run.Out.startsWith("\xEF\xBB\xBF")) << run.Out.constData();
    const QList<QByteArray> lines = run.Out.sliced(3).split('\n');
    ASSERT_EQ(lines.size(), 3) << run.Out.constData();
    EXPECT_EQ(lines[0],
              "date,venue,race,title,◎,○,▲,△1,△2,×1,×2,×3,×4,◎○,◎▲,○▲,◎△,◎△,○△,○△,▲△,▲△,◎×1,◎×2,◎×3,◎×4\r");
    EXPECT_TRUE(
        lines[1].endsWith(",東京,11,ジャパンカップ,1,4,2,6,5,7,,,,1 - 4,1 - 2,2 - 4,1 - 6,1 - 5,4 - 6,"
                          "4 - 5,2 - 6,2 - 5,1 - 7,,,\r"))
        << lines[1].constData();
    EXPECT_EQ(lines[2], "");

    CardFiles files;
    const CliResult csvCard = RunForecast(
        {QStringLiteral("--csv"), files.Write(QStringLiteral("card.csv"), "1,2,1,1.1,1.3\n5,3,,1.5,2.1\n"),
         QStringLiteral("--runners"), QStringLiteral("7")});
    ASSERT_EQ(csvCard.Status, 0) << csvCard.Err.constData();
    EXPECT_TRUE(csvCard.Out.split('\n')[1].contains(",,,,1,2,")) << csvCard.Out.constData();
}

} // namespace
} // namespace perumoa::test
