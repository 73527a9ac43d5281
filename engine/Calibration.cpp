/*
 * Scores the chances given to pairs against the paid pairs of a race, and sums the scores over
 * many races. CalibrateRace turns one race into a Calibration of plain sums; means and rates are
 * taken only when read, which is what lets partial results be added together. CalibrationRun
 * copies races into a batch, and Flush computes them on threads and adds them to the running
 * total. CalibrationVerdict then reads the chance bands of a set and puts the largest gap into
 * words.
 */
#include "engine/Calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace perumoa {
namespace {

// Only upper edges are tested, so a chance on an edge goes to the band above: 0.05 fails 0.01,
// 0.02 and 0.05, passes 0.10 and gives band 3.
int ChanceBand(double chance)
{
    for (int band = 0; band < ChanceBandCount - 1; ++band)
        if (chance < ChanceBandEdges[static_cast<std::size_t>(band) + 1])
            return band;
    return ChanceBandCount - 1; // [0.60, 1], closed at 1
}

// Works as ChanceBand does: a value of exactly 1.0 gives band 2, and 1.2 or more falls through to
// the last band.
int ValueBand(double value)
{
    for (int band = 0; band < ValueBandCount - 1; ++band)
        if (value < ValueBandEdges[static_cast<std::size_t>(band) + 1])
            return band;
    return ValueBandCount - 1;
}

double PairLoss(double chance, bool hit)
{
    // Without the clamp a hit at chance 0 would add infinity and spoil the whole sum; at the floor
    // of 1e-6 it costs about 13.8.
    const double p = std::clamp(chance, ChanceFloor, 1.0 - ChanceFloor);
    return hit ? -std::log(p) : -std::log(1.0 - p);
}

double Mean(double sum, std::int64_t count) { return count == 0 ? 0.0 : sum / static_cast<double>(count); }

// The yen the pair paid per 100, 0 when it is not among the paid pairs.
std::int64_t PaidYen(const RaceOutcome& outcome, int a, int b)
{
    // Both pairs are put in smaller-first order, so 4-1 matches 1-4. CalibrateRace takes a return
    // of 0 as a miss.
    for (const WidePayout& pay : outcome.Wide)
        if (std::min(pay.A, pay.B) == std::min(a, b) && std::max(pay.A, pay.B) == std::max(a, b))
            return pay.Yen;
    return 0;
}

// The odds a pair was bought at, 0 when it was not bought or its odds were not kept.
double BoughtLow(const std::vector<BoughtPair>* bought, int a, int b)
{
    if (bought == nullptr)
        return 0.0;
    for (const BoughtPair& pair : *bought)
        if (std::min(pair.A, pair.B) == std::min(a, b) && std::max(pair.A, pair.B) == std::max(a, b))
            return pair.WideLow;
    return 0.0;
}

} // namespace

void BandFigures::Add(const BandFigures& other)
{
    Pairs += other.Pairs;
    Hits += other.Hits;
    ChanceSum += other.ChanceSum;
    Stake += other.Stake;
    Paid += other.Paid;
}

void CalibrationSet::AddPair(double chance, double naive, bool hit, std::int64_t paidYen)
{
    ++Pairs;
    Hits += hit ? 1 : 0;
    ChanceSum += chance;
    LogLossSum += PairLoss(chance, hit);
    NaiveLogLossSum += PairLoss(naive, hit);
    // A pair at 0.30 that hits misses by -0.70 and adds 0.49; one that does not hit adds 0.09.
    const double miss = chance - (hit ? 1.0 : 0.0);
    BrierSum += miss * miss;
    BandFigures& band = Bands[static_cast<std::size_t>(ChanceBand(chance))];
    ++band.Pairs;
    band.Hits += hit ? 1 : 0;
    band.ChanceSum += chance;
    band.Stake += StakePerBet;
    band.Paid += hit ? paidYen : 0;
}

void CalibrationSet::Add(const CalibrationSet& other)
{
    Pairs += other.Pairs;
    Hits += other.Hits;
    ChanceSum += other.ChanceSum;
    LogLossSum += other.LogLossSum;
    NaiveLogLossSum += other.NaiveLogLossSum;
    BrierSum += other.BrierSum;
    for (std::size_t b = 0; b < Bands.size(); ++b)
        Bands[b].Add(other.Bands[b]);
}

