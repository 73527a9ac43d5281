// perumoa-cli day FOLDER [--odds PAT98_FOLDER] [--json|--csv]
#include "cli/DayCommand.h"

#include <algorithm>
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/ForecastOutput.h"
#include "cli/OddsOption.h"
#include "patdata/PlaceOddsReader.h"
#include "patdata/VenueCodes.h"

namespace perumoa::cli {
namespace {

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
    return v == 0 ? VenueCount + 1 : v;
}

QString CsvField(QString text)
{
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QByteArray CsvLines(const std::vector<DayRace>& races, const std::vector<ForecastReport>& reports)
{
    QStringList header{QStringLiteral("date"), QStringLiteral("venue"), QStringLiteral("race"),
                       QStringLiteral("title")};
    for (const char* mark : {"◎", "○", "▲", "△1", "△2"})
        header << QString::fromUtf8(mark);
    for (int i = 1; i <= 4; ++i)
        header << QStringLiteral("×%1").arg(i);
    for (const auto& pair : MarkedPairs)
        header << QString::fromUtf8(MarkSymbols[pair[0]]) + QString::fromUtf8(MarkSymbols[pair[1]]);
    for (int i = 1; i <= 4; ++i)
        header << QStringLiteral("◎×%1").arg(i);

    QStringList lines{header.join(u',')};
    for (std::size_t i = 0; i < races.size(); ++i) {
        const CardInput& card = races[i].Card;
        const ForecastReport& report = reports[i];
        QStringList fields{races[i].Date, CsvField(Text(card.Heading.Venue)),
                           QString::number(card.Heading.RaceNumber),
                           CsvField(Text(card.Heading.Title).trimmed())};
        for (const std::int16_t horse : report.Result.MarkedHorses)
            fields << QString::number(horse);
        const auto longShots = ClearLongShots(report.Result);
        std::vector<int> kept;
        for (const std::int16_t horse : longShots)
            if (horse != 0)
                kept.push_back(horse);
        for (std::size_t k = 0; k < 4; ++k)
            fields << (k < kept.size() ? QString::number(kept[k]) : QString());
        for (const std::string& pair : report.Sheet.Pairs)
            fields << Text(pair);
        for (const std::string& pair : report.Sheet.HonmeiPairs)
            fields << (pair == DashCaption ? QString() : Text(pair));
        lines << fields.join(u',');
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace

std::vector<DayRace> LoadDay(const QString& folder, QStringList& warnings)
{
    std::vector<DayRace> races;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.json"), QStringLiteral("*.csv")},
                                                  QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        DayRace race{file.fileName(), {}, file.lastModified().date().toString(Qt::ISODate)};
        if (auto refused = LoadCard(file.filePath(), CardFormatFor(file.fileName()), race.Card)) {
            warnings << refused->Message;
            continue;
        }
        if (const CardRefusal refused = CardRunnerCountRefusal(race.Card)) {
            warnings << file.fileName() + QStringLiteral(": ") + *refused;
            continue;
        }
        races.push_back(std::move(race));
    }
    std::stable_sort(races.begin(), races.end(), [](const DayRace& a, const DayRace& b) {
        const int va = SortVenue(a.Card), vb = SortVenue(b.Card);
        return va != vb ? va < vb : a.Card.Heading.RaceNumber < b.Card.Heading.RaceNumber;
    });
    return races;
}

void ApplyDayOdds(const QString& oddsFolder, std::vector<DayRace>& races, QStringList& warnings)
{
    for (DayRace& race : races) {
        const int venue = VenueIndexOfName(race.Card.Heading.Venue);
        const QString path = venue == 0 ? QString()
                                        : FindPlaceOddsFile(oddsFolder, VenueCode(venue),
                                                            RaceCode(race.Card.Heading.RaceNumber));
        if (path.isEmpty()) {
            warnings << QStringLiteral("%1: オッズファイルがないので、カードのオッズで予想します").arg(race.File);
            continue;
        }
        CardInput withOdds = race.Card;
        if (auto refused = ApplyOddsFile(path, withOdds)) {
            warnings << QStringLiteral("%1: %2（カードのオッズで予想します）").arg(race.File, refused->Message);
            continue;
        }
        race.Card = std::move(withOdds);
        race.Date = QFileInfo(path).lastModified().date().toString(Qt::ISODate);
    }
}

int RunDayCommand(const QStringList& args)
{
    QString folder, oddsFolder;
    bool json = false, csv = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1StringView("--json"))
            json = true;
        else if (arg == QLatin1StringView("--csv"))
            csv = true;
        else if (arg == QLatin1StringView("--odds") && i + 1 < args.size())
            oddsFolder = args[++i];
        else if (arg.startsWith(QLatin1StringView("--odds=")))
            oddsFolder = arg.mid(7);
        else if (arg.startsWith(u'-') || !folder.isEmpty())
            return Fail(QStringLiteral(
                "day: 使い方が違います: perumoa-cli day FOLDER [--odds PAT98_FOLDER] [--json|--csv]"));
        else
            folder = arg;
    }
    if (folder.isEmpty() || (json && csv))
        return Fail(QStringLiteral(
            "day: 使い方が違います: perumoa-cli day FOLDER [--odds PAT98_FOLDER] [--json|--csv]"));
    if (!QFileInfo(folder).isDir())
        return Fail(QStringLiteral("%1: フォルダがありません").arg(folder));
    if (!oddsFolder.isEmpty() && !QFileInfo(oddsFolder).isDir())
        return Fail(QStringLiteral("%1: フォルダがありません").arg(oddsFolder));

    QStringList warnings;
    std::vector<DayRace> races = LoadDay(folder, warnings);
    if (!oddsFolder.isEmpty())
        ApplyDayOdds(oddsFolder, races, warnings);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "perumoa-cli: %s\n", warning.toUtf8().constData());

    std::vector<ForecastReport> reports;
    reports.reserve(races.size());
    for (const DayRace& race : races)
        reports.push_back(RunCardForecast(race.Card));

    QByteArray out;
    if (csv) {
        out = CsvLines(races, reports);
    } else if (json) {
        QJsonArray all;
        for (std::size_t i = 0; i < races.size(); ++i) {
            QJsonObject one = QJsonDocument::fromJson(ForecastJson(reports[i])).object();
            one.insert(QStringLiteral("Card"), races[i].File);
            all.append(one);
        }
        out = QJsonDocument(all).toJson(QJsonDocument::Indented);
    } else {
        for (std::size_t i = 0; i < reports.size(); ++i)
            out += (i ? "\n" : "") + ForecastText(reports[i]);
    }
    if (std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout) != std::size_t(out.size())
        || std::fflush(stdout) != 0)
        return ExitWriteFailed;
    return races.empty() && !warnings.isEmpty() ? ExitUsage : ExitOk;
}

} // namespace perumoa::cli
