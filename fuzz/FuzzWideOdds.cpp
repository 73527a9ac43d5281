// Wide odds as pasted, dropped or kept in a file: the reading never crashes, a refusal changes
// nothing, and what is read survives the card's field and the whole pricing of a full sheet.
#include <cstdint>
#include <cstdlib>

#include <QByteArrayView>
#include <QJsonObject>

#include "engine/PairChance.h"
#include "engine/Stakes.h"
#include "formats/WideOddsRace.h"
#include "formats/WideOddsText.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    perumoa::WideOddsTable odds;
    odds.Set(1, 2, {30, 40});
    const perumoa::WideOddsTable before = odds;
    QString time = QStringLiteral("before");
    if (const perumoa::MaybeRefusal refused = perumoa::ReadWideOddsFile(bytes, 9, odds, time)) {
        Check(!refused->Message.isEmpty() && odds == before && time == QStringLiteral("before"));
        return 0;
    }
    // Held to a race of nine runners on the reply's day: taken as read, or refused changing nothing.
    perumoa::WideOddsTable forRace = before;
    QString forRaceTime = QStringLiteral("before");
    if (perumoa::ReadWideOddsForRace(bytes, {"中山", 11, "", "2026-12-13"}, 9, forRace, forRaceTime))
        Check(forRace == before && forRaceTime == QStringLiteral("before"));
    else
        Check(forRace == odds && forRaceTime == time);
    perumoa::WideOddsTable back;
    QString backTime;
    Check(!perumoa::ParseWideOddsObject(perumoa::WideOddsObject(odds, time), back, backTime));
    Check(back == odds);

    perumoa::PredictionResult sheet;
    sheet.MarkedHorses = {1, 2, 3, 4, 5};
    sheet.LongShots = {6, 7, 8, 9};
    perumoa::RaceCard card;
    card.RunnerCount = 9;
    for (std::size_t h = 1; h <= 9; ++h)
        card.Runners[h] = {0, 0, 0, 1.0 + static_cast<double>(h), 2.0 + static_cast<double>(h)};
    const perumoa::PairChances chances = perumoa::ComputePairChances(card);
    for (const perumoa::StakeSplit split :
         {perumoa::StakeSplit::Even, perumoa::StakeSplit::EvenPayout, perumoa::StakeSplit::Value}) {
        const perumoa::BetPlan plan = perumoa::PlanBets(sheet, chances, odds, 1000, split);
        Check(plan.Total <= 1000);
    }
    return 0;
}
