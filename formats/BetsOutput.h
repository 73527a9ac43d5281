#pragma once
// The 買い目 of a forecast: per sheet pair its wide odds, chance, value, stake and payout, and the
// totals, as text, JSON and CSV.
#include <QByteArray>
#include <QString>

#include "engine/PairChance.h"
#include "engine/Stakes.h"

namespace perumoa {

struct BetsReport {
    PairChances Chances;
    BetPlan Plan;
    QString OddsTime; // the wide odds' time, or empty
};

// Lines of text: a heading with the budget, the split and the odds' time, a line per pair ("★"
// after a value of 1.0 or more, "-" where there are no odds) and the totals with the トリガミ warning.
QByteArray BetsText(const BetsReport& report);

// {"Budget", "Split", "WideOddsTime", "Bets": [{"Mark", "Pair": [a, b], "WideLow", "WideHigh",
//  "Chance", "ValueLow", "ValueHigh", "Stake", "PayoutLow", "PayoutHigh"}], "Total", "Hits",
//  "Trigami", "TopThreeChance": [{"Horse", "Chance"}]}; what a line lacks is null.
QByteArray BetsJson(const BetsReport& report);

// mark,a,b,wide_low,wide_high,chance,value_low,value_high,stake: a heading line and a line per pair.
QByteArray BetsCsv(const BetsReport& report);

} // namespace perumoa
