#pragma once
// What was bought for a race, as the record stores it and as typed on the command line: pairs
// with their stakes, "1-4:300,1-2:200", each with the wide odds it was bought at when known,
// "1-4:300:5.1-5.6". The record writes it and reads it back here; the command line reads it here.
#include <vector>

#include <QString>

#include "engine/Judging.h"
#include "formats/Refusal.h"

namespace perumoa {

QString BoughtText(const std::vector<BoughtPair>& pairs);

// The inverse of BoughtText: pairs "A-B:stake" or "A-B:stake:low-high" joined by commas, blanks
// around each allowed; horse numbers of one or two digits, the stake in yen of at most nine
// digits, odds like 5.1 or 1141.1. Anything else is refused, naming the pair, and `pairs` left as
// it was. What the pairs mean (horses in the field, stakes in 100-yen units) is CheckBought's.
MaybeRefusal ParseBoughtText(const QString& text, std::vector<BoughtPair>& pairs);

} // namespace perumoa
