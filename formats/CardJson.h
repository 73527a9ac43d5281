#pragma once
// The JSON card: the card file perumoa-cli forecasts and the main window opens and saves, every
// field of a CardDocument.
#include <QByteArray>
#include <QByteArrayView>

#include "formats/CardDocument.h"
#include "formats/Refusal.h"

namespace perumoa {

// {"RunnerCount": 12, "Cells": [["1","2","1","1.1","1.3"], ...],
//  "RaceHeading": {"Venue": "東京", "Race": 11, "Title": "...", "Date": "2026-12-13"},
//  "RaceDepth": 3, "FigureKind": "人気順位", "OddsFileTime": "...",
//  "FigureCells": [{"Enabled": [true, true, true], "Ground": "white"}, ...],
//  "Identity": "0f8fad5b-d9cb-469f-a165-70867728950e",
//  "WideOdds": {"Time": "2026-12-13 15:20", "Pairs": [[1, 4, "5.1", "5.6"], ...]}}
// Numbers are taken where texts are (2 as "2", 1.5 as "1.5"). Unknown fields, wrong types, more
// than 18 rows, more than 5 cells in a row and texts longer than the grid's cells are refused
// (formats/CardRules); a title longer than 50 characters is cut; a heading's Date is a day
// written YYYY-MM-DD, or empty. On a refusal the card passed in is left as it was.
MaybeRefusal ParseJsonCard(QByteArrayView bytes, CardDocument& card);

// The JSON card, every field written; ParseJsonCard reads it back to the same document.
QByteArray CardJson(const CardDocument& card);

// The bytes after a UTF-8 byte-order mark, or all of them when there is none.
QByteArrayView WithoutBom(QByteArrayView bytes);

} // namespace perumoa
