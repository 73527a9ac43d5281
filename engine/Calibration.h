#pragma once
// The pair chances checked against what happened. Over the judged races, for two sets of pairs:
// Shown, the pairs the sheet bets (refunds out), and All, every pair of the horses the chance model
// counts (refunds out): pairs, hits, mean chance, log-loss, the naive log-loss (p = 3 / C(n, 2) for
// the n counted horses of each race), the Brier score and a table by chance band. Where the wide
// odds of the decision are known, the return by value (chance × low odds) of the pairs shown and
// of the pairs bought. A pair hits when it is among the race's paid wide pairs (a dead heat's
// four or five included). Sums are added race by race in the races' order, so the figures are the
// same however many threads computed the races.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Judging.h"
#include "engine/PairChance.h"
#include "engine/RaceCard.h"
#include "engine/WideOdds.h"

namespace perumoa {

inline constexpr int ChanceBandCount = 9;
// Each band [from, to); the last one closed at 1.
inline constexpr std::array<double, ChanceBandCount + 1> ChanceBandEdges{0.0,  0.01, 0.02, 0.05, 0.10,
                                                                         0.20, 0.30, 0.40, 0.60, 1.0};
inline constexpr int ValueBandCount = 4;
// below 0.8, 0.8–1.0, 1.0–1.2, 1.2 and above.
inline constexpr std::array<double, ValueBandCount + 1> ValueBandEdges{
    0.0, 0.8, 1.0, 1.2, std::numeric_limits<double>::infinity()};
// The chance a log-loss is taken at is held within [ChanceFloor, 1 − ChanceFloor].
inline constexpr double ChanceFloor = 1e-6;

struct BandFigures {
    std::int64_t Pairs = 0;
    std::int64_t Hits = 0;
    double ChanceSum = 0.0;
    std::int64_t Stake = 0; // yen: 100 a pair shown, what was staked on a pair bought
    std::int64_t Paid = 0;  // yen paid on the band's hits

    double MeanChance() const { return Pairs == 0 ? 0.0 : ChanceSum / static_cast<double>(Pairs); }
    double HitRate() const
    {
        return Pairs == 0 ? 0.0 : static_cast<double>(Hits) / static_cast<double>(Pairs);
    }
    // Paid ÷ Stake; 0 when nothing was staked.
    double Return() const
    {
        return Stake == 0 ? 0.0 : static_cast<double>(Paid) / static_cast<double>(Stake);
    }
    void Add(const BandFigures& other);
};

struct CalibrationSet {
    std::int64_t Pairs = 0;
    std::int64_t Hits = 0;
    double ChanceSum = 0.0;
    double LogLossSum = 0.0;
    double NaiveLogLossSum = 0.0;
    double BrierSum = 0.0;
    std::array<BandFigures, ChanceBandCount> Bands{};

    // One pair at chance p, the naive chance of its race, hit or not, the yen it paid per 100.
    void AddPair(double chance, double naive, bool hit, std::int64_t paidYen);
    void Add(const CalibrationSet& other);
    double MeanChance() const;
    double LogLoss() const;
    double NaiveLogLoss() const;
    double Brier() const;
};

// The return by value band of pairs whose wide odds were known.
struct ValueBands {
    std::array<BandFigures, ValueBandCount> Bands{};
    // One pair at chance p and low odds `low`, staked `stake` yen, paying `paidYen` per 100.
    void AddPair(double chance, double low, std::int64_t stake, bool hit, std::int64_t paidYen);
    void Add(const ValueBands& other);
    std::int64_t Pairs() const;
};

struct Calibration {
    CalibrationSet All;
    CalibrationSet Shown;
    ValueBands ShownValue;    // the pairs shown whose wide odds are known
    ValueBands BoughtValue;   // the pairs bought at known odds
    bool HasWideOdds = false; // some race gave the wide odds of its decision (a line's or a purchase's)
    bool HasBought = false;   // some race had pairs bought

    void Add(const Calibration& other);
};

// What one race gives: the card its forecast was made on (its place odds), the sheet's bets, the
// result; the wide odds of the decision when known (a backtest line's WideOdds) and what was bought
// (a purchase: its pairs, and the odds they were bought at also price the same pairs shown).
struct CalibrationRace {
    const RaceCard* Card = nullptr;
    const SheetBets* Bets = nullptr;
    const RaceOutcome* Outcome = nullptr;
    const WideOddsTable* WideOdds = nullptr;         // none: not known
    const std::vector<BoughtPair>* Bought = nullptr; // none or empty: nothing bought
};

Calibration CalibrateRace(const CalibrationRace& race);
// The same with the chances already computed from race.Card.
Calibration CalibrateRace(const CalibrationRace& race, const PairChances& chances);

// The number of threads the figures of many races are computed on: the machine's, at most eight.
unsigned CalibrationThreads();

// Races 0..count−1 calibrated by calibrate(i) (a Calibration, e.g. CalibrateRace of the race) on
// `threads` threads, then added to `total` in the order of i.
template <class Calibrate>
void AddCalibrations(Calibration& total, std::size_t count, unsigned threads, Calibrate calibrate)
{
    std::vector<Calibration> each(count);
    const auto work = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < count; i += step)
            each[i] = calibrate(i);
    };
    threads = count < 64 ? 1 : std::max(1u, threads);
    if (threads == 1) {
        work(0, 1);
    } else {
        std::vector<std::thread> pool;
        pool.reserve(threads - 1);
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(work, t, threads);
        work(0, threads);
        for (std::thread& thread : pool)
            thread.join();
    }
    for (const Calibration& one : each)
        total.Add(one);
}

// Races gathered one by one (copied) and calibrated a batch at a time on the threads, in order:
// what `backtest`, `record stats` and 成績 count with.
class CalibrationRun {
public:
    explicit CalibrationRun(unsigned threads = CalibrationThreads());
    // The race's card (its place odds), the sheet's bets, the result; the wide odds of the decision
    // and what was bought when known.
    void Add(const RaceCard& card, const SheetBets& bets, const RaceOutcome& outcome,
             const WideOddsTable* wideOdds = nullptr, const std::vector<BoughtPair>* bought = nullptr);
    // Every race added so far, counted.
    const Calibration& Figures();

private:
    struct Race {
        RaceCard Card;
        SheetBets Bets;
        RaceOutcome Outcome;
        std::optional<WideOddsTable> WideOdds;
        std::vector<BoughtPair> Bought;
    };
    static constexpr std::size_t BatchRaces = 4096;
    void Flush();

    unsigned m_threads;
    std::vector<Race> m_batch;
    Calibration m_total;
};

// The one line 成績 says of the chance bands: among the bands of at least VerdictMinPairs pairs, the
// one whose hit rate is furthest from its mean chance, named when the gap exceeds two standard
// errors √(p(1−p)/n); else that the chances hold; with no band that large, that it is too early.
inline constexpr std::int64_t VerdictMinPairs = 100;
std::string CalibrationVerdict(const CalibrationSet& set);

} // namespace perumoa
