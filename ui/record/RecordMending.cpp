#include "ui/record/RecordMending.h"

#include <functional>

#include "record/RecordStore.h"
#include "ui/common/MessageBoxes.h"

namespace perumoa {
namespace {

// "2026/12/13 東京 第11レース", or empty when the race is no longer recorded.
QString RaceCaption(const RecordStore& store, qint64 raceId)
{
    const std::optional<RecordedRace> race = store.Load(raceId);
    if (!race)
        return {};
    return race->Key.Date.toString(QStringLiteral("yyyy/MM/dd")) + u' ' + RaceName(race->Key);
}

bool AskAndDo(QWidget* parent, MessageBoxes& boxes, const QString& question, const QString& title,
              const std::function<QString()>& change)
{
    if (boxes.Question(parent, question, title) != MessageBoxes::Answer::Ok)
        return false;
    const QString failed = change();
    if (!failed.isEmpty()) {
        boxes.Warning(parent, failed, title);
        return false;
    }
    return true;
}

} // namespace

bool DeleteRecordedRace(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                        const QString& title)
{
    const QString race = RaceCaption(store, raceId);
    if (race.isEmpty())
        return false;
    return AskAndDo(parent, boxes,
                    QStringLiteral("%1 の記録を削除しますか？\n予想も結果も記録から消えます。").arg(race),
                    title, [&] { return store.Delete(raceId); });
}

bool ClearRecordedResult(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                         const QString& title)
{
    const std::optional<RecordedRace> race = store.Load(raceId);
    if (!race || !race->Outcome)
        return false;
    return AskAndDo(
        parent, boxes,
        QStringLiteral("%1 の結果を消しますか？\n予想は記録に残ります。").arg(RaceCaption(store, raceId)),
        title, [&] { return store.ClearOutcome(raceId); });
}

} // namespace perumoa
