#pragma once
// The lines of the 買い目 window as table cells: per pair whether it is bought, its mark, pair,
// wide odds, chance, value, stake and payout.
#include <QString>

#include "engine/Stakes.h"

class QTableWidget;

namespace perumoa {

enum class BetsColumn { Buy, Mark, Pair, Odds, Chance, Value, Stake, Payout };
inline constexpr int BetsColumnCount = 8;

// The column headings, in the order of BetsColumn.
QString BetsColumnHeading(BetsColumn column);

// The texts the lines show: "5.1–5.6", "41.5%", "2.12–2.32", "1,020–1,120"; "-" where there is none.
QString WideOddsCell(const BetLine& line);
QString ChanceCell(const BetLine& line);
QString ValueCell(const BetLine& line);
QString StakeCell(const BetLine& line);
QString PayoutCell(const BetLine& line);
QString YenText(long long yen); // "1,000"

// Fills the table's rows from the plan: a value of 1.0 or more stands out (bold on yellow), a
// line that pays less than the total stake when it hits shows its payout in red.
void ShowBetLines(QTableWidget& table, const BetPlan& plan);

} // namespace perumoa
