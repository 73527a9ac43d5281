#include "formats/CardFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUuid>

#include "formats/Cp932.h"
#include "formats/CsvRecords.h"
#include "formats/FileProblem.h"
#include "formats/WideOddsText.h"

namespace perumoa {
namespace {

constexpr int CellsPerRow = 5;
constexpr int LastFigureColumn = 2; // columns 0 to 2 hold figures, 3 and 4 odds
constexpr int FigureCellLength = 2;
constexpr int OddsCellLength = 5;
constexpr int MaxRaceNumber = 12;
constexpr qsizetype MaxLineLength = 100; // heading texts and the file-time line

std::string RunnerCells::*const Columns[CellsPerRow] = {&RunnerCells::Figure3, &RunnerCells::Figure2,
                                                        &RunnerCells::Figure1, &RunnerCells::OddsLow,
                                                        &RunnerCells::OddsHigh};

const char* const ColumnNames[CellsPerRow] = {"前3走", "前2走", "前1走", "複勝オッズ下限", "複勝オッズ上限"};

const QLatin1StringView GroundWords[] = {QLatin1StringView("window"), QLatin1StringView("white"),
                                         QLatin1StringView("red")};

QString Key(const char* key) { return QString::fromLatin1(key); }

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
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString CellName(std::size_t horse, int column)
{
    return QStringLiteral("%1番の%2").arg(horse).arg(QString::fromUtf8(ColumnNames[column]));
}

// Stores one cell text, refusing what the grid's cell could not hold.
MaybeRefusal StoreCell(CardDocument& card, std::size_t horse, int column, const QString& text,
                       const QString& field)
{
    const int limit = column <= LastFigureColumn ? FigureCellLength : OddsCellLength;
    if (text.toUcs4().size() > limit)
        return QStringLiteral("%1: %2文字までです").arg(field).arg(limit);
    card.Cells[horse].*Columns[column] = text.toStdString();
    return std::nullopt;
}

QByteArrayView WithoutBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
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
                                 std::initializer_list<const char*> known)
{
    for (const QString& key : object.keys())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == QLatin1StringView(k); }))
            return prefix + Printable(key) + QStringLiteral(": 知らない項目です");
    return std::nullopt;
}

// A cell as a text; a JSON number stands for the text it is written as (2 as "2", 1.5 as "1.5").
std::optional<QString> CellText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return std::nullopt;
}

MaybeRefusal ParseCells(const QJsonValue& value, CardDocument& card, int& rowCount)
{
    if (!value.isArray())
        return QStringLiteral("Cells: 行のリストで書いて下さい");
    const QJsonArray rows = value.toArray();
    if (rows.size() > MaxRunners)
        return QStringLiteral("Cells: 行は%1行（%1頭）までです").arg(MaxRunners);
    rowCount = static_cast<int>(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const auto horse = static_cast<std::size_t>(r + 1);
        const QString rowName = QStringLiteral("Cells %1行目（%1番）").arg(horse);
        if (!rows[r].isArray())
            return rowName + QStringLiteral(": セルの文字列のリストで書いて下さい");
        const QJsonArray cells = rows[r].toArray();
        if (cells.size() > CellsPerRow)
            return rowName + QStringLiteral(": セルは%1つまでです").arg(CellsPerRow);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString field = QStringLiteral("Cells %1行目（%2）").arg(horse).arg(CellName(horse, int(c)));
            const std::optional<QString> text = CellText(cells[c]);
            if (!text)
                return field + QStringLiteral(": 文字列か数で書いて下さい");
            if (auto refused = StoreCell(card, horse, static_cast<int>(c), *text, field))
                return refused;
        }
    }
    return std::nullopt;
}

MaybeRefusal ParseLine(const QJsonValue& value, const QString& field, QString& out)
{
    if (!value.isString())
        return field + QStringLiteral(": 文字列で書いて下さい");
    const QString text = value.toString();
    if (HasControlCharacters(text))
        return field + QStringLiteral(": 制御文字は使えません");
    if (text.size() > MaxLineLength)
        return field + QStringLiteral(": %1文字までです").arg(MaxLineLength);
    out = text;
    return std::nullopt;
}

