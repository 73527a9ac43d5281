/*
 * Enters a page's race results into the record one by one and reports what became of each. A race
 * is looked up by its key, loaded, compared through SameOutcome, and then kept or written. The
 * comparison works on sorted copies, so neither side's lists are reordered by it.
 */
#include "record/RecordDayResults.h"

#include <algorithm>

#include "engine/Venues.h"

namespace perumoa {
namespace {

RaceOutcome Sorted(RaceOutcome outcome)
{
    NormaliseOutcome(outcome);
    std::sort(outcome.Placed.begin(), outcome.Placed.end());
    std::sort(outcome.Wide.begin(), outcome.Wide.end(), [](const WidePayout& x, const WidePayout& y) {
        // The payout is part of the sort key so that a pair listed twice with different payouts
        // lines up alike in both results.
        return std::tie(x.A, x.B, x.Yen) < std::tie(y.A, y.B, y.Yen);
    });
    return outcome;
}

} // namespace

bool SameOutcome(const RaceOutcome& a, const RaceOutcome& b)
{
    const RaceOutcome x = Sorted(a);
    const RaceOutcome y = Sorted(b);
    const auto samePair = [](const WidePayout& p, const WidePayout& q) {
        return p.A == q.A && p.B == q.B && p.Yen == q.Yen;
    };
    return x.Placed == y.Placed && x.Scratched == y.Scratched
           && std::equal(x.Wide.begin(), x.Wide.end(), y.Wide.begin(), y.Wide.end(), samePair);
}

RecordRead<std::vector<DayEntry>> EnterDayResults(RecordStore& store, const DayResultsPage& page,
                                                  const std::function<bool(const DayEntry&)>& replace)
{
    RecordRead<std::vector<DayEntry>> entries;
    const QDate date = QDate::fromString(QString::fromStdString(page.Date), Qt::ISODate);
    const QString venue = QString::fromUtf8(VenueNameOf(page.Venue));
    for (const DayResultsRace& race : page.Races) {
        DayEntry entry;
        entry.Key = RaceKey{date, venue, race.Race, 0};
        entry.Page = race.Outcome;
        const RecordRead<std::optional<qint64>> found = store.Find(entry.Key);
        if (!found.Ok()) {
            // The entries gathered so far go back with the failure, so a list that is not empty
            // does not mean the whole page was handled.
            entries.Failed = found.Failed;
            return entries;
        }
        if (!found.has_value()) {
            entry.Kind = DayEntryKind::NotRecorded;
            entries.push_back(std::move(entry));
            continue;
        }
        const RecordRead<std::optional<RecordedRace>> recorded = store.Load(*found);
        if (!recorded.Ok()) {
            // A race that cannot be loaded fails alone and the loop goes on, unlike a failed Find,
            // which ends it.
            entry.Kind = DayEntryKind::Failed;
            entry.Failed = recorded.Failed->Message;
            entries.push_back(std::move(entry));
            continue;
        }
        entry.Before = recorded->Outcome;
        // The order of these tests matters: an equal result is settled before `replace` is asked,
        // and an empty `replace` keeps the recorded one. A race without an earlier result passes
        // both tests and reaches SetOutcome, which runs as part of its condition.
        if (entry.Before && SameOutcome(*entry.Before, entry.Page)) {
            entry.Kind = DayEntryKind::Same;
        } else if (entry.Before && !(replace && replace(entry))) {
            entry.Kind = DayEntryKind::Differs;
        } else if (const MaybeRefusal refused = store.SetOutcome(*found, entry.Page)) {
            entry.Kind = DayEntryKind::Failed;
            entry.Failed = refused->Message;
        } else {
            entry.Kind = entry.Before ? DayEntryKind::Replaced : DayEntryKind::Entered;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace perumoa
