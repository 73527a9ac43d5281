/*
 * Splits CSV text into records of cells in one pass over the characters, with quoted cells that
 * may hold commas, line ends and doubled quotes. Flags describe the cell being read; endCell
 * resets them and endRecord hands the finished record to the output. A refusal stops the pass at
 * once and leaves the records read so far in the output.
 */
#include "cli/CsvRecords.h"

namespace perumoa::cli {
namespace {

// Both numbers count from 1. The row counts records, so a line end inside quotes does not raise
// it.
QString Where(std::size_t row, qsizetype cell)
{
    return QStringLiteral("row %1, cell %2").arg(row).arg(cell);
}

} // namespace

MaybeRefusal SplitCsv(const QString& text, std::vector<QStringList>& records)
{
    records.clear();
    QStringList record;
    QString cell;
    bool quotedCell = false;   // the cell began with a quote
    bool inQuotes = false;
    bool closed = false;       // the cell's closing quote has been read

    auto endCell = [&] {
        record.append(cell);
        cell.clear();
        quotedCell = inQuotes = closed = false;
    };
    auto endRecord = [&] {
        endCell();
        records.push_back(record);
        record.clear();
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c != u'"') {
                cell += c;
            } else if (i + 1 < n && text[i + 1] == u'"') {
                cell += c;
                ++i;
            } else {
                inQuotes = false;
                closed = true;
            }
            continue;
        }
        if (c == u',') {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            endRecord();
            // CR LF is one line end; without the skip its LF would add an empty record.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (closed) {
            return Refuse(Where(records.size() + 1, record.size() + 1) +
                          QStringLiteral(": text after a closing quote"));
        } else if (c == u'"') {
            if (!cell.isEmpty())
                return Refuse(Where(records.size() + 1, record.size() + 1) +
                              QStringLiteral(": quote inside an unquoted cell"));
            inQuotes = quotedCell = true;
        } else {
            cell += c;
        }
    }
    if (inQuotes)
        return Refuse(QStringLiteral("row %1: unterminated quote").arg(records.size() + 1));
    // The last line may lack a line end: for "a,b" the a is in record and the b still in cell
    // here.
    if (!cell.isEmpty() || !record.isEmpty() || quotedCell)
        endRecord();

    auto isEmptyLine = [](const QStringList& r) { return r.size() == 1 && r.front().isEmpty(); };
    // Blank lines between records stay as one empty cell, so later records keep their row numbers.
    while (!records.empty() && isEmptyLine(records.back()))
        records.pop_back();
    return std::nullopt;
}

} // namespace perumoa::cli
