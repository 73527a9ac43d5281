/*
 * Writes a BetsReport as text, JSON or CSV, each from its own walk over Plan.Lines in the plan's
 * order. Amounts, values and payouts come from the plan and its lines; here they are only
 * formatted. Sold, HasChance and HasValue decide whether a figure is known, and a missing one
 * becomes "-" in the text, null in JSON and an empty field in CSV. The small helpers at the top
 * keep marks and odds spelled alike across the formats.
 */
#include "formats/BetsOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace perumoa {
namespace {

// Kind is used as an index without a check, so PairKindNames must follow the order of the enum and
// hold a name for each kind. SplitName relies on StakeSplitNames in the same way.
QString Mark(const BetLine& line)
{
    return QString::fromUtf8(PairKindNames[static_cast<std::size_t>(line.Pair.Kind)]);
}

QString Odds(int tenths) { return QString::fromStdString(WideOddsText(tenths)); }

QString Yen(long long yen) { return QString::fromStdString(YenWithCommas(yen)); }

QString Chance(const BetLine& line)
{
    return line.HasChance ? QString::number(line.Chance, 'f', 3) : QStringLiteral("-");
}

// The star goes by the unrounded value, so 0.996 prints as "1.00" without one.
QString Value(double value)
{
    return QString::number(value, 'f', 2) + (value >= 1.0 ? QStringLiteral("★") : QString());
}

QString Range(const std::optional<YenRange>& range)
{
    return range ? QStringLiteral("%1～%2円").arg(Yen(range->Low), Yen(range->High)) : QStringLiteral("-");
}

// The caller works out the value before has is looked at, so BetsJson evaluates ValueLow or Payout
// for lines that lack them too, and the result is dropped here.
QJsonValue Number(bool has, double value) { return has ? QJsonValue(value) : QJsonValue(QJsonValue::Null); }

QString SplitName(const BetPlan& plan)
{
    return QString::fromUtf8(StakeSplitNames[static_cast<std::size_t>(plan.Split)]);
}

} // namespace

QByteArray BetsText(const BetsReport& report)
{
    const BetPlan& plan = report.Plan;
    QStringList lines;
    // The three texts go in with one arg call, which replaces the markers in a single pass, so a
    // percent sign inside OddsTime is not taken for a marker.
    lines << QStringLiteral("買い目  予算 %1円  %2%3")
                 .arg(Yen(plan.Budget), SplitName(plan),
                      report.OddsTime.isEmpty() ? QString()
                                                : QStringLiteral("  オッズ %1").arg(report.OddsTime));
    lines << QStringLiteral("  印    組        ワイド            確率    期待値          購入      払戻");
    for (const BetLine& line : plan.Lines) {
        const QString pair = QStringLiteral("%1 - %2").arg(line.Pair.A).arg(line.Pair.B);
        const QString odds = line.Odds.Sold()
                                 ? Odds(line.Odds.Low) + QStringLiteral("-") + Odds(line.Odds.High)
                                 : QStringLiteral("-");
        const QString value = line.HasValue()
                                  ? Value(line.ValueLow()) + QStringLiteral("-") + Value(line.ValueHigh())
                                  : QStringLiteral("-");
        // A payout is shown only for a pair that has both a stake and odds. BetsJson asks for the
        // odds alone, so the two can differ for a pair without a stake.
        const QString payout = line.Stake > 0 && line.Odds.Sold() ? QStringLiteral("%1～%2").arg(
                                   Yen(line.Payout().Low), Yen(line.Payout().High))
                                                                  : QStringLiteral("-");
        // A pair left out of the plan shows 外す in place of its stake. Trigami is given the total
        // of the whole plan, since a hit has to be weighed against everything spent and not
        // against its own stake.
        lines << QStringLiteral("  %1  %2  %3  %4  %5  %6  %7%8")
                     .arg(Mark(line), pair.leftJustified(8), odds.leftJustified(16),
                          Chance(line).leftJustified(6), value.leftJustified(14),
                          (line.Chosen ? Yen(line.Stake) : QStringLiteral("外す")).rightJustified(8), payout,
                          line.Trigami(plan.Total) ? QStringLiteral("  トリガミ") : QString());
    }
    // Hits[0], Hits[1] and Hits[2] are the payout ranges when one, two or three pairs come in; one
    // that has no range prints "-".
    lines << QStringLiteral("合計 %1円  1点的中 %2  2点的中 %3  3点的中 %4")
                 .arg(Yen(plan.Total), Range(plan.Hits[0]), Range(plan.Hits[1]), Range(plan.Hits[2]));
    if (!plan.Note.empty())
        lines << QString::fromStdString(plan.Note);
    if (plan.Trigami)
        lines << QStringLiteral("トリガミ: 的中しても払戻が購入額 %1円 に届かない買い目があります")
                     .arg(Yen(plan.Total));
    // join puts breaks only between lines, so the last one is added by hand.
    return lines.join(u'\n').toUtf8() + '\n';
}

