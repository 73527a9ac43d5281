#pragma once
// The result sheet as CSV columns, the same in every export (day --csv, forecast --csv, record
// export): the marks, the × rows and the pair rows, one column each, as the sheet shows them.
#include <QString>
#include <QStringList>

#include "engine/Picks.h"

namespace perumoa::cli {

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString CsvField(QString text);

// ◎ ○ ▲ △1 △2, ×1..×4, the nine pairs (◎○ ◎▲ ○▲ ◎△ ◎△ ○△ ○△ ▲△ ▲△) and ◎×1..◎×4.
QStringList SheetColumnNames();

// The horse numbers and pairs ("3 - 12") of the sheet's rows; a row the sheet shows as "-" is an
// empty field, and the × rows move up as on the sheet.
QStringList SheetColumns(const PredictionResult& result);

} // namespace perumoa::cli
