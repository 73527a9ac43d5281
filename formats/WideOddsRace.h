#pragma once
// Wide odds taken into the card of a race, wherever they come from (a file chosen or dropped in
// the 買い目 window, forecast --wide-odds): read as formats/WideOddsText.h reads a file, and held
// to the card's race.
#include <QByteArrayView>
#include <QString>

#include "engine/RaceHeading.h"
#include "engine/WideOdds.h"
#include "formats/Refusal.h"

namespace perumoa {

// The wide odds of the file for the card of `race` with `runners` horses. An odds reply or page is
// refused naming both races when it names another race, is timed neither on the race's day nor
// the day before, or names a horse above the runner count; lines, which name no race nor day, when
// a pair is above the runner count. Refused, nothing changed; else `odds` and `time` replaced.
MaybeRefusal ReadWideOddsForRace(QByteArrayView bytes, const RaceHeading& race, int runners,
                                 WideOddsTable& odds, QString& time);

} // namespace perumoa
