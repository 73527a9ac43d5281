#pragma once
// A race's plan as the record keeps it: the 買い目 as last set for it, apart from what was bought.
#include <cstdint>
#include <vector>

#include <QString>

#include "engine/Judging.h"

namespace perumoa {

struct RacePlan {
    std::vector<BoughtPair> Pairs; // the pairs with their stakes and the wide odds they were planned at
    QString OddsTime;              // when the wide odds were read, as shown; empty when not known
    QString Split;                 // the split it was made with (engine/Stakes.h's names); empty when typed
    std::int64_t Budget = 0;       // the budget it was made with, in yen
    QString Recorded;              // when it was recorded (ISO date and time); set by the record
};

} // namespace perumoa
