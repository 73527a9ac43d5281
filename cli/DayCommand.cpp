// perumoa-cli day FOLDER [--odds PAT98_FOLDER] [--json|--csv]
#include "cli/DayCommand.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include "cli/Arguments.h"
#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/OddsOption.h"
#include "formats/CardFile.h"
#include "formats/CardRules.h"
#include "formats/DayText.h"
#include "formats/ForecastOutput.h"
#include "pat98/PlaceOddsReader.h"
#include "pat98/VenueCodes.h"

namespace perumoa::cli {
namespace {

// Gives the index from 1 to VenueCount whose name matches exactly, or 0 when none does, as for an
// empty name. Callers must test for 0 before using it as a venue.
int VenueIndexOfName(const std::string& name)
{
    const QString venue = QString::fromStdString(name);
    for (int v = 1; v <= VenueCount; ++v)
        if (VenueName(v) == venue)
            return v;
    return 0;
}

// Venue code order: "1".."9" then "A" (小倉), which is the venue index order; no venue last.
int SortVenue(const CardInput& card)
{
    const int v = VenueIndexOfName(card.Heading.Venue);
    // Left at 0, a card without a known venue would sort ahead of venue 1.
    return v == 0 ? VenueCount + 1 : v;
}

// Pairs the two vectors by position, so reports must hold one entry for each race, in the same
// order.
QByteArray CsvLines(const std::vector<DayRace>& races, const std::vector<ForecastReport>& reports)
{
    QByteArray out = ForecastCsvHeader();
    for (std::size_t i = 0; i < races.size(); ++i)
        out += ForecastCsvLine(races[i].Date, races[i].Card.Heading, reports[i]);
    return out;
}

} // namespace

QString CardName(const QString& fileName)
{
    // The double ending has to be tried before ".json": "race1.perumoa.json" becomes "race1",
    // where ".json" first would leave "race1.perumoa". One ending at most is removed, whatever its
    // case.
    for (const QString& ending :
         {QStringLiteral(".perumoa.json"), CardFileEnding(), QStringLiteral(".json"), QStringLiteral(".csv")})
        if (fileName.endsWith(ending, Qt::CaseInsensitive))
            return fileName.chopped(ending.size());
    return fileName;
}

// Goes over the folder twice: first to collect the names of the JSON cards, then to read the
// cards. A file that can't be read or parsed adds a line to refusals and is left out, and the rest
// still load.
std::vector<DayRace> LoadDay(const QString& folder, QStringList& refusals)
{
    std::vector<DayRace> races;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(CardFilePatterns(), QDir::Files, QDir::Name);
    // Gathered beforehand because the listing is by name, where "a.csv" comes before "a.json". The
    // names are compared with their case, and a CSV is passed over even if its JSON twin is
    // refused later.
    QSet<QString> jsonNames;
    for (const QFileInfo& file : files)
        if (CardFormatFor(file.fileName()) == CardFormat::Json)
            jsonNames.insert(CardName(file.fileName()));
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // The window saves a CSV card as a JSON card beside it: one race, and the JSON is the newer.
        if (CardFormatFor(name) == CardFormat::Csv && jsonNames.contains(CardName(name)))
            continue;
        DayRace race{name, {}, QString()};
        QByteArray bytes;
        if (const MaybeRefusal refused = ReadCardBytes(file.filePath(), bytes)) {
            refusals << refused->Message; // names the file
            continue;
        }
        MaybeRefusal refused = ParseCard(bytes, CardFormatFor(name, bytes), race.Card);
        // The runner count is checked only on a card that parsed; both refusals then share the
        // branch below.
        if (!refused)
            refused = CardRunnerCountRefusal(race.Card);
        if (refused) {
            refusals << refused->At(name).Message;
            continue;
        }
        RaceHeading& heading = race.Card.Heading;
        race.Date =
            CardRaceDay(heading, race.Card.OddsFileTime, file.lastModified().date()).toString(Qt::ISODate);
        // A card with no venue, race number or title would have nothing to be told by in the
        // output, so "saturday.csv" gets the title "saturday".
        if (heading.Venue.empty() && heading.RaceNumber == 0
            && QString::fromStdString(heading.Title).trimmed().isEmpty())
            heading.Title = CardName(name).toStdString();
        races.push_back(std::move(race));
    }
    // Orders by venue, then race number. Being stable, the sort keeps cards that tie on both in
    // file name order; race number 0 comes first within its venue.
    std::stable_sort(races.begin(), races.end(), [](const DayRace& a, const DayRace& b) {
        const int va = SortVenue(a.Card), vb = SortVenue(b.Card);
        return va != vb ? va < vb : a.Card.Heading.RaceNumber < b.Card.Heading.RaceNumber;
    });
    return races;
}

