// perumoa-cli scan and import: the data-folder scan and the place-odds reader as JSON.
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/OddsOption.h"
#include "patdata/DataFolderScan.h"
#include "patdata/PlaceOddsReader.h"
#include "patdata/VenueCodes.h"

namespace perumoa::cli {
namespace {

void Print(const QJsonObject& object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
}

// A folder named on the command line is a folder: the separator that a stored data folder ends
// in is put in when it is missing.
QString AsDataFolder(const QString& folder)
{
    // Either separator counts as present: "C:\data\" stays as it is and "data" becomes "data/".
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

// 1..max from a decimal argument, or 0.
int Number(const QString& text, int max)
{
    // toInt clears ok for text that is no number or overflows int. As the range starts at 1, 0 is
    // free to mean a refusal: "12" with a max of 10 gives 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= max ? value : 0;
}

// The odds arrays of the data are indexed by horse number from 1, those of the JSON from 0, so
// horse 1 is the first element. Without odds the four arrays are written empty, and the keys stay.
QJsonObject OddsJson(const PlaceOddsData& data)
{
    QJsonArray low, high, lowText, highText;
    if (data.HasOdds) {
        for (int h = 1; h <= data.RunnerCount; ++h) {
            low.append(data.OddsLow[h]);
            high.append(data.OddsHigh[h]);
            lowText.append(data.OddsLowText[h]);
            highText.append(data.OddsHighText[h]);
        }
    }
    // Venue and race are read from the file's name, so both forms of import report them the same
    // way.
    const OddsFileName::Codes codes = OddsFileName::Parse(QFileInfo(data.FilePath).fileName());
    return QJsonObject{
        {"File", data.FilePath},
        {"FileTime", data.FileTime},
        {"Venue", VenueName(codes.Venue)},
        {"Race", codes.Race},
        {"RaceTitle", data.RaceTitle},
        {"RunnerCount", data.RunnerCount},
        {"HasOdds", data.HasOdds},
        {"OddsLow", low},
        {"OddsHigh", high},
        {"OddsLowText", lowText},
        {"OddsHighText", highText},
    };
}

} // namespace

// Checks the folder, lets ScanDataFolder fill the table, then writes the table twice: as plain
// flags for every venue and race, and as Found, which lists just the venues present with their
// files.
int RunScanCommand(const QStringList& args)
{
    if (args.size() != 1)
        return Fail(QStringLiteral("scan にはデータフォルダを一つ指定してください: perumoa-cli scan FOLDER"));
    if (!QFileInfo(args.first()).isDir())
        return Fail(QStringLiteral("%1: フォルダがありません").arg(args.first()));
    const QString folder = AsDataFolder(args.first());
    AvailabilityTable table;
    ScanDataFolder(folder, table);

    QJsonArray venuePresent, racePresent, found;
    // Venues and races count from 1 in the table, so venue v is element v - 1 of VenuePresent.
    for (int v = 1; v <= VenueCount; ++v) {
        venuePresent.append(table.VenuePresent[v]);
        QJsonArray row;
        QJsonArray races;
        for (int r = 1; r <= RaceCount; ++r) {
            // The table is indexed race first, the JSON venue first: RacePresent[3][2] becomes the
            // third element of the second row. The flag is written even for a venue that is not
            // present, while a race enters Found only when both flags are set.
            row.append(table.RacePresent[r][v]);
            if (table.VenuePresent[v] && table.RacePresent[r][v])
                races.append(QJsonObject{{"Race", r}, {"File", table.RaceMatch[r][v]}});
        }
        racePresent.append(row);
        if (table.VenuePresent[v])
            found.append(QJsonObject{
                {"Venue", VenueName(v)}, {"VenueIndex", v}, {"File", table.VenueMatch[v]}, {"Races", races}});
    }
    Print(QJsonObject{
        {"DataFolder", folder}, {"VenuePresent", venuePresent}, {"RacePresent", racePresent}, {"Found", found}});
    return ExitOk;
}

// The number of arguments picks the form: three are folder, venue and race, one is a file. Both
// leave their outcome in result, so a failed read is reported in one place.
int RunImportCommand(const QStringList& args)
{
    PlaceOddsResult result;
    if (args.size() == 3) {
        const int venue = Number(args[1], VenueCount);
        const int race = Number(args[2], RaceCount);
        // Number gives 0 for bad text and for values out of range, so one message covers both, and
        // VenueCode and RaceCode get only indexes in range.
        if (venue == 0 || race == 0)
            return Fail(QStringLiteral(
                "開催場は1から10、レースは1から12で指定してください: perumoa-cli import FOLDER VENUE RACE"));
        result = ReadPlaceOdds(AsDataFolder(args[0]), VenueCode(venue), RaceCode(race));
    } else if (args.size() == 1) {
        result = ReadPlaceOddsFile(args[0]);
    } else {
        return Fail(
            QStringLiteral("使い方: perumoa-cli import FOLDER VENUE RACE または perumoa-cli import FILE"));
    }
    // Data is dereferenced below, so the failed result has to leave here, with the reader's own
    // message.
    if (!result)
        return Fail(result.Message);
    Print(OddsJson(*result.Data));
    return ExitOk;
}

} // namespace perumoa::cli
