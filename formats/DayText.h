#pragma once
// A race's day as a card's heading and the record keep it: "2026-12-13".
#include <string>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "engine/RaceHeading.h"

namespace perumoa {

// A heading's day, written "2026-12-13"; invalid for an empty or other text.
QDate DayFromText(const QString& text);
QDate HeadingDay(const RaceHeading& heading);
// The day a race is filed and printed under: its heading's own, or `otherwise` when it has none.
QDate RaceDay(const RaceHeading& heading, const QDate& otherwise);
// The day of the race odds of this time are for: their own day, or the next when they are timed
// 17:00 or later (前日発売: the odds of the evening before); the odds of a race already run
// (`final`: the site's status "result") keep their own day. Invalid for an invalid time.
QDate OddsRaceDay(const QDateTime& time, bool final = false);
// The same from the time as the site or the line above the grid gives it, "2026-05-31 15:53:03",
// "2026/05/31 15:53:03    現在" (a day without a time is its own); invalid when it names no day.
QDate OddsRaceDay(const QString& time, bool final = false);
// The day a card's race is filed and printed under: its heading's own, else the day of its odds
// (their time as the line above the grid shows it), else `otherwise`.
QDate CardRaceDay(const RaceHeading& heading, const QString& oddsTime, const QDate& otherwise);
// The day as a heading keeps it, "2026-12-13".
std::string DayText(const QDate& day);

} // namespace perumoa
