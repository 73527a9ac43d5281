#pragma once
// The race day's set-up: the day, PAT98's data folder and whether its data is used. The start-up
// and settings dialogs write it; the main window reads it. One object, held in the main window's
// state and lent to the dialogs.
#include <cstdint>

#include <QDate>
#include <QString>

namespace perumoa {

struct RaceDaySetup {
    QDate RaceDay;                // the day chosen in the start-up calendar (today unless another was)
    QString DataFolder;           // PAT98's data folder
    std::int16_t PatDataMode = 0; // 1 = PAT98 data is used (decides the start-up scan only)
};

} // namespace perumoa
