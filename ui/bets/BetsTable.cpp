/*
 * Turns the lines of a BetPlan into cell texts and writes them into a QTableWidget. The small cell
 * functions each format one column from one BetLine and fall back to "-" when the line lacks the
 * figure; ShowBetLines puts their results in column order and adds the check box, fonts and
 * colours. It can be called again on the same table, so it reuses the items and resets their look
 * before marking them anew.
 */
#include "ui/bets/BetsTable.h"

#include <array>

#include <QTableWidget>

#include "ui/common/Look.h"

namespace perumoa {

QString BetsColumnHeading(BetsColumn column)
{
    // Indexed by the enum's value, so the order here has to follow BetsColumn; a changed order
    // would label the wrong columns.
    static const std::array<QString, BetsColumnCount> headings{
        QStringLiteral("買う"), QStringLiteral("印"),     QStringLiteral("組"),   QStringLiteral("ワイド"),
        QStringLiteral("確率"), QStringLiteral("期待値"), QStringLiteral("購入"), QStringLiteral("払戻")};
    return headings[static_cast<std::size_t>(column)];
}

QString YenText(long long yen) { return QString::fromStdString(YenWithCommas(yen)); }

QString WideOddsCell(const BetLine& line)
{
    if (!line.Odds.Sold())
        return QStringLiteral("-");
    // The odds are whole tenths: 51 and 56 are shown as "5.1–5.6".
    return QString::fromStdString(WideOddsText(line.Odds.Low)) + QStringLiteral("–")
           + QString::fromStdString(WideOddsText(line.Odds.High));
}

QString ChanceCell(const BetLine& line)
{
    // Chance is a fraction from 0 to 1: 0.415 gives "41.5%".
    return line.HasChance ? QString::number(line.Chance * 100.0, 'f', 1) + u'%' : QStringLiteral("-");
}

QString ValueCell(const BetLine& line)
{
    if (!line.HasValue())
        return QStringLiteral("-");
    return QString::number(line.ValueLow(), 'f', 2) + QStringLiteral("–")
           + QString::number(line.ValueHigh(), 'f', 2);
}

QString StakeCell(const BetLine& line) { return line.Stake > 0 ? YenText(line.Stake) : QStringLiteral("-"); }

QString PayoutCell(const BetLine& line)
{
    // A payout needs both a stake and odds, so a pair with a stake but no odds also shows "-".
    if (line.Stake == 0 || !line.Odds.Sold())
        return QStringLiteral("-");
    return YenText(line.Payout().Low) + QStringLiteral("–") + YenText(line.Payout().High);
}

void ShowBetLines(QTableWidget& table, const BetPlan& plan)
{
    // Filling cells would emit itemChanged, which BetsWindow answers by making the plan again and
    // calling this function, so the signal is held back until the table is filled.
    const QSignalBlocker quiet(&table);
    table.setRowCount(static_cast<int>(plan.Lines.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const BetLine& line = plan.Lines[static_cast<std::size_t>(row)];
        // In the order of BetsColumn, as the index is the column number. The first text is empty
        // because that cell carries a check box instead.
        const std::array<QString, BetsColumnCount> texts{
            QString(),
            QString::fromUtf8(PairKindNames[static_cast<std::size_t>(line.Pair.Kind)]),
            QStringLiteral("%1 - %2").arg(line.Pair.A).arg(line.Pair.B),
            WideOddsCell(line),
            ChanceCell(line),
            ValueCell(line),
            StakeCell(line),
            PayoutCell(line)};
        for (int column = 0; column < BetsColumnCount; ++column) {
            QTableWidgetItem* item = table.item(row, column);
            // Rows kept from an earlier call still have their items; only new rows lack them.
            // setItem() hands the new item to the table, which deletes it.
            if (!item) {
                item = new QTableWidgetItem;
                table.setItem(row, column, item);
            }
            item->setText(texts[static_cast<std::size_t>(column)]);
            item->setTextAlignment(column >= static_cast<int>(BetsColumn::Odds)
                                       ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled);
            // An empty QVariant takes away the colour an earlier plan may have left on a reused
            // item. This has to come before the marking below.
            item->setData(Qt::BackgroundRole, QVariant());
            item->setData(Qt::ForegroundRole, QVariant());
            item->setFont(column == static_cast<int>(BetsColumn::Mark) ? MarkFont(table.font()) : table.font());
        }
        QTableWidgetItem* buy = table.item(row, static_cast<int>(BetsColumn::Buy));
        buy->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        buy->setCheckState(line.Chosen ? Qt::Checked : Qt::Unchecked);
        // Two strengths: a value of 1.05–1.20 gets the full yellow because even its low end
        // reaches 1.0, while 0.95–1.10 gets the paler one.
        if (line.HasValue() && (line.ValueLow() >= 1.0 || line.ValueHigh() >= 1.0)) {
            QTableWidgetItem* value = table.item(row, static_cast<int>(BetsColumn::Value));
            QFont bold = table.font();
            bold.setBold(true);
            value->setFont(bold);
            value->setBackground(line.ValueLow() >= 1.0 ? Colors::Yellow : QColor(0xFF, 0xF4, 0xB0));
            // Black is set along with the background, so the text stays readable under a palette
            // with light text.
            value->setForeground(QColor(Qt::black));
        }
        // Measured against the stakes of the whole plan, not this line's own stake.
        if (line.Trigami(plan.Total))
            table.item(row, static_cast<int>(BetsColumn::Payout))->setForeground(QColor(Qt::red));
    }
}

} // namespace perumoa
