// The wide bets of a sheet, a race's result checked against its runner count, and the figures of
// a run of races.
#include <gtest/gtest.h>

#include "engine/Judging.h"

namespace perumoa {
namespace {

// Marks are given in the order ◎ ○ ▲ △ △, and 0 stands for an empty slot in either list.
PredictionResult Picks(std::array<std::int16_t, 5> marks, std::array<std::int16_t, 4> longShots)
{
    PredictionResult result;
    result.MarkedHorses = marks;
    result.LongShots = longShots;
    return result;
}

// Leaving out the last argument means that every horse ran, so no pair of that race is refunded.
RaceOutcome Outcome(std::vector<std::int16_t> placed, std::vector<WidePayout> wide,
                    std::vector<std::int16_t> scratched = {})
{
    return RaceOutcome{std::move(placed), std::move(wide), std::move(scratched)};
}

// Each expected row is kind, A, B. The kinds run ◎○, ◎▲, ○▲, ◎△, ○△, ▲△, ◎×. With two △ horses the
// three △ kinds have two pairs each, so 3 + 3 × 2 = 9 pairs come before the ◎× ones.
TEST(SheetBets, TheNinePairsAndEachShownHonmeiLongShotPair)
{
    // The worked example: long shots 2, 6 and 5 are marked horses and drop; 7 is the only ×.
    const SheetBets bets = BetsOfSheet(Picks({1, 4, 2, 6, 5}, {2, 6, 5, 7}));
    // The count must hold before the loop reads ten items, so a mismatch ends the test here.
    ASSERT_EQ(bets.Count, 10);
    const std::array<std::array<int, 3>, 10> expected{
        {{0, 1, 4}, {1, 1, 2}, {2, 2, 4}, {3, 1, 6}, {3, 1, 5}, {4, 4, 6}, {4, 4, 5}, {5, 2, 6}, {5, 2, 5}, {6, 1, 7}}};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bets.Items[i].Kind, expected[i][0]);
        EXPECT_EQ(bets.Items[i].A, expected[i][1]);
        EXPECT_EQ(bets.Items[i].B, expected[i][2]);
    }
    // Rows 0 to 8 belong to the nine mark pairs, which puts the first ◎× pair in row 9.
    EXPECT_EQ(bets.Items[9].Row, 9); // the first ◎× row
}

TEST(SheetBets, PairsWithAnEmptySideAreNoBets)
{
    // Three horses in agreement: only ◎○, ◎▲ and ○▲ have two horses; the "-" pairs are no bets.
    EXPECT_EQ(BetsOfSheet(Picks({3, 7, 12, 0, 0}, {7, 12, 0, 0})).Count, 3);
    // An empty card: nine "-" pairs and every ◎× row "-".
    EXPECT_EQ(BetsOfSheet(Picks({0, 0, 0, 0, 0}, {0, 0, 0, 0})).Count, 0);
    // Long shots in slots 2 and 4 move up to the first two ◎× rows.
    const SheetBets bets = BetsOfSheet(Picks({5, 1, 2, 3, 4}, {0, 7, 0, 12}));
    // Five marks fill all nine pairs, and the two long shots that are not marked add one ◎× pair
    // each: 9 + 2 = 11.
    ASSERT_EQ(bets.Count, 11);
    EXPECT_EQ(bets.Items[9].Row, 9);
    // The row follows the long shots that are kept, not their slots: horse 12 sits in slot 4 but
    // takes the second ◎× row.
    EXPECT_EQ(bets.Items[10].Row, 10);
    EXPECT_EQ(bets.Items[10].A, 5);
    EXPECT_EQ(bets.Items[10].B, 12);
}

