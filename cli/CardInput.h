#pragma once
// A race card as the command line takes it: the grid's cell texts, the runner count, the heading.
#include "engine/RaceCard.h"
#include "engine/ResultSheet.h"

namespace perumoa::cli {

struct CardInput {
    int RunnerCount = 8;
    CardCells Cells{};
    RaceHeading Heading{};
};

// Exit statuses of perumoa-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 2;      // refused input: bad card, bad arguments, unreadable file
inline constexpr int ExitNoWide = 3;     // the imported race has fewer than nine runners

} // namespace perumoa::cli
