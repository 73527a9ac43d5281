#pragma once
// A race's day as a card's heading and the record keep it: "2026-12-13".
#include <string>

#include <QDate>
#include <QString>

#include "engine/RaceHeading.h"

namespace perumoa {

// A heading's day, written "2026-12-13"; invalid for an empty or other text.
QDate DayFromText(const QString& text);
QDate HeadingDay(const RaceHeading& heading);
// The day a race is filed and printed under: its heading's own, or `otherwise` when it has none.
QDate RaceDay(const RaceHeading& heading, const QDate& otherwise);
// The day as a heading keeps it, "2026-12-13".
std::string DayText(const QDate& day);

} // namespace perumoa
