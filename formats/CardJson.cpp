/*
 * Converts between a card and its JSON text. ParseJsonCard checks the bytes, then the names of the
 * fields, then hands each part to its own parser, which fills a local card and stops at the first
 * refusal. Every field may be absent and then keeps its default, but an unknown name is refused.
 * CardJson writes the same field names, so a field added on one side has to be added on the other
 * and to the list of known names.
 */
#include "formats/CardJson.h"

#include <algorithm>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringDecoder>
#include <QUuid>

#include "formats/CardRules.h"
#include "formats/DayText.h"
#include "formats/WideOddsText.h"

namespace perumoa {
namespace {

// In the order of CellGround: the reader turns the index into the enum value and the writer turns
// the value into the index.
const QLatin1StringView GroundWords[] = {QLatin1StringView("window"), QLatin1StringView("white"),
                                         QLatin1StringView("red")};

QString Key(const char* key) { return QString::fromLatin1(key); }

// QStringDecoder replaces bad bytes and goes on, so the error flag has to be asked for after
// decoding.
std::optional<QString> DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// JSON has only one kind of number, so 3 and 3.0 both pass while 3.5 does not. The limit of 1e9
// keeps the cast within int.
std::optional<int> WholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != std::trunc(d) || std::fabs(d) > 1e9)
        return std::nullopt;
    return static_cast<int>(d);
}

// A misspelt name is reported instead of being silently dropped. The prefix tells which object the
// field stands in, as in "RaceHeading.".
MaybeRefusal RefuseUnknownFields(const QJsonObject& object, const QString& prefix,
                                 std::initializer_list<const char*> known)
{
    for (const QString& key : object.keys())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == QLatin1StringView(k); }))
            return Refusal(prefix + Printable(key) + QStringLiteral(": 知らない項目です"));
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

// Row r of the list belongs to horse r + 1, as index 0 of the card's cells is no horse. Rows and
// cells that are not given stay empty. `rowCount` is the length of the list, which the caller uses
// when no RunnerCount is written.
MaybeRefusal ParseCells(const QJsonValue& value, CardDocument& card, int& rowCount)
{
    if (!value.isArray())
        return Refusal(QStringLiteral("Cells: 行のリストで書いて下さい"));
    const QJsonArray rows = value.toArray();
    if (rows.size() > MaxRunners)
        return Refusal(QStringLiteral("Cells: 行は%1行（%1頭）までです").arg(MaxRunners));
    rowCount = static_cast<int>(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const auto horse = static_cast<std::size_t>(r + 1);
        const QString rowName = QStringLiteral("Cells %1行目（%1番）").arg(horse);
        if (!rows[r].isArray())
            return Refusal(rowName + QStringLiteral(": セルの文字列のリストで書いて下さい"));
        const QJsonArray cells = rows[r].toArray();
        if (cells.size() > CellsPerRow)
            return Refusal(rowName + QStringLiteral(": セルは%1つまでです").arg(CellsPerRow));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString field = QStringLiteral("Cells %1行目（%2）").arg(horse).arg(CellName(horse, int(c)));
            const std::optional<QString> text = CellText(cells[c]);
            if (!text)
                return Refusal(field + QStringLiteral(": 文字列か数で書いて下さい"));
            // TakeCell judges the text by the same rules as for a CSV card; only the field name
            // put in front of its message differs.
            if (auto refused = TakeCell(card.Cells[horse], static_cast<int>(c), text->toStdString()))
                return refused->At(field);
        }
    }
    return std::nullopt;
}

// A heading line: a text without control characters, of at most `LineLength` characters or, for
// a title, cut to its 50.
MaybeRefusal ParseLine(const QJsonValue& value, const QString& field, std::string& out, bool title = false)
{
    if (!value.isString())
        return Refusal(field + QStringLiteral(": 文字列で書いて下さい"));
    const std::string text = value.toString().toStdString();
    // A title is judged whole and cut afterwards, so a forbidden character past the cut still
    // refuses it.
    if (MaybeRefusal refused = title ? TitleRefusal(text) : LineRefusal(text))
        return refused->At(field);
    out = title ? CutTitle(text) : text;
    return std::nullopt;
}

