#pragma once
// Keeps every forecast in the record the moment its result sheet opens. A failure to record never
// holds up the sheet: it is told once, after the sheet is up, and the forecast goes on.
#include <QObject>

#include "engine/RaceCard.h"

namespace perumoa {

struct SharedState;
class Clock;
class MessageBoxes;
class RecordStore;

class ForecastRecorder final : public QObject {
    Q_OBJECT
public:
    ForecastRecorder(RecordStore& store, const SharedState& state, const Clock& clock, MessageBoxes& boxes,
                     QObject* parent = nullptr);

    // Records the forecast in SharedState, made from these cell texts, under today's date.
    void Record(const CardCells& cells);

signals:
    void Recorded(qint64 raceId);

private:
    RecordStore& m_store;
    const SharedState& m_state;
    const Clock& m_clock;
    MessageBoxes& m_boxes;
    bool m_failureTold = false;
};

} // namespace perumoa
