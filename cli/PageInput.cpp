/*
 * Turns saved pages, given as paths, into a card or a race result, leaving the parsing to the page
 * readers in formats. Pages for a card are all read first and then combined, with the figure kind
 * deciding which numbers are used. The same source also settles what the figure words mean and
 * whether a page belongs to the race a command named.
 */
#include "cli/PageInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "formats/PageCard.h"
#include "formats/PageFiles.h"

namespace perumoa::cli {
namespace {

// The view points into the byte array without copying, so it must not outlive `bytes`.
std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

bool IsPageBytes(const QByteArray& bytes) { return LooksLikePage(View(bytes)); }

std::optional<FigureKind> FigureKindOption(const QString& text)
{
    // Two spellings are taken for each kind: the short word of the option and the word
    // FigureKindWord gives for a card.
    if (text == QStringLiteral("着順") || text == FigureKindWord(FigureKind::FinishingPosition))
        return FigureKind::FinishingPosition;
    if (text == QStringLiteral("人気") || text == FigureKindWord(FigureKind::PopularityRank))
        return FigureKind::PopularityRank;
    return std::nullopt;
}

MaybeRefusal LoadPageCard(const QStringList& paths, FigureKind kind, CardInput& card)
{
    std::vector<RacePage> pages;
    // Nothing is built into the card unless the reading of the pages succeeds; a refusal is passed
    // on as it came.
    if (MaybeRefusal refused = ReadRacePages(paths, pages))
        return refused;
    return CardFromPages(pages, kind, card);
}

MaybeRefusal LoadResultPage(const QString& path, ResultsPage& page)
{
    return ReadResultsPageFile(path, page);
}

MaybeRefusal CheckPageRace(const PageHeading& heading, const QString& date, const QString& venue, int race)
{
    // The named race is first put in the form of a page heading, so that two headings are
    // compared.
    return OtherRaceRefusal(heading, RecordedRaceHeading(date, venue, race));
}

MaybeRefusal ReadFiguresOption(const ParsedArguments& parsed, FigureKind& kind)
{
    if (!parsed.HasValue("--figures"))
        return std::nullopt;
    const std::optional<FigureKind> chosen = FigureKindOption(parsed.Value("--figures"));
    if (!chosen)
        return Refusal(QStringLiteral("--figures: 着順 か 人気 を指定して下さい（%1 は使えません）")
                           .arg(parsed.Value("--figures")));
    // Reached only with a known word, so the caller's default survives both an absent option and a
    // refusal.
    kind = *chosen;
    return std::nullopt;
}

} // namespace perumoa::cli
