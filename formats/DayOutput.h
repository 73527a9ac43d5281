#pragma once
// A race day from the record as perumoa-cli writes it (`record day`): every recorded race of the
// day with its marks, its plan, its purchase and whether its result is in, what each may stake
// under a day budget, and the day's totals; as text, JSON or CSV.
#include <array>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QString>

#include "engine/DayPlan.h"
#include "formats/RacePlan.h"
#include "formats/RecordedRace.h"

namespace perumoa {

struct DayRow {
    RaceKey Key;
    QString Title;
    std::array<std::int16_t, 5> Marks{};
    std::optional<RacePlan> Plan;
    std::optional<std::vector<BoughtPair>> Bought; // none when nothing was bought
    bool HasOutcome = false;
    DayRace Money;
    std::optional<std::int64_t> MayStake; // under a day budget: what the race may stake
};

// "2026-12-13 の1日（3レース、予算 3,000円、1レース上限 1,500円）", a line per race
// "東京 11R ジャパンカップ  ◎1 ○4 ▲2 △6 △5  買い目 700円（1-7 200円 2-3 500円）  購入 700円  払戻 2,900円",
// then "計  買い目 3,000円  購入 1,700円  払戻 4,280円  収支 +2,580円  予算の残り 1,300円".
QByteArray DayText(const QDate& date, const DayBudget& budget, const std::vector<DayRow>& rows,
                   const DayTotals& totals);
// {"Date", "Budget": {"Day", "Cap"} or null, "Races": [{"Venue", "Race", "Sequence", "Title", "Marks",
//  "Planned", "Plan": [{"Pair", "Stake"}] or null, "Split", "PlanBudget", "Bought" (yen or null),
//  "BoughtPairs", "Result", "Returned" (yen or null), "MayStake" (yen or null)}],
//  "Totals": {"Planned", "Bought", "Returned", "Balance", "Left" (yen or null)}}
QByteArray DayJson(const QDate& date, const DayBudget& budget, const std::vector<DayRow>& rows,
                   const DayTotals& totals);
// Date,Venue,Race,Sequence,Title,◎,○,▲,△1,△2,Planned,Plan,Split,PlanBudget,Bought,BoughtPairs,Result,
// Returned,Balance,MayStake,Left: a line per race, then the day's totals on a line whose Venue is 計.
QByteArray DayCsv(const QDate& date, const std::vector<DayRow>& rows, const DayTotals& totals);

} // namespace perumoa
