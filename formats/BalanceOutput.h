#pragma once
// The balance (収支) by day, month or year as perumoa-cli writes it (`record stats --by`): per
// period the races, stake, return, return rate and profit of the method (100 yen a shown pair)
// and of what was bought.
#include <vector>

#include <QByteArray>

#include "engine/Balance.h"

namespace perumoa {

// "2026-03-15", "2026-03" or "2026".
QByteArray PeriodText(const BalanceRow& row);

// {"By": "month", "Periods": [{"Period": "2026-03", "Method": {"Races", "Stake", "Return",
//  "ReturnRate", "Profit"}, "Bought": {...}}]} on one line, then a line end.
QByteArray BalanceJson(const std::vector<BalanceRow>& rows, BalancePeriod period);
// period,予想races,予想stake,予想return,予想return_rate,予想profit, then the same prefixed 購入.
QByteArray BalanceCsv(const std::vector<BalanceRow>& rows);
// Under the headings 予想（各100円） and 購入, a line per period: 期間 レース 購入金額 払戻金額
// 回収率 収支.
QByteArray BalanceText(const std::vector<BalanceRow>& rows);

} // namespace perumoa
