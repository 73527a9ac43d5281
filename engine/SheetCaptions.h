#pragma once
// Captions of the result sheet, computed once from a forecast and the race heading.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Picks.h"
#include "engine/RaceHeading.h"

namespace perumoa {

struct SheetCaptions {
    std::array<std::string, 5> Marks;        // the horses marked ◎ ○ ▲ △ △, "7　番" or "-"
    std::array<std::string, 9> Pairs;        // the nine pairs of MarkedPairs, "3 - 12" or "-"
    std::array<std::string, 4> LongShotRows; // the long shots ×, "9　番" or "-"
    std::array<std::string, 4> HonmeiPairs;  // ◎ with each long shot, "3 - 9" or "-"
    std::string Venue;                       // "東京"
    std::string RaceNumber;                  // "第11レース"
    std::string RaceTitle;                   // as the heading holds it
};

// The marks ◎ ○ ▲ △ △ in the order of PredictionResult::MarkedHorses.
inline constexpr std::array<const char*, 5> MarkSymbols{"◎", "○", "▲", "△", "△"};
// The mark of a long shot.
inline constexpr const char* LongShotSymbol = "×";

// The nine pairs of marks in the order of SheetCaptions::Pairs, as indices into MarkedHorses:
// ◎○ ◎▲ ○▲ ◎△ ◎△ ○△ ○△ ▲△ ▲△.
inline constexpr std::array<std::array<int, 2>, 9> MarkedPairs{
    {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 3}, {2, 4}}};

std::string SingleCaption(int horse);    // "7　番"
std::string PairCaption(int a, int b);   // smaller first: "3 - 12"
std::string RaceNumberCaption(int race); // "第11レース"; the sheet shows "-" for a race not known
inline constexpr const char* DashCaption = "-";

// Long-shot slots that equal ○, ▲ or either △ become 0 (◎ takes no part).
std::array<std::int16_t, 4> ClearLongShots(const PredictionResult& result);

// The × horses as the sheet's rows show them, top down: the slots ClearLongShots leaves, empty
// ones left out (so later long shots move up). At most four.
std::vector<std::int16_t> ShownLongShots(const PredictionResult& result);

SheetCaptions BuildSheetCaptions(const PredictionResult& result, const RaceHeading& heading);

} // namespace perumoa
