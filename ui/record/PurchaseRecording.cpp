/*
 * Takes a purchase through four steps: load the race, check the pairs against its runner count,
 * settle any clash with the user, then write it with SetPurchase. Every exit before the end
 * returns false after a message or a cancelled question, so true means the store took the write.
 */
#include "ui/record/PurchaseRecording.h"

#include "formats/RecordOutput.h"
#include "record/RecordStore.h"
#include "ui/common/MessageBoxes.h"

namespace perumoa {
namespace {

// "1-4 300円 1-7 200円（均等、予算 1000円）"; the split and budget only where they are known.
QString PurchaseCaption(const Purchase& purchase)
{
    QString caption = BoughtCaption(purchase.Pairs);
    if (!purchase.Split.isEmpty() && purchase.Budget > 0)
        caption += QStringLiteral("（%1、予算 %2円）").arg(purchase.Split).arg(purchase.Budget);
    return caption;
}

} // namespace

bool RecordPurchase(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                    const Purchase& purchase, const QString& title)
{
    const RecordRead<std::optional<RecordedRace>> race = store.Load(raceId);
    if (!race.Ok()) {
        boxes.Warning(parent, race.Failed->Message, title);
        return false;
    }
    // Checked before any question, so the user is never asked to confirm a replacement that would
    // then be refused.
    if (const std::optional<std::string> problem = CheckBought(purchase.Pairs, race->RunnerCount)) {
        boxes.Warning(parent, QString::fromStdString(*problem), title);
        return false;
    }
    KeptForecast kept = KeptForecast::Keep;
    if (const std::optional<Purchase>& before = race->Bought) {
        if (SamePurchase(*before, purchase)) {
            boxes.Plain(parent, QStringLiteral("記録した購入のままです。記録は変わりません。"), title);
            return false;
        }
        // A purchase in place of another shows both before anything is replaced.
        const QString question =
            (race->Outcome ? QStringLiteral("このレースは結果が入っています。") : QString())
            + QStringLiteral("記録した購入を置き換えますか？\n\n記録した購入: %1\n置き換える購入: %2")
                  .arg(PurchaseCaption(*before), PurchaseCaption(purchase));
        if (boxes.Question(parent, question, title) != MessageBoxes::Answer::Ok)
            return false;
        // The user has just agreed to the replacement, so the write below goes out as Replace.
        // With no earlier purchase it stays Keep, which leaves the store free to hold it back.
        kept = KeptForecast::Replace;
    }
    Recording done = store.SetPurchase(raceId, purchase, kept);
    // A filled Held is the store's own question, shown as it stands. On Ok the same purchase is
    // sent again as Replace, and done is overwritten, so the failure check below covers whichever
    // attempt came last.
    if (!done.Held.isEmpty()) {
        if (boxes.Question(parent, done.Held, title) != MessageBoxes::Answer::Ok)
            return false;
        done = store.SetPurchase(raceId, purchase, KeptForecast::Replace);
    }
    if (done.Failed) {
        boxes.Warning(parent, done.Failed->Message, title);
        return false;
    }
    return true;
}

} // namespace perumoa
