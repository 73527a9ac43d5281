#pragma once
// Race card files: the JSON card that perumoa-cli forecasts and the main window opens and saves,
// and the CSV card that people keep in a spreadsheet. One reader and one writer for both.
#include <array>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include "engine/RaceCard.h"
#include "engine/RaceHeading.h"
#include "engine/WideOdds.h"
#include "formats/Refusal.h"

namespace perumoa {

// Background of a row's figure cells: the system's window colour until an import paints them.
enum class CellGround { Window, White, Red };

// The enabled state and colour of the three figure cells of one row (the odds cells are always
// enabled and keep the window colour).
struct FigureCellState {
    std::array<bool, 3> Enabled{true, true, true}; // 前3走, 前2走, 前1走
    CellGround Ground = CellGround::Window;
    bool operator==(const FigureCellState&) const = default;
};

// A new card's identity: a text of its own (a UUID) that tells this card apart from every other,
// whatever its heading. The record keeps a card's forecast by it.
QString NewCardIdentity();

// The identity of a card file written without one (older cards, cards made by hand or in a
// spreadsheet): the same every time the same file is read, another for every other file.
QString FileCardIdentity(const QString& path);

// Everything a card file holds. A card written by hand may leave out all but RunnerCount (and
// even that: it then is the number of rows given).
struct CardDocument {
    int RunnerCount = 8;
    CardCells Cells{}; // texts exactly as typed, index = horse number
    RaceHeading Heading{};
    int RaceDepth = 3;              // 3, 2 or 1
    std::optional<FigureKind> Kind; // the figure wording the card was entered under
    QString OddsFileTime;           // the file-time line of an import ("…    現在"), or empty
    // The figure cells of rows 1..18 as the window left them; absent in cards made elsewhere.
    std::optional<std::array<FigureCellState, MaxRunners + 1>> FigureCells;
    // Which card this is, from the moment it is made (see NewCardIdentity); empty in a card file
    // written without one until it is read with ReadCardFile.
    QString Identity;
    // The race's wide odds and their time as the page or the user gave it; empty in a card
    // without them (it forecasts all the same).
    WideOddsTable WideOdds;
    QString WideOddsTime;
};

enum class CardFormat { Json, Csv };

// The card's format from its name (.csv, .json) or, for any other name (standard input "-", a
// ".txt"), from its bytes: JSON when the first thing in it is "{" (or "["), or when there is
// nothing to tell by; CSV otherwise.
CardFormat CardFormatFor(const QString& path, QByteArrayView bytes = {});

// A race card is a few hundred bytes; anything past this is refused unread.
inline constexpr qsizetype MaxCardBytes = 1 << 20;

// The readers answer as every reader does (formats/Refusal.h); on a refusal the card passed in is
// left as it was.

// {"RunnerCount": 12, "Cells": [["1","2","1","1.1","1.3"], ...],
//  "RaceHeading": {"Venue": "東京", "Race": 11, "Title": "...", "Date": "2026-12-13"},
//  "RaceDepth": 3, "FigureKind": "人気順位", "OddsFileTime": "...",
//  "FigureCells": [{"Enabled": [true, true, true], "Ground": "white"}, ...],
//  "Identity": "0f8fad5b-d9cb-469f-a165-70867728950e",
//  "WideOdds": {"Time": "2026-12-13 15:20", "Pairs": [[1, 4, "5.1", "5.6"], ...]}}
// Numbers are taken where texts are (2 as "2", 1.5 as "1.5"). Unknown fields, wrong types, more
// than 18 rows, more than 5 cells in a row and texts longer than the grid's cells are refused; a
// heading's Date is a day written YYYY-MM-DD, or empty.
MaybeRefusal ParseJsonCard(QByteArrayView bytes, CardDocument& card);

// One row per horse: five cell texts (fewer are empty texts), or a horse number 1..18 and five
// texts. A first row of headings is skipped. UTF-8, or Shift_JIS (CP932) as spreadsheets save it.
// RunnerCount is the number of rows (the highest horse number with a horse-number column).
MaybeRefusal ParseCsvCard(QByteArrayView bytes, CardDocument& card);

MaybeRefusal ParseCard(QByteArrayView bytes, CardFormat format, CardDocument& card);

// A card's runner count outside 7..18 (the readers take any), refused where a card is used:
// "RunnerCount: 7～18 で指定して下さい（20 は範囲外です）", with `hint` after the range inside the
// parentheses when one is given.
MaybeRefusal RunnerCountRefusal(int runnerCount, const QString& hint = {});

// The same, and a card with anything in the rows below its runner count, which a forecast would
// leave out: "Cells 9・12行目: RunnerCount 8 より下の行に入力があります（RunnerCount を 12 にするか、
// その行を消して下さい）". The window raises the count instead (the same rows, FilledRowsBelow).
MaybeRefusal CardRunnerCountRefusal(const CardDocument& card, const QString& hint = {});

// The file's bytes; refused when it cannot be read or is larger than a card can be.
MaybeRefusal ReadCardBytes(const QString& path, QByteArray& bytes);

// Reads and parses the file in the format its name or content says; a card without an identity
// is given FileCardIdentity(path).
MaybeRefusal ReadCardFile(const QString& path, CardDocument& card);

// The JSON card, every field written; ParseJsonCard reads it back to the same document.
QByteArray CardJson(const CardDocument& card);

// Writes the JSON card atomically (all or nothing); refused with the reason when it cannot.
MaybeRefusal WriteCardFile(const QString& path, const CardDocument& card);

// A heading's day, written "2026-12-13"; invalid for an empty or other text.
QDate DayFromText(const QString& text);
QDate HeadingDay(const RaceHeading& heading);
// The day a race is filed and printed under: its heading's own, or `otherwise` when it has none.
QDate RaceDay(const RaceHeading& heading, const QDate& otherwise);
// The day as a heading keeps it, "2026-12-13".
std::string DayText(const QDate& day);

// The wording that stands for a figure kind in a card ("人気順位", "着順位").
QString FigureKindWord(FigureKind kind);

} // namespace perumoa
