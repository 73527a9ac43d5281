/*
 * Renders balance rows as JSON, CSV or an aligned text table, holding nothing between calls. A row
 * carries two sets of figures, Method and Bought, and both go through the same helper of each
 * format, so a change to a helper alters both. PeriodText supplies the period in the three
 * formats, and rows come out in the order given.
 */
#include "formats/BalanceOutput.h"

#include "engine/Stakes.h"
#include "formats/FiguresOutput.h"

namespace perumoa {
namespace {

QByteArray Int(std::int64_t value) { return QByteArray::number(static_cast<qlonglong>(value)); }

QByteArray Real(double value) { return ShortestReal(value); }

QByteArray Yen(std::int64_t yen) { return QByteArray::fromStdString(YenWithCommas(yen)) + "円"; }

// Year leaves the switch and shares the final return, so a value without a case of its own is
// written as "year" too.
const char* PeriodName(BalancePeriod period)
{
    switch (period) {
    case BalancePeriod::Day:
        return "day";
    case BalancePeriod::Month:
        return "month";
    case BalancePeriod::Year:
        break;
    }
    return "year";
}

QByteArray FiguresObject(const MethodFigures& f)
{
    return "{\"Races\": " + Int(f.Races) + ", \"Stake\": " + Int(f.Stake) + ", \"Return\": " + Int(f.Return)
           + ", \"ReturnRate\": " + Real(f.ReturnRate()) + ", \"Profit\": " + Int(f.Balance()) + "}";
}

QByteArray CsvCells(const MethodFigures& f)
{
    return Int(f.Races) + ',' + Int(f.Stake) + ',' + Int(f.Return) + ',' + Real(f.ReturnRate()) + ','
           + Int(f.Balance());
}

// The member pointer selects which figures of each row are printed, so BalanceText gets two tables
// of one layout from the same rows.
QByteArray TextBlock(const std::vector<BalanceRow>& rows, MethodFigures BalanceRow::*figures)
{
    QByteArray out = "期間        レース      購入金額      払戻金額   回収率          収支\n";
    for (const BalanceRow& row : rows) {
        const MethodFigures& f = row.*figures;
        // Padding counts bytes, and 円 takes three in UTF-8: "1,200円" is 8 bytes and gets 8 spaces.
        // As each amount ends in the same sign, the rows still line up. A longer text is not cut
        // but pushes its row to the right.
        out += PeriodText(row).leftJustified(10) + Int(f.Races).rightJustified(8)
               + Yen(f.Stake).rightJustified(16) + Yen(f.Return).rightJustified(16)
               + Percent(f.Return, f.Stake).rightJustified(9) + Yen(f.Balance()).rightJustified(16) + '\n';
    }
    return out;
}

} // namespace

QByteArray PeriodText(const BalanceRow& row)
{
    // A Month or Day of 0 means the row covers the longer period: 2026, 3, 0 gives "2026-03".
    QByteArray text = Int(row.Year).rightJustified(4, '0');
    if (row.Month > 0)
        text += '-' + Int(row.Month).rightJustified(2, '0');
    if (row.Day > 0)
        text += '-' + Int(row.Day).rightJustified(2, '0');
    return text;
}

QByteArray BalanceJson(const std::vector<BalanceRow>& rows, BalancePeriod period)
{
    // The QByteArray is needed because two plain character pointers cannot be added.
    QByteArray out = QByteArray("{\"By\": \"") + PeriodName(period) + "\", \"Periods\": [";
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += (i ? ", {\"Period\": \"" : "{\"Period\": \"") + PeriodText(rows[i]) + "\", \"Method\": "
               + FiguresObject(rows[i].Method) + ", \"Bought\": " + FiguresObject(rows[i].Bought) + "}";
    return out + "]}\n";
}

QByteArray BalanceCsv(const std::vector<BalanceRow>& rows)
{
    QByteArray out = "period,予想races,予想stake,予想return,予想return_rate,予想profit,"
                     "購入races,購入stake,購入return,購入return_rate,購入profit\n";
    for (const BalanceRow& row : rows)
        out += PeriodText(row) + ',' + CsvCells(row.Method) + ',' + CsvCells(row.Bought) + '\n';
    return out;
}

QByteArray BalanceText(const std::vector<BalanceRow>& rows)
{
    return "予想（各100円）\n" + TextBlock(rows, &BalanceRow::Method) + "\n購入\n"
           + TextBlock(rows, &BalanceRow::Bought);
}

} // namespace perumoa
