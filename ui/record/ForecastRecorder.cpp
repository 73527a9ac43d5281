#include "ui/record/ForecastRecorder.h"

#include <QApplication>
#include <QTimer>

#include "formats/DayText.h"
#include "record/RecordStore.h"
#include "services/Clock.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa {

QString ShortRaceName(const RaceKey& key)
{
    const QString race = key.Venue.isEmpty() && key.Race == 0
                             ? (key.Sequence > 0 ? QStringLiteral("見出しなし%1").arg(key.Sequence)
                                                 : QStringLiteral("見出しなし"))
                             : key.Venue + QString::number(key.Race) + u'R';
    return key.Date.toString(Qt::ISODate) + u' ' + race;
}

ForecastRecorder::ForecastRecorder(RecordStore& store, const Clock& clock, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock), m_boxes(boxes)
{
}

bool ForecastRecorder::OfferMove(const RecordedRace& race)
{
    const RecordRead<std::optional<RecordedElsewhere>> elsewhere = m_store.Elsewhere(race);
    if (!elsewhere.Ok() || !elsewhere.has_value())
        return true; // a read that failed is told by the recording itself
    QWidget* parent = QApplication::activeWindow();
    const QString from = ShortRaceName(elsewhere->From);
    const QString to = ShortRaceName(race.Key);
    if (m_boxes.Question(parent, QStringLiteral("記録の %1 を %2 に移しますか？").arg(from, to), AppTitle())
        != MessageBoxes::Answer::Ok)
        return true; // recorded beside it
    if (elsewhere->TargetHeld) {
        m_boxes.Warning(
            parent,
            QStringLiteral("%1 にはすでに予想%2が記録されているので、%3 は移さずにそのまま残します。")
                .arg(to, elsewhere->TargetHasOutcome ? QStringLiteral("と結果") : QString(), from),
            AppTitle());
        return true; // the recording asks before it replaces what is there
    }
    if (const MaybeRefusal refused = m_store.Move(elsewhere->Id, race.Key)) {
        m_boxes.Warning(parent, refused->Message, AppTitle());
        return false;
    }
    return true;
}

void ForecastRecorder::Record(const CardCells& cells, const RaceHeading& heading,
                              const RaceForecast& forecast, const QString& card)
{
    if (!m_store.IsOpen())
        return; // told once at start
    const QDate day = HeadingDay(heading);
    RecordedRace race = MakeRecordedRace(day.isValid() ? day : m_clock.Today(), heading,
                                         forecast.Card.RunnerCount, cells, forecast.Result);
    race.Card = card;
    if (!OfferMove(race))
        return;
    Recording done = m_store.Record(race, KeptForecast::Keep);
    if (!done.Held.isEmpty()) {
        if (m_boxes.Question(QApplication::activeWindow(), done.Held, AppTitle()) != MessageBoxes::Answer::Ok) {
            emit Recorded(done.HeldId); // what was recorded stays, and is the race's record still
            return;
        }
        done = m_store.Record(race, KeptForecast::Replace);
    }
    if (!done.Failed) {
        emit Recorded(race.Id);
        return;
    }
    if (m_failureTold)
        return;
    m_failureTold = true;
    // Told once the sheet is up, so the forecast is never held up by it.
    QTimer::singleShot(0, this, [this, failed = done.Failed->Message] {
        m_boxes.Warning(QApplication::activeModalWidget(),
                        failed + QStringLiteral("\n（この知らせは一度だけ出ます）"), AppTitle());
    });
}

} // namespace perumoa
