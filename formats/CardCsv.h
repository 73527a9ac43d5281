#pragma once
// The CSV card that people keep in a spreadsheet.
#include <QByteArrayView>

#include "formats/CardDocument.h"
#include "formats/Refusal.h"

namespace perumoa {

// One row per horse: five cell texts (fewer are empty texts), or a horse number 1..18 and five
// texts. A first row of headings is skipped. UTF-8, or Shift_JIS (CP932) as spreadsheets save it.
// RunnerCount is the number of rows (the highest horse number with a horse-number column). Cells
// are held to formats/CardRules; on a refusal the card passed in is left as it was.
MaybeRefusal ParseCsvCard(QByteArrayView bytes, CardDocument& card);

} // namespace perumoa
