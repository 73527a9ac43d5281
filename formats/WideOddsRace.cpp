/*
 * Reads wide odds and accepts them only if they fit the given race. The bytes are first read into
 * an odds table; a JSON reply is then read again as a page, while other input is turned into a
 * page from the table, so one check serves both.
 */
#include "formats/WideOddsRace.h"

#include "formats/PageCard.h"
#include "formats/WideOddsText.h"

namespace perumoa {
namespace {

// Lines as a reply that names no race and no time: their pairs with odds.
PlaceOddsPage LinesAsReply(const WideOddsTable& odds)
{
    PlaceOddsPage page;
    // Starting b above a visits each pair once. Going up to MaxRunners lets a pair above the
    // card's runner count reach the check.
    for (int a = 1; a <= MaxRunners; ++a)
        for (int b = a + 1; b <= MaxRunners; ++b)
            if (odds.Of(a, b).Sold())
                page.Wide.push_back(
                    {a, b, WideOddsText(odds.Of(a, b).Low), WideOddsText(odds.Of(a, b).High), 0});
    return page;
}

} // namespace

MaybeRefusal ReadWideOddsForRace(QByteArrayView bytes, const RaceHeading& race, int runners,
                                 WideOddsTable& odds, QString& time)
{
    WideOddsTable read;
    QString readTime;
    if (auto refused = ReadWideOddsFile(bytes, runners, read, readTime))
        return refused;
    const std::string_view view(bytes.data(), static_cast<std::size_t>(bytes.size()));
    PlaceOddsPage page;
    if (!LooksLikeJson(view))
        page = LinesAsReply(read);
    else if (auto refused = ReadPlaceOddsJson(view, page))
        return refused;
    if (auto refused = CheckWideOddsRace(page, race, runners))
        return refused;
    // Assigned only after every reader and check has passed.
    odds = read;
    time = readTime;
    return std::nullopt;
}

} // namespace perumoa
