/*
 * Renders one day's races as text for people, as JSON and as CSV, from the same rows and totals.
 * The sums come ready in DayTotals; the one figure worked out here is a race's balance in the CSV.
 * An amount that is not known is kept apart from 0 yen: the text says so in words or leaves the
 * item out, the JSON has null and the CSV an empty cell. The small helpers at the top hold these
 * conventions, so a change to one of them reaches each place that uses it.
 */
#include "formats/DayOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "engine/SheetCaptions.h"
#include "engine/Stakes.h"
#include "formats/BoughtText.h"
#include "formats/CsvRecords.h"
#include "formats/RecordOutput.h"

namespace perumoa {
namespace {

QString Yen(std::int64_t yen) { return QString::fromStdString(YenWithCommas(yen)) + QStringLiteral("円"); }

// "+2,580円", "-90円", "0円"
QString SignedYen(std::int64_t yen) { return (yen > 0 ? QStringLiteral("+") : QString()) + Yen(yen); }

// "東京 11R", or for a race without a heading "見出しなし 2".
QString RaceShort(const RaceKey& key)
{
    if (key.Venue.isEmpty())
        return RaceName(key);
    // The race number is padded to two places, so that races 9 and 11 of one venue line up under
    // each other.
    return key.Venue + QStringLiteral(" %1R").arg(key.Race, 2);
}

QString Marks(const std::array<std::int16_t, 5>& marks)
{
    QStringList text;
    // A mark of 0 stands for no horse and is shown as "-", so the five marks keep their places in
    // the line.
    for (std::size_t i = 0; i < marks.size(); ++i)
        text << QString::fromUtf8(MarkSymbols[i])
                    + (marks[i] == 0 ? QStringLiteral("-") : QString::number(marks[i]));
    return text.join(u' ');
}

// No value gives an empty cell, while a known amount of zero gives "0".
QString Optional(const std::optional<std::int64_t>& yen)
{
    return yen ? QString::number(static_cast<qlonglong>(*yen)) : QString();
}

// The cast to qint64 picks one QJsonValue constructor; std::int64_t is a different type on some
// systems, where the call would be ambiguous.
QJsonValue JsonYen(const std::optional<std::int64_t>& yen)
{
    return yen ? QJsonValue(static_cast<qint64>(*yen)) : QJsonValue(QJsonValue::Null);
}

QJsonArray JsonPairs(const std::vector<BoughtPair>& pairs)
{
    QJsonArray out;
    for (const BoughtPair& pair : pairs)
        out.append(QJsonObject{{QStringLiteral("Pair"), QJsonArray{pair.A, pair.B}},
                               {QStringLiteral("Stake"), static_cast<qint64>(pair.Stake)}});
    return out;
}

} // namespace

QByteArray DayText(const QDate& date, const DayBudget& budget, const std::vector<DayRow>& rows,
                   const DayTotals& totals)
{
    QString out = QStringLiteral("%1 の1日（%2レース").arg(date.toString(Qt::ISODate)).arg(rows.size());
    // The cap is mentioned only beside a budget and when above 0: a budget of 10000 with a cap of
    // 2000 adds "、予算 10,000円、1レース上限 2,000円", and with a cap of 0 just the first part.
    if (budget.Set())
        out += QStringLiteral("、予算 %1").arg(Yen(budget.Day))
               + (budget.Cap > 0 ? QStringLiteral("、1レース上限 %1").arg(Yen(budget.Cap)) : QString());
    out += QStringLiteral("）\n");
    for (const DayRow& row : rows) {
        // The parts are collected in a list and joined with two spaces at the end, so an optional
        // part that is missing leaves no gap.
        QStringList line{RaceShort(row.Key) + (row.Title.isEmpty() ? QString() : u' ' + row.Title),
                         Marks(row.Marks)};
        line << (row.Plan
                     ? QStringLiteral("買い目 %1（%2）").arg(Yen(row.Money.Planned), BoughtCaption(row.Plan->Pairs))
                     : QStringLiteral("買い目なし"));
        line << (row.Money.Bought ? QStringLiteral("購入 %1").arg(Yen(*row.Money.Bought))
                                  : QStringLiteral("未購入"));
        // The amount is tested first, so a return of 0 shows as "払戻 0円". A race with an outcome
        // but no amount says just that the result is in.
        line << (row.Money.Returned ? QStringLiteral("払戻 %1").arg(Yen(*row.Money.Returned))
                 : row.HasOutcome   ? QStringLiteral("結果あり")
                                    : QStringLiteral("結果なし"));
        if (row.MayStake)
            line << QStringLiteral("上限 %1").arg(Yen(*row.MayStake));
        out += line.join(QStringLiteral("  ")) + u'\n';
    }
    out += QStringLiteral("計  買い目 %1  購入 %2  払戻 %3  収支 %4")
               .arg(Yen(totals.Planned), Yen(totals.Bought), Yen(totals.Returned), SignedYen(totals.Balance()));
    // Depends on the total itself and not on budget.Set(), so the line follows whatever DayTotals
    // holds.
    if (totals.Left)
        out += QStringLiteral("  予算の残り %1").arg(Yen(*totals.Left));
    return (out + u'\n').toUtf8();
}

QByteArray DayJson(const QDate& date, const DayBudget& budget, const std::vector<DayRow>& rows,
                   const DayTotals& totals)
{
    QJsonArray races;
    for (const DayRow& row : rows) {
        // Zeros stay in this array, which keeps five numbers in mark order; the CSV leaves such a
        // cell empty.
        QJsonArray marks;
        for (const std::int16_t m : row.Marks)
            marks.append(m);
        // QJsonObject sorts its keys, so the order of these entries does not show in the output. A
        // default QJsonValue is null, which keeps each key present in each race: "Plan" is null
        // without a plan, but an empty array for a plan without pairs.
        races.append(QJsonObject{
            {QStringLiteral("Venue"), row.Key.Venue},
            {QStringLiteral("Race"), row.Key.Race},
            {QStringLiteral("Sequence"), row.Key.Sequence},
            {QStringLiteral("Title"), row.Title},
            {QStringLiteral("Marks"), marks},
            {QStringLiteral("Planned"), static_cast<qint64>(row.Money.Planned)},
            {QStringLiteral("Plan"), row.Plan ? QJsonValue(JsonPairs(row.Plan->Pairs)) : QJsonValue()},
            {QStringLiteral("Split"), row.Plan ? QJsonValue(row.Plan->Split) : QJsonValue()},
            {QStringLiteral("PlanBudget"), row.Plan ? JsonYen(row.Plan->Budget) : QJsonValue()},
            {QStringLiteral("Bought"), JsonYen(row.Money.Bought)},
            {QStringLiteral("BoughtPairs"), row.Bought ? QJsonValue(JsonPairs(*row.Bought)) : QJsonValue()},
            {QStringLiteral("Result"), row.HasOutcome},
            {QStringLiteral("Returned"), JsonYen(row.Money.Returned)},
            {QStringLiteral("MayStake"), JsonYen(row.MayStake)},
        });
    }
    const QJsonObject sums{{QStringLiteral("Planned"), static_cast<qint64>(totals.Planned)},
                           {QStringLiteral("Bought"), static_cast<qint64>(totals.Bought)},
                           {QStringLiteral("Returned"), static_cast<qint64>(totals.Returned)},
                           {QStringLiteral("Balance"), static_cast<qint64>(totals.Balance())},
                           {QStringLiteral("Left"), JsonYen(totals.Left)}};
    // Null when no budget is set; otherwise both numbers are written, a cap of 0 included.
    const QJsonValue day = budget.Set() ? QJsonValue(
                               QJsonObject{{QStringLiteral("Day"), static_cast<qint64>(budget.Day)},
                                           {QStringLiteral("Cap"), static_cast<qint64>(budget.Cap)}})
                                        : QJsonValue();
    return QJsonDocument(QJsonObject{{QStringLiteral("Date"), date.toString(Qt::ISODate)},
                                     {QStringLiteral("Budget"), day},
                                     {QStringLiteral("Races"), races},
                                     {QStringLiteral("Totals"), sums}})
        .toJson(QJsonDocument::Indented);
}

QByteArray DayCsv(const QDate& date, const std::vector<DayRow>& rows, const DayTotals& totals)
{
    // The header has 21 columns, and the race lines and the sums line below must each fill all of
    // them in this order. Lines end in a lone LF and no byte-order mark is written here; WithCrLf
    // and Utf8Bom in formats/CsvRecords belong to the other form.
    QByteArray out =
        "Date,Venue,Race,Sequence,Title,◎,○,▲,△1,△2,Planned,Plan,Split,PlanBudget,Bought,BoughtPairs,"
        "Result,Returned,Balance,MayStake,Left\n";
    const QString day = date.toString(Qt::ISODate);
    for (const DayRow& row : rows) {
        QStringList cells{day, CsvField(row.Key.Venue), QString::number(row.Key.Race),
                          QString::number(row.Key.Sequence), CsvField(row.Title)};
        for (const std::int16_t m : row.Marks)
            cells << (m == 0 ? QString() : QString::number(m));
        cells << QString::number(static_cast<qlonglong>(row.Money.Planned));
        // The commas of the pairs' text become spaces, so the list stays in one cell without
        // quotes.
        cells << (row.Plan ? BoughtText(row.Plan->Pairs).replace(u',', u' ') : QString());
        cells << (row.Plan ? CsvField(row.Plan->Split) : QString());
        cells << (row.Plan ? QString::number(static_cast<qlonglong>(row.Plan->Budget)) : QString());
        cells << Optional(row.Money.Bought);
        cells << (row.Bought ? BoughtText(*row.Bought).replace(u',', u' ') : QString());
        cells << (row.HasOutcome ? QStringLiteral("1") : QStringLiteral("0"));
        cells << Optional(row.Money.Returned);
        // Needs both amounts: 1000 bought and 3580 returned give 2580, while a race not bought, or
        // without a return yet, has an empty cell and not 0.
        cells << (row.Money.Returned && row.Money.Bought
                      ? QString::number(static_cast<qlonglong>(*row.Money.Returned - *row.Money.Bought))
                      : QString());
        // The last cell is the "Left" column, which belongs to the day and is filled in the sums
        // line; the empty one keeps the count at 21.
        cells << Optional(row.MayStake) << QString();
        out += cells.join(u',').toUtf8() + '\n';
    }
    // Ten cells reach from Date to △2, with "計" in the Venue column. A program adding up the race
    // lines has to pass over this one, or it counts the amounts twice.
    QStringList sums{day, QStringLiteral("計"), {}, {}, {}, {}, {}, {}, {}, {}};
    // The empty cells stand under Plan, Split and PlanBudget, then BoughtPairs and Result, then
    // MayStake. A column added to the header needs its cell here too, or the sums shift under the
    // wrong names.
    sums << QString::number(static_cast<qlonglong>(totals.Planned)) << QString() << QString() << QString()
         << QString::number(static_cast<qlonglong>(totals.Bought)) << QString() << QString()
         << QString::number(static_cast<qlonglong>(totals.Returned))
         << QString::number(static_cast<qlonglong>(totals.Balance())) << QString() << Optional(totals.Left);
    return out + sums.join(u',').toUtf8() + '\n';
}

} // namespace perumoa
