#include "engine/SheetCaptions.h"

#include <algorithm>

namespace perumoa {

std::string SingleCaption(int horse) { return std::to_string(horse) + "\u3000番"; }

std::string PairCaption(int a, int b)
{
    return std::to_string(std::min(a, b)) + " - " + std::to_string(std::max(a, b));
}

std::string RaceNumberCaption(int race) { return "第" + std::to_string(race) + "レース"; }

std::array<std::int16_t, 4> ClearLongShots(const PredictionResult& result)
{
    std::array<std::int16_t, 4> slots = result.LongShots;
    for (int mark = 1; mark < 5; ++mark) // ○ ▲ △ △; ◎ takes no part
        for (auto& slot : slots)
            if (slot == result.MarkedHorses[mark])
                slot = 0;
    return slots;
}

std::vector<std::int16_t> ShownLongShots(const PredictionResult& result)
{
    std::vector<std::int16_t> shown;
    for (const std::int16_t slot : ClearLongShots(result))
        if (slot != 0)
            shown.push_back(slot);
    return shown;
}

SheetCaptions BuildSheetCaptions(const PredictionResult& result, const RaceHeading& heading)
{
    SheetCaptions sheet;
    const auto& m = result.MarkedHorses;
    // A mark without a horse (fewer horses in agreement than marks) is shown "-", never as a
    // horse numbered 0, and so is every pair it is part of: like an empty × row, no bet.
    for (std::size_t i = 0; i < m.size(); ++i)
        sheet.Marks[i] = m[i] == 0 ? std::string(DashCaption) : SingleCaption(m[i]);

    for (std::size_t i = 0; i < MarkedPairs.size(); ++i) {
        const int a = m[static_cast<std::size_t>(MarkedPairs[i][0])];
        const int b = m[static_cast<std::size_t>(MarkedPairs[i][1])];
        sheet.Pairs[i] = a == 0 || b == 0 ? std::string(DashCaption) : PairCaption(a, b);
    }

    std::size_t row = 0;
    for (const std::int16_t slot : ShownLongShots(result)) {
        sheet.LongShotRows[row] = SingleCaption(slot);
        sheet.HonmeiPairs[row] = m[0] == 0 ? std::string(DashCaption) : PairCaption(m[0], slot);
        ++row;
    }
    for (; row < 4; ++row) {
        sheet.LongShotRows[row] = DashCaption;
        sheet.HonmeiPairs[row] = DashCaption;
    }

    sheet.Venue = heading.Venue;
    // A race not known (a card typed without its heading) is "-", never "第0レース".
    sheet.RaceNumber = heading.RaceNumber > 0 ? RaceNumberCaption(heading.RaceNumber)
                                              : std::string(DashCaption);
    sheet.RaceTitle = heading.Title;
    return sheet;
}

} // namespace perumoa
