#pragma once
// The race card as its files hold it (formats/CardJson, formats/CardCsv, formats/CardFile): the
// cells and heading, the window's own fields, and the card's identity.
#include <array>
#include <optional>

#include <QString>

#include "engine/RaceCard.h"
#include "engine/RaceHeading.h"
#include "engine/WideOdds.h"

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

// The wording that stands for a figure kind in a card ("人気順位", "着順位").
QString FigureKindWord(FigureKind kind);

} // namespace perumoa