MaybeRefusal ParseHeading(const QJsonValue& value, RaceHeading& heading)
{
    if (!value.isObject())
        return QStringLiteral("RaceHeading: オブジェクトで書いて下さい");
    const QJsonObject object = value.toObject();
    if (auto refused = RefuseUnknownFields(object, QStringLiteral("RaceHeading."),
                                           {"Venue", "Race", "Title", "Date"}))
        return refused;
    for (const auto& [key, out] : {std::pair{"Venue", &heading.Venue}, std::pair{"Title", &heading.Title}}) {
        if (!object.contains(Key(key)))
            continue;
        QString text;
        if (auto refused = ParseLine(object[Key(key)], QStringLiteral("RaceHeading.") + Key(key), text))
            return refused;
        *out = text.toStdString();
    }
    if (object.contains(Key("Race"))) {
        const std::optional<int> race = WholeNumber(object[Key("Race")]);
        if (!race || *race < 0 || *race > MaxRaceNumber)
            return QStringLiteral("RaceHeading.Race: 0～%1 のレース番号で書いて下さい").arg(MaxRaceNumber);
        heading.RaceNumber = static_cast<std::int16_t>(*race);
    }
    if (object.contains(Key("Date"))) {
        // Empty, or a day exactly as 2026-12-13 (no time, no other spelling).
        const QString date = object[Key("Date")].toString();
        if (!object[Key("Date")].isString() || !(date.isEmpty() || DayFromText(date).isValid()))
            return QStringLiteral("RaceHeading.Date: 2026-12-13 の形の日付で書いて下さい");
        heading.Date = date.toStdString();
    }
    return std::nullopt;
}

MaybeRefusal ParseFigureCells(const QJsonValue& value, CardDocument& card)
{
    if (!value.isArray())
        return QStringLiteral("FigureCells: 行のリストで書いて下さい");
    const QJsonArray rows = value.toArray();
    if (rows.size() > MaxRunners)
        return QStringLiteral("FigureCells: 行は%1行（%1頭）までです").arg(MaxRunners);
    std::array<FigureCellState, MaxRunners + 1> states{};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString rowName = QStringLiteral("FigureCells %1行目（%1番）").arg(r + 1);
        if (!rows[r].isObject())
            return rowName + QStringLiteral(": オブジェクトで書いて下さい");
        const QJsonObject row = rows[r].toObject();
        if (auto refused = RefuseUnknownFields(row, rowName + u' ', {"Enabled", "Ground"}))
            return refused;
        FigureCellState& state = states[static_cast<std::size_t>(r + 1)];
        if (row.contains(Key("Enabled"))) {
            const QJsonValue enabled = row[Key("Enabled")];
            const QJsonArray flags = enabled.toArray();
            if (!enabled.isArray() || flags.size() != 3
                || std::any_of(flags.begin(), flags.end(), [](const QJsonValue& f) { return !f.isBool(); }))
                return rowName + QStringLiteral(".Enabled: true か false を3つ書いて下さい");
            for (int c = 0; c < 3; ++c)
                state.Enabled[c] = flags[c].toBool();
        }
        if (row.contains(Key("Ground"))) {
            const QString ground = row[Key("Ground")].toString();
            const auto* found = std::find(std::begin(GroundWords), std::end(GroundWords), ground);
            if (found == std::end(GroundWords))
                return rowName
                       + QStringLiteral(".Ground: \"window\"、\"white\"、\"red\" のどれかで書いて下さい");
            state.Ground = static_cast<CellGround>(found - std::begin(GroundWords));
        }
    }
    card.FigureCells = states;
    return std::nullopt;
}

MaybeRefusal ParseWindowFields(const QJsonObject& top, CardDocument& card)
{
    if (top.contains(Key("RaceDepth"))) {
        const std::optional<int> depth = WholeNumber(top[Key("RaceDepth")]);
        if (!depth || *depth < 1 || *depth > 3)
            return QStringLiteral("RaceDepth: 1～3 で書いて下さい");
        card.RaceDepth = *depth;
    }
    if (top.contains(Key("FigureKind"))) {
        const QString word = top[Key("FigureKind")].toString();
        if (word == FigureKindWord(FigureKind::PopularityRank))
            card.Kind = FigureKind::PopularityRank;
        else if (word == FigureKindWord(FigureKind::FinishingPosition))
            card.Kind = FigureKind::FinishingPosition;
        else
            return QStringLiteral("FigureKind: \"人気順位\" か \"着順位\" で書いて下さい");
    }
    if (top.contains(Key("OddsFileTime")))
        if (auto refused = ParseLine(top[Key("OddsFileTime")], QStringLiteral("OddsFileTime"),
                                     card.OddsFileTime))
            return refused;
    if (top.contains(Key("Identity"))) {
        const QUuid identity = QUuid::fromString(top[Key("Identity")].toString());
        if (identity.isNull())
            return QStringLiteral("Identity: カードの識別子（UUID）で書いて下さい");
        card.Identity = identity.toString(QUuid::WithoutBraces);
    }
    if (top.contains(Key("WideOdds")))
        if (auto refused = formats::ParseWideOddsObject(top[Key("WideOdds")], card.WideOdds, card.WideOddsTime))
            return refused;
    if (top.contains(Key("FigureCells")))
        return ParseFigureCells(top[Key("FigureCells")], card);
    return std::nullopt;
}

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
    std::optional<QString> decoded = cp932::DecodeTextFile(raw);
    if (!decoded)
        return QStringLiteral("カードではありません（UTF-8 でも Shift_JIS でもない文字があります）");
    text = std::move(*decoded);
    return std::nullopt;
}

} // namespace

