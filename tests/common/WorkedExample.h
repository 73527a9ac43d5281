#pragma once
// The eight-horse race worked through by hand, typed once for every test that uses it (engine,
// window and command line; examples/example-race.json is the same card as a file). Horses 1, 2, 4,
// 5, 6 and 7 agree, horse 3 has odds but no figures, horse 8 has nothing at all. The forecast: ◎ 1,
// ○ 4, ▲ 2, △ 6 and 5, the one long shot × 7. Header only, without Qt, so the engine's tests on
// Windows take it too.
#include <array>
#include <string>

namespace perumoa::test {

// Each horse's cells in grid order: figures 前3走, 前2走, 前1走, then place odds low and high.
inline constexpr std::array<std::array<const char*, 5>, 8> WorkedExampleRows{{
    {"1", "2", "1", "1.1", "1.3"},
    {"5", "3", "", "1.5", "2.1"},
    {"", "", "", "3.0", "5.0"},
    {"2", "2", "2", "1.4", "1.8"},
    {"8", "10", "6", "2.0", "3.2"},
    {"3", "4", "5", "1.8", "2.6"},
    {"12", "9", "11", "5.5", "9.0"},
    {"", "", "", "", ""},
}};

// The rows as a JSON card's "Cells": [["1","2","1","1.1","1.3"], ...], the first `count` of them.
inline std::string WorkedExampleJsonCells(std::size_t count = WorkedExampleRows.size())
{
    std::string json = "[";
    for (std::size_t h = 0; h < count; ++h) {
        json += h == 0 ? "[" : ", [";
        for (std::size_t c = 0; c < 5; ++c)
            json += std::string(c == 0 ? "\"" : ",\"") + WorkedExampleRows[h][c] + "\"";
        json += "]";
    }
    return json + "]";
}

// The rows as a CSV card, one line each: "1,2,1,1.1,1.3\n...".
inline std::string WorkedExampleCsv()
{
    std::string csv;
    for (const auto& row : WorkedExampleRows)
        csv += std::string(row[0]) + "," + row[1] + "," + row[2] + "," + row[3] + "," + row[4] + "\n";
    return csv;
}

} // namespace perumoa::test
