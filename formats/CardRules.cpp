/*
 * Checks a card's texts and numbers and stores its cells. A check answers std::nullopt when the
 * value may stand, otherwise a Refusal with a Japanese message. Lengths are counted in code points
 * by skipping UTF-8 continuation bytes. Cells are reached by column number through one table of
 * member pointers, which TakeCell uses by way of CellOf.
 */
#include "formats/CardRules.h"

#include <QStringList>

#include "formats/CardDocument.h"

namespace perumoa {
namespace {

// This table sets the column order, and ColumnNames has to match it entry for entry. Both are
// indexed without a range check, so callers must pass 0..4.
std::string RunnerCells::*const Columns[CellsPerRow] = {&RunnerCells::Figure3, &RunnerCells::Figure2,
                                                        &RunnerCells::Figure1, &RunnerCells::OddsLow,
                                                        &RunnerCells::OddsHigh};

const char* const ColumnNames[CellsPerRow] = {"前3走", "前2走", "前1走", "複勝オッズ下限", "複勝オッズ上限"};

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

MaybeRefusal LongerThan(std::size_t limit) { return Refusal(QStringLiteral("%1文字までです").arg(limit)); }

} // namespace

std::string& CellOf(RunnerCells& row, int column) { return row.*Columns[column]; }

const std::string& CellOf(const RunnerCells& row, int column) { return row.*Columns[column]; }

QString CellName(std::size_t horse, int column)
{
    return QStringLiteral("%1番の%2").arg(horse).arg(QString::fromUtf8(ColumnNames[column]));
}

// Counts the bytes that start a character: "京" is E4 BA AC, where BA and AC are continuations, so
// it adds 1.
std::size_t CodePointCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += IsContinuation(c) ? 0 : 1;
    return count;
}

bool HasControlCharacters(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Where char is signed, a byte such as 0xE4 is negative and would pass for one below 0x20;
        // the cast prevents that.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        // C2 85 is U+0085, a control character, while C2 A5 is ¥ and passes.
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F)
            return true; // U+0080..U+009F
    }
    return false;
}

QString Printable(QString text)
{
    constexpr qsizetype MaxShown = 60;
    if (text.size() > MaxShown)
        text = text.left(MaxShown) + QStringLiteral("…");
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return text;
}

MaybeRefusal CellRefusal(int column, std::string_view utf8)
{
    const std::size_t limit = CellLength(column);
    return CodePointCount(utf8) > limit ? LongerThan(limit) : std::nullopt;
}

MaybeRefusal TakeCell(RunnerCells& row, int column, std::string_view utf8)
{
    // A byte-order mark inside the text (files joined after the first one's) is no character of
    // the cell; the card file's writer would drop one at the cell's start.
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.substr(i, 3) == "\xEF\xBB\xBF") {
            // Two here and one from the loop's ++i step over the three bytes of the mark.
            i += 2;
            continue;
        }
        text += utf8[i];
    }
    // Checked once the marks are out, so they do not count towards the limit, and before the row
    // is touched.
    if (MaybeRefusal refused = CellRefusal(column, text))
        return refused;
    CellOf(row, column) = std::move(text);
    return std::nullopt;
}

MaybeRefusal TitleRefusal(std::string_view utf8)
{
    // Length is no ground for refusal here; CutTitle shortens a title instead.
    if (HasControlCharacters(utf8))
        return Refusal(QStringLiteral("制御文字は使えません"));
    return std::nullopt;
}

MaybeRefusal LineRefusal(std::string_view utf8)
{
    if (MaybeRefusal refused = TitleRefusal(utf8))
        return refused;
    return CodePointCount(utf8) > LineLength ? LongerThan(LineLength) : std::nullopt;
}

MaybeRefusal RaceNumberRefusal(long long race)
{
    if (race >= 0 && race <= RaceCount)
        return std::nullopt;
    return Refusal(QStringLiteral("0～%1 のレース番号で書いて下さい").arg(RaceCount));
}

std::string CutTitle(std::string_view utf8)
{
    std::size_t count = 0;
    // Stops at the first byte of the character after the last one kept, so that none is split:
    // with a limit of 50, sixty "京" are cut at byte 150.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!IsContinuation(utf8[i]) && ++count > TitleLength)
            return std::string(utf8.substr(0, i));
    return std::string(utf8);
}

MaybeRefusal RunnerCountRefusal(int runnerCount, const QString& hint)
{
    if (runnerCount >= MinImportedRunners && runnerCount <= MaxRunners)
        return std::nullopt;
    return Refusal(QStringLiteral("RunnerCount: %1～%2 で指定して下さい（%3 は範囲外です%4）")
                       .arg(MinImportedRunners)
                       .arg(MaxRunners)
                       .arg(runnerCount)
                       .arg(hint.isEmpty() ? QString() : QStringLiteral("。") + hint));
}

MaybeRefusal CardRunnerCountRefusal(const CardDocument& card, const QString& hint)
{
    if (auto refused = RunnerCountRefusal(card.RunnerCount, hint))
        return refused;
    const std::vector<int> below = FilledRowsBelow(card.Cells, card.RunnerCount);
    if (below.empty())
        return std::nullopt;
    QStringList rows;
    for (const int row : below)
        rows << QString::number(row);
    // The last row listed is offered as the new count, which covers the others as long as
    // FilledRowsBelow gives them in ascending order. `hint` goes in last, so a "%1" inside it is
    // not filled by a later arg().
    return Refusal(
        QStringLiteral("Cells %1行目: RunnerCount %2 より下の行に入力があります（RunnerCount を %3 "
                       "にするか、その行を消して下さい%4）")
            .arg(rows.join(u'・'))
            .arg(card.RunnerCount)
            .arg(below.back())
            .arg(hint.isEmpty() ? QString() : QStringLiteral("。") + hint));
}

} // namespace perumoa
