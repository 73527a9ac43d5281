#pragma once
// Race cards shared by the engine tests.
#include <initializer_list>
#include <string>

#include "engine/RaceCard.h"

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

// The eight-runner race worked through by hand: horses 1, 2, 4, 5, 6 and 7 agree, horse 3 has
// odds but no figures, horse 8 has nothing at all.
inline CardCells WorkedExampleCells()
{
    return CellsOf({
        {"1", "2", "1", "1.1", "1.3"},
        {"5", "3", "", "1.5", "2.1"},
        {"", "", "", "3.0", "5.0"},
        {"2", "2", "2", "1.4", "1.8"},
        {"8", "10", "6", "2.0", "3.2"},
        {"3", "4", "5", "1.8", "2.6"},
        {"12", "9", "11", "5.5", "9.0"},
        {"", "", "", "", ""},
    });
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