QByteArray BetsJson(const BetsReport& report)
{
    const BetPlan& plan = report.Plan;
    QJsonArray bets;
    for (const BetLine& line : plan.Lines) {
        const bool sold = line.Odds.Sold();
        // QJsonObject keeps its keys sorted, so the order written here is not the order in the
        // output. Odds are held in tenths, and the division by 10.0 keeps the fraction: 51 becomes
        // 5.1, where dividing by 10 would give 5.
        bets.append(QJsonObject{
            {QStringLiteral("Mark"), Mark(line)},
            {QStringLiteral("Pair"), QJsonArray{line.Pair.A, line.Pair.B}},
            {QStringLiteral("WideLow"), Number(sold, line.Odds.Low / 10.0)},
            {QStringLiteral("WideHigh"), Number(sold, line.Odds.High / 10.0)},
            {QStringLiteral("Chance"), Number(line.HasChance, line.Chance)},
            {QStringLiteral("ValueLow"), Number(line.HasValue(), line.ValueLow())},
            {QStringLiteral("ValueHigh"), Number(line.HasValue(), line.ValueHigh())},
            {QStringLiteral("Chosen"), line.Chosen},
            {QStringLiteral("Stake"), line.Stake},
            {QStringLiteral("PayoutLow"), Number(sold, static_cast<double>(line.Payout().Low))},
            {QStringLiteral("PayoutHigh"), Number(sold, static_cast<double>(line.Payout().High))},
        });
    }
    // Keeps one entry per number of hits, null included, because a reader tells them apart by
    // position.
    QJsonArray hits;
    for (const std::optional<YenRange>& range : plan.Hits)
        hits.append(
            range ? QJsonValue(QJsonArray{static_cast<double>(range->Low), static_cast<double>(range->High)})
                  : QJsonValue(QJsonValue::Null));
    QJsonArray horses;
    // TopThree is indexed by horse number, so the loop starts at 1. Horses without a chance are
    // left out of the list instead of being written as null.
    for (int h = 1; h <= MaxRunners; ++h)
        if (report.Chances.Has(h))
            horses.append(
                QJsonObject{{QStringLiteral("Horse"), h},
                            {QStringLiteral("Chance"), report.Chances.TopThree[static_cast<std::size_t>(h)]}});
    // Without a time WideOddsTime is an empty string, whereas an empty Note becomes null. Total
    // goes in as a double, which is exact for whole yen up to 2 to the 53rd.
    const QJsonObject root{
        {QStringLiteral("Budget"), plan.Budget},
        {QStringLiteral("Split"), SplitName(plan)},
        {QStringLiteral("WideOddsTime"), report.OddsTime},
        {QStringLiteral("Bets"), bets},
        {QStringLiteral("Total"), static_cast<double>(plan.Total)},
        {QStringLiteral("Hits"), hits},
        {QStringLiteral("Trigami"), plan.Trigami},
        {QStringLiteral("Note"),
         plan.Note.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(plan.Note))},
        {QStringLiteral("TopThreeChance"), horses},
    };
    // The indented form already ends with a line break, so none is added as in the text and CSV.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray BetsCsv(const BetsReport& report)
{
    QStringList lines{QStringLiteral("mark,a,b,wide_low,wide_high,chance,value_low,value_high,stake")};
    for (const BetLine& line : report.Plan.Lines) {
        const bool sold = line.Odds.Sold();
        // Seventeen significant digits are enough to read back the very same double, unlike the
        // rounded chance and value of the text. The fields must stay in the order of the heading
        // line above.
        lines << QStringList{Mark(line),
                             QString::number(line.Pair.A),
                             QString::number(line.Pair.B),
                             sold ? Odds(line.Odds.Low) : QString(),
                             sold ? Odds(line.Odds.High) : QString(),
                             line.HasChance ? QString::number(line.Chance, 'g', 17) : QString(),
                             line.HasValue() ? QString::number(line.ValueLow(), 'g', 17) : QString(),
                             line.HasValue() ? QString::number(line.ValueHigh(), 'g', 17) : QString(),
                             QString::number(line.Stake)}
                     .join(u',');
    }
    return lines.join(u'\n').toUtf8() + '\n';
}

} // namespace perumoa
