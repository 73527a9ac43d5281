#pragma once
// Race cards shared by the engine tests.
#include <initializer_list>
#include <string>

#include "engine/RaceCard.h"
#include "tests/common/WorkedExample.h"

namespace perumoa::test {

// Cells of horses 1, 2, ... in the order given; the other rows stay empty.
inline CardCells CellsOf(std::initializer_list<RunnerCells> rows)
{
    CardCells cells{};
    std::size_t h = 1;
    for (const RunnerCells& row : rows)
        cells[h++] = row;
    return cells;
}

// The eight-horse race worked through by hand (tests/common/WorkedExample.h) as grid cells.
inline CardCells WorkedExampleCells()
{
    CardCells cells{};
    for (std::size_t h = 1; h <= WorkedExampleRows.size(); ++h) {
        const auto& row = WorkedExampleRows[h - 1];
        cells[h] = {row[0], row[1], row[2], row[3], row[4]};
    }
    return cells;
}

// A card whose horses 1..n all carry figures and odds, the odds rising with the horse number.
inline CardCells FullFieldCells(int n)
{
    CardCells cells{};
    for (int h = 1; h <= n; ++h) {
        const std::string figure = std::to_string(h);
        cells[static_cast<std::size_t>(h)] = {figure, figure, figure, std::to_string(h) + ".0",
                                              std::to_string(h + 1) + ".0"};
    }
    return cells;
}

} // namespace perumoa::test
