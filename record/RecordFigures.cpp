#include "record/RecordFigures.h"

namespace perumoa {

std::optional<RaceJudgement> JudgeBoughtRow(const JudgedRow& row)
{
    if (row.Bought.empty())
        return std::nullopt;
    return JudgeBought(row.Bought, BetsOfSheet(row.Picks), row.Outcome);
}

RecordFigures FiguresOf(const std::vector<JudgedRow>& rows)
{
    RecordFigures figures;
    figures.Balance.reserve(rows.size());
    figures.BoughtBalance.reserve(rows.size());
    CalibrationRun chances;
    for (const JudgedRow& row : rows) {
        const SheetBets bets = BetsOfSheet(row.Picks);
        figures.Totals.Add(JudgeRace(bets, row.Outcome));
        chances.Add(row.Card, bets, row.Outcome, nullptr, &row.Bought);
        figures.Balance.push_back(figures.Totals.Balance());
        if (const std::optional<RaceJudgement> bought = JudgeBoughtRow(row))
            figures.Bought.Add(*bought);
        figures.BoughtBalance.push_back(figures.Bought.Balance());
    }
    figures.Chances = chances.Figures();
    return figures;
}

} // namespace perumoa
