/*
 * Writes a race's cells as compact JSON and reads them back. The reader of bytes first tries
 * ReadCellsFast, built on simdjson; what that turns down goes to the Qt reader, which decides
 * afresh and words the refusal. Both fill a copy and assign it to `cells` at the very end. Both
 * match array row 0 with horse 1, so slot 0 of the cells is neither written out nor changed.
 */
#include "formats/CellsColumn.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <simdjson.h>

namespace perumoa {
namespace {

// The rows written for a race of `runnerCount` horses.
int RowCount(int runnerCount) { return std::clamp(runnerCount, 0, MaxRunners); }

} // namespace

QString CellsColumnText(const CardCells& cells, int runnerCount)
{
    QJsonArray rows;
    for (int h = 1; h <= RowCount(runnerCount); ++h) {
        const RunnerCells& c = cells[static_cast<std::size_t>(h)];
        rows.append(QJsonArray{QString::fromStdString(c.Figure3), QString::fromStdString(c.Figure2),
                               QString::fromStdString(c.Figure1), QString::fromStdString(c.OddsLow),
                               QString::fromStdString(c.OddsHigh)});
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

MaybeRefusal ReadCellsColumn(const QString& text, int runnerCount, CardCells& cells)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return Refusal(QStringLiteral("JSON として読めません（%1文字目: %2）")
                           .arg(error.offset + 1)
                           .arg(error.errorString()));
    if (!document.isArray())
        return Refusal(QStringLiteral("行の配列ではありません"));
    const QJsonArray rows = document.array();
    // Compared with the clamped count, because the writer clamps too: a race of 0 horses is stored
    // as "[]" and reads back.
    if (rows.size() != RowCount(runnerCount))
        return Refusal(
            QStringLiteral("%1頭分の行があります（出走頭数は %2頭）").arg(rows.size()).arg(runnerCount));
    // Starts from the caller's cells so that slots without a row here, 0 and those past the last
    // horse, keep their contents.
    CardCells read = cells;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString row = QStringLiteral("%1行目").arg(r + 1);
        if (!rows[r].isArray() || rows[r].toArray().size() != 5)
            return Refusal(row + QStringLiteral(": 5つのセルの配列ではありません"));
        const QJsonArray c = rows[r].toArray();
        // toString() gives an empty text for a number, so without this check a cell written as 1
        // instead of "1" would be read as blank.
        for (qsizetype k = 0; k < c.size(); ++k)
            if (!c[k].isString())
                return Refusal(row + QStringLiteral(" %1つ目のセル: 文字列ではありません").arg(k + 1));
        RunnerCells& horse = read[static_cast<std::size_t>(r + 1)];
        horse.Figure3 = c[0].toString().toStdString();
        horse.Figure2 = c[1].toString().toStdString();
        horse.Figure1 = c[2].toString().toStdString();
        horse.OddsLow = c[3].toString().toStdString();
        horse.OddsHigh = c[4].toString().toStdString();
    }
    cells = read;
    return std::nullopt;
}

namespace {

bool ReadCellsFast(std::string_view utf8, int runnerCount, CardCells& cells)
{
    // One parser per thread, so its buffers are reused from call to call and not shared between
    // threads. The next parse overwrites what `rows` and the string views point at, hence the
    // copies made by assign().
    thread_local simdjson::dom::parser parser;
    simdjson::dom::array rows;
    // get() returns an error code, nonzero on failure, and the || keeps rows.size() from being
    // asked for unless the parse succeeded.
    if (parser.parse(utf8.data(), utf8.size()).get_array().get(rows)
        || rows.size() != static_cast<std::size_t>(RowCount(runnerCount)))
        return false;
    CardCells read = cells;
    std::size_t r = 0;
    for (const simdjson::dom::element row : rows) {
        simdjson::dom::array texts;
        if (row.get_array().get(texts) || texts.size() != 5)
            return false;
        // Incremented before use, so the first row lands in slot 1; the row count checked above
        // keeps the index within MaxRunners.
        RunnerCells& horse = read[++r];
        std::string* const fields[5] = {&horse.Figure3, &horse.Figure2, &horse.Figure1, &horse.OddsLow,
                                        &horse.OddsHigh};
        std::size_t k = 0;
        for (const simdjson::dom::element cell : texts) {
            std::string_view text;
            if (cell.get_string().get(text))
                return false;
            fields[k++]->assign(text);
        }
    }
    cells = read;
    return true;
}

} // namespace

MaybeRefusal ReadCellsColumn(std::string_view utf8, int runnerCount, CardCells& cells)
{
    // Text the fast reader turns down is parsed a second time, the price of a message that names
    // the row and cell.
    if (ReadCellsFast(utf8, runnerCount, cells))
        return std::nullopt;
    return ReadCellsColumn(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), runnerCount,
                           cells);
}

} // namespace perumoa
