#pragma once
// The program-wide variables: one object, created in main() and passed by reference.
#include <cstdint>

#include <QDate>
#include <QString>

#include "engine/RaceCard.h"
#include "engine/ResultSheet.h"
#include "pat98/DataFolderScan.h"

namespace perumoa {

// The main window is the one writer of the race card, its heading and the availability table; the
// start-up and settings dialogs write the data folder, the PAT98 choice and the race day.
struct SharedState {
    RaceCard Card;                // runner count and odds as the window holds them; figures as last forecast
    RaceHeading Heading;          // venue, race, title and day of the imported, typed or opened race
    QDate RaceDay;                // the day chosen in the start-up calendar (today unless another was)
    QString CardIdentity;         // which card the window holds (see NewCardIdentity in CardFile.h)
    QString DataFolder;           // PAT98's data folder
    std::int16_t PatDataMode = 0; // 1 = PAT98 data is used (decides the start-up scan only)
    AvailabilityTable Availability; // which venues and races have a file in the data folder
};

} // namespace perumoa
