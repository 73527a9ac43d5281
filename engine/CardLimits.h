#pragma once
// What a race card can hold, the one place these numbers are written: the grid's cells, the
// readers and writers of card files and backtest lines, and the race-information dialog all take
// them from here.
#include <cstddef>

namespace perumoa {

// Runners: 18 at most; only an imported race may have seven, the runner-count list starts at 8.
inline constexpr int MaxRunners = 18;
inline constexpr int MinImportedRunners = 7;
inline constexpr int MinListedRunners = 8;

// The races of a meeting day, 1 to 12; a heading without a race number keeps 0.
inline constexpr int RaceCount = 12;

// A row's cells: 前3走, 前2走, 前1走 (figures, columns 0 to 2), then the place odds' low and high.
inline constexpr int CellsPerRow = 5;
inline constexpr int LastFigureColumn = 2;
inline constexpr std::size_t FigureCellLength = 2; // characters
inline constexpr std::size_t OddsCellLength = 5;

constexpr std::size_t CellLength(int column)
{
    return column <= LastFigureColumn ? FigureCellLength : OddsCellLength;
}

// A race's title: as many characters as PAT98's odds file gives one.
inline constexpr std::size_t TitleLength = 50;

// Any other line a card keeps (its venue, the time line of an odds import, the wide odds' time).
inline constexpr std::size_t LineLength = 100;

} // namespace perumoa
