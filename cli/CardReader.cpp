#include "cli/CardReader.h"

#include <cmath>
#include <optional>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include "cli/CsvRecords.h"

namespace perumoa::cli {
namespace {

constexpr int CellsPerRow = 5;
constexpr int LastFigureColumn = 2;   // columns 0 to 2 hold figures, 3 and 4 odds
constexpr int FigureCellLength = 2;
constexpr int OddsCellLength = 5;
constexpr int MaxRaceNumber = 12;

std::string RunnerCells::* const Columns[CellsPerRow] = {
    &RunnerCells::Figure3, &RunnerCells::Figure2, &RunnerCells::Figure1,
    &RunnerCells::OddsLow, &RunnerCells::OddsHigh};

// A name taken from the input, fit for a one-line message.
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

bool HasControlCharacters(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// Stores one cell text, refusing what the grid's cell could not hold.
MaybeRefusal StoreCell(CardInput& card, std::size_t horse, int column, const QString& text,
                       const QString& field)
{
    const int limit = column <= LastFigureColumn ? FigureCellLength : OddsCellLength;
    if (text.toUcs4().size() > limit)
        return Refuse(QStringLiteral("%1: at most %2 characters").arg(field).arg(limit));
    card.Cells[horse].*Columns[column] = text.toStdString();
    return std::nullopt;
}

QByteArrayView WithoutBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

MaybeRefusal CheckUtf8(QByteArrayView bytes, QString* text = nullptr)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return Refuse(QStringLiteral("card: not UTF-8 text"));
    if (text)
        *text = std::move(decoded);
    return std::nullopt;
}

std::optional<int> WholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != std::trunc(d) || std::fabs(d) > 1e9)
        return std::nullopt;
    return static_cast<int>(d);
}

MaybeRefusal RefuseUnknownFields(const QJsonObject& object, const QString& prefix,
                                 std::initializer_list<QLatin1StringView> known)
{
    for (const QString& key : object.keys())
        if (std::find(known.begin(), known.end(), key) == known.end())
            return Refuse(prefix + Printable(key) + QStringLiteral(": unknown field"));
    return std::nullopt;
}

MaybeRefusal ParseCells(const QJsonValue& value, CardInput& card)
{
    if (!value.isArray())
        return Refuse(QStringLiteral("Cells: must be a list of rows"));
    const QJsonArray rows = value.toArray();
    if (rows.size() > MaxRunners)
        return Refuse(QStringLiteral("Cells: at most %1 rows").arg(MaxRunners));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString rowName = QStringLiteral("Cells[%1]").arg(r);
        if (!rows[r].isArray())
            return Refuse(rowName + QStringLiteral(": must be a list of cell texts"));
        const QJsonArray cells = rows[r].toArray();
        if (cells.size() > CellsPerRow)
            return Refuse(rowName + QStringLiteral(": at most %1 cells").arg(CellsPerRow));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString field = rowName + QStringLiteral("[%1]").arg(c);
            if (!cells[c].isString())
                return Refuse(field + QStringLiteral(": must be a text"));
            if (auto refused = StoreCell(card, static_cast<std::size_t>(r + 1), static_cast<int>(c),
                                         cells[c].toString(), field))
                return refused;
        }
    }
    return std::nullopt;
}

MaybeRefusal ParseHeadingText(const QJsonObject& heading, QLatin1StringView key, std::string& out)
{
    if (!heading.contains(key))
        return std::nullopt;
    const QString field = QStringLiteral("RaceHeading.") + key;
    if (!heading[key].isString())
        return Refuse(field + QStringLiteral(": must be a text"));
    const QString text = heading[key].toString();
    if (HasControlCharacters(text))
        return Refuse(field + QStringLiteral(": control characters are not allowed"));
    out = text.toStdString();
    return std::nullopt;
}

MaybeRefusal ParseHeading(const QJsonValue& value, RaceHeading& heading)
{
    if (!value.isObject())
        return Refuse(QStringLiteral("RaceHeading: must be an object"));
    const QJsonObject object = value.toObject();
    if (auto refused = RefuseUnknownFields(object, QStringLiteral("RaceHeading."),
                                           {QLatin1StringView("Venue"), QLatin1StringView("Race"),
                                            QLatin1StringView("Title")}))
        return refused;
    if (auto refused = ParseHeadingText(object, QLatin1StringView("Venue"), heading.Venue))
        return refused;
    if (auto refused = ParseHeadingText(object, QLatin1StringView("Title"), heading.Title))
        return refused;
    if (object.contains(QLatin1StringView("Race"))) {
        const std::optional<int> race = WholeNumber(object[QLatin1StringView("Race")]);
        if (!race || *race < 0 || *race > MaxRaceNumber)
            return Refuse(QStringLiteral("RaceHeading.Race: must be a race number from 0 to %1")
                              .arg(MaxRaceNumber));
        heading.RaceNumber = static_cast<std::int16_t>(*race);
    }
    return std::nullopt;
}

} // namespace

