#pragma once
// The main window's state: one object, created in main() and passed by reference.
#include <QString>

#include "engine/RaceCard.h"
#include "engine/RaceHeading.h"
#include "engine/WideOdds.h"
#include "pat98/DataFolderScan.h"
#include "ui/common/RaceDaySetup.h"

namespace perumoa {

// The main window is the one writer of the race card, its heading and the availability table; the
// start-up and settings dialogs write the race day set-up, which the window reads.
struct SharedState {
    RaceCard Card;          // runner count and odds as the window holds them; figures as last forecast
    RaceHeading Heading;    // venue, race, title and day of the imported, typed or opened race
    QString CardIdentity;   // which card the window holds (see NewCardIdentity in CardFile.h)
    WideOddsTable WideOdds; // the race's wide odds as the card or the 買い目 window gave them
    QString WideOddsTime;   // and their time, or empty
    RaceDaySetup Setup;     // the race day, the data folder and the PAT98 choice
    AvailabilityTable Availability; // which venues and races have a file in the data folder
};

} // namespace perumoa
