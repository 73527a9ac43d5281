/*
 * Turns a sheet into bets, checks what was entered about a race, and counts hits and money.
 * BetsOfSheet feeds JudgeRace, which stakes the same on every pair, and JudgeBought, which uses
 * the sheet only to find the kind of each bought pair. Both go through JudgePair, so refunds, hits
 * and returns follow one rule. The judging functions do not call CheckOutcome or CheckBought, so a
 * caller checks its input first. MethodFigures then sums the judged races, and its miss streaks
 * depend on the order they are added in.
 */
#include "engine/Judging.h"

#include <algorithm>

#include "engine/RaceCard.h"
#include "engine/SheetCaptions.h"

namespace perumoa {
namespace {

// Drops a pair with an empty side or the same horse twice, and stores the smaller number first,
// which JudgeBought relies on when it compares. Nine marked pairs and four long shots fill the 13
// places of Items, the most a caller may add.
void AddBet(SheetBets& bets, int kind, int a, int b, int row)
{
    if (a <= 0 || b <= 0 || a == b)
        return;
    bets.Items[static_cast<std::size_t>(bets.Count++)] = Bet{kind, static_cast<std::int16_t>(std::min(a, b)),
                                                             static_cast<std::int16_t>(std::max(a, b)), row};
}

std::string Number(int n) { return std::to_string(n); }

} // namespace

SheetBets BetsOfSheet(const PredictionResult& result)
{
    SheetBets bets;
    const auto& m = result.MarkedHorses;
    for (std::size_t i = 0; i < MarkedPairs.size(); ++i)
        AddBet(bets, MarkedPairKinds[i], m[static_cast<std::size_t>(MarkedPairs[i][0])],
               m[static_cast<std::size_t>(MarkedPairs[i][1])], static_cast<int>(i));
    // The row advances even when AddBet drops the pair, so it stays tied to the sheet while Count
    // does not. If only the first marked pair is dropped, the bet at index 0 has row 1.
    int row = 9;
    for (const std::int16_t slot : ShownLongShots(result)) {
        AddBet(bets, HonmeiLongShotKind, m[0], slot, row);
        ++row;
    }
    return bets;
}

bool IsRefunded(const RaceOutcome& outcome, int a, int b)
{
    return std::any_of(outcome.Scratched.begin(), outcome.Scratched.end(),
                       [a, b](int horse) { return horse == a || horse == b; });
}

// Judging compares pairs by their smaller and larger number, so it does not depend on this having
// run.
void NormaliseOutcome(RaceOutcome& outcome)
{
    for (WidePayout& pay : outcome.Wide)
        if (pay.A > pay.B)
            std::swap(pay.A, pay.B);
    std::sort(outcome.Scratched.begin(), outcome.Scratched.end());
}

// Stops at the first fault found. The placed horses are checked first because the payouts and the
// scratched horses are then compared with them.
std::optional<std::string> CheckOutcome(const RaceOutcome& outcome, int runnerCount)
{
    const std::string range = "馬番は1から" + Number(runnerCount) + "までです";
    if (outcome.Placed.size() < 3)
        return "1着から3着までの馬番を入れてください（同着があればその馬も）。";
    // A dead heat may place more than three horses, but never more than ran.
    if (outcome.Placed.size() > static_cast<std::size_t>(std::min(runnerCount, MaxRunners)))
        return "着順の馬が出走頭数より多くなっています。";
    for (std::size_t i = 0; i < outcome.Placed.size(); ++i) {
        const int horse = outcome.Placed[i];
        if (horse < 1 || horse > runnerCount)
            return "着順の" + Number(horse) + "番: " + range + "。";
        // Looking only at earlier entries reports a repeated horse at its second place: 4, 7, 4
        // fails at the last 4.
        for (std::size_t j = 0; j < i; ++j)
            if (outcome.Placed[j] == horse)
                return "着順に" + Number(horse) + "番が二度あります。";
    }
    // Three placed horses make three pairs: 1-2, 1-3 and 2-3.
    if (outcome.Wide.size() < 3)
        return "ワイドの払戻金を3組入れてください（同着があればその組も）。";
    for (std::size_t i = 0; i < outcome.Wide.size(); ++i) {
        const WidePayout& pay = outcome.Wide[i];
        const std::string pair = "ワイド " + Number(std::min(pay.A, pay.B)) + " - "
                                 + Number(std::max(pay.A, pay.B));
        for (const int horse : {pay.A, pay.B})
            if (horse < 1 || horse > runnerCount)
                return std::string(pair).append(": ").append(range).append("。");
        if (pay.A == pay.B)
            return pair + ": 同じ馬の組はありません。";
        if (pay.Yen < MinWideYen)
            return pair + ": 払戻金は100円以上です（" + Number(pay.Yen) + "円）。";
        if (pay.Yen > MaxWideYen)
            return pair + ": 払戻金が大きすぎます（" + Number(pay.Yen) + "円）。";
        for (const int horse : {pay.A, pay.B})
            if (std::find(outcome.Placed.begin(), outcome.Placed.end(), horse) == outcome.Placed.end())
                return pair + ": " + Number(horse) + "番は3着までに入っていません。";
        // Compared in either order, so 3 - 8 after 8 - 3 counts as a repeat.
        for (std::size_t j = 0; j < i; ++j) {
            const WidePayout& other = outcome.Wide[j];
            if (std::min(other.A, other.B) == std::min(pay.A, pay.B)
                && std::max(other.A, other.B) == std::max(pay.A, pay.B))
                return pair + ": 同じ組が二度あります。";
        }
    }
    for (std::size_t i = 0; i < outcome.Scratched.size(); ++i) {
        const int horse = outcome.Scratched[i];
        if (horse < 1 || horse > runnerCount)
            return "取消・除外の" + Number(horse) + "番: " + range + "。";
        for (std::size_t j = 0; j < i; ++j)
            if (outcome.Scratched[j] == horse)
                return "取消・除外に" + Number(horse) + "番が二度あります。";
        if (std::find(outcome.Placed.begin(), outcome.Placed.end(), horse) != outcome.Placed.end())
            return Number(horse) + "番は着順にあるので、取消・除外ではありません。";
    }
    return std::nullopt;
}

namespace {

// One pair at `stake` judged into `judged` and its kind (none when kind < 0); true when it hit.
bool JudgePair(RaceJudgement& judged, int kindIndex, int a, int b, std::int64_t stake,
               const RaceOutcome& outcome)
{
    // Comes before any counting, so a refunded pair adds neither a bet nor a stake and cannot
    // become a miss.
    if (IsRefunded(outcome, a, b)) {
        ++judged.Refunds;
        return false;
    }
    // A pair without a kind counts into this throwaway, so the lines below need no further test
    // and the race totals still include it.
    KindFigures none;
    KindFigures& kind = kindIndex < 0 ? none : judged.Kinds[static_cast<std::size_t>(kindIndex)];
    ++judged.Bets;
    ++kind.Bets;
    judged.Stake += stake;
    for (const WidePayout& pay : outcome.Wide) {
        if (std::min(pay.A, pay.B) != std::min(a, b) || std::max(pay.A, pay.B) != std::max(a, b))
            continue;
        // Whole 100-yen units times the payout: 500 yen at a payout of 230 gives 5 × 230 = 1150.
        // The division comes first, so a stake has to be a multiple of 100, as CheckBought
        // demands.
        const std::int64_t paid = stake / StakePerBet * pay.Yen;
        ++judged.Hits;
        ++kind.Hits;
        judged.Return += paid;
        kind.Return += paid;
        // Leaves at the first matching payout, so one pair hits at most once.
        return true;
    }
    return false;
}

} // namespace

RaceJudgement JudgeRace(const SheetBets& bets, const RaceOutcome& outcome)
{
    RaceJudgement judged;
    for (int i = 0; i < bets.Count; ++i) {
        const Bet& bet = bets.Items[static_cast<std::size_t>(i)];
        if (JudgePair(judged, bet.Kind, bet.A, bet.B, StakePerBet, outcome)) {
            // Hit follows the bet's index and RowHit its sheet row; the two differ once a pair has
            // been dropped.
            judged.Hit[static_cast<std::size_t>(i)] = true;
            judged.RowHit[static_cast<std::size_t>(bet.Row)] = true;
        }
    }
    return judged;
}

std::optional<std::string> CheckBought(const std::vector<BoughtPair>& pairs, int runnerCount)
{
    if (pairs.empty())
        return "買った組を1つ以上入れてください。";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const BoughtPair& pair = pairs[i];
        const std::string name = Number(std::min(pair.A, pair.B)) + " - " + Number(std::max(pair.A, pair.B));
        for (const int horse : {pair.A, pair.B})
            if (horse < 1 || horse > runnerCount)
                return name + ": 馬番は1から" + Number(runnerCount) + "までです。";
        if (pair.A == pair.B)
            return name + ": 同じ馬の組はありません。";
        if (pair.Stake < StakePerBet || pair.Stake % StakePerBet != 0 || pair.Stake > MaxBoughtStake)
            return name + ": 金額は100円単位で100円から99,999,900円までです。";
        // The odds are either both 0, meaning not known, or both above 0 with low not above high:
        // 0 and 0 pass, 2.1 and 3.4 pass, 0 and 3.4 fail.
        if (pair.WideLow < 0 || pair.WideHigh < pair.WideLow || (pair.WideLow == 0) != (pair.WideHigh == 0))
            return name + ": ワイドのオッズは低い方から高い方までです。";
        for (std::size_t j = 0; j < i; ++j)
            if (std::min(pairs[j].A, pairs[j].B) == std::min(pair.A, pair.B)
                && std::max(pairs[j].A, pairs[j].B) == std::max(pair.A, pair.B))
                return name + ": 同じ組が二度あります。";
    }
    return std::nullopt;
}