CardFormat CardFormatFor(const QString& path, bool csvAsked)
{
    if (csvAsked || path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive))
        return CardFormat::Csv;
    return CardFormat::Json;
}

MaybeRefusal ReadCardBytes(const QString& path, QByteArray& bytes)
{
    const bool fromStdin = path == QLatin1StringView("-");
    const QString name = fromStdin ? QStringLiteral("standard input") : Printable(path);
    QFile file;
    bool opened = false;
    if (fromStdin) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened)
        return Refuse(QStringLiteral("%1: cannot open: %2").arg(name, file.errorString()));

    bytes.clear();
    for (;;) {
        const QByteArray chunk = file.read(qint64{64} * 1024);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > MaxCardBytes)
            return Refuse(QStringLiteral("%1: larger than %2 bytes, not a race card")
                              .arg(name)
                              .arg(MaxCardBytes));
    }
    if (file.error() != QFileDevice::NoError)
        return Refuse(QStringLiteral("%1: cannot read: %2").arg(name, file.errorString()));
    return std::nullopt;
}

MaybeRefusal ParseJsonCard(const QByteArray& raw, CardInput& card)
{
    const QByteArrayView bytes = WithoutBom(raw);
    if (auto refused = CheckUtf8(bytes))
        return refused;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return Refuse(QStringLiteral("card: not valid JSON: %1 at offset %2")
                          .arg(error.errorString())
                          .arg(error.offset));
    if (!document.isObject())
        return Refuse(QStringLiteral("card: must be a JSON object"));

    const QJsonObject top = document.object();
    if (auto refused = RefuseUnknownFields(top, QString(),
                                           {QLatin1StringView("RunnerCount"),
                                            QLatin1StringView("Cells"),
                                            QLatin1StringView("RaceHeading")}))
        return refused;

    card = CardInput{};
    if (!top.contains(QLatin1StringView("RunnerCount")))
        return Refuse(QStringLiteral("RunnerCount: missing"));
    const std::optional<int> runners = WholeNumber(top[QLatin1StringView("RunnerCount")]);
    if (!runners)
        return Refuse(QStringLiteral("RunnerCount: must be a whole number"));
    card.RunnerCount = *runners;

    if (top.contains(QLatin1StringView("Cells")))
        if (auto refused = ParseCells(top[QLatin1StringView("Cells")], card))
            return refused;
    if (top.contains(QLatin1StringView("RaceHeading")))
        if (auto refused = ParseHeading(top[QLatin1StringView("RaceHeading")], card.Heading))
            return refused;
    return std::nullopt;
}

MaybeRefusal ParseCsvCard(const QByteArray& raw, CardInput& card)
{
    QString text;
    if (auto refused = CheckUtf8(WithoutBom(raw), &text))
        return refused;
    std::vector<QStringList> records;
    if (auto refused = SplitCsv(text, records))
        return refused;
    if (records.size() > MaxRunners)
        return Refuse(QStringLiteral("row %1: at most %2 rows, one per horse")
                          .arg(MaxRunners + 1)
                          .arg(MaxRunners));

    card = CardInput{};
    card.RunnerCount = static_cast<int>(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        const QStringList& cells = records[r];
        if (cells.size() > CellsPerRow)
            return Refuse(QStringLiteral("row %1: at most %2 cells").arg(r + 1).arg(CellsPerRow));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString field = QStringLiteral("row %1, cell %2").arg(r + 1).arg(c + 1);
            if (auto refused = StoreCell(card, r + 1, static_cast<int>(c), cells[c], field))
                return refused;
        }
    }
    return std::nullopt;
}

MaybeRefusal LoadCard(const QString& path, CardFormat format, CardInput& card)
{
    QByteArray bytes;
    if (auto refused = ReadCardBytes(path, bytes))
        return refused;
    return format == CardFormat::Csv ? ParseCsvCard(bytes, card) : ParseJsonCard(bytes, card);
}

} // namespace perumoa::cli