double CalibrationSet::MeanChance() const { return Mean(ChanceSum, Pairs); }
double CalibrationSet::LogLoss() const { return Mean(LogLossSum, Pairs); }
double CalibrationSet::NaiveLogLoss() const { return Mean(NaiveLogLossSum, Pairs); }
double CalibrationSet::Brier() const { return Mean(BrierSum, Pairs); }

void ValueBands::AddPair(double chance, double low, std::int64_t stake, bool hit, std::int64_t paidYen)
{
    // Chance 0.20 at low odds 5.5 is worth 1.1, which is band 2.
    BandFigures& band = Bands[static_cast<std::size_t>(ValueBand(chance * low))];
    ++band.Pairs;
    band.Hits += hit ? 1 : 0;
    band.ChanceSum += chance;
    band.Stake += stake;
    // The division comes first, in integers: 300 yen at a payout of 450 pays 3 × 450 = 1350, and a
    // part of the stake below 100 yen pays nothing.
    band.Paid += hit ? stake / StakePerBet * paidYen : 0;
}

void ValueBands::Add(const ValueBands& other)
{
    for (std::size_t b = 0; b < Bands.size(); ++b)
        Bands[b].Add(other.Bands[b]);
}

std::int64_t ValueBands::Pairs() const
{
    std::int64_t pairs = 0;
    for (const BandFigures& band : Bands)
        pairs += band.Pairs;
    return pairs;
}

void Calibration::Add(const Calibration& other)
{
    All.Add(other.All);
    Shown.Add(other.Shown);
    ShownValue.Add(other.ShownValue);
    BoughtValue.Add(other.BoughtValue);
    HasWideOdds = HasWideOdds || other.HasWideOdds;
    HasBought = HasBought || other.HasBought;
}

Calibration CalibrateRace(const CalibrationRace& race)
{
    return CalibrateRace(race, ComputePairChances(*race.Card));
}

Calibration CalibrateRace(const CalibrationRace& race, const PairChances& chances)
{
    Calibration out;
    const RaceOutcome& outcome = *race.Outcome;
    const bool bought = race.Bought != nullptr && !race.Bought->empty();
    // Both flags are set before the early return, so a race with too few counted horses still
    // reports that it had odds or a purchase.
    out.HasWideOdds = race.WideOdds != nullptr
                      || (bought
                          && std::any_of(race.Bought->begin(), race.Bought->end(),
                                         [](const BoughtPair& pair) { return pair.WideLow > 0.0; }));
    out.HasBought = bought;
    if (chances.Counted < 3)
        return out; // no chances to check
    const int n = chances.Counted;
    // Three pairs are taken to hit among C(n, 2): with 18 horses 3 / 153, about 0.0196. Fewer than
    // 3 horses would give more than 1 or divide by zero, hence the return above.
    const double naive = 3.0 / (static_cast<double>(n) * static_cast<double>(n - 1) / 2.0);
    for (int a = 1; a <= MaxRunners; ++a) {
        if (!chances.Has(a))
            continue;
        // Starting at a + 1 visits each pair once, smaller number first.
        for (int b = a + 1; b <= MaxRunners; ++b) {
            if (!chances.Has(b) || IsRefunded(outcome, a, b))
                continue;
            const std::int64_t paid = PaidYen(outcome, a, b);
            out.All.AddPair(chances.Of(a, b), naive, paid > 0, paid);
        }
    }
    if (race.Bets != nullptr)
        for (int i = 0; i < race.Bets->Count; ++i) {
            const Bet& bet = race.Bets->Items[static_cast<std::size_t>(i)];
            // A refunded pair is neither hit nor miss, so it is left out instead of counting as a
            // loss.
            if (!chances.Has(bet.A) || !chances.Has(bet.B) || IsRefunded(outcome, bet.A, bet.B))
                continue;
            const double chance = chances.Of(bet.A, bet.B);
            const std::int64_t paid = PaidYen(outcome, bet.A, bet.B);
            out.Shown.AddPair(chance, naive, paid > 0, paid);
            double low = 0.0;
            // The table, when present, is the only source: a pair it does not show as sold keeps 0
            // and is not looked up in the purchase. Its Low is in tenths, so 35 becomes 3.5, the
            // scale of WideLow.
            if (race.WideOdds != nullptr) {
                if (const WideRange range = race.WideOdds->Of(bet.A, bet.B); range.Sold())
                    low = range.Low / 10.0;
            } else {
                low = BoughtLow(race.Bought, bet.A, bet.B);
            }
            if (low > 0.0)
                out.ShownValue.AddPair(chance, low, StakePerBet, paid > 0, paid);
        }
    if (bought)
        for (const BoughtPair& pair : *race.Bought) {
            // Pairs without kept odds have no value to band, so BoughtValue can hold fewer pairs
            // than were bought.
            if (pair.WideLow <= 0.0 || !chances.Has(pair.A) || !chances.Has(pair.B)
                || IsRefunded(outcome, pair.A, pair.B))
                continue;
            const std::int64_t paid = PaidYen(outcome, pair.A, pair.B);
            out.BoughtValue.AddPair(chances.Of(pair.A, pair.B), pair.WideLow, pair.Stake, paid > 0, paid);
        }
    return out;
}

