// The card cells of a recorded race as the record stores them: written and read back, and every
// damaged column refused rather than read as a wrong card.
#include <gtest/gtest.h>

#include "formats/CellsColumn.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// The cells the tests of the column start from: figures of one and two characters, one that is no
// digit, and blanks in different places. A horse's number is its index, so slot 0 stays blank.
CardCells ThreeHorses()
{
    CardCells cells{};
    cells[1] = {"1", "3", "2", "2.1", "3.4"};
    cells[2] = {"", "12", "除", "1.5", "1.9"};
    cells[3] = {"4", "", "", "", ""};
    return cells;
}

// Compares the rows of horses 1 to rows only; slot 0 and the rows above are not looked at.
bool SameRows(const CardCells& a, const CardCells& b, int rows)
{
    for (int h = 1; h <= rows; ++h) {
        const RunnerCells& x = a[static_cast<std::size_t>(h)];
        const RunnerCells& y = b[static_cast<std::size_t>(h)];
        if (x.Figure3 != y.Figure3 || x.Figure2 != y.Figure2 || x.Figure1 != y.Figure1
            || x.OddsLow != y.OddsLow || x.OddsHigh != y.OddsHigh)
            return false;
    }
    return true;
}

TEST(CellsColumn, ReadsBackWhatItWrites)
{
    const CardCells written = ThreeHorses();
    // The text itself is held, not just the round trip: no spaces, horse 1 first, five strings to
    // a row, a blank cell as "". Records already stored depend on this form.
    const QString text = CellsColumnText(written, 3);
    EXPECT_EQ(text,
              QString::fromUtf8(R"([["1","3","2","2.1","3.4"],["","12","除","1.5","1.9"],["4","","","",""]])"));
    CardCells read{};
    ASSERT_EQ(Said(ReadCellsColumn(text, 3, read)), "");
    EXPECT_TRUE(SameRows(read, written, 3));

    // Only the horses that run are written; a full field of eighteen reads back whole.
    CardCells full{};
    // Each row holds its own number, so a row that is lost, shifted or swapped is noticed.
    for (int h = 1; h <= MaxRunners; ++h)
        full[static_cast<std::size_t>(h)] = {std::to_string(h), "", "", "", ""};
    CardCells fullRead{};
    ASSERT_EQ(Said(ReadCellsColumn(CellsColumnText(full, MaxRunners), MaxRunners, fullRead)), "");
    EXPECT_TRUE(SameRows(fullRead, full, MaxRunners));
}

TEST(CellsColumn, RefusesEveryDamagedColumnAndKeepsTheCells)
{
    // Rows and cells are counted from 1 in the messages. A bare number such as 2.1 is refused
    // here, whereas the JSON of a card file lets a number stand for its text.
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"", "JSON として読めません（1文字目: "},
        {R"([["1","3","2","2.1","3.4"],["","12")", "JSON として読めません（"},
        {R"({"Cells": []})", "行の配列ではありません"},
        {R"([["1","3","2","2.1","3.4"],["","12","除","1.5","1.9"]])",
         "2頭分の行があります（出走頭数は 3頭）"},
        {R"([["1","3","2","2.1","3.4"],["","12","除","1.5","1.9"],["4","","","",""],["5","","","",""]])",
         "4頭分の行があります（出走頭数は 3頭）"},
        {R"([["1","3","2","2.1","3.4"],["","12","除","1.5"],["4","","","",""]])",
         "2行目: 5つのセルの配列ではありません"},
        {R"([["1","3","2","2.1","3.4"],"12",["4","","","",""]])", "2行目: 5つのセルの配列ではありません"},
        {R"([["1","3","2","2.1","3.4"],{"A": 1},["4","","","",""]])", "2行目: 5つのセルの配列ではありません"},
        {R"([["1","3","2","2.1","3.4"],["","12","除","1.5","1.9"],["4","","","","",""]])",
         "3行目: 5つのセルの配列ではありません"},
        {R"([["1","3","2",2.1,"3.4"],["","12","除","1.5","1.9"],["4","","","",""]])",
         "1行目 4つ目のセル: 文字列ではありません"},
        {R"([["1","3","2","2.1","3.4"],["",null,"除","1.5","1.9"],["4","","","",""]])",
         "2行目 2つ目のセル: 文字列ではありません"},
        {R"([[1,"3","2","2.1","3.4"],["","12","除","1.5","1.9"],["4","","","",""]])",
         "1行目 1つ目のセル: 文字列ではありません"},
        {R"([["1","3","2","2.1",3.4],["","12","除","1.5","1.9"],["4","","","",""]])",
         "1行目 5つ目のセル: 文字列ではありません"},
        {R"([["1","3","2","2.1","3.4"],["","12","除","1.5","1.9"],["4","","","",false]])",
         "3行目 5つ目のセル: 文字列ではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cells start out filled, so a reader that blanked them before it found the damage
        // would be caught.
        CardCells cells = ThreeHorses();
        // The 3 is the race's runner count; it alone makes two or four well-formed rows a refusal.
        const MaybeRefusal refused = ReadCellsColumn(QString::fromUtf8(c.text), 3, cells);
        ASSERT_TRUE(refused);
        // Only a part of the message is looked for, so what the JSON parser adds after the bracket
        // is left open.
        EXPECT_NE(Said(refused).find(c.said), std::string::npos) << Said(refused);
        EXPECT_TRUE(SameRows(cells, ThreeHorses(), 3)); // nothing partial kept
    }
}

} // namespace
} // namespace perumoa
