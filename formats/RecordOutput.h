#pragma once
// The record of forecasts as perumoa-cli writes it: the list of recorded races (`record list`) as
// text, JSON or CSV, and the export of every recorded race (`record export`) as CSV or JSON, with
// its sheet, its result, what was bought and how each was judged (the method's figures and the
// bought ones apart).
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "formats/RecordedRace.h"

namespace perumoa {

// "1-4 300円 1-2 200円"
QString BoughtCaption(const std::vector<BoughtPair>& pairs);

// A line per race: "2026-12-13 東京 第11レース 題  ◎3 ○7 ▲- △- △-  結果あり  購入 1-4 300円".
QByteArray RecordListText(const std::vector<RecordSummary>& rows);
// [{"Date", "Venue", "Race", "Sequence", "Title", "RunnerCount", "Marks", "Result",
//   "Bought": [{"Pair": [a, b], "Stake"}]}]
QByteArray RecordListJson(const std::vector<RecordSummary>& rows);
// Date,Venue,Race,Sequence,Title,RunnerCount,◎,○,▲,△1,△2,Result,Bought; lines end in CR LF.
QByteArray RecordListCsv(const std::vector<RecordSummary>& rows);

// The list written a part at a time (a thousand rows a part) into `write`, byte for byte what the
// writer above of `format` gives, so that a long record's list is never held whole as text. Stops
// at the first write that fails (false), and gives false then.
enum class RecordListFormat { Text, Json, Csv };
bool WriteRecordList(const std::vector<RecordSummary>& rows, RecordListFormat format,
                     const std::function<bool(const QByteArray&)>& write);

// A part of the export, for writing a long record a part at a time: the parts in order, the first
// with `first` and the last with `last`, are byte for byte the export written whole.
QByteArray RecordExportPart(const std::vector<RecordedRace>& races, bool json, bool first, bool last);

// Per race its key, title, runner count, marks, × horses and pair rows as the sheet shows them,
// and its Result, Purchase and judgements (Method, Bought) when there are.
QByteArray RecordExportJson(const std::vector<RecordedRace>& races);
// The same as columns: the sheet's rows one column each (as the day's CSV has them), then Placed,
// Wide, Scratched, 購入Pairs and the judgements prefixed 予想 and 購入; lines end in CR LF.
QByteArray RecordExportCsv(const std::vector<RecordedRace>& races);

} // namespace perumoa
