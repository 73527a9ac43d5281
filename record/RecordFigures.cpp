#include "record/RecordFigures.h"

namespace perumoa {

RecordFigures FiguresOf(const std::vector<JudgedRow>& rows)
{
    RecordFigures figures;
    figures.Balance.reserve(rows.size());
    for (const JudgedRow& row : rows) {
        figures.Totals.Add(JudgeRace(BetsOfSheet(row.Picks), row.Outcome));
        figures.Balance.push_back(figures.Totals.Balance());
    }
    return figures;
}

} // namespace perumoa
