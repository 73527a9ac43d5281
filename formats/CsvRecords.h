#pragma once
// Comma-separated records as RFC 4180 writes them.
#include <vector>

#include <QByteArray>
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

// A cell as the program writes it: in double quotes, its quotes doubled, when it holds a comma, a
// quote or a line end; as it is otherwise. SplitCsv reads it back as the same text.
QString CsvField(QString text);

// CSV as the program writes it, on every system: UTF-8 after a byte order mark, so that a
// spreadsheet opened by a double click (a Japanese Excel reads CP932 otherwise) reads it as
// UTF-8, and lines ending in CR LF. Its readers take CSV with or without the mark, LF or CR LF.
inline constexpr const char* Utf8Bom = "\xEF\xBB\xBF";

// The text with every line end CR LF (a lone LF made CR LF; CR LF kept as it is).
QByteArray WithCrLf(QByteArrayView text);

} // namespace perumoa
