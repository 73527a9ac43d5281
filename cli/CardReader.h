#pragma once
// Loads a race card for the command line from a JSON or CSV file, or from standard input.
#include <QByteArray>
#include <QString>

#include "cli/CardInput.h"

namespace perumoa::cli {

enum class CardFormat { Json, Csv };

// CSV when asked for, or when the file name ends in .csv; JSON otherwise (also for "-").
CardFormat CardFormatFor(const QString& path, bool csvAsked);

// A race card is a few hundred bytes; anything past this is refused unread.
inline constexpr qsizetype MaxCardBytes = 1 << 20;

// The bytes of the file at path, or of standard input for "-".
MaybeRefusal ReadCardBytes(const QString& path, QByteArray& bytes);

// {"RunnerCount": 8, "Cells": [["1","2","1","1.1","1.3"], ...],
//  "RaceHeading": {"Venue": "東京", "Race": 11, "Title": "..."}}
// Cells and RaceHeading may be left out; missing rows and cells are empty texts. Unknown fields,
// wrong types, more than 18 rows, more than 5 cells in a row and texts longer than the grid's cells
// hold are refused, naming the field (e.g. "Cells[3][1]: at most 2 characters").
MaybeRefusal ParseJsonCard(const QByteArray& bytes, CardInput& card);

// One row of five cell texts per horse (fewer cells are empty texts); the runner count is the
// number of rows. Refusals name the row and cell, counted from 1.
MaybeRefusal ParseCsvCard(const QByteArray& bytes, CardInput& card);

// Reads and parses in the given format; a BOM is tolerated, text that is not UTF-8 refused.
MaybeRefusal LoadCard(const QString& path, CardFormat format, CardInput& card);

} // namespace perumoa::cli
