/*
 * Checks that ParsePastedText sorts a pasted text into one of two results: odds ranges, when its
 * lines read as ranges, or else a table of cells. The second argument is the number of grid
 * columns from the focused one rightwards, and the table uses it to tell a leading column of horse
 * numbers from plain figures. Ranges come either with a horse number or alone, placed by row, and
 * the two forms do not mix in one paste. The tests cover the table first, then each form of range.
 */
#include <gtest/gtest.h>

#include "engine/PasteText.h"

namespace perumoa {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One paste and the table it must give. Text goes through the parser with ColumnsFromFocus as the
// grid width, and a filled Horses list also means that the number column is gone from Expected.
struct TableCase {
    const char* What;
    const char* Text;
    int ColumnsFromFocus;
    Rows Expected;
    std::vector<int> Horses; // empty: no horse column
};

// Tabs keep empty cells, while runs of blanks count as one separator and blanks at the ends of a
// line give no cell.
TEST(PasteText, TablesFromSpreadsheetsAndTypedText)
{
    // With five columns from the focus, six cells starting with 3 and 12 are one too many, so the
    // first column becomes horses 3 and 12. Five cells starting with 3 fit the grid and stay
    // figures. The extra column also stays in the table when a number repeats or lies outside 1 to
    // 18. A heading that names 馬番 settles it without the width: four cells against two columns
    // still give horse 4.
    const TableCase cases[] = {
        {"tabs, empty cells kept, trailing line break",
         "1\t2\t\t1.1\t1.3\r\n5\t\t3\t1.5\t2.1\r\n",
         5,
         {{"1", "2", "", "1.1", "1.3"}, {"5", "", "3", "1.5", "2.1"}},
         {}},
        {"commas with blanks around", " 1 , 2,3\n4,5 ,6\n", 3, {{"1", "2", "3"}, {"4", "5", "6"}}, {}},
        {"runs of blanks, ideographic space too",
         "1  2\u30003\n  4 5   6  ",
         5,
         {{"1", "2", "3"}, {"4", "5", "6"}},
         {}},
        {"a lone CR ends a line", "1\r2\r3", 1, {{"1"}, {"2"}, {"3"}}, {}},
        {"an empty line in the middle stays a row", "1\t2\n\n3\t4", 2, {{"1", "2"}, {""}, {"3", "4"}}, {}},
        {"horse numbers placing rows",
         "3\t1\t2\t1\t1.1\t1.3\n12\t5\t\t3\t1.5\t2.1\n",
         5,
         {{"1", "2", "1", "1.1", "1.3"}, {"5", "", "3", "1.5", "2.1"}},
         {3, 12}},
        {"horse numbers before two odds cells",
         "１\t1.1\t1.3\n2\t1.5\t2.1",
         2,
         {{"1.1", "1.3"}, {"1.5", "2.1"}},
         {1, 2}},
        {"numbers one wider but repeated: no horse column",
         "3\t1.1\t1.3\n3\t1.5\t2.1",
         2,
         {{"3", "1.1", "1.3"}, {"3", "1.5", "2.1"}},
         {}},
        {"19 is no horse", "19\t1\t2", 2, {{"19", "1", "2"}}, {}},
        {"0 is no horse", "0\t1.1\t1.3\n4\t3.0\t4.5", 2, {{"0", "1.1", "1.3"}, {"4", "3.0", "4.5"}}, {}},
        {"00 is no horse", "00\t1.1\t1.3\n4\t3.0\t4.5", 2, {{"00", "1.1", "1.3"}, {"4", "3.0", "4.5"}}, {}},
        {"full-width ０ is no horse",
         "０\t1.1\t1.3\n4\t3.0\t4.5",
         2,
         {{"０", "1.1", "1.3"}, {"4", "3.0", "4.5"}},
         {}},
        {"as wide as the grid: figures, not horses", "3\t1\t2\t1\t1.1\n", 5, {{"3", "1", "2", "1", "1.1"}}, {}},
        {"malformed UTF-8 stands as U+FFFD", "\xFF\t2", 2, {{"\xEF\xBF\xBD", "2"}}, {}},
        {"a heading row is left out",
         "前3走\t前2走\t前1走\t複勝下\t複勝上\n1\t2\t1\t1.1\t1.3\n5\t\t3\t1.5\t2.1\n",
         5,
         {{"1", "2", "1", "1.1", "1.3"}, {"5", "", "3", "1.5", "2.1"}},
         {}},
        {"a heading naming 馬番 makes the column behind it horses",
         "馬番,前3走,前2走,前1走,複勝下,複勝上\n3,1,2,1,1.1,1.3\n12,5,,3,1.5,2.1\n",
         5,
         {{"1", "2", "1", "1.1", "1.3"}, {"5", "", "3", "1.5", "2.1"}},
         {3, 12}},
        {"馬番 with the focus on the odds: horses still, the extra cells stay for the grid to count",
         "馬番\t前1走\t複勝下\t複勝上\n4\t2\t1.1\t1.3\n",
         2,
         {{"2", "1.1", "1.3"}},
         {4}},
        {"a lone row of words is the paste, not a heading", "馬番\t前3走", 5, {{"馬番", "前3走"}}, {}},
        {"signs, points and full-width digits open like numbers: no heading",
         "-1\t.5\n２\t+3",
         2,
         {{"-1", ".5"}, {"２", "+3"}},
         {}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.What);
        const PastedText pasted = ParsePastedText(c.Text, c.ColumnsFromFocus);
        // None of these texts may be taken for odds ranges, as a paste fills only one of the two
        // results.
        EXPECT_TRUE(pasted.OddsRanges.empty());
        EXPECT_EQ(pasted.Table.Rows, c.Expected);
        EXPECT_EQ(pasted.Table.ByHorse, !c.Horses.empty());
        // Horses is compared only where the case lists some; without a horse column the ByHorse
        // flag alone is checked.
        if (!c.Horses.empty()) {
            EXPECT_EQ(pasted.Table.Horses, c.Horses);
        }
    }
}

// The horse is the number that opens the line and the range is what closes it, so digits within a
// name, as in "Horse 3 (5)", belong to neither.
TEST(PasteText, OddsPageLinesGiveEachHorsesRange)
{
    // Each line joins its range with another sign or spacing, and the third is full-width
    // throughout yet must come back as plain "12.5" and "20.1". The empty line gives no entry, so
    // seven lines yield six ranges.
    const char* text = "1 ディープ 1.2-1.5\n"
                       "2\tサクラ\t2.0～3.4\n"
                       "１０　ハルウララ　１２．５ － ２０．１\n"
                       "\n"
                       " 7 Horse 3 (5) 1.1 ~ 1.9\n"
                       "8 ウェーブ 1.2〜1.5\n" // U+301C, the wave dash of Japanese systems
                       "9 ナミ 3.5 〜 6.0\n";
    const PastedText pasted = ParsePastedText(text, 5);
    // An assertion that stops the test, since the loop below indexes six entries.
    ASSERT_EQ(pasted.OddsRanges.size(), 6u);
    const struct {
        int Horse;
        const char* Low;
        const char* High;
    } expected[] = {{1, "1.2", "1.5"}, {2, "2.0", "3.4"}, {10, "12.5", "20.1"},
                    {7, "1.1", "1.9"}, {8, "1.2", "1.5"}, {9, "3.5", "6.0"}};
    // Entries keep the order of the text, not of the horses: 10 comes before 7.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(pasted.OddsRanges[i].Horse, expected[i].Horse) << i;
        EXPECT_EQ(pasted.OddsRanges[i].Low, expected[i].Low) << i;
        EXPECT_EQ(pasted.OddsRanges[i].High, expected[i].High) << i;
    }
    EXPECT_TRUE(pasted.Table.Rows.empty());

