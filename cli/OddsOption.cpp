/*
 * Applies odds files named on the command line to a card that is already loaded. ApplyOddsFile
 * reads a place-odds file and hands its data to ApplyPlaceOdds, while ApplyWideOddsFile has the
 * reader fill the card's wide odds directly. Callers turn a refusal into the exit status with
 * ExitStatusOf.
 */
#include "cli/OddsOption.h"

#include <QFileInfo>

#include "formats/CardFile.h"
#include "formats/WideOddsText.h"

#include "pat98/VenueCodes.h"

namespace perumoa::cli {

void ApplyPlaceOdds(const PlaceOddsData& data, CardInput& card)
{
    card.RunnerCount = data.RunnerCount;
    card.Heading.Title = data.RaceTitle.toStdString();
    const OddsFileName::Codes codes = OddsFileName::Parse(QFileInfo(data.FilePath).fileName());
    // A file name that yields race code 0 leaves the card's own race number.
    if (codes.Race != 0)
        card.Heading.RaceNumber = static_cast<std::int16_t>(codes.Race);
    if (!data.HasOdds)
        return;
    // Emptied up to MaxRunners, not the new count: a card of 18 given a file of 16 must not keep
    // old odds for horses 17 and 18.
    for (int h = 1; h <= MaxRunners; ++h) {
        card.Cells[h].OddsLow.clear();
        card.Cells[h].OddsHigh.clear();
    }
    for (int h = 1; h <= data.RunnerCount; ++h) {
        card.Cells[h].OddsLow = data.OddsLowText[h].toStdString();
        card.Cells[h].OddsHigh = data.OddsHighText[h].toStdString();
    }
    if (codes.Venue != 0)
        card.Heading.Venue = VenueName(codes.Venue).toStdString();
}

int ExitStatusOf(const Refusal& refusal)
{
    // The message is the only mark of this case, so it must arrive here unaltered; with any text
    // added the status would become ExitUsage.
    return refusal.Message == QString::fromUtf8(NoWideSaleText) ? ExitNoWide : ExitUsage;
}

MaybeRefusal ApplyOddsFile(const QString& path, CardInput& card)
{
    PlaceOddsData data;
    if (const MaybeRefusal refused = ReadPlaceOddsFile(path, data))
        return refused->At(QStringLiteral("--odds"));
    ApplyPlaceOdds(data, card);
    if (!data.HasOdds)
        return Refusal(NoWideSaleText);
    return std::nullopt;
}

MaybeRefusal ApplyWideOddsFile(const QString& path, CardInput& card)
{
    QByteArray bytes;
    if (auto refused = ReadCardBytes(path, bytes))
        return refused->At(QStringLiteral("--wide-odds"));
    if (auto refused = ReadWideOddsFile(bytes, card.RunnerCount, card.WideOdds, card.WideOddsTime))
        return refused->At(QStringLiteral("--wide-odds %1").arg(QFileInfo(path).fileName()));
    return std::nullopt;
}

QString AsDataFolder(const QString& folder)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

} // namespace perumoa::cli
