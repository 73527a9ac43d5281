#pragma once
// The method's figures as the command line prints them: JSON in a fixed key order, CSV, or lines
// of text. Shared by `backtest` and `record stats`.
#include <QByteArray>

#include "engine/Calibration.h"
#include "engine/Judging.h"

namespace perumoa {

// {"Races", "Bets", "Stake", "Return", "ReturnRate", "HitRaces", "LongestMiss",
//  "Kinds": {"◎○": {"Bets", "Hits", "Return"}, ...}} on one line, then a line end. With a
// calibration, its members (formats/CalibrationOutput.h) end the object; its text and its CSV table
// follow the figures' after a blank line.
QByteArray FiguresJson(const MethodFigures& figures, const Calibration* calibration = nullptr);

QByteArray FiguresText(const MethodFigures& figures, const Calibration* calibration = nullptr);

// pair_kind,bets,hits,return: a line per pair kind, then "全体" with the totals.
QByteArray FiguresCsv(const MethodFigures& figures, const Calibration* calibration = nullptr);

// The method's figures and, apart, what was bought (`record stats`): JSON {"Method": {...},
// "Bought": {...}} with the keys of FiguresJson in each; text under the headings 予想（各100円）
// and 購入; CSV pair_kind then the columns of FiguresCsv prefixed 予想 and 購入. A calibration goes
// as in FiguresJson: its members after "Bought", its text and table after the rest.
QByteArray TwoFiguresJson(const MethodFigures& method, const MethodFigures& bought,
                          const Calibration* calibration = nullptr);
QByteArray TwoFiguresText(const MethodFigures& method, const MethodFigures& bought,
                          const Calibration* calibration = nullptr);
QByteArray TwoFiguresCsv(const MethodFigures& method, const MethodFigures& bought,
                         const Calibration* calibration = nullptr);

// The shortest text that reads back as the same double, as the JSON and CSV forms write figures.
QByteArray ShortestReal(double value);

// "75.2%" style percentage of part in whole, 0 when whole is 0.
QByteArray Percent(std::int64_t part, std::int64_t whole);

} // namespace perumoa
