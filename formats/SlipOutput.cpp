/*
 * Writes bet slips as UTF-8, once as aligned text for reading and once as CSV. Both walk the slips
 * and their lines in the order given and number the slips from 1. The small helpers format single
 * fields, so the venue and the pair look the same in both outputs.
 */
#include "formats/SlipOutput.h"

#include "engine/Stakes.h"
#include "engine/Venues.h"

namespace perumoa {
namespace {

QByteArray Int(std::int64_t value) { return QByteArray::number(static_cast<qlonglong>(value)); }

QByteArray Yen(std::int64_t yen) { return QByteArray::fromStdString(YenWithCommas(yen)) + "円"; }

QByteArray Pair(const SlipLine& line) { return Int(line.A) + '-' + Int(line.B); }

QByteArray Venue(const SlipLine& line)
{
    const std::string_view name = VenueNameOf(line.Venue);
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

// "（50点、32,500円）"
QByteArray Count(std::size_t lines, std::int64_t stake)
{
    return "（" + Int(static_cast<std::int64_t>(lines)) + "点、" + Yen(stake) + "）";
}

} // namespace

QByteArray SlipsText(const QString& date, const std::vector<Slip>& slips)
{
    // The day's totals stand in the first line, so they are summed before anything is written.
    std::size_t lines = 0;
    std::int64_t stake = 0;
    for (const Slip& slip : slips) {
        lines += slip.Lines.size();
        stake += slip.Stake;
    }
    QByteArray out = date.toUtf8() + " の購入票（" + Int(static_cast<std::int64_t>(slips.size())) + "枚、"
                     + Int(static_cast<std::int64_t>(lines)) + "点、" + Yen(stake) + "）\n";
    for (std::size_t s = 0; s < slips.size(); ++s) {
        out += "\n" + Int(static_cast<std::int64_t>(s + 1)) + "枚目"
               + Count(slips[s].Lines.size(), slips[s].Stake) + "\n";
        // The widths count bytes, and 口 and 円 take three each: "200円" is 6 bytes and gets six
        // blanks to reach 12. Every line carries the same suffixes, so the columns still line up.
        // Longer values are not cut.
        for (const SlipLine& line : slips[s].Lines)
            out += Venue(line) + "  " + (Int(line.Race) + 'R').rightJustified(3) + "  ワイド  "
                   + Pair(line).leftJustified(5) + " " + (Int(line.Units()) + "口").rightJustified(8) + " "
                   + Yen(line.Stake).rightJustified(12) + "\n";
    }
    return out;
}

// The yen are written without thousands separators, since a comma would start a new field.
QByteArray SlipsCsv(const std::vector<Slip>& slips)
{
    QByteArray out = "slip,venue,race,type,pair,units,yen\n";
    for (std::size_t s = 0; s < slips.size(); ++s)
        for (const SlipLine& line : slips[s].Lines)
            out += Int(static_cast<std::int64_t>(s + 1)) + ',' + Venue(line) + ',' + Int(line.Race)
                   + ",ワイド," + Pair(line) + ',' + Int(line.Units()) + ',' + Int(line.Stake) + '\n';
    return out;
}

QByteArray SlipsCsvFile(const std::vector<Slip>& slips)
{
    // The line ends are replaced before the mark is put in front; the mark lets spreadsheet
    // programs recognise UTF-8.
    return "\xEF\xBB\xBF" + SlipsCsv(slips).replace("\n", "\r\n");
}

} // namespace perumoa
