#pragma once
// The balance (収支) by day, month or year: the method's (100 yen on every pair the sheet shows)
// and, apart, what was bought, each race counted in the period of its own race day.
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/Judging.h"

namespace perumoa {

enum class BalancePeriod { Day, Month, Year };

// One period: a year (Month and Day 0), a month (Day 0) or a day.
struct BalanceRow {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    MethodFigures Method;
    MethodFigures Bought;
};

// The periods in date order, each with at least one race bet on by the method or bought for.
class BalanceBook {
public:
    explicit BalanceBook(BalancePeriod period) : m_period(period) {}

    // One judged race of the given race day; bought is none when nothing was bought for it.
    void Add(int year, int month, int day, const RaceJudgement& method,
             const std::optional<RaceJudgement>& bought);
    std::vector<BalanceRow> Rows() const;

private:
    BalancePeriod m_period;
    std::map<std::tuple<int, int, int>, BalanceRow> m_rows;
};

} // namespace perumoa