// Problems here are warnings: the race stays in the day with its card's own odds, and the exit
// status isn't affected.
void ApplyDayOdds(const QString& oddsFolder, std::vector<DayRace>& races, QStringList& warnings)
{
    for (DayRace& race : races) {
        const int venue = VenueIndexOfName(race.Card.Heading.Venue);
        // An unknown venue has no code to search with, so it gets an empty path and shares the
        // warning for a file that wasn't found.
        const QString path = venue == 0 ? QString()
                                        : FindPlaceOddsFile(oddsFolder, VenueCode(venue),
                                                            RaceCode(race.Card.Heading.RaceNumber));
        if (path.isEmpty()) {
            warnings << QStringLiteral("%1: オッズファイルがないので、カードのオッズで予想します").arg(race.File);
            continue;
        }
        // The odds go into a copy, so a file refused partway can't leave the card with a mixture
        // of old and new odds.
        CardInput withOdds = race.Card;
        if (auto refused = ApplyOddsFile(path, withOdds)) {
            warnings << QStringLiteral("%1: %2（カードのオッズで予想します）").arg(race.File, refused->Message);
            continue;
        }
        race.Card = std::move(withOdds);
        // The date was first worked out from the card file; with the odds replaced, it is taken
        // again using the odds file's modification day.
        race.Date = RaceDay(race.Card.Heading, QFileInfo(path).lastModified().date()).toString(Qt::ISODate);
    }
}

const char* const DayUsage =
    "usage: perumoa-cli day FOLDER [--odds PAT98_FOLDER] [--json|--csv]\n"
    "FOLDER の各カード（*.perumoa, *.json, *.csv）をレース順（開催場コード、レース番号）に予想します。\n"
    "CSV カードの横に同じ名前の .perumoa（.perumoa.json）があれば、その JSON のほうを読みます。\n"
    "  --odds PAT98_FOLDER  各カードのオッズをそのレースの PAT98 ファイルから取ります\n"
    "  --json               予想の JSON の配列\n"
    "  --csv                1レース1行（日付、開催場、レース、レース名、◎○▲△△、×、組）\n"
    "どのカードも予想できれば終了状態 0、読めないカードや予想しないカード（印の付く馬がいない、\n"
    "複勝オッズの下限が上限を超える）があれば（他のカードは出力して）2。\n";

constexpr Output DayOutputs[] = {Output::Text, Output::Json, Output::Csv};
constexpr OptionSpec DayOptions[] = {{"--odds", true}};
constexpr CommandSyntax Syntax{"day", DayOutputs, DayOptions, 1, 1, "FOLDER"};

std::vector<CommandSyntax> DaySyntaxes() { return {Syntax}; }

// Loads the day, replaces odds if asked, forecasts each card and writes the result in one piece.
// Refused cards and warnings go to standard error before the output.
int RunDayCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, Syntax, DayUsage, console, parsed))
        return *ended;
    const QString folder = parsed.Words.first();
    const QString oddsFolder = parsed.Value("--odds");
    if (!QFileInfo(folder).isDir())
        return console.Fail(QStringLiteral("%1: フォルダがありません").arg(folder));
    if (parsed.HasValue("--odds") && !QFileInfo(oddsFolder).isDir())
        return console.Fail(QStringLiteral("%1: フォルダがありません").arg(oddsFolder));

    QStringList refused, warnings;
    std::vector<DayRace> races = LoadDay(folder, refused);
    // A folder whose cards were all refused does not stop here: it goes on to name them and ends
    // with ExitUsage.
    if (races.empty() && refused.isEmpty())
        return console.Fail(QStringLiteral("%1: カード（*.perumoa, *.json, *.csv）がありません").arg(folder));
    // Has to precede the forecasts, which are made from the odds the card holds at that moment.
    if (parsed.HasValue("--odds"))
        ApplyDayOdds(oddsFolder, races, warnings);
    // A card the forecast refuses (odds the wrong way round, no horse marked) is named and left out.
    std::vector<ForecastReport> reports;
    reports.reserve(races.size());
    // A refused race is erased and gets no report, which keeps races[i] and reports[i] about the
    // same race for the writers below. erase returns the next element, so the iterator advances
    // only on success.
    for (auto race = races.begin(); race != races.end();) {
        ForecastReport report;
        if (const MaybeRefusal refusal = ForecastCard(race->Card, report)) {
            refused << refusal->At(race->File).Message;
            race = races.erase(race);
            continue;
        }
        if (race->Card.Heading.RaceNumber == 0)
            report.Sheet.RaceNumber.clear(); // named by its title or file, not "-"
        reports.push_back(std::move(report));
        ++race;
    }

    for (const QString& warning : refused + warnings)
        console.Warn(warning);

    QByteArray out;
    if (parsed.Format == Output::Csv) {
        out = CsvLines(races, reports);
    } else if (parsed.Format == Output::Json) {
        QJsonArray all;
        for (std::size_t i = 0; i < races.size(); ++i) {
            // The report's JSON is parsed back into an object so that the card's file name can be
            // added to it.
            QJsonObject one = QJsonDocument::fromJson(ForecastJson(reports[i])).object();
            one.insert(QStringLiteral("Card"), races[i].File);
            all.append(one);
        }
        out = QJsonDocument(all).toJson(QJsonDocument::Indented);
    } else {
        for (std::size_t i = 0; i < reports.size(); ++i)
            out += (i ? "\n" : "") + ForecastText(reports[i]);
    }
    // A failed write returns its own status at once. Otherwise nine forecasts and one refused card
    // are written as nine, with ExitUsage.
    if (const int written = console.Write(out); written != ExitOk)
        return written;
    // Every card forecast, or the refused ones named above and the status says so.
    return refused.isEmpty() ? ExitOk : ExitUsage;
}

} // namespace perumoa::cli
