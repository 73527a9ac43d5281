#pragma once
// A day's 払戻一覧 page entered into the record: every recorded race of that day and venue the
// page holds gets its result; a race not recorded is left and said so, and a race whose result is
// already in and differs is replaced only when `replace` says yes for it.
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "formats/DayResultsPage.h"
#include "record/RecordStore.h"

namespace perumoa {

enum class DayEntryKind {
    Entered,     // the race had no result: the page's is in
    Same,        // the same result was in already
    Replaced,    // another result was in and was replaced
    Differs,     // another result is in and was kept
    NotRecorded, // the race is not in the record
    Failed,      // the record refused it (Failed says why)
};

struct DayEntry {
    RaceKey Key;
    DayEntryKind Kind = DayEntryKind::Entered;
    RaceOutcome Page;                  // the page's result of the race
    std::optional<RaceOutcome> Before; // what the record held, when it held a result
    QString Failed;
};

// Whether two results are the same: the placed horses (in any order), the wide pairs with their
// payouts and the horses that did not run.
bool SameOutcome(const RaceOutcome& a, const RaceOutcome& b);

// Each race of the page in its order. `replace` is asked for a race whose recorded result differs.
// A read of the record that fails stops there; what was entered before it stays.
RecordRead<std::vector<DayEntry>> EnterDayResults(RecordStore& store, const DayResultsPage& page,
                                                  const std::function<bool(const DayEntry&)>& replace);

} // namespace perumoa