CalibrationRun::CalibrationRun(unsigned threads) : m_threads(std::max(1u, threads)) {}

void CalibrationRun::Add(const RaceCard& card, const SheetBets& bets, const RaceOutcome& outcome,
                         const WideOddsTable* wideOdds, const std::vector<BoughtPair>* bought)
{
    // The race is copied because its figures may be computed only at a later Flush, when the
    // caller's objects may be gone.
    Race& race = m_batch.emplace_back();
    race.Card = card;
    race.Bets = bets;
    race.Outcome = outcome;
    if (wideOdds != nullptr)
        race.WideOdds = *wideOdds;
    if (bought != nullptr)
        race.Bought = *bought;
    if (m_batch.size() >= BatchRaces)
        Flush();
}

const Calibration& CalibrationRun::Figures()
{
    Flush();
    return m_total;
}

void CalibrationRun::Flush()
{
    // Several threads may run this lambda at once; it only reads m_batch, which must stay
    // unchanged until AddCalibrations returns. Bought is passed even when empty, which
    // CalibrateRace treats as nothing bought.
    AddCalibrations(m_total, m_batch.size(), m_threads, [this](std::size_t i) {
        const Race& race = m_batch[i];
        return CalibrateRace(
            {&race.Card, &race.Bets, &race.Outcome, race.WideOdds ? &*race.WideOdds : nullptr, &race.Bought});
    });
    // Emptying the batch keeps a second call of Figures from counting the same races twice.
    m_batch.clear();
}

// hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
unsigned CalibrationThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

namespace {

std::string TwoPlaces(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string BandName(int band)
{
    const auto b = static_cast<std::size_t>(band);
    if (band == ChanceBandCount - 1)
        return TwoPlaces(ChanceBandEdges[b]) + "以上";
    return TwoPlaces(ChanceBandEdges[b]) + "以上" + TwoPlaces(ChanceBandEdges[b + 1]) + "未満";
}

} // namespace

std::string CalibrationVerdict(const CalibrationSet& set)
{
    int furthest = -1;
    // Starting below 0 lets a band with a gap of exactly 0 be chosen, so furthest stays -1 only
    // when no band is large enough. On equal gaps the lower band is kept.
    double furthestGap = -1.0;
    for (int band = 0; band < ChanceBandCount; ++band) {
        const BandFigures& figures = set.Bands[static_cast<std::size_t>(band)];
        if (figures.Pairs < VerdictMinPairs)
            continue;
        const double gap = std::abs(figures.HitRate() - figures.MeanChance());
        if (gap > furthestGap) {
            furthest = band;
            furthestGap = gap;
        }
    }
    if (furthest < 0)
        return "組が少なく、まだ判断できません";
    const BandFigures& figures = set.Bands[static_cast<std::size_t>(furthest)];
    const double p = figures.MeanChance();
    // With p = 0.20 and 400 pairs this is √(0.16 / 400) = 0.02, so a gap must exceed 0.04 to be
    // named.
    const double standardError = std::sqrt(p * (1.0 - p) / static_cast<double>(figures.Pairs));
    if (furthestGap <= 2.0 * standardError)
        return "確率はおおむね当たっています";
    const std::string how = figures.HitRate() < p ? "確率ほど当たっていません" : "確率より多く当たっています";
    return BandName(furthest) + "の組は" + how + "（確率 " + TwoPlaces(p) + "、的中 "
           + TwoPlaces(figures.HitRate()) + "、" + std::to_string(figures.Pairs) + "組）";
}

} // namespace perumoa
