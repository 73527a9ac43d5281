#pragma once
// Keeps every forecast in the record the moment its result sheet opens, by the record's one rule
// (RecordStore::Record). Where that keeps what is recorded (the race's result is in), the user is
// asked first and Cancel keeps it. A card recorded under another race (its date, venue or race
// corrected since) is asked once whether that record moves, with its result and purchase, to the
// race it is forecast as now; Cancel records the new race beside it, and a race that holds a
// record already is said and never merged. A failure to record never holds up the sheet, and no
// forecast is lost to it: it is told once after the sheet is up, the forecast waits, and every one
// waiting is recorded as soon as the record can be written again (tried every few seconds, at the
// next forecast, and before the program ends). How many wait is given by Waiting() for the main
// window's mark; what still cannot be recorded as the program ends is said then.
#include <vector>

#include <QObject>
#include <QTimer>

class QLabel;
class QMenuBar;

#include "engine/Forecast.h"
#include "engine/RaceHeading.h"
#include "formats/RecordedRace.h"
#include "record/RecordStore.h"

namespace perumoa {

class Clock;
class MessageBoxes;

// "2026-05-31 東京11R", as the move question names a race.
QString ShortRaceName(const RaceKey& key);

class ForecastRecorder final : public QObject {
    Q_OBJECT
public:
    // How often the forecasts waiting are tried again.
    static constexpr int RetryMs = 5000;

    ForecastRecorder(RecordStore& store, const Clock& clock, MessageBoxes& boxes, QObject* parent = nullptr);
    ~ForecastRecorder() override;

    // Records the forecast of the race under this heading, made from these cell texts of the card
    // with this identity, under the heading's day (the main window gives the card's own, its odds'
    // or the start-up calendar's), or today's date when it has none.
    void Record(const CardCells& cells, const RaceHeading& heading, const RaceForecast& forecast,
                const QString& card);

    // The forecasts not yet recorded, oldest first.
    int Waiting() const { return static_cast<int>(m_waiting.size()); }
    // Tries the forecasts waiting again, without waiting for another program that holds the record
    // (`patient`: with the record's own wait, as the program ends); true when none is left.
    bool RecordWaiting(bool patient = false);
    // Before the program ends: the waiting forecasts tried once more, and those still not recorded
    // named in a message.
    void Finish();

signals:
    // The race the record keeps for the sheet: the one its forecast went into, or the recorded
    // forecast the user kept in its place. Not sent when nothing could be recorded.
    void Recorded(qint64 raceId);
    // The number of forecasts waiting to be recorded changed (0: all are recorded).
    void WaitingChanged(int waiting);

private:
    // Asks whether the card's record under another race moves to this one, and moves it when the
    // user says so; false when the move failed (told, nothing recorded).
    bool OfferMove(const RecordedRace& race);
    struct Pending {
        RecordedRace Race;
        KeptForecast Kept = KeptForecast::Keep;
        int Number = 0; // which forecast of this run it was
    };
    void Failed(const QString& why);

    RecordStore& m_store;
    const Clock& m_clock;
    MessageBoxes& m_boxes;
    std::vector<Pending> m_waiting;
    QTimer m_retry;
    int m_forecasts = 0;
    bool m_failureTold = false;
};

// The quiet mark of forecasts waiting to be recorded, at the right end of the main window's menu
// bar: "記録待ち 2件", hidden while none waits.
QLabel* AddWaitingMark(QMenuBar& bar, ForecastRecorder& recorder);

} // namespace perumoa
