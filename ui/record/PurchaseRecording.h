#pragma once
// Keeping what was bought from the 買い目 window (its 記録 button): the pairs with their stakes and
// the wide odds of that moment go into the record beside the race's forecast. Before the result
// is in a purchase replaces the one before; after it the user is asked first (Cancel keeps what is
// recorded). What cannot be recorded is said in a message.
#include <QString>

#include "formats/RecordedRace.h"

class QWidget;

namespace perumoa {

class MessageBoxes;
class RecordStore;

// True when the purchase was recorded for the race (its id as the forecast was recorded).
bool RecordPurchase(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                    const Purchase& purchase, const QString& title);

} // namespace perumoa