RaceJudgement JudgeBought(const std::vector<BoughtPair>& pairs, const SheetBets& sheet,
                          const RaceOutcome& outcome)
{
    RaceJudgement judged;
    for (const BoughtPair& pair : pairs) {
        // Stays -1 when the sheet has no such pair; the search ends at the first match. The bought
        // pair is put in order here because the sheet's bets already are.
        int kind = -1;
        for (int i = 0; i < sheet.Count && kind < 0; ++i) {
            const Bet& bet = sheet.Items[static_cast<std::size_t>(i)];
            if (bet.A == std::min(pair.A, pair.B) && bet.B == std::max(pair.A, pair.B))
                kind = bet.Kind;
        }
        JudgePair(judged, kind, pair.A, pair.B, pair.Stake, outcome);
    }
    return judged;
}

void MethodFigures::Add(const RaceJudgement& race)
{
    // A sheet without a bet is no race bet on, neither a race nor a miss: a forecast that marked no
    // horse (kept before such were left out), or one whose every pair was refunded.
    if (race.Bets == 0)
        return;
    ++Races;
    Bets += race.Bets;
    Hits += race.Hits;
    Stake += race.Stake;
    Return += race.Return;
    if (race.Hits > 0) {
        ++HitRaces;
        CurrentMiss = 0;
    } else {
        // The streak grows before it is compared, so the current race counts. Hit, miss, miss,
        // hit, miss leaves LongestMiss at 2 and CurrentMiss at 1.
        LongestMiss = std::max(LongestMiss, ++CurrentMiss);
    }
    // For bought pairs the kinds can add up to less than the totals, since pairs outside the sheet
    // have no kind.
    for (std::size_t k = 0; k < Kinds.size(); ++k) {
        Kinds[k].Bets += race.Kinds[k].Bets;
        Kinds[k].Hits += race.Kinds[k].Hits;
        Kinds[k].Return += race.Kinds[k].Return;
    }
}

double MethodFigures::ReturnRate() const
{
    // A ratio, not a percentage: 450 yen back on 300 staked gives 1.5. The test avoids dividing by
    // zero before any race has counted.
    return Stake == 0 ? 0.0 : static_cast<double>(Return) / static_cast<double>(Stake);
}

} // namespace perumoa
