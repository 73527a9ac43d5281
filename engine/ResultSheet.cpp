/*
 * Builds the texts of the result sheet from a forecast and a race heading. BuildSheetCaptions
 * captions the marks and their pairs, then passes the long shots through ClearLongShots so that a
 * horse already marked ○, ▲ or △ is not listed twice.
 */
#include "engine/ResultSheet.h"

#include <algorithm>

namespace perumoa {

std::string SingleCaption(int horse) { return std::to_string(horse) + "\u3000番"; }

std::string PairCaption(int a, int b)
{
    return std::to_string(std::min(a, b)) + " - " + std::to_string(std::max(a, b));
}

std::string RaceNumberCaption(int race) { return "第" + std::to_string(race) + "レース"; }

// Works on a copy, so the forecast keeps its slots. SelectPicks takes long shots from place 2 on,
// so ◎ cannot be among them.
std::array<std::int16_t, 4> ClearLongShots(const PredictionResult& result)
{
    std::array<std::int16_t, 4> slots = result.LongShots;
    for (int mark = 1; mark < 5; ++mark) // ○ ▲ △ △; ◎ takes no part
        for (auto& slot : slots)
            if (slot == result.MarkedHorses[mark])
                slot = 0;
    return slots;
}

SheetCaptions BuildSheetCaptions(const PredictionResult& result, const RaceHeading& heading)
{
    SheetCaptions sheet;
    const auto& m = result.MarkedHorses;
    for (std::size_t i = 0; i < m.size(); ++i)
        sheet.Marks[i] = SingleCaption(m[i]);

    for (std::size_t i = 0; i < MarkedPairs.size(); ++i)
        sheet.Pairs[i] = PairCaption(m[static_cast<std::size_t>(MarkedPairs[i][0])],
                                     m[static_cast<std::size_t>(MarkedPairs[i][1])]);

    // row moves only for a filled slot, which closes gaps: slots 0, 9, 0, 4 give 9 and 4 in the
    // first two rows and dashes in the others.
    std::size_t row = 0;
    for (const std::int16_t slot : ClearLongShots(result)) {
        if (slot == 0)
            continue;
        sheet.LongShotRows[row] = SingleCaption(slot);
        sheet.HonmeiPairs[row] = PairCaption(m[0], slot);
        ++row;
    }
    for (; row < 4; ++row) {
        sheet.LongShotRows[row] = DashCaption;
        sheet.HonmeiPairs[row] = DashCaption;
    }

    sheet.Venue = heading.Venue;
    sheet.RaceNumber = RaceNumberCaption(heading.RaceNumber);
    sheet.RaceTitle = heading.Title;
    return sheet;
}

} // namespace perumoa
