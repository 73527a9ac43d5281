/*
 * Prints betting figures as JSON, CSV or text, either one set or the method's beside the
 * purchases. Each form has one builder for a single set, and the functions for two sets combine
 * that builder's results, so both sets keep the same keys and columns. A calibration is optional,
 * null meaning none, and is attached after the figures are built.
 */
#include "formats/FiguresOutput.h"

#include <charconv>

#include "formats/CalibrationOutput.h"

namespace perumoa {
namespace {

QByteArray Int(std::int64_t value) { return QByteArray::number(static_cast<qlonglong>(value)); }

QByteArray Real(double value) { return ShortestReal(value); }

} // namespace

QByteArray ShortestReal(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminating zero, which is why the length comes from the returned pointer.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, static_cast<qsizetype>(result.ptr - text));
}

namespace {

// The figures as one JSON object, without a line end.
QByteArray FiguresObject(const MethodFigures& f)
{
    QByteArray out = "{\"Races\": " + Int(f.Races) + ", \"Bets\": " + Int(f.Bets)
                     + ", \"Stake\": " + Int(f.Stake) + ", \"Return\": " + Int(f.Return)
                     + ", \"ReturnRate\": " + Real(f.ReturnRate()) + ", \"HitRaces\": " + Int(f.HitRaces)
                     + ", \"LongestMiss\": " + Int(f.LongestMiss) + ", \"Kinds\": {";
    // The index k ties a kind's figures to its name in PairKindNames, so both arrays must keep the
    // same order.
    for (std::size_t k = 0; k < f.Kinds.size(); ++k) {
        const KindFigures& kind = f.Kinds[k];
        out += (k ? ", \"" : "\"") + QByteArray(PairKindNames[k]) + "\": {\"Bets\": " + Int(kind.Bets)
               + ", \"Hits\": " + Int(kind.Hits) + ", \"Return\": " + Int(kind.Return) + "}";
    }
    // Closes Kinds and then the object. WithCalibration relies on that last brace being the final
    // character, so no line end may be added here.
    out += "}}";
    return out;
}

} // namespace

namespace {

// The object with the calibration's members before its closing brace.
QByteArray WithCalibration(QByteArray object, const Calibration* calibration)
{
    // The insertion point is just before the last character, which must be the object's closing
    // brace; callers append the line end only afterwards.
    if (calibration != nullptr)
        object.insert(object.size() - 1, ", " + CalibrationJsonMembers(*calibration));
    return object;
}

} // namespace

QByteArray FiguresJson(const MethodFigures& f, const Calibration* calibration)
{
    return WithCalibration(FiguresObject(f), calibration) + '\n';
}

QByteArray Percent(std::int64_t part, std::int64_t whole)
{
    // Without a whole the division would give no finite number, for instance the hit rate of a
    // kind that was never bet on. Otherwise 752 of 1000 gives 75.2%.
    if (whole == 0)
        return "0.0%";
    return QByteArray::number(100.0 * static_cast<double>(part) / static_cast<double>(whole), 'f', 1) + "%";
}

namespace {

QByteArray MethodText(const MethodFigures& f)
{
    QByteArray out;
    out += "レース数      " + Int(f.Races) + "\n";
    out += "購入点数      " + Int(f.Bets) + "\n";
    out += "購入金額      " + Int(f.Stake) + "円\n";
    out += "払戻金額      " + Int(f.Return) + "円\n";
    out += "回収率        " + Percent(f.Return, f.Stake) + "\n";
    out += "的中レース    " + Int(f.HitRaces) + "\n";
    out += "最長連続不的中 " + Int(f.LongestMiss) + "レース\n";
    out += "組      点数   的中   的中率   払戻\n";
    for (std::size_t k = 0; k < f.Kinds.size(); ++k) {
        const KindFigures& kind = f.Kinds[k];
        // The padded cells are plain ASCII, so widths in bytes equal widths in characters. A
        // number longer than its column is not cut but pushes the rest of the line to the right.
        out += QByteArray(PairKindNames[k]) + "  " + Int(kind.Bets).rightJustified(8) + " "
               + Int(kind.Hits).rightJustified(6) + " " + Percent(kind.Hits, kind.Bets).rightJustified(8)
               + " " + Int(kind.Return).rightJustified(9) + "円\n";
    }
    return out;
}

} // namespace

QByteArray FiguresText(const MethodFigures& f, const Calibration* calibration)
{
    // MethodText ends with a line end, so the extra one here makes the blank line before the
    // calibration.
    return MethodText(f) + (calibration != nullptr ? "\n" + CalibrationText(*calibration) : QByteArray());
}

namespace {

QByteArray CsvTail(const Calibration* calibration)
{
    return calibration != nullptr ? "\n" + CalibrationCsv(*calibration) : QByteArray();
}

// The CSV's rows after pair_kind, one set of figures a column each per row: kind rows, then 全体.
std::array<QByteArray, PairKindCount + 1> CsvCells(const MethodFigures& f)
{
    // One row more than there are pair kinds: the last holds the totals.
    std::array<QByteArray, PairKindCount + 1> rows;
    for (std::size_t k = 0; k < f.Kinds.size(); ++k) {
        const KindFigures& kind = f.Kinds[k];
        rows[k] = Int(kind.Bets) + ',' + Int(kind.Hits) + ',' + Int(kind.Return);
    }
    // The totals are taken from the set's own counters, not added up from the rows above.
    rows[PairKindCount] = Int(f.Bets) + ',' + Int(f.Hits) + ',' + Int(f.Return);
    return rows;
}

QByteArray CsvRowName(std::size_t row)
{
    // The index just past the names is the totals row, matching where CsvCells puts it.
    return row < PairKindNames.size() ? QByteArray(PairKindNames[row]) : QByteArray("全体");
}

} // namespace

QByteArray FiguresCsv(const MethodFigures& f, const Calibration* calibration)
{
    QByteArray out = "pair_kind,bets,hits,return\n";
    const auto cells = CsvCells(f);
    for (std::size_t row = 0; row < cells.size(); ++row)
        out += CsvRowName(row) + ',' + cells[row] + '\n';
    return out + CsvTail(calibration);
}

QByteArray TwoFiguresJson(const MethodFigures& method, const MethodFigures& bought,
                          const Calibration* calibration)
{
    // The outer object is already closed when the calibration goes in, so its members land beside
    // Method and Bought, not inside Bought.
    return WithCalibration("{\"Method\": " + FiguresObject(method) + ", \"Bought\": " + FiguresObject(bought)
                               + "}",
                           calibration)
           + '\n';
}

QByteArray TwoFiguresCsv(const MethodFigures& method, const MethodFigures& bought,
                         const Calibration* calibration)
{
    QByteArray out = "pair_kind,予想bets,予想hits,予想return,購入bets,購入hits,購入return\n";
    const auto methodCells = CsvCells(method);
    const auto boughtCells = CsvCells(bought);
    // Both tables come from CsvCells, so a row index means the same pair kind in each and one name
    // serves both.
    for (std::size_t row = 0; row < methodCells.size(); ++row)
        out += CsvRowName(row) + ',' + methodCells[row] + ',' + boughtCells[row] + '\n';
    return out + CsvTail(calibration);
}

QByteArray TwoFiguresText(const MethodFigures& method, const MethodFigures& bought,
                          const Calibration* calibration)
{
    // The calibration goes through FiguresText with the purchases, which puts it once, after both
    // sets.
    return "予想（各100円）\n" + MethodText(method) + "\n購入\n" + FiguresText(bought, calibration);
}

} // namespace perumoa
