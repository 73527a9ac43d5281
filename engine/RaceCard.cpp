/*
 * Converts the typed cells of the runners into numbers and answers questions about raw text: which
 * rows beyond the runner count are filled, and whether a row is a heading. The text checks decode
 * UTF-8 and look at characters only, so they do not depend on ReadRaceCard having run.
 */
#include "engine/RaceCard.h"

#include <algorithm>

#include "engine/CodePoints.h"
#include "engine/TextNumber.h"

namespace perumoa {

void ReadRaceCard(const CardCells& cells, RaceCard& card)
{
    const int n = std::clamp<int>(card.RunnerCount, 0, MaxRunners);
    for (int h = 1; h <= n; ++h) {
        const RunnerCells& row = cells[static_cast<std::size_t>(h)];
        RunnerEntry& entry = card.Runners[static_cast<std::size_t>(h)];
        entry.Figure3 = TextToFigure(row.Figure3);
        entry.Figure2 = TextToFigure(row.Figure2);
        entry.Figure1 = TextToFigure(row.Figure1);
        entry.OddsLow = TextToNumber(row.OddsLow);
        entry.OddsHigh = TextToNumber(row.OddsHigh);
    }
}

namespace {

bool IsSpace(char32_t c) { return IsBlank(c) || c == U'\t' || c == U'\r' || c == U'\n'; }

bool HoldsAnything(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
        if (!IsSpace(NextCodePoint(text, i)))
            return true;
    return false;
}

bool OpensLikeNumber(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = Narrow(NextCodePoint(text, i));
        if (IsSpace(c))
            continue;
        // Only the first character that is not blank decides, so "1a" still opens like a number.
        return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'.';
    }
    // An empty cell passes, or a gap in a row of figures would make it a heading.
    return true;
}

} // namespace

std::vector<int> FilledRowsBelow(const CardCells& cells, int runnerCount)
{
    std::vector<int> rows;
    // A negative count starts at row 1. With 8 runners and rows 10 and 12 filled the result is 10,
    // 12.
    for (int h = std::max(runnerCount, 0) + 1; h <= MaxRunners; ++h) {
        const RunnerCells& row = cells[static_cast<std::size_t>(h)];
        if (HoldsAnything(row.Figure3) || HoldsAnything(row.Figure2) || HoldsAnything(row.Figure1)
            || HoldsAnything(row.OddsLow) || HoldsAnything(row.OddsHigh))
            rows.push_back(h);
    }
    return rows;
}

bool IsHeadingRow(const std::vector<std::string>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const std::string& c) { return !OpensLikeNumber(c); });
}

// A longer heading that contains the name matches too.
bool NamesHorseColumn(std::string_view heading) { return heading.find("馬番") != std::string_view::npos; }

} // namespace perumoa
