/*
 * Forecasts one card and renders the outcome as a text sheet or as JSON. RunCardForecast fills a
 * ForecastReport, first the working values and the result, then the captions built from that
 * result. ForecastText lays out the captions alone, while ForecastJson also writes the values of
 * each horse and the picks. Both only read the report, so they can be called in any order once it
 * is filled.
 */
#include "cli/ForecastOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace perumoa::cli {
namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Columns a terminal gives the text: two for wide (East Asian) characters, one otherwise.
int DisplayWidth(const QString& text)
{
    int width = 0;
    // Going through UTF-32 counts a character outside the basic plane once, not as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        const bool halfWidthKana = c >= 0xFF61 && c <= 0xFF9F;
        width += c >= 0x1100 && !halfWidthKana ? 2 : 1;
    }
    return width;
}

QString PadLeft(const QString& text, int width)
{
    // Pads by columns, not by characters, so the right edges line up: a text 5 columns wide gets
    // two spaces for a width of 7. One that is too wide is left whole, since the count of spaces
    // stops at 0.
    return QString(qMax(0, width - DisplayWidth(text)), u' ') + text;
}

void AddRow(QStringList& lines, const QString& mark, const std::string& value, int width)
{
    lines << QStringLiteral("  ") + mark + QStringLiteral("  ") + PadLeft(Text(value), width);
}

// from skips leading slots that hold no value, as in an array used from index 1.
template <std::size_t N>
QJsonArray IntArray(const std::array<std::int16_t, N>& values, std::size_t from = 0)
{
    QJsonArray array;
    for (std::size_t i = from; i < N; ++i)
        array.append(values[i]);
    return array;
}

template <std::size_t N>
QJsonArray TextArray(const std::array<std::string, N>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(Text(text));
    return array;
}

// h is the horse number and indexes the runner and score arrays directly, so it has to be within 1
// to the runner count.
QJsonObject RunnerJson(const ForecastReport& report, std::size_t h)
{
    const RunnerEntry& entry = report.Card.Runners[h];
    const RunnerScore& s = report.Score;
    return QJsonObject{
        {QStringLiteral("Horse"), static_cast<int>(h)},
        {QStringLiteral("Figure3"), entry.Figure3},
        {QStringLiteral("Figure2"), entry.Figure2},
        {QStringLiteral("Figure1"), entry.Figure1},
        {QStringLiteral("OddsLow"), entry.OddsLow},
        {QStringLiteral("OddsHigh"), entry.OddsHigh},
        {QStringLiteral("MissingCount"), s.MissingCount[h]},
        {QStringLiteral("RaceCount"), s.RaceCount[h]},
        {QStringLiteral("AverageFigure"), s.AverageFigure[h]},
        {QStringLiteral("FigureRank"), s.FigureRank[h]},
        {QStringLiteral("FigureTieCount"), s.FigureTieCount[h]},
        {QStringLiteral("MidOdds"), s.MidOdds[h]},
        {QStringLiteral("OddsRank"), s.OddsRank[h]},
        {QStringLiteral("OddsTieCount"), s.OddsTieCount[h]},
        {QStringLiteral("Agreement"), s.Agreement[h]},
        {QStringLiteral("PlacingKey"), s.PlacingKey[h]},
        {QStringLiteral("FinalRank"), s.FinalRank[h]},
    };
}

} // namespace

ForecastReport RunCardForecast(const CardInput& input)
{
    ForecastReport report;
    // The count reaches RunForecastCore through report.Card, so it is set before the call.
    report.Card.RunnerCount = static_cast<std::int16_t>(input.RunnerCount);
    report.Picks = RunForecastCore(input.Cells, report.Card, report.Score, report.Result);
    // Reads the Result that the call above has just filled, so the two cannot change places.
    report.Sheet = BuildSheetCaptions(report.Result, input.Heading);
    return report;
}

