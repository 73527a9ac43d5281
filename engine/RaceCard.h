#pragma once
// The race card: per horse the figures of its last three races and its place-odds range.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CardLimits.h"

namespace perumoa {

// Whether the figures are popularity ranks or finishing positions: it changes captions only.
enum class FigureKind { PopularityRank, FinishingPosition };

struct RunnerEntry {
    std::int16_t Figure3 = 0; // three races back, 0 = no figure
    std::int16_t Figure2 = 0; // two races back
    std::int16_t Figure1 = 0; // last race
    double OddsLow = 0.0;     // 0 = no odds
    double OddsHigh = 0.0;
};

struct RaceCard {
    std::int16_t RunnerCount = 0;
    std::array<RunnerEntry, MaxRunners + 1> Runners{}; // index = horse number 1..18; [0] unused
};

// The five texts of one grid row, as typed (UTF-8).
struct RunnerCells {
    std::string Figure3, Figure2, Figure1, OddsLow, OddsHigh;
};
using CardCells = std::array<RunnerCells, MaxRunners + 1>; // index = horse number; [0] unused

// Stores the five numbers of horses 1 to RunnerCount from the cell texts; rows above are untouched.
void ReadRaceCard(const CardCells& cells, RaceCard& card);

// The rows (horse numbers) after `runnerCount` that hold anything but blanks, in order. The last
// of them is the runner count that the filled rows ask for.
std::vector<int> FilledRowsBelow(const CardCells& cells, int runnerCount);

// A first row of headings above the rows of horses, in a CSV card or a pasted block: some cell
// that does not open like a number (a digit, half- or full-width, a sign or a point, after
// blanks). Empty cells say nothing. UTF-8 cells.
bool IsHeadingRow(const std::vector<std::string>& cells);
// Whether a heading names the horse-number column ("馬番").
bool NamesHorseColumn(std::string_view heading);

} // namespace perumoa
