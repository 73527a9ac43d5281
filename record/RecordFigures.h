#pragma once
// The figures over recorded races with results, and the running balances for the chart: the
// method's (100 yen on every pair the sheet shows) and, kept apart, what was really bought.
#include <vector>

#include "engine/Balance.h"
#include "engine/Calibration.h"
#include "engine/Judging.h"
#include "record/RecordStore.h"

namespace perumoa {

struct RecordFigures {
    MethodFigures Totals;              // the method, each pair 100 yen
    MethodFigures Bought;              // what was bought, over the races something was bought for
    std::vector<std::int64_t> Balance; // the method's return − stake after each race, in date order
    // What was bought: return − stake after each race of Balance (unchanged by a race with
    // nothing bought).
    std::vector<std::int64_t> BoughtBalance;
    // Each race judged once, for everything shown of it: the method's judgement of each race of
    // Balance, and what was bought's of each race something was bought for, in the same order.
    std::vector<RaceJudgement> Races;
    std::vector<RaceJudgement> BoughtRaces;
};

// The judgement of what was bought for the race, none when nothing was.
std::optional<RaceJudgement> JudgeBoughtRow(const JudgedRow& row);

RecordFigures FiguresOf(const std::vector<JudgedRow>& rows);

// The balance by day, month or year of the same races, each on its own race day.
std::vector<BalanceRow> BalanceOf(const std::vector<JudgedRow>& rows, BalancePeriod period);
// The same from the judgements FiguresOf(rows) made, without judging each race again.
std::vector<BalanceRow> BalanceOf(const std::vector<JudgedRow>& rows, const RecordFigures& figures,
                                  BalancePeriod period);
// The pair chances of each race's card (rows read with their cards) checked against its result
// (engine/Calibration.h), with the value bands where a purchase kept its wide odds; on the
// machine's threads, the figures the same on any number of them.
Calibration ChancesOf(const std::vector<JudgedRow>& rows);

} // namespace perumoa
