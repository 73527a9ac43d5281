#include "engine/Judging.h"

#include <algorithm>

#include "engine/RaceCard.h"
#include "engine/ResultSheet.h"

namespace perumoa {
namespace {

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
    int row = 9;
    for (const std::int16_t slot : ShownLongShots(result)) {
        AddBet(bets, HonmeiLongShotKind, m[0], slot, row);
        ++row;
    }
    return bets;
}

void NormaliseOutcome(RaceOutcome& outcome)
{
    for (WidePayout& pay : outcome.Wide)
        if (pay.A > pay.B)
            std::swap(pay.A, pay.B);
}

std::optional<std::string> CheckOutcome(const RaceOutcome& outcome, int runnerCount)
{
    const std::string range = "馬番は1から" + Number(runnerCount) + "までです";
    if (outcome.Placed.size() < 3)
        return "1着から3着までの馬番を入れてください（同着があればその馬も）。";
    if (outcome.Placed.size() > static_cast<std::size_t>(std::min(runnerCount, MaxRunners)))
        return "着順の馬が出走頭数より多くなっています。";
    for (std::size_t i = 0; i < outcome.Placed.size(); ++i) {
        const int horse = outcome.Placed[i];
        if (horse < 1 || horse > runnerCount)
            return "着順の" + Number(horse) + "番: " + range + "。";
        for (std::size_t j = 0; j < i; ++j)
            if (outcome.Placed[j] == horse)
                return "着順に" + Number(horse) + "番が二度あります。";
    }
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
        for (std::size_t j = 0; j < i; ++j) {
            const WidePayout& other = outcome.Wide[j];
            if (std::min(other.A, other.B) == std::min(pay.A, pay.B)
                && std::max(other.A, other.B) == std::max(pay.A, pay.B))
                return pair + ": 同じ組が二度あります。";
        }
    }
    return std::nullopt;
}

RaceJudgement JudgeRace(const SheetBets& bets, const RaceOutcome& outcome)
{
    RaceJudgement judged;
    for (int i = 0; i < bets.Count; ++i) {
        const Bet& bet = bets.Items[static_cast<std::size_t>(i)];
        KindFigures& kind = judged.Kinds[static_cast<std::size_t>(bet.Kind)];
        ++judged.Bets;
        ++kind.Bets;
        judged.Stake += StakePerBet;
        for (const WidePayout& pay : outcome.Wide) {
            if (std::min(pay.A, pay.B) != bet.A || std::max(pay.A, pay.B) != bet.B)
                continue;
            judged.Hit[static_cast<std::size_t>(i)] = true;
            judged.RowHit[static_cast<std::size_t>(bet.Row)] = true;
            ++judged.Hits;
            ++kind.Hits;
            judged.Return += pay.Yen;
            kind.Return += pay.Yen;
            break;
        }
    }
    return judged;
}

void MethodFigures::Add(const RaceJudgement& race)
{
    // A sheet without a bet (a forecast that marked no horse, kept before such were left out) is
    // no race bet on: neither a race nor a miss.
    if (race.Bets == 0)
        return;
    ++Races;
    Bets += race.Bets;
    Stake += race.Stake;
    Return += race.Return;
    if (race.Hits > 0) {
        ++HitRaces;
        CurrentMiss = 0;
    } else {
        LongestMiss = std::max(LongestMiss, ++CurrentMiss);
    }
    for (std::size_t k = 0; k < Kinds.size(); ++k) {
        Kinds[k].Bets += race.Kinds[k].Bets;
        Kinds[k].Hits += race.Kinds[k].Hits;
        Kinds[k].Return += race.Kinds[k].Return;
    }
}

double MethodFigures::ReturnRate() const
{
    return Stake == 0 ? 0.0 : static_cast<double>(Return) / static_cast<double>(Stake);
}

} // namespace perumoa
