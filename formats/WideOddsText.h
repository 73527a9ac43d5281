#pragma once
// The wide odds of a race as people paste or keep them, and as the card file keeps them.
//   Lines, one pair each: "1-4 5.1-5.6", "1 - 4　5.1～5.6", or a spreadsheet's columns
//   "1<TAB>4<TAB>5.1<TAB>5.6[<TAB>popularity]". Full-width digits and blanks are taken, "1,141.1"
//   has a thousands comma; "---.-", "9999.9", "-", an empty cell, 取消, 除外 and the negative odds of
//   a scratched horse mean not sold (no odds). Lines that name no pair (headings, blank lines) are
//   passed over.
//   The card: "WideOdds": {"Time": "2026-12-13 15:20", "Pairs": [[1, 4, "5.1", "5.6"], ...]}.
#include <string_view>

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include "engine/WideOdds.h"
#include "formats/PlaceOddsPage.h"
#include "formats/Refusal.h"

namespace perumoa {

// Reads the lines into `odds` (which it replaces) for a race of `runnerCount` horses; refused,
// naming the line, when no line names a pair, or a line names a pair wrongly (a horse above the
// runner count, a horse with itself, a pair named on an earlier line too, odds that are no figure,
// odds above 9999.9, a low above its high); the table is then left as it was.
MaybeRefusal ReadWideOddsText(const QString& text, int runnerCount, WideOddsTable& odds);
// The same from a file's bytes, UTF-8 or Shift_JIS (CP932).
MaybeRefusal ReadWideOddsBytes(QByteArrayView bytes, int runnerCount, WideOddsTable& odds);

// One pair as a page gives it: its low and high texts, and its popularity (9999: a scratched
// horse). Not sold and scratched pairs are left without odds.
void SetWideOdds(WideOddsTable& odds, int a, int b, std::string_view low, std::string_view high,
                 int popularity);

// The wide odds of the race site's odds JSON, as the page reader leaves them.
WideOddsTable WideOddsOfPage(const PlaceOddsPage& page);

// A file of wide odds: the race site's odds JSON (its wide odds and their time), or lines as
// ReadWideOddsBytes reads them (no time). Refused, nothing changed, when it holds no wide odds.
MaybeRefusal ReadWideOddsFile(QByteArrayView bytes, int runnerCount, WideOddsTable& odds, QString& time);

// The card's field.
QJsonObject WideOddsObject(const WideOddsTable& odds, const QString& time);
MaybeRefusal ParseWideOddsObject(const QJsonValue& value, WideOddsTable& odds, QString& time);

} // namespace perumoa
