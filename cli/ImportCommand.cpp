// perumoa-cli import: one race's place odds read from a PAT98 file, as JSON or CSV.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/Commands.h"
#include "cli/OddsOption.h"
#include "pat98/PlaceOddsReader.h"
#include "pat98/VenueCodes.h"

namespace perumoa::cli {
namespace {

const char* const ImportUsage =
    "usage: perumoa-cli import [--json|--csv] FOLDER VENUE RACE\n"
    "       perumoa-cli import [--json|--csv] FILE\n"
    "1レースの複勝オッズを読みます。VENUE は開催場 1～10、RACE はレース 1～12 です。\n"
    "  --json   ファイル、レース名、出走頭数、各馬のオッズ（既定）\n"
    "  --csv    1頭1行: horse,odds_low,odds_high\n";

// Both outputs carry the same odds; RunImportCommand tests for Csv and lets anything else end as
// JSON, the default named in the usage text.
constexpr Output DataOutputs[] = {Output::Json, Output::Csv};

// 1..max from a decimal argument, or 0.
int Number(const QString& text, int max)
{
    // Text that is not a number gives 0 just as a value out of range does. With max 12, "12" gives
    // 12, while "0", "13" and "abc" give 0, which no venue or race uses.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= max ? value : 0;
}

QJsonObject OddsJson(const PlaceOddsData& data)
{
    // The odds tables are read from index 1, but the JSON arrays start at 0, so horse 1 is element
    // 0. Without odds the four arrays are written empty and HasOdds says why.
    QJsonArray low, high, lowText, highText;
    if (data.HasOdds) {
        for (int h = 1; h <= data.RunnerCount; ++h) {
            low.append(data.OddsLow[h]);
            high.append(data.OddsHigh[h]);
            lowText.append(data.OddsLowText[h]);
            highText.append(data.OddsHighText[h]);
        }
    }
    // Venue and race come from the name of the file that was read, not from the arguments, so both
    // ways of calling import fill these fields alike.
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

// The bounds 1 and 3 let two words through as well; RunImportCommand refuses those itself.
constexpr CommandSyntax ImportSyntax{"import", DataOutputs, {}, 1, 3, "FOLDER VENUE RACE か FILE"};

} // namespace

std::vector<CommandSyntax> ImportSyntaxes() { return {ImportSyntax}; }

int RunImportCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, ImportSyntax, ImportUsage, console, parsed))
        return *ended;
    const QStringList& words = parsed.Words;
    PlaceOddsData data;
    MaybeRefusal refused;
    if (words.size() == 3) {
        const int venue = Number(words[1], VenueCount);
        const int race = Number(words[2], RaceCount);
        if (venue == 0 || race == 0)
            return console.Fail(QStringLiteral("開催場は1から10、レースは1から12で指定して下さい（使い方は "
                                               "perumoa-cli import --help）"));
        // The numbers are turned into PAT98 codes here, after the range check, and the folder gets
        // its closing separator.
        refused = ReadPlaceOdds(AsDataFolder(words[0]), VenueCode(venue), RaceCode(race), data);
    } else if (words.size() == 1) {
        refused = ReadPlaceOddsFile(words[0], data);
    } else {
        return console.Fail(QStringLiteral(
            "FOLDER VENUE RACE か FILE を指定して下さい（使い方は perumoa-cli import --help）"));
    }
    if (refused)
        return console.Fail(refused->Message);
    if (parsed.Format == Output::Csv) {
        QByteArray out = "horse,odds_low,odds_high\n";
        // HasOdds is part of the loop condition, so a race without odds yields the header line
        // alone. The last two texts are filled in one arg call, so a percent sign in the first is
        // not taken for a place marker.
        for (int h = 1; data.HasOdds && h <= data.RunnerCount; ++h)
            out += QStringLiteral("%1,%2,%3\n").arg(h).arg(data.OddsLowText[h], data.OddsHighText[h]).toUtf8();
        return console.Write(out);
    }
    return console.Write(QJsonDocument(OddsJson(data)).toJson(QJsonDocument::Indented));
}

} // namespace perumoa::cli
