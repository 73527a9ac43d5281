/*
 * Judges recorded races and sums them into totals, running balances, balances by period and a
 * calibration. FiguresOf keeps its judgements so that one BalanceOf can reuse them, while the
 * other judges the rows anew. Purchases are summed apart from the method's bets.
 */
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
    figures.Races.reserve(rows.size());
    for (const JudgedRow& row : rows) {
        figures.Races.push_back(JudgeRace(BetsOfSheet(row.Picks), row.Outcome));
        figures.Totals.Add(figures.Races.back());
        // This is the sum so far, not the race's own result: races of -300 and +500 give -300,
        // then 200.
        figures.Balance.push_back(figures.Totals.Balance());
        if (const std::optional<RaceJudgement> bought = JudgeBoughtRow(row)) {
            figures.Bought.Add(*bought);
            figures.BoughtRaces.push_back(*bought);
        }
        // Pushed outside the if, so that index i means the same race in both balances.
        figures.BoughtBalance.push_back(figures.Bought.Balance());
    }
    return figures;
}

std::vector<BalanceRow> BalanceOf(const std::vector<JudgedRow>& rows, const RecordFigures& figures,
                                  BalancePeriod period)
{
    // Only the count is compared, so the figures must come from these same rows in the same order.
    if (figures.Races.size() != rows.size())
        return BalanceOf(rows, period);
    BalanceBook book(period);
    std::size_t bought = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JudgedRow& row = rows[i];
        std::optional<RaceJudgement> boughtJudged;
        // BoughtRaces has no slot for a row with nothing bought, so it needs its own index: for
        // rows bought, none, bought it is read at 0 and 1 while i runs 0, 1, 2.
        if (!row.Bought.empty() && bought < figures.BoughtRaces.size())
            boughtJudged = figures.BoughtRaces[bought++];
        book.Add(row.Date.year(), row.Date.month(), row.Date.day(), figures.Races[i], boughtJudged);
    }
    return book.Rows();
}

std::vector<BalanceRow> BalanceOf(const std::vector<JudgedRow>& rows, BalancePeriod period)
{
    BalanceBook book(period);
    for (const JudgedRow& row : rows)
        book.Add(row.Date.year(), row.Date.month(), row.Date.day(),
                 JudgeRace(BetsOfSheet(row.Picks), row.Outcome), JudgeBoughtRow(row));
    return book.Rows();
}

Calibration ChancesOf(const std::vector<JudgedRow>& rows)
{
    Calibration chances;
    // This can run on several threads at once, so it only reads the rows and returns its own
    // Calibration, an empty one for a row without a card.
    AddCalibrations(chances, rows.size(), CalibrationThreads(), [&rows](std::size_t i) {
        const JudgedRow& row = rows[i];
        if (!row.Card)
            return Calibration{};
        const SheetBets bets = BetsOfSheet(row.Picks);
        return CalibrateRace({row.Card.get(), &bets, &row.Outcome, nullptr, &row.Bought});
    });
    return chances;
}

} // namespace perumoa
