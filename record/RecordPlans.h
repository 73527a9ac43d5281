#pragma once
// A race day from the record: every recorded race of a date with its plan, its purchase and its
// result, the money of each as engine/DayPlan.h counts it, and the day's plans recorded as what was
// bought (購入済みにする).
#include <functional>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "engine/DayPlan.h"
#include "formats/DayOutput.h"
#include "record/RecordStore.h"

namespace perumoa {

struct DayRecordRace {
    RecordedRace Race; // its forecast, result and purchase
    std::optional<RacePlan> Plan;
};

// Every recorded race of `date`: by venue (札幌 … 小倉, then races without a heading), race number
// and sequence. The first race that cannot be read fails the read, naming it.
RecordRead<std::vector<DayRecordRace>> RacesOfDay(const RecordStore& store, const QDate& date);

// The races' money in their order: planned, bought and, once the result is in, paid back.
std::vector<DayRace> MoneyOfDay(const std::vector<DayRecordRace>& races);

// The races as the day's rows (formats/DayOutput.h): their marks, plans, purchases and money, and
// under a day budget what each may stake.
std::vector<DayRow> DayRowsOf(const std::vector<DayRecordRace>& races, const DayBudget& budget);

// The lines of the day's plans for the slips (races without a heading have no place on a slip and
// are left out).
std::vector<SlipLine> SlipLinesOf(const std::vector<DayRecordRace>& races);

// Whether two purchases buy the same: the same pairs at the same stakes, in any order (the odds they
// were read at aside).
bool SamePairs(const std::vector<BoughtPair>& a, const std::vector<BoughtPair>& b);

enum class PlanBoughtKind {
    Recorded, // nothing was bought: the plan is the purchase now
    Same,     // the same was bought already: left as it is
    Replaced, // another purchase was replaced
    Differs,  // another purchase (or a result in) is kept
    Failed,   // the record refused it (Failed says why)
};

struct PlanBought {
    RaceKey Key;
    PlanBoughtKind Kind = PlanBoughtKind::Recorded;
    std::vector<BoughtPair> Plan;
    std::optional<Purchase> Before; // what was bought before, when something was
    QString Reason;                 // Differs over a race whose result is in: "結果が入っています"
    QString Failed;
};

// Each race of the day with a plan, in the day's order, gets its plan as its purchase. `replace` is
// asked for a race bought otherwise, or whose result is in. A read that fails stops there; what
// was recorded before it stays.
RecordRead<std::vector<PlanBought>> BuyPlans(RecordStore& store, const QDate& date,
                                             const std::function<bool(const DayRecordRace&)>& replace);

} // namespace perumoa