TEST(JudgeRace, APairHitsWhenItIsOneOfTheWidePairsWhicheverWayRound)
{
    const SheetBets bets = BetsOfSheet(Picks({1, 4, 2, 6, 5}, {2, 6, 5, 7}));
    // The first payout is given as 4 - 1 while the sheet bets 1 - 4, and it must still match. The
    // third, 4 - 7, is ○ with ×, which the sheet never pairs, so its 2010 yen must stay out of the
    // return.
    const RaceJudgement judged = JudgeRace(bets, Outcome({4, 1, 7}, {{4, 1, 230}, {1, 7, 1450}, {4, 7, 2010}}));
    EXPECT_EQ(judged.Bets, 10);
    EXPECT_EQ(judged.Stake, 1000);
    EXPECT_EQ(judged.Hits, 2);
    EXPECT_EQ(judged.Return, 230 + 1450);
    EXPECT_TRUE(judged.RowHit[0]); // ◎○ 1 - 4
    EXPECT_TRUE(judged.RowHit[9]); // ◎× 1 - 7
    // Two hits must set two flags and no more, so this catches a row marked by mistake that the
    // two checks above would miss.
    EXPECT_EQ(std::count(judged.RowHit.begin(), judged.RowHit.end(), true), 2);
    EXPECT_EQ(judged.Kinds[0].Hits, 1);
    EXPECT_EQ(judged.Kinds[0].Return, 230);
    EXPECT_EQ(judged.Kinds[HonmeiLongShotKind].Bets, 1);
    EXPECT_EQ(judged.Kinds[HonmeiLongShotKind].Return, 1450);
    // Bets of a kind count whether they hit or not: 1 - 6 and 1 - 5 both miss here.
    EXPECT_EQ(judged.Kinds[3].Bets, 2); // both ◎△ pairs
}

TEST(MethodFigures, TotalsReturnRateAndLongestRunWithoutAHit)
{
    // Three marks and no long shots give three bets, so each race stakes 300 yen. In the hit race
    // only 1 - 2 is on the sheet, and the pairs with horse 9 bring nothing.
    const SheetBets bets = BetsOfSheet(Picks({1, 2, 3, 0, 0}, {}));
    const RaceOutcome hit = Outcome({1, 2, 9}, {{1, 2, 300}, {1, 9, 500}, {2, 9, 700}});
    const RaceOutcome miss = Outcome({7, 8, 9}, {{7, 8, 300}, {7, 9, 500}, {8, 9, 700}});
    MethodFigures figures;
    // With no stake the rate has to be 0 and not the result of a division by zero.
    EXPECT_EQ(figures.ReturnRate(), 0.0); // nothing staked
    // The order of the races matters for the longest miss: the runs without a hit are 1, 3 and 1
    // races long, and the last one must not replace the 3.
    for (const RaceOutcome* race : {&miss, &hit, &miss, &miss, &miss, &hit, &miss})
        figures.Add(JudgeRace(bets, *race));
    EXPECT_EQ(figures.Races, 7);
    EXPECT_EQ(figures.Bets, 21);
    EXPECT_EQ(figures.Stake, 2100);
    EXPECT_EQ(figures.Return, 600);
    EXPECT_EQ(figures.HitRaces, 2);
    EXPECT_EQ(figures.LongestMiss, 3);
    EXPECT_DOUBLE_EQ(figures.ReturnRate(), 600.0 / 2100.0);
    EXPECT_EQ(figures.Balance(), -1500);
}

TEST(JudgeRace, APairWithAHorseThatDidNotRunIsRefundedNeitherABetNorAMiss)
{
    // ◎1 ○4 ▲2 △6 △5, × 7. Horse 6 (a △) and horse 7 (the ×) did not run: ◎△ 1 - 6, ○△ 4 - 6,
    // ▲△ 2 - 6 and ◎× 1 - 7 are refunded.
    const SheetBets bets = BetsOfSheet(Picks({1, 4, 2, 6, 5}, {2, 6, 5, 7}));
    const RaceJudgement judged = JudgeRace(
        bets, Outcome({4, 1, 5}, {{1, 4, 230}, {1, 5, 450}, {4, 5, 600}}, {6, 7}));
    // Refunded pairs have their own count and leave the bets: 10 pairs less 4 is 6 bets, so the
    // stake is 600 yen and not 1000.
    EXPECT_EQ(judged.Refunds, 4);
    EXPECT_EQ(judged.Bets, 6);
    EXPECT_EQ(judged.Stake, 600);
    EXPECT_EQ(judged.Hits, 3);
    EXPECT_EQ(judged.Return, 230 + 450 + 600);
    EXPECT_EQ(judged.Kinds[3].Bets, 1); // ◎△ 1 - 5 only
    EXPECT_EQ(judged.Kinds[HonmeiLongShotKind].Bets, 0);
    EXPECT_EQ(judged.Kinds[HonmeiLongShotKind].Return, 0);
    // A refund is not a hit, so the row of 1 - 7 stays unflagged although its money comes back.
    EXPECT_FALSE(judged.RowHit[9]);

    // Every pair refunded (◎ and ○ did not run... nor ▲): the race is no bet, no miss.
    const SheetBets three = BetsOfSheet(Picks({1, 2, 3, 0, 0}, {}));
    MethodFigures figures;
    // Here all three horses ran and lost, so this race is an ordinary miss of 300 yen. It gives
    // the figures a state that the refunded race below must leave as it is.
    figures.Add(JudgeRace(three, Outcome({4, 5, 6}, {{4, 5, 300}, {4, 6, 500}, {5, 6, 700}})));
    const RaceJudgement none = JudgeRace(three,
                                         Outcome({4, 5, 6}, {{4, 5, 300}, {4, 6, 500}, {5, 6, 700}}, {1, 3}));
    EXPECT_EQ(none.Bets, 0);
    // Horses 1 and 3 are enough to refund 1 - 2, 1 - 3 and 2 - 3. The pair 1 - 3 has both of them
    // and still counts once.
    EXPECT_EQ(none.Refunds, 3);
    figures.Add(none);
    EXPECT_EQ(figures.Races, 1);
    EXPECT_EQ(figures.Stake, 300);
    // If the refunded race were counted, this would be 2 and Races above would be 2 as well.
    EXPECT_EQ(figures.CurrentMiss, 1);
}

