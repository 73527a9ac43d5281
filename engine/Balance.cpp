/*
 * Gathers judged races in a map keyed by date, with the parts finer than the period set to 0 so
 * races of one period share a row.
 */
#include "engine/Balance.h"

namespace perumoa {

void BalanceBook::Add(int year, int month, int day, const RaceJudgement& method,
                      const std::optional<RaceJudgement>& bought)
{
    if (m_period != BalancePeriod::Day)
        day = 0;
    if (m_period == BalancePeriod::Year)
        month = 0;
    // Checked before the map is touched, since operator[] would insert an empty row.
    const bool counts = method.Bets > 0 || (bought && bought->Bets > 0);
    if (!counts)
        return;
    BalanceRow& row = m_rows[{year, month, day}];
    row.Year = year;
    row.Month = month;
    row.Day = day;
    row.Method.Add(method);
    if (bought)
        row.Bought.Add(*bought);
}

std::vector<BalanceRow> BalanceBook::Rows() const
{
    std::vector<BalanceRow> rows;
    rows.reserve(m_rows.size());
    for (const auto& [key, row] : m_rows)
        rows.push_back(row);
    return rows;
}

} // namespace perumoa
