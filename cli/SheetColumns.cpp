/*
 * Builds the names and values of a sheet's CSV row as two separate lists that match only by
 * position: marks, long shots, marked pairs, then ◎× pairs. A column added, dropped or moved in
 * SheetColumnNames needs the same change in SheetColumns. CsvField quotes a single field; neither
 * list calls it, so the fields come out unquoted.
 */
#include "cli/SheetColumns.h"

#include "engine/SheetCaptions.h"

namespace perumoa::cli {

QString CsvField(QString text)
{
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        // Inner quotes are doubled before the outer pair goes on, so a"b becomes "a""b".
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

QStringList SheetColumnNames()
{
    QStringList names;
    for (const char* mark : {"◎", "○", "▲", "△1", "△2"})
        names << QString::fromUtf8(mark);
    for (int i = 1; i <= 4; ++i)
        names << QString::fromUtf8(LongShotSymbol) + QString::number(i);
    for (const auto& pair : MarkedPairs)
        names << QString::fromUtf8(MarkSymbols[pair[0]]) + QString::fromUtf8(MarkSymbols[pair[1]]);
    for (int i = 1; i <= 4; ++i)
        names << QString::fromUtf8(MarkSymbols[0]) + QString::fromUtf8(LongShotSymbol) + QString::number(i);
    return names;
}

QStringList SheetColumns(const PredictionResult& result)
{
    const auto shown = [](const std::string& caption) {
        return caption == DashCaption ? QString() : QString::fromStdString(caption);
    };
    QStringList fields;
    for (const std::int16_t horse : result.MarkedHorses)
        fields << (horse == 0 ? QString() : QString::number(horse));
    const std::vector<std::int16_t> longShots = ShownLongShots(result);
    // Fills four fields however many long shots are shown, so the pair columns never shift: with
    // two shown, ×3 and ×4 are empty.
    for (std::size_t k = 0; k < 4; ++k)
        fields << (k < longShots.size() ? QString::number(longShots[k]) : QString());
    const SheetCaptions sheet = BuildSheetCaptions(result, {});
    for (const std::string& pair : sheet.Pairs)
        fields << shown(pair);
    for (const std::string& pair : sheet.HonmeiPairs)
        fields << shown(pair);
    return fields;
}

} // namespace perumoa::cli
