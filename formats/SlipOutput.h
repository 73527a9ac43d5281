#pragma once
// The day's bet slips as text to copy and as CSV to keep: per line the venue, the race, ワイド, the
// pair and the stake in 100-yen units (and in yen beside it), in the order the betting service's
// entry form takes them, at most 50 lines a slip, with each slip's total and the day's.
#include <vector>

#include <QByteArray>
#include <QString>

#include "engine/DayPlan.h"

namespace perumoa {

// "2020-03-15 の購入票（2枚、60点、39,000円）", then each slip under "1枚目（50点、32,500円）" a
// line per pair: "東京  8R  ワイド  1-2  2口  200円".
QByteArray SlipsText(const QString& date, const std::vector<Slip>& slips);

// slip,venue,race,type,pair,units,yen: a line per pair (slip counted from 1).
QByteArray SlipsCsv(const std::vector<Slip>& slips);
// The same as a file for spreadsheets: UTF-8 with a byte-order mark, lines ended by CR LF.
QByteArray SlipsCsvFile(const std::vector<Slip>& slips);

} // namespace perumoa
