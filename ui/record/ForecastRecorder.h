#pragma once
// Keeps every forecast in the record the moment its result sheet opens, by the record's one rule
// (RecordStore::Record). Where that keeps what is recorded (the race's result is in), the user is
// asked first and Cancel keeps it. A card recorded under another race (its date, venue or race
// corrected since) is asked once whether that record moves, with its result and purchase, to the
// race it is forecast as now; Cancel records the new race beside it, and a race that holds a
// record already is said and never merged. A failure to record never holds up the sheet: it is
// told once, after the sheet is up, and the forecast goes on.
#include <QObject>

#include "engine/Forecast.h"
#include "engine/RaceHeading.h"
#include "formats/RecordedRace.h"

namespace perumoa {

class Clock;
class MessageBoxes;
class RecordStore;

// "2026-05-31 東京11R", as the move question names a race.
QString ShortRaceName(const RaceKey& key);

class ForecastRecorder final : public QObject {
    Q_OBJECT
public:
    ForecastRecorder(RecordStore& store, const Clock& clock, MessageBoxes& boxes, QObject* parent = nullptr);

    // Records the forecast of the race under this heading, made from these cell texts of the card
    // with this identity, under the heading's day (the main window gives the card's own, its odds'
    // or the start-up calendar's), or today's date when it has none.
    void Record(const CardCells& cells, const RaceHeading& heading, const RaceForecast& forecast,
                const QString& card);

signals:
    // The race the record keeps for the sheet: the one its forecast went into, or the recorded
    // forecast the user kept in its place. Not sent when nothing could be recorded.
    void Recorded(qint64 raceId);

private:
    // Asks whether the card's record under another race moves to this one, and moves it when the
    // user says so; false when the move failed (told, nothing recorded).
    bool OfferMove(const RecordedRace& race);

    RecordStore& m_store;
    const Clock& m_clock;
    MessageBoxes& m_boxes;
    bool m_failureTold = false;
};

} // namespace perumoa
