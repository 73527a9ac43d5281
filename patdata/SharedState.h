#pragma once
// The program-wide variables: one object, created in main() and passed by reference.
#include <cstdint>

#include <QString>

#include "engine/Picks.h"
#include "engine/RaceCard.h"
#include "engine/ResultSheet.h"
#include "engine/Scoring.h"
#include "patdata/DataFolderScan.h"

namespace perumoa {

struct SharedState {
    RaceCard Card;
    RunnerScore Score;
    PredictionResult Result;
    RaceHeading Heading;
    QString DataFolder;
    std::int16_t PatDataMode = 0; // 1 = PAT98 data is used (decides the start-up scan only)
    AvailabilityTable Availability;
    QString MemberId; // download-corner ID and password as last read
    QString MemberPassword;
};

} // namespace perumoa
