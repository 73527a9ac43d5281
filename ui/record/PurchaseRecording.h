#pragma once
// Keeping what was bought from the 買い目 window (its 記録 button): the pairs with their stakes and
// the wide odds of that moment, the split and the budget go into the record beside the race's
// forecast. A purchase the same as the one recorded changes nothing (and says so); one in place of
// another is asked first, naming both; the first purchase after the result is asked too (Cancel
// keeps what is recorded). What cannot be recorded is said in a message.
#include <QString>

#include "formats/RecordedRace.h"

class QWidget;

namespace perumoa {

class MessageBoxes;
class RecordStore;

// True when the purchase was recorded for the race (its id as the forecast was recorded); false
// when nothing changed.
bool RecordPurchase(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                    const Purchase& purchase, const QString& title);

} // namespace perumoa
