#pragma once
// Mending a wrong record from the record's windows: a race deleted, or its result taken out, each
// after a question (Cancel the default) and told when the record cannot be written.
#include <QString>

class QWidget;

namespace perumoa {

class MessageBoxes;
class RecordStore;

// True when the race (with its result) was deleted.
bool DeleteRecordedRace(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                        const QString& title);

// True when the race's result was taken out; the forecast stays.
bool ClearRecordedResult(QWidget* parent, RecordStore& store, MessageBoxes& boxes, qint64 raceId,
                         const QString& title);

} // namespace perumoa
