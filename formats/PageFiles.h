#pragma once
// Saved pages of a race read from their files, as the windows and the command line take them.
// Refusals (formats/Refusal.h) name the file.
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "formats/DayResultsPage.h"
#include "formats/PageCard.h"

namespace perumoa {

// The file's bytes, at most what a page can be (MaxPageBytes), or why not.
MaybeRefusal ReadPageBytes(const QString& path, QByteArray& bytes);

// Whether the file is a saved page (markup or the odds JSON) rather than a card or another file:
// by its ending .html or .htm, else by what it holds.
bool IsPageFile(const QString& path);

// Every file read as a page of any kind, in the order given, or the
// refusal of the first that was not, after its file name.
MaybeRefusal ReadRacePages(const QStringList& paths, std::vector<RacePage>& pages);

// The results page of the file, or the refusal after its file name (a page of another kind is
// named by its kind: "出馬表（5走）のページです。…").
MaybeRefusal ReadResultsPageFile(const QString& path, ResultsPage& page);

// The results a file holds: one race's results page, or a day's 払戻一覧 page (every race of a
// venue's day). Refused as ReadResultsPageFile refuses.
using ResultsOfFile = std::variant<ResultsPage, DayResultsPage>;
MaybeRefusal ReadResultsOfFile(const QString& path, ResultsOfFile& results);

// The race a record keeps: its day ("2026-12-13"), its venue name and race number.
PageHeading RecordedRaceHeading(const QString& date, const QString& venue, int race);

// Nothing when the page can be of the race recorded, otherwise the refusal naming both:
// "別のレースのページです: ページは「…」、記録するのは「…」".
MaybeRefusal OtherRaceRefusal(const PageHeading& page, const PageHeading& recorded);

} // namespace perumoa
