#pragma once
// A recorded race's card cells as the record stores them, in one column: a JSON array with a row
// per horse 1..N, each row the horse's five cell texts [前3走, 前2走, 前1走, 複勝下限, 複勝上限],
// e.g. [["1","3","2","2.1","3.4"],…]. The record writes it and reads it back here and nowhere else.
#include <string_view>

#include <QString>

#include "engine/RaceCard.h"
#include "formats/Refusal.h"

namespace perumoa {

// The cells of horses 1 to `runnerCount` (at most MaxRunners).
QString CellsColumnText(const CardCells& cells, int runnerCount);

// The inverse of CellsColumnText for the same runner count. Anything else is refused, naming what
// is wrong (the row and the cell counted from 1): text that is no JSON array, another number of
// rows than horses, a row that is not five texts. `cells` is then left as it was.
MaybeRefusal ReadCellsColumn(const QString& text, int runnerCount, CardCells& cells);
// The same from the column's UTF-8 bytes as SQLite holds them (the figures read a season of
// them): the form CellsColumnText writes is read in place, anything else by the reader above.
MaybeRefusal ReadCellsColumn(std::string_view utf8, int runnerCount, CardCells& cells);

} // namespace perumoa
