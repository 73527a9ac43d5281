#pragma once
// Comma-separated records as RFC 4180 writes them.
#include <vector>

#include <QString>
#include <QStringList>

#include "formats/Refusal.h"

namespace perumoa {

// Splits text into records of cells. Records end at CR LF, LF or a lone CR; a cell in double
// quotes may hold commas, line ends and doubled quotes. An empty line is a record of one empty
// cell, except at the end of the text, where empty lines are no records. A quote inside an
// unquoted cell, text after a closing quote and an unterminated quote are refused with a Japanese
// message naming the row (and cell), counted from 1.
MaybeRefusal SplitCsv(const QString& text, std::vector<QStringList>& records);

} // namespace perumoa
