/*
 * Splits CSV text into records in one pass, one character at a time, and prepares cells and line
 * ends for writing. Characters gather in a cell, finished cells in a record, and finished records
 * in the result; the quote flags describe the current cell and are reset when it ends.
 */
#include "formats/CsvRecords.h"

namespace perumoa {
namespace {

QString Where(std::size_t row, qsizetype cell) { return QStringLiteral("%1行目 %2列目").arg(row).arg(cell); }

} // namespace

MaybeRefusal SplitCsv(const QString& text, std::vector<QStringList>& records)
{
    // After a refusal this holds the records completed before the fault, not its earlier contents.
    records.clear();
    QStringList record;
    QString cell;
    bool quotedCell = false; // the cell began with a quote
    bool inQuotes = false;
    bool closed = false; // the cell's closing quote has been read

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
                // Skips the second quote of a pair, so "a""b" in the text gives a"b.
                ++i;
            } else {
                inQuotes = false;
                closed = true;
            }
            // Inside quotes, commas and line ends are plain text and must not reach the tests
            // below.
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
            // Separators were handled above, so "a", passes and "a"b is refused. Rows count
            // records, so a line end inside quotes does not advance the number.
            return Refusal(Where(records.size() + 1, record.size() + 1)
                           + QStringLiteral(": 閉じた引用符の後に文字があります"));
        } else if (c == u'"') {
            if (!cell.isEmpty())
                return Refusal(Where(records.size() + 1, record.size() + 1)
                               + QStringLiteral(": 引用符で始まらないセルの中に引用符があります"));
            inQuotes = quotedCell = true;
        } else {
            cell += c;
        }
    }
    if (inQuotes)
        return Refusal(QStringLiteral("%1行目: 引用符が閉じていません").arg(records.size() + 1));
    // Takes in a last line without a line end. For a, the cell is empty but the record already
    // holds one, giving two cells.
    if (!cell.isEmpty() || !record.isEmpty() || quotedCell)
        endRecord();

    auto isEmptyLine = [](const QStringList& r) { return r.size() == 1 && r.front().isEmpty(); };
    while (!records.empty() && isEmptyLine(records.back()))
        records.pop_back();
    return std::nullopt;
}

QString CsvField(QString text)
{
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        // Must come before the outer quotes are added, or those would be doubled as well.
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

QByteArray WithCrLf(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Looks back in the input, not the output, so a\nb\r\n gains a single CR, before the first
        // LF.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace perumoa
