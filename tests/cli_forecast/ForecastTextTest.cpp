#include <gtest/gtest.h>

#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

TEST(ForecastText, WorkedExampleIsLaidOutLikeTheResultSheet)
{
    const CliResult run = RunForecast({ExampleCardPath()});
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    EXPECT_TRUE(run.Err.isEmpty());
    EXPECT_EQ(QString::fromUtf8(run.Out), QStringLiteral("大予想結果発表！！！\n"
                                                         "東京  第11レース  ジャパンカップ\n"
                                                         "\n"
                                                         "予想結果！！！\n"
                                                         "  ◎   1　番\n"
                                                         "  ○   4　番\n"
                                                         "  ▲   2　番\n"
                                                         "  △   6　番\n"
                                                         "  △   5　番\n"
                                                         "  ×   7　番\n"
                                                         "  ×       -\n"
                                                         "  ×       -\n"
                                                         "  ×       -\n"
                                                         "\n"
                                                         "大予想！！！\n"
                                                         "  ◎○    1 - 4\n"
                                                         "  ◎▲    1 - 2\n"
                                                         "  ○▲    2 - 4\n"
                                                         "  ┈┈┈┈┈┈┈┈┈┈┈┈\n"
                                                         "  ◎△    1 - 6\n"
                                                         "  ◎△    1 - 5\n"
                                                         "  ○△    4 - 6\n"
                                                         "  ○△    4 - 5\n"
                                                         "  ▲△    2 - 6\n"
                                                         "  ▲△    2 - 5\n"
                                                         "\n"
                                                         "穴党大予想？？？\n"
                                                         "  ◎×    1 - 7\n"
                                                         "  ◎×        -\n"
                                                         "  ◎×        -\n"
                                                         "  ◎×        -\n"
                                                         "\n"
                                                         "Good Luck!!!\n"));
}

TEST(ForecastText, FullFieldAndMissingHeading)
{
    QByteArray rows;
    for (int h = 1; h <= 18; ++h) {
        const QByteArray n = QByteArray::number(h);
        rows += n + "," + n + "," + n + "," + n + ".0," + n + ".5\n";
    }
    const CliResult run = RunForecast({QStringLiteral("--csv"), QStringLiteral("-")}, rows);
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    const QString out = QString::fromUtf8(run.Out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("大予想結果発表！！！\n第0レース\n"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("  ×  15　番\n  ×  16　番\n  ×  17　番\n  ×  18　番\n")))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("  ◎×   1 - 15\n  ◎×   1 - 16\n"))) << qPrintable(out);
}

} // namespace
} // namespace perumoa::test
