#pragma once
// The method's figures as the command line prints them: JSON in a fixed key order, or lines of
// text. Shared by `backtest` and `record stats`.
#include <QByteArray>

#include "cli/Arguments.h"
#include "engine/Judging.h"

namespace perumoa::cli {

// {"Races", "Bets", "Stake", "Return", "ReturnRate", "HitRaces", "LongestMiss",
//  "Kinds": {"◎○": {"Bets", "Hits", "Return"}, ...}} on one line, then a line end.
QByteArray FiguresJson(const MethodFigures& figures);

QByteArray FiguresText(const MethodFigures& figures);

// pair_kind,bets,hits,return: a line per pair kind, then "全体" with the totals.
QByteArray FiguresCsv(const MethodFigures& figures);

// The figures in the output chosen on the command line.
QByteArray FiguresOutput(const MethodFigures& figures, Output output);

// The method's figures and, apart, what was bought (`record stats`): JSON {"Method": {...},
// "Bought": {...}} with the keys of FiguresJson in each; text under the headings 予想（各100円）
// and 購入; CSV pair_kind then the columns of FiguresCsv prefixed 予想 and 購入.
QByteArray TwoFiguresOutput(const MethodFigures& method, const MethodFigures& bought, Output output);

// "75.2%" style percentage of part in whole, 0 when whole is 0.
QByteArray Percent(std::int64_t part, std::int64_t whole);

} // namespace perumoa::cli
