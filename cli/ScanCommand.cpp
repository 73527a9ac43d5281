// perumoa-cli scan: the races of a PAT98 data folder that have odds files, as JSON or CSV.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/OddsOption.h"
#include "formats/CsvRecords.h"
#include "pat98/DataFolderScan.h"
#include "pat98/VenueCodes.h"

namespace perumoa::cli {
namespace {

// Scans one data folder and reports which venues and races have odds files. ScanDataFolder fills
// an AvailabilityTable, and that one table is then written either as CSV rows or as a JSON object.
// Venues and races are counted from 1 in it, and the race tables are indexed by race first, then
// venue.
const char* const ScanUsage = "usage: perumoa-cli scan [--json|--csv] FOLDER\n"
                              "PAT98 のデータフォルダで、オッズファイルのある開催場とレースを調べます。\n"
                              "  --json   開催場ごとの有無と見つかったファイル（既定）\n"
                              "  --csv    見つかったレース1つに1行: venue,venue_index,race,file\n";

constexpr Output DataOutputs[] = {Output::Json, Output::Csv};

constexpr CommandSyntax ScanSyntax{"scan", DataOutputs, {}, 1, 1, "FOLDER（PAT98 のデータフォルダ）"};

} // namespace

std::vector<CommandSyntax> ScanSyntaxes() { return {ScanSyntax}; }

int RunScanCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, ScanSyntax, ScanUsage, console, parsed))
        return *ended;
    // Refuses a path that is missing or is a plain file, so it is not reported as a folder without
    // races.
    if (!QFileInfo(parsed.Words.first()).isDir())
        return console.Fail(QStringLiteral("%1: フォルダがありません").arg(parsed.Words.first()));
    const QString folder = AsDataFolder(parsed.Words.first());
    AvailabilityTable table;
    ScanDataFolder(folder, table);

    if (parsed.Format == Output::Csv) {
        QByteArray out = "venue,venue_index,race,file\n";
        // A row needs both the venue and the race to be present, so a venue with no race found has
        // no line in the CSV.
        for (int v = 1; v <= VenueCount; ++v)
            for (int r = 1; r <= RaceCount; ++r)
                if (table.VenuePresent[v] && table.RacePresent[r][v])
                    out += QStringList{VenueName(v), QString::number(v), QString::number(r),
                                       CsvField(table.RaceMatch[r][v])}
                               .join(u',')
                               .toUtf8()
                           + '\n';
        return console.Write(out);
    }
    QJsonArray venuePresent, racePresent, found;
    for (int v = 1; v <= VenueCount; ++v) {
        venuePresent.append(table.VenuePresent[v]);
        QJsonArray row;
        QJsonArray races;
        for (int r = 1; r <= RaceCount; ++r) {
            // Turns the table round: JSON has one row per venue, counted from 0.
            // RacePresent[11][5], race 11 at venue 5, lands in row 4, position 10. This flag is
            // written even when the venue is absent, whereas "Found" needs both.
            row.append(table.RacePresent[r][v]);
            if (table.VenuePresent[v] && table.RacePresent[r][v])
                races.append(QJsonObject{{"Race", r}, {"File", table.RaceMatch[r][v]}});
        }
        racePresent.append(row);
        // A venue that is present but has no races is still listed, with an empty "Races".
        if (table.VenuePresent[v])
            found.append(QJsonObject{
                {"Venue", VenueName(v)}, {"VenueIndex", v}, {"File", table.VenueMatch[v]}, {"Races", races}});
    }
    return console.Write(QJsonDocument(QJsonObject{{"DataFolder", folder},
                                                   {"VenuePresent", venuePresent},
                                                   {"RacePresent", racePresent},
                                                   {"Found", found}})
                             .toJson(QJsonDocument::Indented));
}

} // namespace perumoa::cli