QDate DayFromText(const QString& text)
{
    // Exactly four, two and two digits: Qt's own ISO reading would take "2026/12/13" as well.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return form.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

QDate HeadingDay(const RaceHeading& heading) { return DayFromText(QString::fromStdString(heading.Date)); }

QDate RaceDay(const RaceHeading& heading, const QDate& otherwise)
{
    const QDate own = HeadingDay(heading);
    return own.isValid() ? own : otherwise;
}

std::string DayText(const QDate& day) { return day.toString(Qt::ISODate).toStdString(); }

QString NewCardIdentity() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString FileCardIdentity(const QString& path)
{
    // A name-based UUID of the file's full path, in a namespace of this program's own.
    static const QUuid cardFiles = QUuid::fromString(
        QLatin1StringView("6c1d4f0e-6f55-4b0b-9d3a-2f1c8a7e5b90"));
    const QFileInfo file(path);
    const QString full = file.canonicalFilePath().isEmpty() ? file.absoluteFilePath()
                                                            : file.canonicalFilePath();
    return QUuid::createUuidV5(cardFiles, full).toString(QUuid::WithoutBraces);
}

QString FigureKindWord(FigureKind kind)
{
    return kind == FigureKind::PopularityRank ? QStringLiteral("人気順位") : QStringLiteral("着順位");
}

CardFormat CardFormatFor(const QString& path, QByteArrayView bytes)
{
    if (path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive))
        return CardFormat::Csv;
    if (path.endsWith(QLatin1StringView(".json"), Qt::CaseInsensitive))
        return CardFormat::Json;
    const QByteArrayView text = WithoutBom(bytes).trimmed();
    const bool json = text.isEmpty() || text.startsWith('{') || text.startsWith('[');
    return json ? CardFormat::Json : CardFormat::Csv;
}

MaybeRefusal RunnerCountRefusal(int runnerCount, const QString& hint)
{
    if (runnerCount >= MinImportedRunners && runnerCount <= MaxRunners)
        return std::nullopt;
    return QStringLiteral("RunnerCount: %1～%2 で指定して下さい（%3 は範囲外です%4）")
        .arg(MinImportedRunners)
        .arg(MaxRunners)
        .arg(runnerCount)
        .arg(hint.isEmpty() ? QString() : QStringLiteral("。") + hint);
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
    return QStringLiteral("Cells %1行目: RunnerCount %2 より下の行に入力があります（RunnerCount を %3 "
                          "にするか、その行を消して下さい%4）")
        .arg(rows.join(u'・'))
        .arg(card.RunnerCount)
        .arg(below.back())
        .arg(hint.isEmpty() ? QString() : QStringLiteral("。") + hint);
}

MaybeRefusal ParseJsonCard(QByteArrayView raw, CardDocument& out)
{
    const QByteArrayView bytes = WithoutBom(raw);
    if (!DecodeUtf8(bytes))
        return QStringLiteral("カードではありません（UTF-8 のテキストではありません）");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("カードではありません（JSON として読めません。%1バイト目: %2）")
            .arg(error.offset + 1)
            .arg(error.errorString());
    if (!document.isObject())
        return QStringLiteral("カードではありません（JSON のオブジェクト { … } ではありません）");

    const QJsonObject top = document.object();
    if (auto refused = RefuseUnknownFields(top, QString(),
                                           {"RunnerCount", "Cells", "RaceHeading", "RaceDepth", "FigureKind",
                                            "OddsFileTime", "FigureCells", "Identity", "WideOdds"}))
        return refused;

    CardDocument card;
    int rows = 0;
    if (top.contains(Key("Cells")))
        if (auto refused = ParseCells(top[Key("Cells")], card, rows))
            return refused;
    card.RunnerCount = rows;
    if (top.contains(Key("RunnerCount"))) {
        const std::optional<int> runners = WholeNumber(top[Key("RunnerCount")]);
        if (!runners)
            return QStringLiteral("RunnerCount: 整数で書いて下さい");
        card.RunnerCount = *runners;
    }
    if (top.contains(Key("RaceHeading")))
        if (auto refused = ParseHeading(top[Key("RaceHeading")], card.Heading))
            return refused;
    if (auto refused = ParseWindowFields(top, card))
        return refused;
    out = std::move(card);
    return std::nullopt;
}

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
    const std::size_t horses = records.size() - first;
    if (horses == 0)
        return QStringLiteral("カードではありません（馬の行がありません）");
    if (!horseColumn && horses > 0)
        horseColumn = std::all_of(records.begin() + qsizetype(first), records.end(),
                                  [](const QStringList& r) { return r.size() == CellsPerRow + 1; });
    if (horses > MaxRunners)
        return QStringLiteral("%1行目: 行は%2頭分までです").arg(first + MaxRunners + 1).arg(MaxRunners);

    CardDocument card;
    card.RunnerCount = static_cast<int>(horses);
    std::array<bool, MaxRunners + 1> seen{};
    for (std::size_t r = first; r < records.size(); ++r) {
        const std::size_t line = r + 1;
        QStringList cells = records[r];
        std::size_t horse = r - first + 1;
        if (horseColumn) {
            const std::optional<int> number = HorseNumber(cells.front());
            if (!number)
                return QStringLiteral("%1行目 1列目: 馬番は1～%2で書いて下さい").arg(line).arg(MaxRunners);
            horse = static_cast<std::size_t>(*number);
            if (seen[horse])
                return QStringLiteral("%1行目: 馬番%2が二度あります").arg(line).arg(horse);
            seen[horse] = true;
            card.RunnerCount = std::max(card.RunnerCount, *number);
            cells.removeFirst();
        }
        if (cells.size() > CellsPerRow)
            return QStringLiteral("%1行目: セルは%2つまでです").arg(line).arg(CellsPerRow + (horseColumn ? 1 : 0));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString field = QStringLiteral("%1行目 %2列目（%3）")
                                      .arg(line)
                                      .arg(c + 1 + (horseColumn ? 1 : 0))
                                      .arg(CellName(horse, int(c)));
            if (auto refused = StoreCell(card, horse, static_cast<int>(c), cells[c].trimmed(), field))
                return refused;
        }
    }
    out = std::move(card);
    return std::nullopt;
}

