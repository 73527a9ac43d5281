#include "ui/record/ForecastRecorder.h"

#include <QApplication>
#include <QTimer>

#include "formats/DayText.h"
#include "record/RecordStore.h"
#include "services/Clock.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa {

ForecastRecorder::ForecastRecorder(RecordStore& store, const Clock& clock, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock), m_boxes(boxes)
{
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
