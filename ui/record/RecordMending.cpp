#include "ui/record/RecordMending.h"

#include <functional>

#include "record/RecordStore.h"
#include "ui/common/MessageBoxes.h"

namespace perumoa {
namespace {

// "2026/12/13 東京 第11レース"
QString RaceCaption(const RecordedRace& race)
{
    return race.Key.Date.toString(QStringLiteral("yyyy/MM/dd")) + u' ' + RaceName(race.Key);
}

// The race to mend, or none when it is no longer recorded or cannot be read (said in a message). A
// race whose stored result cannot be read is one to mend like any other.
std::optional<RaceToMend> RaceToMendOf(QWidget* parent, const RecordStore& store, MessageBoxes& boxes,
                                       qint64 raceId, const QString& title)
{
    RecordRead<std::optional<RaceToMend>> race = store.LoadToMend(raceId);
    if (!race.Ok())
        boxes.Warning(parent, race.Failed->Message, title);
    return race; // moved: the record read gives up its race
}

// The change is run at most once, after the Ok, and a refusal it returns becomes a warning.
bool AskAndDo(QWidget* parent, MessageBoxes& boxes, const QString& question, const QString& title,
              const std::function<MaybeRefusal()>& change)
{
    if (boxes.Question(parent, question, title) != MessageBoxes::Answer::Ok)
        return false;
    if (const MaybeRefusal failed = change()) {
        boxes.Warning(parent, failed->Message, title);
        return false;
    }
    return true;
}

} // namespace

bool DeleteRecordedRace(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                        const QString& title)
{
    const std::optional<RaceToMend> race = RaceToMendOf(parent, store, boxes, raceId, title);
    if (!race)
        return false;
    const QString gone = race->Race.Bought ? QStringLiteral("予想も結果も購入も記録から消えます。")
                                           : QStringLiteral("予想も結果も記録から消えます。");
    return AskAndDo(parent, boxes,
                    QStringLiteral("%1 の記録を削除しますか？\n").arg(RaceCaption(race->Race)) + gone, title,
                    [&] { return store.Delete(raceId); });
}

bool ClearRecordedResult(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                         const QString& title)
{
    const std::optional<RaceToMend> race = RaceToMendOf(parent, store, boxes, raceId, title);
    if (!race || !race->HasOutcome())
        return false;
    return AskAndDo(
        parent, boxes,
        QStringLiteral("%1 の結果を消しますか？\n予想は記録に残ります。").arg(RaceCaption(race->Race)), title,
        [&] { return store.ClearOutcome(raceId); });
}

} // namespace perumoa
