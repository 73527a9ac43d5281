// The day's bet slips as text and as CSV.
#include <gtest/gtest.h>

#include "formats/SlipOutput.h"

namespace perumoa {
namespace {

// Checks that bets given out of order are sorted, cut into slips and written out, as text with
// totals per slip and for the day, and as CSV with one row per bet and no totals.
TEST(SlipOutput, EachSlipAndTheDayWithTheirTotalsInUnitsAndYen)
{
    const std::vector<Slip> slips = SlipsOf({{6, 11, 3, 9, 1200}, {5, 8, 1, 12, 300}, {6, 11, 1, 3, 100}});
    EXPECT_EQ(SlipsText(QStringLiteral("2020-03-15"), slips).toStdString(),
              "2020-03-15 の購入票（1枚、3点、1,600円）\n"
              "\n"
              "1枚目（3点、1,600円）\n"
              "東京   8R  ワイド  1-12      3口       300円\n"
              "中山  11R  ワイド  1-3       1口       100円\n"
              "中山  11R  ワイド  3-9      12口     1,200円\n");
    EXPECT_EQ(SlipsCsv(slips), "slip,venue,race,type,pair,units,yen\n"
                               "1,東京,8,ワイド,1-12,3,300\n"
                               "1,中山,11,ワイド,1-3,1,100\n"
                               "1,中山,11,ワイド,3-9,12,1200\n");
}

TEST(SlipOutput, ADayOfSixtyLinesIsTwoSlips)
{
    // Fifteen pairs in each of four races give 60 lines of 100 yen.
    std::vector<SlipLine> lines;
    for (int b = 2; b <= 16; ++b)
        for (int race = 1; race <= 4; ++race)
            lines.push_back({5, race, 1, b, 100});
    const QByteArray text = SlipsText(QStringLiteral("2026-12-13"), SlipsOf(lines));
    EXPECT_TRUE(text.startsWith("2026-12-13 の購入票（2枚、60点、6,000円）\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n1枚目（50点、5,000円）\n"));
    EXPECT_TRUE(text.contains("\n2枚目（10点、1,000円）\n"));
    // Slip one takes the 45 lines of races 1 to 3 and five of race 4, so ten are left for slip
    // two.
    EXPECT_EQ(SlipsCsv(SlipsOf(lines)).count("\n2,東京,4,ワイド,"), 10);
}

} // namespace
} // namespace perumoa