MaybeRefusal ParseCard(QByteArrayView bytes, CardFormat format, CardDocument& card)
{
    return format == CardFormat::Csv ? ParseCsvCard(bytes, card) : ParseJsonCard(bytes, card);
}

MaybeRefusal ReadCardBytes(const QString& path, QByteArray& bytes)
{
    const QString name = Printable(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(name, formats::OpenProblem(file));
    bytes = file.read(MaxCardBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("%1: 読めません（%2）").arg(name, file.errorString());
    if (bytes.size() > MaxCardBytes)
        return QStringLiteral("%1: %2バイトを超えるのでカードではありません").arg(name).arg(MaxCardBytes);
    return std::nullopt;
}

MaybeRefusal ReadCardFile(const QString& path, CardDocument& card)
{
    QByteArray bytes;
    if (auto refused = ReadCardBytes(path, bytes))
        return refused;
    if (auto refused = ParseCard(bytes, CardFormatFor(path, bytes), card))
        return refused;
    if (card.Identity.isEmpty())
        card.Identity = FileCardIdentity(path);
    return std::nullopt;
}

QByteArray CardJson(const CardDocument& card)
{
    QJsonArray rows;
    for (int h = 1; h <= MaxRunners; ++h) {
        QJsonArray cells;
        for (auto column : Columns)
            cells.append(QString::fromStdString(card.Cells[h].*column));
        rows.append(cells);
    }
    QJsonObject top{
        {Key("RunnerCount"), card.RunnerCount},
        {Key("Cells"), rows},
        {Key("RaceHeading"), QJsonObject{{Key("Venue"), QString::fromStdString(card.Heading.Venue)},
                                         {Key("Race"), card.Heading.RaceNumber},
                                         {Key("Title"), QString::fromStdString(card.Heading.Title)},
                                         {Key("Date"), QString::fromStdString(card.Heading.Date)}}},
        {Key("RaceDepth"), card.RaceDepth},
        {Key("OddsFileTime"), card.OddsFileTime},
    };
    if (card.Kind)
        top.insert(Key("FigureKind"), FigureKindWord(*card.Kind));
    if (!card.Identity.isEmpty())
        top.insert(Key("Identity"), card.Identity);
    if (!card.WideOdds.Empty() || !card.WideOddsTime.isEmpty())
        top.insert(Key("WideOdds"), formats::WideOddsObject(card.WideOdds, card.WideOddsTime));
    if (card.FigureCells) {
        QJsonArray states;
        for (int h = 1; h <= MaxRunners; ++h) {
            const FigureCellState& s = (*card.FigureCells)[h];
            states.append(QJsonObject{{Key("Enabled"), QJsonArray{s.Enabled[0], s.Enabled[1], s.Enabled[2]}},
                                      {Key("Ground"), QString(GroundWords[static_cast<int>(s.Ground)])}});
        }
        top.insert(Key("FigureCells"), states);
    }
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

MaybeRefusal WriteCardFile(const QString& path, const CardDocument& card)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: 書き込めません（%2）").arg(Printable(path), file.errorString());
    const QByteArray bytes = CardJson(card);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1: 書き込めません（%2）").arg(Printable(path), file.errorString());
    return std::nullopt;
}

} // namespace perumoa
