/*
 * Checks that venue numbers 1 to 10 and race numbers 1 to 12 turn into one-character codes and
 * back, and venue numbers into names and back. Numbers just outside the ranges give an empty name
 * or a null character, and unknown codes give 0.
 */
#include <gtest/gtest.h>

#include "pat98/VenueCodes.h"

namespace perumoa {
namespace {

TEST(VenueCodes, TableInOrderWithCodesAndButtons)
{
    const char* const names[] = {"札幌", "函館", "福島", "新潟", "東京",
                                 "中山", "中京", "京都", "阪神", "小倉"};
    const char codes[] = "123456789A";
    for (int v = 1; v <= VenueCount; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(VenueOfName(VenueNameOf(v)), v);
        EXPECT_EQ(VenueName(v), QString::fromUtf8(names[v - 1]));
        // The array counts from 0 and venues from 1: venue 10 reads codes[9], the letter A.
        EXPECT_EQ(VenueCode(v), QLatin1Char(codes[v - 1]));
        EXPECT_EQ(VenueIndexForCode(VenueCode(v)), v);
    }
    for (int bad : {0, 11, -1}) {
        EXPECT_TRUE(VenueName(bad).isEmpty());
        EXPECT_TRUE(VenueCode(bad).isNull());
    }
    // B is the code of race 11 but comes after the last venue code.
    EXPECT_EQ(VenueIndexForCode(u'B'), 0);
    EXPECT_EQ(VenueIndexForCode(u'0'), 0);
}

TEST(VenueCodes, RaceCodesOneToTwelve)
{
    const char codes[] = "123456789ABC";
    for (int r = 1; r <= RaceCount; ++r) {
        EXPECT_EQ(RaceCode(r), QLatin1Char(codes[r - 1]));
        EXPECT_EQ(RaceNumberForCode(RaceCode(r)), r);
    }
    EXPECT_TRUE(RaceCode(0).isNull());
    EXPECT_TRUE(RaceCode(13).isNull());
    EXPECT_EQ(RaceNumberForCode(u'D'), 0);
    EXPECT_EQ(RaceNumberForCode(u'0'), 0);
    EXPECT_EQ(RaceNumberForCode(QChar()), 0);
}

} // namespace
} // namespace perumoa
