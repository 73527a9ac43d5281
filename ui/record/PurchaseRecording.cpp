/*
 * Offers the purchase to the store once, asking it to keep what is recorded, and offers it again
 * as a replacement only if the store held it back and the user agrees.
 */
#include "ui/record/PurchaseRecording.h"

#include "record/RecordStore.h"
#include "ui/common/MessageBoxes.h"

namespace perumoa {

bool RecordPurchase(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                    const Purchase& purchase, const QString& title)
{
    Recording done = store.SetPurchase(raceId, purchase, KeptForecast::Keep);
    if (!done.Held.isEmpty()) {
        if (boxes.Question(parent, done.Held, title) != MessageBoxes::Answer::Ok)
            return false;
        done = store.SetPurchase(raceId, purchase, KeptForecast::Replace);
    }
    // Tests whichever attempt ran last, because the replacing call overwrites done.
    if (done.Failed) {
        boxes.Warning(parent, done.Failed->Message, title);
        return false;
    }
    return true;
}

} // namespace perumoa
