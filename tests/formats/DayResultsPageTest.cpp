// The 払戻一覧 page of a venue's day: every race's result, the day and venue of the page itself.
#include <gtest/gtest.h>

#include "formats/DayPayoutPage.h"
#include "formats/DayResultsPage.h"
#include "tests/common/RefusalText.h"
#include "tests/formats/PageFixtures.h"

namespace perumoa::test {
namespace {

// Reduces the payouts to plain numbers that gtest can compare and print. Their order is kept, so
// the tests also hold the order in which the reader lists the pairs.
std::vector<std::array<int, 3>> Wide(const RaceOutcome& outcome)
{
    std::vector<std::array<int, 3>> pairs;
    for (const WidePayout& pair : outcome.Wide)
        pairs.push_back({pair.A, pair.B, pair.Yen});
    return pairs;
}

TEST(DayResultsPage, EveryRaceOfTheDayWithItsDeadHeatAndItsScratchedHorse)
{
    DayResultsPage page;
    ASSERT_EQ(Said(ReadDayResultsPage(PageBytes("payback_deadheat_scratched_eucjp.html"), page)), "");
    // The page's own day (og:url), not the day before its first kaisai_date= link names.
    EXPECT_EQ(page.Date, "2020-03-15");
    EXPECT_EQ(page.Venue, 6); // 中山, venue code 06 of kaisai_id
    ASSERT_EQ(page.Races.size(), 2U);

    const DayResultsRace& deadHeat = page.Races[0];
    EXPECT_EQ(deadHeat.Race, 11);
    EXPECT_EQ(deadHeat.RunnerCount, 9);
    // Four horses are placed because 1 and 7 share third place. Four horses make six pairs, but
    // the two in the dead heat are not paid as a pair with each other, which leaves the five below
    // without 1-7.
    EXPECT_EQ(deadHeat.Outcome.Placed, (std::vector<std::int16_t>{3, 9, 1, 7}));
    EXPECT_EQ(Wide(deadHeat.Outcome), (std::vector<std::array<int, 3>>{
                                          {3, 9, 250}, {1, 3, 180}, {3, 7, 320}, {1, 9, 620}, {7, 9, 1230}}));
    EXPECT_TRUE(deadHeat.Outcome.Scratched.empty());

    const DayResultsRace& scratched = page.Races[1];
    EXPECT_EQ(scratched.Race, 12);
    // Horse 6 did not run, yet the count is 11, so the placed horse 11 lies within it.
    EXPECT_EQ(scratched.RunnerCount, 11);
    EXPECT_EQ(scratched.Outcome.Placed, (std::vector<std::int16_t>{4, 2, 11}));
    // Three placed horses without a dead heat give three pairs, each with the lower number first:
    // 4 and 2 are listed as 2-4.
    EXPECT_EQ(Wide(scratched.Outcome),
              (std::vector<std::array<int, 3>>{{2, 4, 1700}, {4, 11, 930}, {2, 11, 2010}}));
    EXPECT_EQ(scratched.Outcome.Scratched, (std::vector<std::int16_t>{6}));
}

TEST(DayResultsPage, TheDayComesFromThePageItselfOrItsTitle)
{
    const std::string bytes = PageBytes("payback_deadheat_scratched_eucjp.html");
    // Without og:url, the canonical link; without either, the title's date and venue.
    const std::string canonical = Replaced(bytes, "property=\"og:url\"", "property=\"og:image\"");
    // Built from canonical and not from bytes, so that og:url and the link are both out of use and
    // the title is all that is left.
    const std::string titled = Replaced(Replaced(canonical, "kaisai_date=20200315", "x"), "kaisai_id=", "x=");
    for (const std::string& page : {canonical, titled}) {
        // A fresh page in each round, so the second cannot pass on the day read in the first.
        DayResultsPage read;
        ASSERT_EQ(Said(ReadDayResultsPage(page, read)), "");
        EXPECT_EQ(read.Date, "2020-03-15");
        EXPECT_EQ(read.Venue, 6);
    }
}

TEST(DayResultsPage, ABrokenBlockIsRefusedNamingItsRaceAndNoOtherIsTaken)
{
    const std::string bytes = PageBytes("payback_deadheat_scratched_eucjp.html");
    // The first case drops the last pair and keeps its payout, so two pairs stand against three
    // amounts. The second gives race 12 the id of race 11. The third also turns the title into a
    // meta tag, which removes the last source of the day that the test before this one falls back
    // on.
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Said;
    } cases[] = {
        {"a pair short",
         Replaced(bytes, "<ul><li><span>2</span></li><li><span>11</span></li><li><span></span></li></ul></td>",
                  "</td>"),
         "払戻一覧の12R: レース結果のワイドの組番（2組）と払戻金（3行）が合いません"},
        {"race twice", Replaced(bytes, "id=\"12R_result\"", "id=\"11R_result\""), "払戻一覧の11Rが2回あります"},
        {"no day",
         Replaced(Replaced(Replaced(Replaced(bytes, "kaisai_date=20200315", "x"), "kaisai_id=", "x="),
                           "<title>", "<meta name=\"x\" content=\""),
                  "</title>", "\">"),
         "払戻一覧の日付と開催場（kaisai_date、kaisai_id）が見つかりません"},
    };
    // (The fixture is EUC-JP: each case changes its ASCII alone.)
    for (const auto& c : cases) {
        DayResultsPage read;
        // A marker that must still be there after the refusal. In the first case the block of race
        // 11 is intact and only that of race 12 is broken, so a reader that filled the page as it
        // went would have lost the marker.
        read.Date = "kept";
        EXPECT_EQ(Said(ReadDayResultsPage(c.Bytes, read)), c.Said) << c.Name;
        EXPECT_EQ(read.Date, "kept") << c.Name;
    }
}

TEST(DayResultsPage, ARacesOwnResultsPageIsNoDaysPage)
{
    for (const char* name : {"result_utf8.html", "result_deadheat_eucjp.html", "result_jra_sjis.html"}) {
        HtmlPage page;
        // Parsing has to succeed first; otherwise the "no" below could come from an empty page.
        ASSERT_EQ(Said(page.Parse(PageBytes(name))), "") << name;
        EXPECT_FALSE(IsDayPayoutPage(page)) << name;
    }
    // The counterpart to the loop: without it, a check that answers "no" to everything would pass.
    HtmlPage day;
    ASSERT_EQ(Said(day.Parse(PageBytes("payback_deadheat_scratched_eucjp.html"))), "");
    EXPECT_TRUE(IsDayPayoutPage(day));
}

} // namespace
} // namespace perumoa::test
