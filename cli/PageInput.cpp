#include "cli/PageInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "formats/PageCard.h"
#include "formats/PageFiles.h"

namespace perumoa::cli {
namespace {

std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

MaybeRefusal ReadPageBytes(const QString& path, QByteArray& bytes)
{
    if (const QString refused = formats::ReadPageBytes(path, bytes); !refused.isEmpty())
        return Refuse(refused);
    return std::nullopt;
}

bool IsPageBytes(const QByteArray& bytes) { return formats::LooksLikePage(View(bytes)); }

std::optional<FigureKind> FigureKindOption(const QString& text)
{
    if (text == QStringLiteral("着順") || text == FigureKindWord(FigureKind::FinishingPosition))
        return FigureKind::FinishingPosition;
    if (text == QStringLiteral("人気") || text == FigureKindWord(FigureKind::PopularityRank))
        return FigureKind::PopularityRank;
    return std::nullopt;
}

MaybeRefusal LoadPageCard(const QStringList& paths, FigureKind kind, CardInput& card)
{
    std::vector<formats::RacePage> pages;
    if (const QString refused = formats::ReadRacePages(paths, pages); !refused.isEmpty())
        return Refuse(refused);
    if (const std::string refused = formats::CardFromPages(pages, kind, card); !refused.empty())
        return Refuse(QString::fromStdString(refused));
    return std::nullopt;
}

MaybeRefusal LoadResultPage(const QString& path, formats::ResultsPage& page)
{
    if (const QString refused = formats::ReadResultsPageFile(path, page); !refused.isEmpty())
        return Refuse(refused);
    return std::nullopt;
}

MaybeRefusal CheckPageRace(const formats::PageHeading& heading, const QString& date, const QString& venue,
                           int race)
{
    if (const QString refused = formats::OtherRaceRefusal(heading,
                                                          formats::RecordedRaceHeading(date, venue, race));
        !refused.isEmpty())
        return Refuse(refused);
    return std::nullopt;
}

QByteArray OutcomeJson(const RaceOutcome& outcome)
{
    QJsonArray placed;
    for (const std::int16_t horse : outcome.Placed)
        placed.append(horse);
    QJsonArray wide;
    for (const WidePayout& pay : outcome.Wide)
        wide.append(QJsonObject{{QStringLiteral("Pair"), QJsonArray{pay.A, pay.B}},
                                {QStringLiteral("Yen"), pay.Yen}});
    return QJsonDocument(QJsonObject{{QStringLiteral("Placed"), placed}, {QStringLiteral("Wide"), wide}})
        .toJson(QJsonDocument::Compact);
}

} // namespace perumoa::cli
