/*
 * Turns forecasts into the texts of a sheet and compares them with the exact strings expected. The
 * small caption functions format any number given here, 0 included, while BuildSheetCaptions
 * decides what is empty and writes a dash there. It leaves out long shots that equal ○, ▲ or a △,
 * moves the others up without gaps and pairs each with ◎. Each test builds its own input, so their
 * order does not matter.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SheetCaptions.h"

namespace perumoa {
namespace {

using Rows = std::array<std::string, 4>;
const std::string Ban = "\u3000番"; // ideographic space, then 番

TEST(SheetCaptions, NumberForms)
{
    EXPECT_EQ(SingleCaption(7), "7\u3000番");
    EXPECT_EQ(SingleCaption(12), "12\u3000番");
    EXPECT_EQ(SingleCaption(0), "0\u3000番");
    EXPECT_EQ(PairCaption(12, 3), "3 - 12"); // compared as integers, not as texts
    EXPECT_EQ(PairCaption(3, 12), "3 - 12");
    EXPECT_EQ(PairCaption(7, 0), "0 - 7");
    EXPECT_EQ(PairCaption(0, 0), "0 - 0");
    EXPECT_EQ(PairCaption(9, 9), "9 - 9");
    EXPECT_EQ(RaceNumberCaption(11), "第11レース");
    EXPECT_EQ(RaceNumberCaption(0), "第0レース");
}

TEST(BuildSheetCaptions, WorkedExample)
{
    // The marks are in the order ◎ ○ ▲ △ △. Long shots 2, 6 and 5 are already ▲ and the two △, so
    // only 7 is left; it moves from the fourth slot to the first row and pairs with ◎ as 1 - 7.
    const PredictionResult result{{1, 4, 2, 6, 5}, {2, 6, 5, 7}};
    const SheetCaptions sheet = BuildSheetCaptions(result, {"東京", 11, "ジャパンカップ"});

    EXPECT_EQ(sheet.Marks, (std::array<std::string, 5>{"1" + Ban, "4" + Ban, "2" + Ban, "6" + Ban, "5" + Ban}));
    // ◎○ ◎▲ ○▲ ◎△ ◎△ ○△ ○△ ▲△ ▲△
    EXPECT_EQ(sheet.Pairs, (std::array<std::string, 9>{"1 - 4", "1 - 2", "2 - 4", "1 - 6", "1 - 5", "4 - 6",
                                                       "4 - 5", "2 - 6", "2 - 5"}));
    EXPECT_EQ(sheet.LongShotRows, (Rows{"7" + Ban, "-", "-", "-"}));
    EXPECT_EQ(sheet.HonmeiPairs, (Rows{"1 - 7", "-", "-", "-"}));
    EXPECT_EQ(sheet.Venue, "東京");
    EXPECT_EQ(sheet.RaceNumber, "第11レース");
    EXPECT_EQ(sheet.RaceTitle, "ジャパンカップ");
    EXPECT_EQ(result.LongShots, (std::array<std::int16_t, 4>{2, 6, 5, 7})) << "works on a copy";
}

// Every combination of filled long-shot slots. A slot is left out either by holding 0 or by
// holding the same horse as ○, ▲ or a △, which clears it.
TEST(BuildSheetCaptions, LongShotRowsForEveryCombinationOfSlots)
{
    struct Case {
        const char* Filled;     // slot 1..4: 'x' filled, '-' left out
        std::vector<int> Shown; // slots shown in the rows, in order
    };
    // Four slots give sixteen patterns, each run with both ways of leaving a slot out. For x-x-
    // the slots hold 11, 0, 14, 0 and then 11, 5, 14, 8; both must show 11 and 14 in the first two
    // rows.
    const Case table[] = {
        {"----", {}},        {"x---", {1}},       {"-x--", {2}},       {"--x-", {3}},
        {"---x", {4}},       {"xx--", {1, 2}},    {"x-x-", {1, 3}},    {"x--x", {1, 4}},
        {"-xx-", {2, 3}},    {"-x-x", {2, 4}},    {"--xx", {3, 4}},    {"xxx-", {1, 2, 3}},
        {"xx-x", {1, 2, 4}}, {"x-xx", {1, 3, 4}}, {"-xxx", {2, 3, 4}}, {"xxxx", {1, 2, 3, 4}},
    };
    const std::array<std::int16_t, 5> marks{3, 4, 5, 6, 8};    // ◎ ○ ▲ △ △
    // None of these equals a mark, so a filled slot is not cleared by accident. Only the 2 is
    // below the 3 of ◎, so its pair reads 2 - 3 while the others start with 3.
    const std::array<std::int16_t, 4> filled{11, 2, 14, 17};   // x1..x4 when filled
    const std::array<std::int16_t, 4> markedHorse{4, 5, 6, 8}; // ○ ▲ △ △, one per slot

    for (const Case& c : table) {
        for (const bool byMark : {false, true}) {
            PredictionResult result{marks, {}};
            for (std::size_t s = 0; s < 4; ++s)
                result.LongShots[s] = c.Filled[s] == 'x' ? filled[s] : byMark ? markedHorse[s] : 0;

            // The expected rows start as dashes and fill from the top: k is the row, Shown[k] the
            // slot it comes from, counted from 1.
            Rows rows{"-", "-", "-", "-"};
            Rows honmei{"-", "-", "-", "-"};
            for (std::size_t k = 0; k < c.Shown.size(); ++k) {
                const int x = filled[static_cast<std::size_t>(c.Shown[k] - 1)];
                rows[k] = std::to_string(x) + Ban;
                honmei[k] = x < 3 ? std::to_string(x) + " - 3" : "3 - " + std::to_string(x);
            }
            const SheetCaptions sheet = BuildSheetCaptions(result, {});
            SCOPED_TRACE(testing::Message() << c.Filled << (byMark ? " (cleared)" : " (zero)"));
            EXPECT_EQ(sheet.LongShotRows, rows);
            EXPECT_EQ(sheet.HonmeiPairs, honmei);
            // A horse that is both marked and a long shot loses only its long-shot row; the marks
            // and their pairs stay.
            EXPECT_EQ(sheet.Marks[0], "3" + Ban);
            EXPECT_EQ(sheet.Pairs[8], "5 - 8");
        }
    }
}

// The two zero slots between 7 and 12 leave no dash between them: 12 takes the second row, and its
// pair moves with it.
TEST(BuildSheetCaptions, GappedSlotsMoveUp)
{
    const PredictionResult result{{5, 1, 2, 3, 4}, {7, 0, 0, 12}};
    const SheetCaptions sheet = BuildSheetCaptions(result, {});
    EXPECT_EQ(sheet.LongShotRows, (Rows{"7" + Ban, "12" + Ban, "-", "-"}));
    EXPECT_EQ(sheet.HonmeiPairs, (Rows{"5 - 7", "5 - 12", "-", "-"}));
}

TEST(BuildSheetCaptions, EmptyForecastShowsOnlyDashes)
{
    const SheetCaptions sheet = BuildSheetCaptions(PredictionResult{}, RaceHeading{});
    for (const std::string& mark : sheet.Marks)
        EXPECT_EQ(mark, "-");
    for (const std::string& pair : sheet.Pairs)
        EXPECT_EQ(pair, "-");
    EXPECT_EQ(sheet.LongShotRows, (Rows{"-", "-", "-", "-"}));
    EXPECT_EQ(sheet.HonmeiPairs, (Rows{"-", "-", "-", "-"}));
    EXPECT_EQ(sheet.Venue, "");
    EXPECT_EQ(sheet.RaceNumber, "-") << "no race known, never 第0レース";
    EXPECT_EQ(sheet.RaceTitle, "");
}

// A mark nobody holds reads "-", as does every pair with a side missing: nothing reads as a horse
// numbered 0 to bet on.
TEST(BuildSheetCaptions, EmptyMarksAndTheirPairsShowDashes)
{
    using Marks = std::array<std::string, 5>;
    using Pairs = std::array<std::string, 9>;
    // A pair needs both sides. With marks 5, 2, 9, 1 and no second △, the fourth pair reads 1 - 5
    // and the fifth is a dash, where PairCaption alone would write 0 - 5.
    struct Case {
        PredictionResult Result;
        Marks ShownMarks;
        Pairs ShownPairs; // ◎○ ◎▲ ○▲ ◎△ ◎△ ○△ ○△ ▲△ ▲△
        Rows ShownHonmei;
    };
    const Case table[] = {
        {{{12, 3, 7, 0, 0}, {0, 0, 0, 0}},
         {"12" + Ban, "3" + Ban, "7" + Ban, "-", "-"},
         {"3 - 12", "7 - 12", "3 - 7", "-", "-", "-", "-", "-", "-"},
         {"-", "-", "-", "-"}},
        {{{5, 2, 9, 1, 0}, {11, 0, 0, 0}},
         {"5" + Ban, "2" + Ban, "9" + Ban, "1" + Ban, "-"},
         {"2 - 5", "5 - 9", "2 - 9", "1 - 5", "-", "1 - 2", "-", "1 - 9", "-"},
         {"5 - 11", "-", "-", "-"}},
        {{{4, 0, 0, 0, 0}, {6, 0, 0, 0}},
         {"4" + Ban, "-", "-", "-", "-"},
         {"-", "-", "-", "-", "-", "-", "-", "-", "-"},
         {"4 - 6", "-", "-", "-"}},
        // No ◎: a long shot is still shown, its pair with ◎ is not.
        {{{0, 0, 0, 0, 0}, {6, 0, 0, 0}},
         {"-", "-", "-", "-", "-"},
         {"-", "-", "-", "-", "-", "-", "-", "-", "-"},
         {"-", "-", "-", "-"}},
    };
    for (const Case& c : table) {
        const SheetCaptions sheet = BuildSheetCaptions(c.Result, {});
        SCOPED_TRACE(sheet.Marks[0]);
        EXPECT_EQ(sheet.Marks, c.ShownMarks);
        EXPECT_EQ(sheet.Pairs, c.ShownPairs);
        EXPECT_EQ(sheet.HonmeiPairs, c.ShownHonmei);
    }
}

TEST(BuildSheetCaptions, HeadingIsShownUnchanged)
{
    // The title has blanks at both ends, half-width kana and an ideographic space, so trimming or
    // changing character widths would make the comparison fail.
    const RaceHeading heading{"阪神", 12, "  ﾃｽﾄ ステークス　(G3)   "};
    const SheetCaptions sheet = BuildSheetCaptions(PredictionResult{}, heading);
    EXPECT_EQ(sheet.Venue, "阪神");
    EXPECT_EQ(sheet.RaceNumber, "第12レース");
    EXPECT_EQ(sheet.RaceTitle, heading.Title);
}

// 4 and 2 are already the second △ and ▲, so their slots become 0, while 9 equals ◎ and stays.
// Cleared slots keep their place here; BuildSheetCaptions closes the gaps.
TEST(ClearLongShots, DropsSlotsEqualToTheLesserMarksOnly)
{
    const PredictionResult result{{9, 1, 2, 3, 4}, {4, 9, 2, 10}};
    EXPECT_EQ(ClearLongShots(result), (std::array<std::int16_t, 4>{0, 9, 0, 10}));
}

} // namespace
} // namespace perumoa
