/*
 * Writes a finished forecast in three forms: the sheet as text, the working values as JSON, and
 * the sheet's rows as CSV fields. The JSON reads the report's scores, picks and captions directly,
 * while the CSV columns are worked out again from the prediction result alone. Column names and
 * column values come from two separate functions that must run through marks, × rows, pairs and ◎×
 * pairs in the same order and number.
 */
#include "formats/ForecastOutput.h"

#include "formats/CsvRecords.h"
#include "formats/SheetText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace perumoa {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Passing 1 as `from` leaves out slot 0 of an array that is indexed by place from 1.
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

// The horse number is itself the index into the card's runners and into the score arrays, so h
// must lie between 1 and the runner count.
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

QByteArray ForecastText(const ForecastReport& report) { return SheetText(report.Sheet).toUtf8(); }

QByteArray ForecastJson(const ForecastReport& report)
{
    const int n = report.Card.RunnerCount;
    QJsonArray runners;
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
    // May be shorter than LongShots, which is written with all its slots: this list holds just the
    // horses the sheet shows.
    QJsonArray sheetLongShots;
    for (const std::int16_t horse : ShownLongShots(report.Result))
        sheetLongShots.append(horse);
    // QJsonObject keeps its keys sorted, so the file has them in alphabetical order and not in the
    // order written here.
    const QJsonObject root{
        {QStringLiteral("RunnerCount"), n},
        {QStringLiteral("Runners"), runners},
        {QStringLiteral("Placing"), IntArray(report.Picks.Placing, 1)},
        {QStringLiteral("RunLength"), report.Picks.RunLength},
        {QStringLiteral("MarkedHorses"), IntArray(report.Result.MarkedHorses)},
        {QStringLiteral("LongShots"), IntArray(report.Result.LongShots)},
        {QStringLiteral("SheetLongShots"), sheetLongShots},
        {QStringLiteral("Sheet"), sheetJson},
    };
    // Qt writes each double in the shortest form that reads back as the same double.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Must stay in step with SheetColumns, which fills these columns by position. The two △ marks
// share one symbol in the pair names, so headings such as ◎△ occur twice and a reader has to go by
// position, not by name.
QStringList SheetColumnNames()
{
    QStringList names;
    for (const char* mark : {"◎", "○", "▲", "△1", "△2"})
        names << QString::fromUtf8(mark);
    for (int i = 1; i <= 4; ++i)
        names << QString::fromUtf8(LongShotSymbol) + QString::number(i);
    for (const auto& pair : MarkedPairs)
        names << QString::fromUtf8(MarkSymbols[pair[0]]) + QString::fromUtf8(MarkSymbols[pair[1]]);
    for (int i = 1; i <= 4; ++i)
        names << QString::fromUtf8(MarkSymbols[0]) + QString::fromUtf8(LongShotSymbol) + QString::number(i);
    return names;
}

QStringList SheetColumns(const PredictionResult& result)
{
    // The sheet's dash for an empty row becomes an empty field, so that the CSV holds numbers and
    // pairs or nothing.
    const auto shown = [](const std::string& caption) {
        return caption == DashCaption ? QString() : QString::fromStdString(caption);
    };
    QStringList fields;
    // Horse number 0 stands for a mark that was not given.
    for (const std::int16_t horse : result.MarkedHorses)
        fields << (horse == 0 ? QString() : QString::number(horse));
    const std::vector<std::int16_t> longShots = ShownLongShots(result);
    // Four fields are written whatever the number of horses shown: with two long shots the last
    // two stay empty and the pair columns keep their place.
    for (std::size_t k = 0; k < 4; ++k)
        fields << (k < longShots.size() ? QString::number(longShots[k]) : QString());
    // An empty heading will do, because just the pair captions are used from this sheet.
    const SheetCaptions sheet = BuildSheetCaptions(result, {});
    for (const std::string& pair : sheet.Pairs)
        fields << shown(pair);
    for (const std::string& pair : sheet.HonmeiPairs)
        fields << shown(pair);
    return fields;
}

QByteArray ForecastCsvHeader()
{
    QStringList header{QStringLiteral("date"), QStringLiteral("venue"), QStringLiteral("race"),
                       QStringLiteral("title")};
    header << SheetColumnNames();
    return header.join(u',').toUtf8() + '\n';
}

// Venue and title go through CsvField since they are free text; the date is written as given, so
// the caller must pass one without commas or quotes. The four heading fields come first, matching
// ForecastCsvHeader.
QByteArray ForecastCsvLine(const QString& date, const RaceHeading& heading, const ForecastReport& report)
{
    QStringList fields{date, CsvField(Text(heading.Venue)),
                       heading.RaceNumber == 0 ? QString() : QString::number(heading.RaceNumber),
                       CsvField(Text(heading.Title).trimmed())};
    fields << SheetColumns(report.Result);
    return fields.join(u',').toUtf8() + '\n';
}

} // namespace perumoa