TEST(JudgeBought, AHitPaysStakeOverAHundredTimesThePayoutAndRefundsComeBack)
{
    const SheetBets sheet = BetsOfSheet(Picks({1, 4, 2, 6, 5}, {2, 6, 5, 7}));
    const RaceOutcome outcome = Outcome({4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}, {9});
    // 1 - 4 at 300 yen hits 230 per 100; 7 - 1 at 200 (◎×, either way round) hits 1450 per 100;
    // 2 - 6 misses; 9 - 4 (a pair the sheet does not show) has a horse that did not run.
    const RaceJudgement judged = JudgeBought({{1, 4, 300}, {7, 1, 200}, {2, 6, 500}, {9, 4, 1000}}, sheet,
                                             outcome);
    EXPECT_EQ(judged.Bets, 3);
    EXPECT_EQ(judged.Refunds, 1);
    // The stake is 300 + 200 + 500. The 1000 yen on 9 - 4 is refunded and belongs to neither the
    // stake nor the return.
    EXPECT_EQ(judged.Stake, 1000);
    EXPECT_EQ(judged.Hits, 2);
    // Payouts are per 100 yen, so 300 yen collects three times 230 and 200 yen twice 1450, 3590
    // yen in all.
    EXPECT_EQ(judged.Return, 3 * 230 + 2 * 1450);
    EXPECT_EQ(judged.Kinds[0].Return, 690);
    EXPECT_EQ(judged.Kinds[HonmeiLongShotKind].Return, 2900);
    EXPECT_EQ(judged.Kinds[5].Bets, 1); // ▲△ 2 - 6

    // A pair the sheet does not show counts in the totals but in no kind.
    const RaceJudgement offSheet = JudgeBought({{4, 7, 100}}, sheet, outcome);
    EXPECT_EQ(offSheet.Return, 2010);
    std::int64_t kindReturn = 0;
    for (const KindFigures& kind : offSheet.Kinds)
        kindReturn += kind.Return;
    // The 2010 yen is in the race's total, yet no kind may claim it, so the kinds need not add up
    // to the total.
    EXPECT_EQ(kindReturn, 0);

    // The largest stake, 99,999,900 yen on 1 - 4 at 230 per 100: 229,999,770 yen.
    const RaceJudgement largest = JudgeBought({{4, 1, MaxBoughtStake}}, sheet, outcome);
    EXPECT_EQ(largest.Stake, 99'999'900);
    // That is 999,999 units of 100 yen times 230. Stake times payout before dividing by 100 is
    // 22,999,977,000, which does not fit in 32 bits.
    EXPECT_EQ(largest.Return, 229'999'770);

    // Every bought pair refunded: no bet.
    MethodFigures bought;
    bought.Add(JudgeBought({{9, 1, 500}}, sheet, outcome));
    EXPECT_EQ(bought.Races, 0);
    EXPECT_EQ(bought.Stake, 0);
}

