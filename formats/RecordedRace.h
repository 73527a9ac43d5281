#pragma once
// One forecast as the record keeps it (its result's stored columns: formats/ResultColumns.h; its
// cells: formats/CellsColumn.h), and a line of the list of them, as the record reads them and
// formats/RecordOutput.h writes them.
#include <optional>

#include <QDate>
#include <QString>
#include <QStringList>

#include "engine/Judging.h"
#include "engine/RaceCard.h"
#include "engine/RaceHeading.h"

namespace perumoa {

// Which race a record is: date, venue and race number; a race without a heading (no venue, race 0)
// is told apart by a sequence number within its date, 0 for every race with a heading.
struct RaceKey {
    QDate Date;
    QString Venue;
    int Race = 0;
    int Sequence = 0;
};

// What was bought for a race: the pairs with their stakes and the wide odds they were bought at.
struct Purchase {
    std::vector<BoughtPair> Pairs;
    QString OddsTime; // when the wide odds were read, as shown; empty when not known
    QString Recorded; // when it was recorded (ISO date and time); set by the record
    QString Split;    // the split it was made with ("均等", engine/Stakes.h); empty when not known
    int Budget = 0;   // the budget it was made with, in yen; 0 when not known
};

// Whether two purchases are the same: the pairs in order with their stakes and odds, the odds'
// time, the split and the budget (when it was recorded is not compared).
bool SamePurchase(const Purchase& a, const Purchase& b);

struct RecordedRace {
    qint64 Id = 0;
    RaceKey Key;
    QString Card; // the identity of the card it was forecast from (see CardFile.h); empty when unknown
    QString Title;
    int RunnerCount = 0;
    CardCells Cells{};
    PredictionResult Picks; // the marks and the long shots as the sheet shows them
    QStringList Pairs;      // the nine pairs and the four ◎× rows as shown ("3 - 12", "-")
    std::optional<RaceOutcome> Outcome;
    std::optional<Purchase> Bought; // none when nothing was bought
};

// One line of the list of recorded races (newest first).
struct RecordSummary {
    qint64 Id = 0;
    RaceKey Key;
    QString Title;
    int RunnerCount = 0;
    std::array<std::int16_t, 5> Marks{};
    bool HasOutcome = false;
    std::vector<BoughtPair> Bought; // empty when nothing was bought
};

// The record of a forecast whose sheet opens now.
RecordedRace MakeRecordedRace(const QDate& date, const RaceHeading& heading, int runnerCount,
                              const CardCells& cells, const PredictionResult& result);

// "東京 第11レース" or, for a race without a heading, "見出しなし 2".
QString RaceName(const RaceKey& key);

} // namespace perumoa
