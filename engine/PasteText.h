#pragma once
// Text pasted into the race card grid, as spreadsheets and odds pages put it on the clipboard.
#include <string>
#include <string_view>
#include <vector>

namespace perumoa {

// Rows of cells: rows by line breaks; columns by tabs when the text has any, else by commas when
// it has any, else by runs of blanks. Blanks around each cell are dropped. A first row of headings
// (IsHeadingRow, as a CSV card's) above further rows is left out.
struct PasteTable {
    std::vector<std::vector<std::string>> Rows;
    // Each row's horse number when the first column holds horse numbers (then taken off the row),
    // 0 otherwise.
    std::vector<int> Horses;
    bool ByHorse = false;
};

// One line of an odds page: a horse number and its place-odds range "1.2-1.5", "1.2～1.5" or
// "1.2 - 1.5" (full-width digits too); the two ends in ASCII. A line of the range alone has no
// horse: it is for the focused row and Row rows below it.
struct OddsRangeLine {
    int Horse = 0; // 0: a range alone
    std::string Low, High;
    int Row = 0; // the line among the pasted ones, from 0, for a range alone
};

struct PastedText {
    PasteTable Table;
    std::vector<OddsRangeLine> OddsRanges; // set, and the table empty, when every line is one
    std::size_t CellCount() const;         // values in the table, empty ones included
};

// `columnsFromFocus` is how many grid columns stand from the focused cell rightwards (1 to 5): a
// first column of distinct horse numbers 1 to 18 is recognised when the rows are one cell wider
// than that, or when the heading row left out names it ("馬番"). UTF-8 in; malformed bytes stand
// as U+FFFD.
PastedText ParsePastedText(std::string_view utf8, int columnsFromFocus);

} // namespace perumoa
