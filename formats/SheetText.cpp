/*
 * Lays the captions of a forecast out as lines of text for a fixed-width display. The lines are
 * gathered in a list in reading order and joined at the end. Values go through AddRow, which pads
 * them by the columns they occupy and not by their number of characters, since Japanese and Latin
 * characters are mixed.
 */
#include "formats/SheetText.h"

#include <QStringList>

namespace perumoa {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Columns a terminal gives the text: two for wide (East Asian) characters, one otherwise.
int DisplayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool halfWidthKana = c >= 0xFF61 && c <= 0xFF9F;
        width += c >= 0x1100 && !halfWidthKana ? 2 : 1;
    }
    return width;
}

// Text already wider than `width` is returned whole, without padding.
QString PadLeft(const QString& text, int width)
{
    return QString(qMax(0, width - DisplayWidth(text)), u' ') + text;
}

void AddRow(QStringList& lines, const QString& mark, const std::string& value, int width)
{
    lines << QStringLiteral("  ") + mark + QStringLiteral("  ") + PadLeft(Text(value), width);
}

} // namespace

QString SheetText(const SheetCaptions& sheet)
{
    constexpr int SingleWidth = 6; // "18　番"
    constexpr int PairWidth = 7;   // "12 - 18"

    // Empty parts are left out, so the join leaves no stray gap.
    QStringList heading;
    if (!sheet.Venue.empty())
        heading << Text(sheet.Venue);
    if (!sheet.RaceNumber.empty())
        heading << Text(sheet.RaceNumber);
    if (!sheet.RaceTitle.empty())
        heading << Text(sheet.RaceTitle);

    QStringList lines;
    lines << QStringLiteral("大予想結果発表！！！") << heading.join(QStringLiteral("  ")) << QString();

    lines << QStringLiteral("予想結果！！！");
    for (std::size_t i = 0; i < sheet.Marks.size(); ++i)
        AddRow(lines, QString::fromUtf8(MarkSymbols[i]), sheet.Marks[i], SingleWidth);
    for (const std::string& row : sheet.LongShotRows)
        AddRow(lines, QStringLiteral("×"), row, SingleWidth);
    lines << QString();

    lines << QStringLiteral("大予想！！！");
    for (std::size_t i = 0; i < sheet.Pairs.size(); ++i) {
        // A rule sets the first three pairs apart from the rest.
        if (i == 3)
            lines << QStringLiteral("  ────────────");
        // MarkedPairs holds, for each pair, the indexes of its two marks in MarkSymbols, so it
        // must keep the order of sheet.Pairs.
        const QString marks = QString::fromUtf8(MarkSymbols[MarkedPairs[i][0]])
                              + QString::fromUtf8(MarkSymbols[MarkedPairs[i][1]]);
        AddRow(lines, marks, sheet.Pairs[i], PairWidth);
    }
    lines << QString();

    lines << QStringLiteral("穴党大予想？？？");
    for (const std::string& pair : sheet.HonmeiPairs)
        AddRow(lines, QStringLiteral("◎×"), pair, PairWidth);
    lines << QString() << QStringLiteral("Good Luck!!!");

    return lines.join(u'\n') + u'\n';
}

} // namespace perumoa
