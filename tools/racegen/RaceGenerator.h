#pragma once
// Plausible races with their results, for tests and benchmarks: a season of race days, three
// venues a day and twelve races each, cards of figures and place odds, and the first three
// home with their wide payouts (now and then a dead heat for third). Same seed, same races.
#include <cstdint>

#include "formats/BacktestLine.h"

namespace perumoa {

// A race with its result, as a backtest line holds it (WriteBacktestLine writes it).
using GeneratedRace = BacktestRace;

class RaceGenerator {
public:
    explicit RaceGenerator(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // The next race of the season, in date, venue and race order.
    GeneratedRace Next();

private:
    std::uint32_t Below(std::uint32_t n); // 0 .. n-1
    std::uint64_t m_state;
    long m_index = 0;
};

} // namespace perumoa
