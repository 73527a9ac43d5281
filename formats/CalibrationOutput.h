#pragma once
// The calibration of the pair chances as the command line prints it, shared by `backtest` and
// `record stats`. Every chance, loss and return is written with six decimals: the same text on
// every system, whatever the last bit of its logarithm.
#include <QByteArray>

#include "engine/Calibration.h"

namespace perumoa {

// The members, without braces, to go at the end of the figures' JSON object:
// "Calibration": {"All": C, "Shown": C}, C = {"Pairs", "Hits", "MeanChance", "LogLoss",
// "NaiveLogLoss", "Brier", "Bands": [{"From", "To", "Pairs", "MeanChance", "Hits", "Return"}, …]},
// then where wide odds were known "ValueBands": {"Shown": V[, "Bought": V]}, V = [{"From", "To"
// (null above the last edge), "Pairs", "MeanChance", "Hits", "Return"}, …].
QByteArray CalibrationJsonMembers(const Calibration& calibration);

// Lines of text: the two sets' figures, the bands of each, the value bands.
QByteArray CalibrationText(const Calibration& calibration);

// A CSV table of its own (it follows the figures' table after a blank line):
// set,from,to,pairs,hits,mean_chance,log_loss,naive_log_loss,brier,return; a row for each set's
// totals (Shown, All: no from and to, no return), a row for each band of each set, then the value
// bands (ValueShown, ValueBought: no losses; no to above the last edge).
QByteArray CalibrationCsv(const Calibration& calibration);

// "0.300000": six decimals.
QByteArray Decimal6(double value);

} // namespace perumoa