    // One line that is no odds line makes the whole text a table.
    const PastedText mixed = ParsePastedText("1 1.2-1.5\n2 1.3 1.6\n", 5);
    // The second line has a blank where the range sign would be, so the first line, good by
    // itself, becomes a table row too.
    EXPECT_TRUE(mixed.OddsRanges.empty());
    EXPECT_EQ(mixed.Table.Rows.size(), 2u);
    // 25 is above the largest horse number, so the line is no odds line.
    EXPECT_TRUE(ParsePastedText("25 1.2-1.5", 5).OddsRanges.empty());
    // Nor one after horse 0, however written.
    for (const char* zero :
         {"0 1.2-1.5\n2 1.3-1.6", "00 1.2～1.5\n2 1.3-1.6", "０　１．２〜１．５\n2 1.3-1.6"}) {
        // The second line would pass as an odds line, so it is the zero alone that turns both
        // lines into table rows.
        SCOPED_TRACE(zero);
        const PastedText pasted = ParsePastedText(zero, 5);
        EXPECT_TRUE(pasted.OddsRanges.empty());
        EXPECT_EQ(pasted.Table.Rows.size(), 2u);
    }

    // A heading above odds-page lines is left out; an odds line first is no heading.
    const PastedText headed = ParsePastedText("馬番 馬名 複勝\n1 ディープ 1.2-1.5\n3 サクラ 2.0-3.4\n", 5);
    // The heading adds no entry, so index 1 is the second odds line, horse 3.
    ASSERT_EQ(headed.OddsRanges.size(), 2u);
    EXPECT_EQ(headed.OddsRanges[1].Horse, 3);
}

// Without horse numbers a range can only be placed by its line, counted from 0 at the focused row.
TEST(PasteText, RangesAloneAreForTheFocusedRowAndTheRowsBelow)
{
    // In the column with an empty line, the ranges get rows 0 and 2 because the empty line uses up
    // row 1. The cases with no ranges are those where one line breaks the form, whichever line
    // comes first.
    const struct {
        const char* What;
        const char* Text;
        std::vector<std::vector<std::string>> Ranges; // low, high, row
    } cases[] = {
        {"one range", "1.2-1.5", {{"1.2", "1.5", "0"}}},
        {"blanks, a wave dash and full-width digits", " １．２ ～ １．５ \n", {{"1.2", "1.5", "0"}}},
        {"whole numbers", "3-5", {{"3", "5", "0"}}},
        {"a column of ranges, an empty line keeps its row",
         "1.2-1.5\n\n2.0~3.1",
         {{"1.2", "1.5", "0"}, {"2.0", "3.1", "2"}}},
        {"a range with a horse after ranges alone: a table", "1.2-1.5\n3 1.2-1.6", {}},
        {"ranges alone after a horse line: a table", "3 1.2-1.6\n1.2-1.5", {}},
        {"more after the range", "1.2-1.5 x", {}},
        {"a single end", "1.2-", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const PastedText pasted = ParsePastedText(c.Text, 2);
        std::vector<std::vector<std::string>> got;
        for (const OddsRangeLine& line : pasted.OddsRanges) {
            // Horse 0 marks a range that named no horse; Row then says where it goes.
            EXPECT_EQ(line.Horse, 0);
            got.push_back({line.Low, line.High, std::to_string(line.Row)});
        }
        EXPECT_EQ(got, c.Ranges);
        // A text refused as ranges must not be lost: it has to turn up as table rows, and an
        // accepted one must leave the table empty.
        EXPECT_EQ(pasted.Table.Rows.empty(), !c.Ranges.empty());
    }
}

} // namespace
} // namespace perumoa
