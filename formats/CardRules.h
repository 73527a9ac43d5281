#pragma once
// The rules a card's texts are held to, one set for every reader of cards: the JSON card, the CSV
// card and the backtest line check their cells, heading and runner count here and refuse in the
// same words. The limits themselves are engine/CardLimits.h.
#include <cstddef>
#include <string>
#include <string_view>

#include <QString>

#include "engine/CardLimits.h"
#include "engine/RaceCard.h"
#include "formats/Refusal.h"

namespace perumoa {

struct CardDocument;

// The text of a row's cell in column 0..4 (前3走, 前2走, 前1走, 複勝オッズ下限, 複勝オッズ上限).
std::string& CellOf(RunnerCells& row, int column);
const std::string& CellOf(const RunnerCells& row, int column);

// A cell as the messages name it: "4番の前2走".
QString CellName(std::size_t horse, int column);

// The characters (code points) of a UTF-8 text.
std::size_t CodePointCount(std::string_view utf8);

// Whether a UTF-8 text holds a control character (U+0000..U+001F, U+007F..U+009F).
bool HasControlCharacters(std::string_view utf8);

// A text taken from the input (a field's name, a path), fit for a one-line message: at most 60
// characters, control characters as "?".
QString Printable(QString text);

// The refusals below give the fault alone; the reader puts the field in front with Refusal::At,
// "Cells 4行目（4番の前2走）: 2文字までです".

// A cell text longer than the grid's cell in `column` holds: "2文字までです".
MaybeRefusal CellRefusal(int column, std::string_view utf8);

// Stores a cell text in `row` without any byte-order mark in it, or refuses it as CellRefusal does
// and leaves the row as it was.
MaybeRefusal TakeCell(RunnerCells& row, int column, std::string_view utf8);

// A heading's venue or title, or another line a card keeps: "制御文字は使えません", or for any
// but a title "100文字までです".
MaybeRefusal LineRefusal(std::string_view utf8);
MaybeRefusal TitleRefusal(std::string_view utf8);

// A heading's race number other than 0 (none) or 1..12: "0～12 のレース番号で書いて下さい".
MaybeRefusal RaceNumberRefusal(long long race);

// A title as a card keeps it: its first 50 characters. A card file or backtest line written with
// a longer one (earlier versions took up to 100) still opens, its title cut.
std::string CutTitle(std::string_view utf8);

// A card's runner count outside 7..18 (the readers take any), refused where a card is used:
// "RunnerCount: 7～18 で指定して下さい（20 は範囲外です）", with `hint` after the range inside the
// parentheses when one is given.
MaybeRefusal RunnerCountRefusal(int runnerCount, const QString& hint = {});

// The same, and a card with anything in the rows below its runner count, which a forecast would
// leave out: "Cells 9・12行目: RunnerCount 8 より下の行に入力があります（RunnerCount を 12 にするか、
// その行を消して下さい）". The window raises the count instead (the same rows, FilledRowsBelow).
MaybeRefusal CardRunnerCountRefusal(const CardDocument& card, const QString& hint = {});

} // namespace perumoa