// Writes straight into the heading it is given, so after a refusal that heading may be half
// filled; ParseJsonCard passes its local card's and drops it.
MaybeRefusal ParseHeading(const QJsonValue& value, RaceHeading& heading)
{
    if (!value.isObject())
        return Refusal(QStringLiteral("RaceHeading: オブジェクトで書いて下さい"));
    const QJsonObject object = value.toObject();
    if (auto refused = RefuseUnknownFields(object, QStringLiteral("RaceHeading."),
                                           {"Venue", "Race", "Title", "Date"}))
        return refused;
    if (object.contains(Key("Venue")))
        if (auto refused = ParseLine(object[Key("Venue")], QStringLiteral("RaceHeading.Venue"), heading.Venue))
            return refused;
    if (object.contains(Key("Title")))
        if (auto refused = ParseLine(object[Key("Title")], QStringLiteral("RaceHeading.Title"), heading.Title,
                                     true))
            return refused;
    if (object.contains(Key("Race"))) {
        const std::optional<int> race = WholeNumber(object[Key("Race")]);
        // Anything that is not a whole number is judged as -1. The line after next reads `race`
        // unchecked, so it relies on RaceNumberRefusal turning -1 down.
        if (auto refused = RaceNumberRefusal(race.value_or(-1)))
            return refused->At(QStringLiteral("RaceHeading.Race"));
        heading.RaceNumber = static_cast<std::int16_t>(*race);
    }
    if (object.contains(Key("Date"))) {
        // Empty, or a day exactly as 2026-12-13 (no time, no other spelling).
        const QString date = object[Key("Date")].toString();
        // toString() gives an empty text for a value that is not a string, and an empty date is
        // allowed; without the isString() test a number would pass as no date.
        if (!object[Key("Date")].isString() || !(date.isEmpty() || DayFromText(date).isValid()))
            return Refusal(QStringLiteral("RaceHeading.Date: 2026-12-13 の形の日付で書いて下さい"));
        heading.Date = date.toStdString();
    }
    return std::nullopt;
}

// The states are gathered apart and set on the card only when every row is good. Rows beyond the
// list, and fields a row leaves out, keep the defaults: all three cells enabled on the window's
// ground. An empty list therefore still sets FigureCells, unlike a card without the field.
MaybeRefusal ParseFigureCells(const QJsonValue& value, CardDocument& card)
{
    if (!value.isArray())
        return Refusal(QStringLiteral("FigureCells: 行のリストで書いて下さい"));
    const QJsonArray rows = value.toArray();
    if (rows.size() > MaxRunners)
        return Refusal(QStringLiteral("FigureCells: 行は%1行（%1頭）までです").arg(MaxRunners));
    std::array<FigureCellState, MaxRunners + 1> states{};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString rowName = QStringLiteral("FigureCells %1行目（%1番）").arg(r + 1);
        if (!rows[r].isObject())
            return Refusal(rowName + QStringLiteral(": オブジェクトで書いて下さい"));
        const QJsonObject row = rows[r].toObject();
        if (auto refused = RefuseUnknownFields(row, rowName + u' ', {"Enabled", "Ground"}))
            return refused;
        FigureCellState& state = states[static_cast<std::size_t>(r + 1)];
        if (row.contains(Key("Enabled"))) {
            const QJsonValue enabled = row[Key("Enabled")];
            const QJsonArray flags = enabled.toArray();
            // The three flags come together: a shorter list is refused and not filled up.
            // toArray() gives an empty list for any other type.
            if (!enabled.isArray() || flags.size() != 3
                || std::any_of(flags.begin(), flags.end(), [](const QJsonValue& f) { return !f.isBool(); }))
                return Refusal(rowName + QStringLiteral(".Enabled: true か false を3つ書いて下さい"));
            for (int c = 0; c < 3; ++c)
                state.Enabled[c] = flags[c].toBool();
        }
        if (row.contains(Key("Ground"))) {
            const QString ground = row[Key("Ground")].toString();
            // A value that is not a string reads as an empty text, matches no word and is refused
            // like an unknown one.
            const auto* found = std::find(std::begin(GroundWords), std::end(GroundWords), ground);
            if (found == std::end(GroundWords))
                return Refusal(
                    rowName + QStringLiteral(".Ground: \"window\"、\"white\"、\"red\" のどれかで書いて下さい"));
            state.Ground = static_cast<CellGround>(found - std::begin(GroundWords));
        }
    }
    card.FigureCells = states;
    return std::nullopt;
}

// Takes the optional fields outside the cells and heading. FigureCells comes last because its
// result is returned directly; a field added after it would never be reached when a card has
// figure cells.
MaybeRefusal ParseWindowFields(const QJsonObject& top, CardDocument& card)
{
    if (top.contains(Key("RaceDepth"))) {
        const std::optional<int> depth = WholeNumber(top[Key("RaceDepth")]);
        if (!depth || *depth < 1 || *depth > 3)
            return Refusal(QStringLiteral("RaceDepth: 1～3 で書いて下さい"));
        card.RaceDepth = *depth;
    }
    if (top.contains(Key("FigureKind"))) {
        // Compared with the words CardJson writes, both from FigureKindWord, so a change of
        // wording there makes older files unreadable here.
        const QString word = top[Key("FigureKind")].toString();
        if (word == FigureKindWord(FigureKind::PopularityRank))
            card.Kind = FigureKind::PopularityRank;
        else if (word == FigureKindWord(FigureKind::FinishingPosition))
            card.Kind = FigureKind::FinishingPosition;
        else
            return Refusal(QStringLiteral("FigureKind: \"人気順位\" か \"着順位\" で書いて下さい"));
    }
    if (top.contains(Key("OddsFileTime"))) {
        std::string line;
        if (auto refused = ParseLine(top[Key("OddsFileTime")], QStringLiteral("OddsFileTime"), line))
            return refused;
        card.OddsFileTime = QString::fromStdString(line);
    }
    if (top.contains(Key("Identity"))) {
        // Parsing and writing the UUID again gives one spelling: with or without braces, in
        // capitals or not, the same identity ends as the same text and can be compared as such.
        const QUuid identity = QUuid::fromString(top[Key("Identity")].toString());
        if (identity.isNull())
            return Refusal(QStringLiteral("Identity: カードの識別子（UUID）で書いて下さい"));
        card.Identity = identity.toString(QUuid::WithoutBraces);
    }
    if (top.contains(Key("WideOdds")))
        if (auto refused = ParseWideOddsObject(top[Key("WideOdds")], card.WideOdds, card.WideOddsTime))
            return refused;
    if (top.contains(Key("FigureCells")))
        return ParseFigureCells(top[Key("FigureCells")], card);
    return std::nullopt;
}

} // namespace