TEST(CheckBought, SoundPurchasesPassAndEachFaultIsNamed)
{
    struct Case {
        const char* what;
        std::vector<BoughtPair> pairs;
        const char* expected; // part of the message; "" = sound
    };
    // Pairs may be bought either way round, so 4 - 1 repeats 1 - 4. The largest stake plus 100 is
    // still a multiple of 100, so that case can only be refused by the upper limit, with the same
    // message as an uneven stake.
    const std::vector<Case> cases{
        {"two pairs, one with odds", {{1, 4, 300, 5.1, 5.6}, {2, 1, 200}}, ""},
        {"the largest stake on the last horse", {{1, 8, MaxBoughtStake}, {8, 7, 100}}, ""},
        {"a unit above the largest stake", {{1, 8, MaxBoughtStake + 100}}, "100円単位"},
        {"nothing", {}, "1つ以上"},
        {"beyond the field", {{1, 9, 100}}, "1 - 9: 馬番は1から8まで"},
        {"the same horse", {{3, 3, 100}}, "同じ馬"},
        {"stake not in hundreds", {{1, 4, 150}}, "100円単位"},
        {"stake 0", {{1, 4, 0}}, "100円単位"},
        {"odds the wrong way round", {{1, 4, 100, 5.6, 5.1}}, "低い方から"},
        {"the same pair twice", {{1, 4, 100}, {4, 1, 200}}, "同じ組が二度"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> refused = CheckBought(c.pairs, 8);
        // An empty expected text means the purchase must be accepted. The message is read only
        // when the check fails, when there is one to print.
        if (*c.expected == '\0') {
            EXPECT_FALSE(refused) << *refused;
        } else {
            // This must end the test when nothing was refused, because the next line reads the
            // message.
            ASSERT_TRUE(refused);
            EXPECT_NE(refused->find(c.expected), std::string::npos) << *refused;
        }
    }
}

TEST(CheckOutcome, SoundResultsPassAndEachFaultIsNamed)
{
    struct Case {
        const char* what;
        RaceOutcome outcome;
        const char* expected; // part of the message; "" = sound
    };
    // All cases are for a field of 12, so horse 12 passes and 13 does not. In the dead heat 12 and
    // 1 share third place: each pairs with 3 and with 7 but not with the other, which makes five
    // pairs instead of three.
    const std::vector<Case> cases{
        {"three placed, three pairs", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}), ""},
        {"dead heat for third",
         Outcome({3, 7, 12, 1}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}, {3, 1, 300}, {7, 1, 900}}), ""},
        {"horse beyond the runner count", Outcome({3, 7, 13}, {{3, 7, 230}, {3, 13, 450}, {7, 13, 1020}}),
         "13番: 馬番は1から12まで"},
        {"pair of the same horse", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 3, 450}, {7, 12, 1020}}),
         "同じ馬の組はありません"},
        {"payout below 100 yen", Outcome({3, 7, 12}, {{3, 7, 90}, {3, 12, 450}, {7, 12, 1020}}),
         "払戻金は100円以上です（90円）"},
        {"the lowest payout, 100 yen", Outcome({3, 7, 12}, {{3, 7, 100}, {3, 12, 100}, {7, 12, 100}}), ""},
        {"99 yen, one below it", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 12, 99}, {7, 12, 1020}}),
         "ワイド 3 - 12: 払戻金は100円以上です（99円）"},
        {"too few placed", Outcome({3, 7}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}), "1着から3着まで"},
        {"placed twice", Outcome({3, 7, 3}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}), "3番が二度"},
        {"too few pairs", Outcome({3, 7, 12}, {{3, 7, 230}}), "3組"},
        {"pair horse not placed", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 5, 450}, {7, 12, 1020}}),
         "5番は3着までに入っていません"},
        {"same pair twice", Outcome({3, 7, 12}, {{3, 7, 230}, {7, 3, 450}, {7, 12, 1020}}), "同じ組が二度"},
        {"horse 0", Outcome({0, 7, 12}, {{0, 7, 230}, {0, 12, 450}, {7, 12, 1020}}), "0番"},
        {"two that did not run", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}, {4, 9}), ""},
        {"the last horse did not run", Outcome({3, 7, 11}, {{3, 7, 230}, {3, 11, 450}, {7, 11, 1020}}, {12}),
         ""},
        {"did not run, beyond the field",
         Outcome({3, 7, 12}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}, {13}), "取消・除外の13番"},
        {"did not run, twice", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}, {4, 4}),
         "取消・除外に4番が二度"},
        {"did not run yet placed", Outcome({3, 7, 12}, {{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}}, {7}),
         "7番は着順にある"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> refused = CheckOutcome(c.outcome, 12);
        if (*c.expected == '\0') {
            EXPECT_FALSE(refused) << *refused;
        } else {
            // A case passes when its text is found anywhere in the message, so the wording around
            // it may change without touching the table.
            ASSERT_TRUE(refused);
            EXPECT_NE(refused->find(c.expected), std::string::npos) << *refused;
        }
    }
}

} // namespace
} // namespace perumoa
