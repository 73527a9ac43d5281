#include "cli/PageInput.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "formats/PageCard.h"
#include "pat98/VenueCodes.h"

namespace perumoa::cli {
namespace {

std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Refusal FileRefusal(const QString& path, const Refusal& refusal)
{
    return refusal.At(QFileInfo(path).fileName());
}

} // namespace

MaybeRefusal ReadPageBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal(QStringLiteral("%1: 開けません（%2）").arg(path, file.errorString()));
    bytes = file.read(static_cast<qint64>(formats::MaxPageBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return Refusal(QStringLiteral("%1: 読めません（%2）").arg(path, file.errorString()));
    if (static_cast<std::size_t>(bytes.size()) > formats::MaxPageBytes)
        return Refusal(
            QStringLiteral("%1: %2MBを超えるのでページではありません").arg(path).arg(formats::MaxPageBytes >> 20));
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
    for (const QString& path : paths) {
        QByteArray bytes;
        if (auto refused = ReadPageBytes(path, bytes))
            return refused;
        formats::RacePage page;
        if (const MaybeRefusal refused = formats::ReadRacePage(View(bytes), page))
            return FileRefusal(path, *refused);
        pages.push_back(std::move(page));
    }
    return formats::CardFromPages(pages, kind, card);
}

MaybeRefusal LoadResultPage(const QString& path, formats::ResultsPage& page)
{
    QByteArray bytes;
    if (auto refused = ReadPageBytes(path, bytes))
        return refused;
    if (const MaybeRefusal refused = formats::ReadResultsPage(View(bytes), page))
        return FileRefusal(path, *refused);
    return std::nullopt;
}

MaybeRefusal CheckPageRace(const formats::PageHeading& heading, const QString& date, const QString& venue,
                           int race)
{
    formats::PageHeading asked;
    asked.Date = date.toStdString();
    asked.Race = race;
    for (int v = 1; v <= VenueCount; ++v)
        if (venue == VenueName(v))
            asked.Venue = v;
    if (formats::SameRace(heading, asked))
        return std::nullopt;
    return Refusal(QStringLiteral("別のレースのページです: ページは「%1」、記録するのは「%2」")
                       .arg(QString::fromStdString(formats::HeadingName(heading)),
                            QString::fromStdString(formats::HeadingName(asked))));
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
