/*
 * Reads a spreadsheet's CSV into a card in three steps: bytes to text, text to records, records to
 * cells. Before any cell is read it settles whether there is a heading row and whether the first
 * column holds horse numbers, since both shift where the cells lie. Every refusal names the line,
 * and the caller's card is replaced only at the end.
 */
#include "formats/CardCsv.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "formats/CardRules.h"
#include "formats/Cp932.h"
#include "formats/CsvRecords.h"

namespace perumoa {
namespace {

// The engine's heading rule over a CSV record.
bool IsHeadingRecord(const QStringList& cells)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(cells.size()));
    for (const QString& cell : cells)
        texts.push_back(cell.toStdString());
    return IsHeadingRow(texts);
}

// A horse number 1..18, in half- or full-width digits, blanks around it allowed.
std::optional<int> HorseNumber(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    // Two characters keep the value below 100, and digitValue reads both widths alike: "１8" gives
    // 1 * 10 + 8 = 18.
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    if (value < 1 || value > MaxRunners)
        return std::nullopt;
    return value;
}

MaybeRefusal DecodeCsv(QByteArrayView raw, QString& text)
{
    std::optional<QString> decoded = DecodeCp932TextFile(raw);
    if (!decoded)
        return Refusal(QStringLiteral("カードではありません（UTF-8 でも Shift_JIS でもない文字があります）"));
    text = std::move(*decoded);
    return std::nullopt;
}

} // namespace

MaybeRefusal ParseCsvCard(QByteArrayView raw, CardDocument& out)
{
    QString text;
    if (auto refused = DecodeCsv(raw, text))
        return refused;
    std::vector<QStringList> records;
    if (auto refused = SplitCsv(text, records))
        return refused;

    std::size_t first = 0; // the first row of horses; rows are named by their line, from 1
    bool horseColumn = false;
    if (!records.empty() && IsHeadingRecord(records.front())) {
        horseColumn = NamesHorseColumn(records.front().front().toStdString());
        first = 1;
    }
    // This cannot wrap below zero: `first` is 1 only when there is a record.
    const std::size_t horses = records.size() - first;
    if (horses == 0)
        return Refusal(QStringLiteral("カードではありません（馬の行がありません）"));
    // Without a heading that names the column, it is assumed only when every row has exactly one
    // cell more than a card row. One shorter row is enough to make the numbers count as ordinary
    // cells, and the longer rows are then refused below.
    if (!horseColumn && horses > 0)
        horseColumn = std::all_of(records.begin() + qsizetype(first), records.end(),
                                  [](const QStringList& r) { return r.size() == CellsPerRow + 1; });
    if (horses > MaxRunners)
        return Refusal(QStringLiteral("%1行目: 行は%2頭分までです").arg(first + MaxRunners + 1).arg(MaxRunners));

    CardDocument card;
    card.RunnerCount = static_cast<int>(horses);
    std::array<bool, MaxRunners + 1> seen{};
    for (std::size_t r = first; r < records.size(); ++r) {
        const std::size_t line = r + 1;
        QStringList cells = records[r];
        // Without a number column the horse is the row's place among the horse rows, from 1.
        std::size_t horse = r - first + 1;
        if (horseColumn) {
            const std::optional<int> number = HorseNumber(cells.front());
            if (!number)
                return Refusal(
                    QStringLiteral("%1行目 1列目: 馬番は1～%2で書いて下さい").arg(line).arg(MaxRunners));
            horse = static_cast<std::size_t>(*number);
            if (seen[horse])
                return Refusal(QStringLiteral("%1行目: 馬番%2が二度あります").arg(line).arg(horse));
            seen[horse] = true;
            // Rows may skip horses: three rows numbered 1, 2 and 9 make a field of 9, with the
            // others' cells left empty.
            card.RunnerCount = std::max(card.RunnerCount, *number);
            // With the number gone, `c` counts card cells from 0 in both layouts; the messages add
            // the column back so that they match the spreadsheet.
            cells.removeFirst();
        }
        if (cells.size() > CellsPerRow)
            return Refusal(
                QStringLiteral("%1行目: セルは%2つまでです").arg(line).arg(CellsPerRow + (horseColumn ? 1 : 0)));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString field = QStringLiteral("%1行目 %2列目（%3）")
                                      .arg(line)
                                      .arg(c + 1 + (horseColumn ? 1 : 0))
                                      .arg(CellName(horse, int(c)));
            if (auto refused = TakeCell(card.Cells[horse], static_cast<int>(c),
                                        cells[c].trimmed().toStdString()))
                return refused->At(field);
        }
    }
    out = std::move(card);
    return std::nullopt;
}

} // namespace perumoa
