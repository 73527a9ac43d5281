#pragma once
// Judging the method: the wide bets a result sheet shows, a race's result, and the figures of a
// run of races (stake, return, hits per pair kind). Pure: the record window, the record command
// and the backtest all count with this one code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Picks.h"

namespace perumoa {

// The seven kinds of pairs on the sheet, in this order.
inline constexpr int PairKindCount = 7;
inline constexpr std::array<const char*, PairKindCount> PairKindNames{"◎○", "◎▲", "○▲", "◎△",
                                                                      "○△", "▲△", "◎×"};
inline constexpr int HonmeiLongShotKind = 6; // ◎×

// The kind of each of the nine marked pairs, in the order of MarkedPairs.
inline constexpr std::array<int, 9> MarkedPairKinds{0, 1, 2, 3, 3, 4, 4, 5, 5};

// The stake on every pair the sheet shows, in yen.
inline constexpr int StakePerBet = 100;

struct Bet {
    int Kind = 0;       // index into PairKindNames
    std::int16_t A = 0; // the smaller horse number
    std::int16_t B = 0;
    int Row = 0; // 0..8 the nine pairs, 9..12 the ◎× rows
};

// The bets of one sheet: at most nine marked pairs and four ◎× pairs. A pair with an empty side
// (a mark or long shot that holds 0) is shown as "0 - x" or "-" and is no bet.
struct SheetBets {
    std::array<Bet, 13> Items{};
    int Count = 0;
};

// From the marks and the long-shot slots as the pick selection leaves them; the sheet's clearing
// of long shots that equal ○, ▲ or a △ is done here as on the sheet.
SheetBets BetsOfSheet(const PredictionResult& result);

struct WidePayout {
    std::int16_t A = 0; // smaller horse number first
    std::int16_t B = 0;
    int Yen = 0; // per 100 yen
};

// A race's result: the horses placed first to third (more with dead heats), the wide payouts and
// the horses that did not run (取消・除外): a pair with one of them is refunded, neither a bet nor
// a miss.
struct RaceOutcome {
    std::vector<std::int16_t> Placed;
    std::vector<WidePayout> Wide;
    std::vector<std::int16_t> Scratched;
};

inline constexpr int MinWideYen = 100;
inline constexpr int MaxWideYen = 9'999'990; // no payout reaches ten million yen per 100

// Whether the pair has a horse that did not run: its stake comes back.
bool IsRefunded(const RaceOutcome& outcome, int a, int b);

// Puts each wide pair smaller horse first and the horses that did not run in order. Nothing else
// changes.
void NormaliseOutcome(RaceOutcome& outcome);

// Checks a result against the race's runner count: nothing when it is sound, otherwise one
// Japanese sentence that says what is wrong (in UTF-8).
std::optional<std::string> CheckOutcome(const RaceOutcome& outcome, int runnerCount);

struct KindFigures {
    std::int64_t Bets = 0;
    std::int64_t Hits = 0;
    std::int64_t Return = 0;
};

// One race judged: which bets hit and what they return. A refunded pair (a horse that did not run)
// is in none of the figures but Refunds.
struct RaceJudgement {
    std::array<bool, 13> Hit{};    // per bet, in the order of SheetBets::Items
    std::array<bool, 13> RowHit{}; // per sheet row (0..8 pairs, 9..12 ◎× rows)
    int Bets = 0;
    int Hits = 0;
    int Refunds = 0;
    std::int64_t Stake = 0;
    std::int64_t Return = 0;
    std::array<KindFigures, PairKindCount> Kinds{};
};

RaceJudgement JudgeRace(const SheetBets& bets, const RaceOutcome& outcome);

// A pair bought at a stake of its own, with the wide odds it was bought at.
struct BoughtPair {
    std::int16_t A = 0;
    std::int16_t B = 0;
    std::int64_t Stake = 0; // yen, in 100-yen units
    double WideLow = 0;     // the wide odds low–high when bought; 0 when not known
    double WideHigh = 0;
};

inline constexpr std::int64_t MaxBoughtStake = 99'999'900; // per pair

// Checks what was bought against the race's runner count: nothing when it is sound, otherwise one
// Japanese sentence that says what is wrong (in UTF-8).
std::optional<std::string> CheckBought(const std::vector<BoughtPair>& pairs, int runnerCount);

// What was bought, judged: a hit returns stake / 100 × the payout. Each pair counts in the kind of
// the sheet's pair it is (a pair the sheet does not show is in no kind); Hit and RowHit stay empty.
RaceJudgement JudgeBought(const std::vector<BoughtPair>& pairs, const SheetBets& sheet,
                          const RaceOutcome& outcome);

// The figures of a run of judged races, added in order. A race without a bet (no horse marked, or
// every pair refunded) is not counted.
struct MethodFigures {
    std::int64_t Races = 0;
    std::int64_t Bets = 0;
    std::int64_t Hits = 0; // pairs that hit
    std::int64_t Stake = 0;
    std::int64_t Return = 0;
    std::int64_t HitRaces = 0;
    std::int64_t LongestMiss = 0; // longest run of consecutive races without a hit
    std::int64_t CurrentMiss = 0;
    std::array<KindFigures, PairKindCount> Kinds{};

    void Add(const RaceJudgement& race);
    // Return / Stake; 0 when nothing was staked.
    double ReturnRate() const;
    std::int64_t Balance() const { return Return - Stake; }
};

} // namespace perumoa
