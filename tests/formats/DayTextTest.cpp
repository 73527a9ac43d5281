// The day a race is filed under: its heading's own, else the day its odds were sold for (the
// next day for odds of the evening before, unless the race was run), else the one given.
#include <gtest/gtest.h>

#include "formats/DayText.h"

namespace perumoa {
namespace {

TEST(DayText, OddsAreOfTheirOwnDayOrOfTheNextFromFiveInTheEvening)
{
    struct Case {
        const char* Time;
        bool Final;
        QDate Day;
    };
    const Case cases[] = {
        {"2026-05-31 15:53:03", false, {2026, 5, 31}},
        {"2026-05-30 16:59:59", false, {2026, 5, 30}},
        {"2026-05-30 17:00:00", false, {2026, 5, 31}}, // 前日発売 of the evening before
        {"2026/12/31 21:10    現在", false, {2027, 1, 1}},
        {"2026-05-31 17:10:00", true, {2026, 5, 31}}, // the final odds of a race run
        {"2026/05/31 09:00:00    現在", false, {2026, 5, 31}},
        {"2026-05-31", false, {2026, 5, 31}}, // no time: its own day
        {"", false, {}},
        {"15:53:03", false, {}},
        {"2026-02-30 10:00", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OddsRaceDay(QString::fromUtf8(c.Time), c.Final), c.Day) << c.Time << " " << c.Final;
    EXPECT_EQ(OddsRaceDay(QDateTime(QDate(2026, 5, 30), QTime(17, 0))), QDate(2026, 5, 31));
    EXPECT_EQ(OddsRaceDay(QDateTime(QDate(2026, 5, 30), QTime(16, 59))), QDate(2026, 5, 30));
    EXPECT_EQ(OddsRaceDay(QDateTime()), QDate());
}

TEST(DayText, ACardIsFiledUnderItsOwnDayElseItsOddsElseTheOneGiven)
{
    const QDate calendar(2027, 1, 3);
    const QString odds = QStringLiteral("2026/05/31 15:53:03    現在");
    EXPECT_EQ(CardRaceDay(RaceHeading{"東京", 11, "", "2026-06-07"}, odds, calendar), QDate(2026, 6, 7));
    EXPECT_EQ(CardRaceDay(RaceHeading{"東京", 11, "", ""}, odds, calendar), QDate(2026, 5, 31));
    EXPECT_EQ(CardRaceDay(RaceHeading{"東京", 11, "", ""}, QString(), calendar), calendar);
}

} // namespace
} // namespace perumoa