// The result is a view into the caller's bytes, not a copy, so those bytes must outlive it.
QByteArrayView WithoutBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

MaybeRefusal ParseJsonCard(QByteArrayView raw, CardDocument& out)
{
    const QByteArrayView bytes = WithoutBom(raw);
    // Only the check matters here, the decoded text is dropped. It comes before the JSON parser so
    // that a file in another encoding is refused for its encoding and not for a puzzling syntax
    // error.
    if (!DecodeUtf8(bytes))
        return Refusal(QStringLiteral("カードではありません（UTF-8 のテキストではありません）"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // The parser's offset counts from 0 and the message from 1, so an error at the very first byte
    // is named as byte 1. A byte order mark is not counted.
    if (error.error != QJsonParseError::NoError)
        return Refusal(QStringLiteral("カードではありません（JSON として読めません。%1バイト目: %2）")
                           .arg(error.offset + 1)
                           .arg(error.errorString()));
    if (!document.isObject())
        return Refusal(QStringLiteral("カードではありません（JSON のオブジェクト { … } ではありません）"));

    const QJsonObject top = document.object();
    if (auto refused = RefuseUnknownFields(top, QString(),
                                           {"RunnerCount", "Cells", "RaceHeading", "RaceDepth", "FigureKind",
                                            "OddsFileTime", "FigureCells", "Identity", "WideOdds"}))
        return refused;

    // Everything is read into this card and moved to `out` only at the end, so a refusal anywhere
    // leaves the caller's card alone.
    CardDocument card;
    int rows = 0;
    if (top.contains(Key("Cells")))
        if (auto refused = ParseCells(top[Key("Cells")], card, rows))
            return refused;
    // The number of rows is only the fallback: 12 rows without a RunnerCount make 12 runners. A
    // written RunnerCount wins, as it must, because CardJson writes a row for every possible horse
    // and not just for those running.
    card.RunnerCount = rows;
    if (top.contains(Key("RunnerCount"))) {
        const std::optional<int> runners = WholeNumber(top[Key("RunnerCount")]);
        if (!runners)
            return Refusal(QStringLiteral("RunnerCount: 整数で書いて下さい"));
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

// Builds the text that ParseJsonCard reads. Fields with a plain value are always written; those
// that can be absent are added only when the card has them.
QByteArray CardJson(const CardDocument& card)
{
    QJsonArray rows;
    // All rows are written whatever RunnerCount is, so texts in rows past the last runner are kept
    // too.
    for (int h = 1; h <= MaxRunners; ++h) {
        QJsonArray cells;
        for (int column = 0; column < CellsPerRow; ++column)
            cells.append(QString::fromStdString(CellOf(card.Cells[h], column)));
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
    // Absence is the only way to say that there is no kind, since the reader accepts nothing but
    // the two words.
    if (card.Kind)
        top.insert(Key("FigureKind"), FigureKindWord(*card.Kind));
    // An empty identity must be left out: the reader would take it for a null UUID and refuse the
    // whole card.
    if (!card.Identity.isEmpty())
        top.insert(Key("Identity"), card.Identity);
    // Either one is reason enough to write the object, so a time without odds is kept as well.
    if (!card.WideOdds.Empty() || !card.WideOddsTime.isEmpty())
        top.insert(Key("WideOdds"), WideOddsObject(card.WideOdds, card.WideOddsTime));
    if (card.FigureCells) {
        QJsonArray states;
        // Starts at 1 so that the first entry is horse 1, which is how ParseFigureCells counts
        // them.
        for (int h = 1; h <= MaxRunners; ++h) {
            const FigureCellState& s = (*card.FigureCells)[h];
            states.append(QJsonObject{{Key("Enabled"), QJsonArray{s.Enabled[0], s.Enabled[1], s.Enabled[2]}},
                                      {Key("Ground"), QString(GroundWords[static_cast<int>(s.Ground)])}});
        }
        top.insert(Key("FigureCells"), states);
    }
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

} // namespace perumoa