// Collects the sheet as a list of lines and joins them at the end; an empty string in the list is
// a blank line.
QByteArray ForecastText(const ForecastReport& report)
{
    const SheetCaptions& sheet = report.Sheet;
    constexpr int SingleWidth = 6;   // "18　番"
    constexpr int PairWidth = 7;     // "12 - 18"

    QStringList heading;
    // Venue and title are added only when present, so a missing one leaves no separator behind in
    // the joined line.
    if (!sheet.Venue.empty())
        heading << Text(sheet.Venue);
    heading << Text(sheet.RaceNumber);
    if (!sheet.RaceTitle.empty())
        heading << Text(sheet.RaceTitle);

    QStringList lines;
    lines << QStringLiteral("大予想結果発表！！！") << heading.join(QStringLiteral("  ")) << QString();

    lines << QStringLiteral("予想結果！！！");
    // Marks and MarkSymbols run in parallel: the caption at i belongs to the symbol at i.
    for (std::size_t i = 0; i < sheet.Marks.size(); ++i)
        AddRow(lines, QString::fromUtf8(MarkSymbols[i]), sheet.Marks[i], SingleWidth);
    for (const std::string& row : sheet.LongShotRows)
        AddRow(lines, QStringLiteral("×"), row, SingleWidth);
    lines << QString();

    lines << QStringLiteral("大予想！！！");
    for (std::size_t i = 0; i < sheet.Pairs.size(); ++i) {
        // The divider goes in ahead of the fourth pair, which leaves the first three above it.
        if (i == 3)
            lines << QStringLiteral("  ┈┈┈┈┈┈┈┈┈┈┈┈");
        // MarkedPairs[i] holds two indexes into MarkSymbols and must keep the order of
        // sheet.Pairs, or a pair would be printed under the wrong marks.
        const QString marks = QString::fromUtf8(MarkSymbols[MarkedPairs[i][0]]) +
                              QString::fromUtf8(MarkSymbols[MarkedPairs[i][1]]);
        AddRow(lines, marks, sheet.Pairs[i], PairWidth);
    }
    lines << QString();

    lines << QStringLiteral("穴党大予想？？？");
    for (const std::string& pair : sheet.HonmeiPairs)
        AddRow(lines, QStringLiteral("◎×"), pair, PairWidth);
    lines << QString() << QStringLiteral("Good Luck!!!");

    // join puts line ends only between lines, so the last one is added here.
    return (lines.join(u'\n') + u'\n').toUtf8();
}

QByteArray ForecastJson(const ForecastReport& report)
{
    const int n = report.Card.RunnerCount;
    QJsonArray runners;
    // Horses count from 1, so horse h is element h - 1 of Runners, and its number is also written
    // as Horse.
    for (int h = 1; h <= n; ++h)
        runners.append(RunnerJson(report, static_cast<std::size_t>(h)));

    const SheetCaptions& sheet = report.Sheet;
    const QJsonObject sheetJson{
        {QStringLiteral("Marks"), TextArray(sheet.Marks)},
        {QStringLiteral("Pairs"), TextArray(sheet.Pairs)},
        {QStringLiteral("LongShotRows"), TextArray(sheet.LongShotRows)},
        {QStringLiteral("HonmeiPairs"), TextArray(sheet.HonmeiPairs)},
        {QStringLiteral("Venue"), Text(sheet.Venue)},
        {QStringLiteral("RaceNumber"), Text(sheet.RaceNumber)},
        {QStringLiteral("RaceTitle"), Text(sheet.RaceTitle)},
    };
    // QJsonObject keeps its keys sorted by name, so the order written here is not the order of the
    // output. Placing starts from index 1, which makes its first element the first place; the
    // marks and long shots are written from slot 0.
    const QJsonObject root{
        {QStringLiteral("RunnerCount"), n},
        {QStringLiteral("Runners"), runners},
        {QStringLiteral("Placing"), IntArray(report.Picks.Placing, 1)},
        {QStringLiteral("RunLength"), report.Picks.RunLength},
        {QStringLiteral("MarkedHorses"), IntArray(report.Result.MarkedHorses)},
        {QStringLiteral("LongShots"), IntArray(report.Result.LongShots)},
        {QStringLiteral("Sheet"), sheetJson},
    };
    // Qt writes each double in the shortest form that reads back as the same double.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace perumoa::cli
