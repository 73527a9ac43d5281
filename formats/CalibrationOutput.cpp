/*
 * Writes a Calibration as JSON members, text or CSV. The band templates serve both the chance
 * bands and the value bands, which differ in their number and edges. JSON and CSV share the six
 * decimals of Decimal6, while the text rounds to four decimals and percentages. Value bands appear
 * only when HasWideOdds is set, and HasBought is looked at only then.
 */
#include "formats/CalibrationOutput.h"

#include <cmath>

#include "formats/FiguresOutput.h"

namespace perumoa {
namespace {

QByteArray Int(std::int64_t value) { return QByteArray::number(static_cast<qlonglong>(value)); }

// An infinite edge gives an empty text, which marks an open band: null in JSON, an empty field in
// CSV and a name such as "1.50-" in the text.
QByteArray Edge(double edge) { return std::isinf(edge) ? QByteArray() : QByteArray::number(edge, 'f', 2); }

// Band b runs from edge b to edge b + 1, and the N + 1 in the signature makes the compiler turn
// down edges that do not fit the bands. Only the upper edge is checked for being open, so the
// lower ones must be finite or the JSON would have no value after "From".
template <std::size_t N>
QByteArray BandsJson(const std::array<BandFigures, N>& bands, const std::array<double, N + 1>& edges)
{
    QByteArray out = "[";
    for (std::size_t b = 0; b < N; ++b) {
        const BandFigures& band = bands[b];
        const QByteArray to = Edge(edges[b + 1]);
        out += (b ? ", " : "") + QByteArray("{\"From\": ") + Edge(edges[b])
               + ", \"To\": " + (to.isEmpty() ? QByteArray("null") : to) + ", \"Pairs\": " + Int(band.Pairs)
               + ", \"MeanChance\": " + Decimal6(band.MeanChance()) + ", \"Hits\": " + Int(band.Hits)
               + ", \"Return\": " + Decimal6(band.Return()) + "}";
    }
    return out + "]";
}

QByteArray SetJson(const CalibrationSet& set)
{
    return "{\"Pairs\": " + Int(set.Pairs) + ", \"Hits\": " + Int(set.Hits)
           + ", \"MeanChance\": " + Decimal6(set.MeanChance()) + ", \"LogLoss\": " + Decimal6(set.LogLoss())
           + ", \"NaiveLogLoss\": " + Decimal6(set.NaiveLogLoss()) + ", \"Brier\": " + Decimal6(set.Brier())
           + ", \"Bands\": " + BandsJson(set.Bands, ChanceBandEdges) + "}";
}

// Takes a fraction, not a percentage: 0.125 gives "12.5%".
QByteArray Ratio(double value) { return QByteArray::number(100.0 * value, 'f', 1) + "%"; }

template <std::size_t N>
QByteArray BandsText(const std::array<BandFigures, N>& bands, const std::array<double, N + 1>& edges,
                     const QByteArray& heading)
{
    QByteArray out = heading + "        組数   平均確率    的中   的中率   回収率\n";
    for (std::size_t b = 0; b < N; ++b) {
        const BandFigures& band = bands[b];
        const QByteArray to = Edge(edges[b + 1]);
        // Names are plain ASCII, so padding by bytes is also padding by characters: "0.10-0.20"
        // takes 9 of the 12 columns.
        const QByteArray name = Edge(edges[b]) + "-" + to;
        out += name.leftJustified(12) + Int(band.Pairs).rightJustified(8) + " "
               + QByteArray::number(band.MeanChance(), 'f', 4).rightJustified(10) + " "
               + Int(band.Hits).rightJustified(7) + " " + Ratio(band.HitRate()).rightJustified(8) + " "
               + Ratio(band.Return()).rightJustified(8) + "\n";
    }
    return out;
}

QByteArray SetText(const QByteArray& name, const CalibrationSet& set)
{
    return name + "  組数 " + Int(set.Pairs) + "  的中 " + Int(set.Hits) + "  平均確率 "
           + QByteArray::number(set.MeanChance(), 'f', 4) + "  対数損失 "
           + QByteArray::number(set.LogLoss(), 'f', 4) + "（一様な確率で "
           + QByteArray::number(set.NaiveLogLoss(), 'f', 4) + "）  ブライア "
           + QByteArray::number(set.Brier(), 'f', 4) + "\n";
}

// Band rows share the ten columns of the heading in CalibrationCsv. The four commas after the mean
// chance leave log_loss, naive_log_loss and brier empty, so that the return lands in the tenth
// column.
template <std::size_t N>
QByteArray BandsCsv(const QByteArray& name, const std::array<BandFigures, N>& bands,
                    const std::array<double, N + 1>& edges)
{
    QByteArray out;
    for (std::size_t b = 0; b < N; ++b) {
        const BandFigures& band = bands[b];
        out += name + ',' + Edge(edges[b]) + ',' + Edge(edges[b + 1]) + ',' + Int(band.Pairs) + ','
               + Int(band.Hits) + ',' + Decimal6(band.MeanChance()) + ",,,," + Decimal6(band.Return()) + '\n';
    }
    return out;
}

// The totals row leaves from and to empty with its three leading commas, and return with its last
// one. The chance bands of the set follow at once under the same name, so a row with an empty from
// is the total.
QByteArray SetCsv(const QByteArray& name, const CalibrationSet& set)
{
    return name + ",,," + Int(set.Pairs) + ',' + Int(set.Hits) + ',' + Decimal6(set.MeanChance()) + ','
           + Decimal6(set.LogLoss()) + ',' + Decimal6(set.NaiveLogLoss()) + ',' + Decimal6(set.Brier())
           + ",\n" + BandsCsv(name, set.Bands, ChanceBandEdges);
}

} // namespace

// The JSON takes this text as it stands, so the value has to be finite: JSON has no way to write
// nan or inf.
QByteArray Decimal6(double value) { return QByteArray::number(value, 'f', 6); }

// No comma is put before the first member or after the last, so the caller must place the one that
// joins them to its own members.
QByteArray CalibrationJsonMembers(const Calibration& c)
{
    QByteArray out = "\"Calibration\": {\"All\": " + SetJson(c.All) + ", \"Shown\": " + SetJson(c.Shown) + "}";
    if (c.HasWideOdds) {
        out += ", \"ValueBands\": {\"Shown\": " + BandsJson(c.ShownValue.Bands, ValueBandEdges);
        if (c.HasBought)
            out += ", \"Bought\": " + BandsJson(c.BoughtValue.Bands, ValueBandEdges);
        out += "}";
    }
    return out;
}

QByteArray CalibrationText(const Calibration& c)
{
    QByteArray out = "確率の検証（組の確率と結果）\n";
    // The set names and band headings are padded with spaces to equal width, a Japanese character
    // counting as two columns: 全組 and four spaces match 表示の組.
    out += SetText("表示の組", c.Shown);
    out += SetText("全組    ", c.All);
    out += BandsText(c.Shown.Bands, ChanceBandEdges, "表示の組の確率帯");
    out += BandsText(c.All.Bands, ChanceBandEdges, "全組の確率帯    ");
    if (c.HasWideOdds) {
        out += BandsText(c.ShownValue.Bands, ValueBandEdges, "表示の組の期待値");
        if (c.HasBought)
            out += BandsText(c.BoughtValue.Bands, ValueBandEdges, "購入の組の期待値");
    }
    return out;
}

QByteArray CalibrationCsv(const Calibration& c)
{
    QByteArray out = "set,from,to,pairs,hits,mean_chance,log_loss,naive_log_loss,brier,return\n";
    out += SetCsv("Shown", c.Shown);
    out += SetCsv("All", c.All);
    if (c.HasWideOdds) {
        // These rows have names of their own because their from and to are values, not chances,
        // and could otherwise be mistaken for chance bands of the same set.
        out += BandsCsv("ValueShown", c.ShownValue.Bands, ValueBandEdges);
        if (c.HasBought)
            out += BandsCsv("ValueBought", c.BoughtValue.Bands, ValueBandEdges);
    }
    return out;
}

} // namespace perumoa
