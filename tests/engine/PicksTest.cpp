#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Picks.h"
#include "tests/engine/EngineFixtures.h"

namespace perumoa {
namespace {

using Marks = std::array<std::int16_t, 5>;
using Slots = std::array<std::int16_t, 4>;

// Final ranks of a field of n in which m horses agree: the agreeing horses are the highest-numbered
// ones, placed in reverse number order (place k holds horse n + 1 - k), so that horse numbers and
// places differ; the others share place n, which the highest-numbered of them holds.
RunnerScore FieldWithAgreement(int n, int m)
{
    RunnerScore score;
    for (int h = 1; h <= n - m; ++h)
        score.FinalRank[h] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= m; ++k)
        score.FinalRank[n + 1 - k] = static_cast<std::int16_t>(k);
    return score;
}

// A card of n runners that all have place odds.
RaceCard CardWithOdds(int n)
{
    RaceCard card;
    card.RunnerCount = static_cast<std::int16_t>(n);
    for (int h = 1; h <= MaxRunners; ++h)
        card.Runners[h].OddsLow = 1.5;
    return card;
}

TEST(SelectPicks, WorkedExampleOfEightRunners)
{
    RunnerScore score;
    const std::int16_t finalRanks[] = {1, 3, 8, 2, 5, 4, 6, 8};
    for (int h = 1; h <= 8; ++h)
        score.FinalRank[h] = finalRanks[h - 1];
    PredictionResult result;
    const PickOutcome out = SelectPicks(CardWithOdds(8), score, result);

    const std::array<std::int16_t, MaxRunners + 1> placing{0, 1, 4, 2, 6, 5, 7, 0, 8};
    EXPECT_EQ(out.Placing, placing);
    EXPECT_EQ(out.RunLength, 6);
    EXPECT_EQ(result.MarkedHorses, (Marks{1, 4, 2, 6, 5}));
    EXPECT_EQ(result.LongShots, (Slots{2, 6, 5, 7}));
}

// Every run length and the places its × slots take; place 0 stands for an empty slot.
TEST(SelectPicks, LongShotsByRunLength)
{
    struct Case {
        int RunLength;
        std::array<int, 4> Places;
    };
    const Case table[] = {
        {1, {2, 3, 4, 5}},      {2, {2, 3, 4, 5}},      {3, {2, 3, 4, 5}},      {4, {2, 3, 4, 5}},
        {5, {2, 3, 4, 5}},      {6, {3, 4, 5, 6}},      {7, {4, 5, 6, 7}},      {8, {5, 6, 7, 8}},
        {9, {6, 7, 8, 9}},      {10, {7, 8, 9, 10}},    {11, {8, 9, 10, 11}},   {12, {9, 10, 11, 12}},
        {13, {10, 11, 12, 13}}, {14, {11, 12, 13, 14}}, {15, {12, 13, 14, 15}}, {16, {13, 14, 15, 16}},
        {17, {14, 15, 16, 17}}, {18, {15, 16, 17, 18}},
    };
    for (const Case& c : table) {
        // Run lengths up to 16 come from 18 runners of which that many agree; 17 and 18 from a
        // field in which every horse agrees.
        const int n = c.RunLength <= 16 ? MaxRunners : c.RunLength;
        PredictionResult result;
        const PickOutcome out = SelectPicks(CardWithOdds(n), FieldWithAgreement(n, c.RunLength), result);
        ASSERT_EQ(out.RunLength, c.RunLength);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(result.LongShots[slot], out.Placing[c.Places[slot]])
                << "run length " << c.RunLength << ", slot " << slot + 1;
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(result.MarkedHorses[k - 1], out.Placing[k]);
        EXPECT_NE(result.LongShots[0], result.MarkedHorses[0]) << "◎ is never a long shot";
    }
}

// What the rule gives for m horses in agreement out of n, in horse numbers.
TEST(SelectPicks, MarkedHorsesAndLongShotsByAgreement)
{
    struct Case {
        int N, M;
        int RunLength;
        Marks Marked;
        Slots LongShots;
    };
    const Case cases[] = {
        {8, 8, 8, {8, 7, 6, 5, 4}, {4, 3, 2, 1}},         // places 5 to 8
        {18, 18, 18, {18, 17, 16, 15, 14}, {4, 3, 2, 1}}, // places 15 to 18
        {10, 9, 10, {10, 9, 8, 7, 6}, {4, 3, 2, 1}},      // places 7 to 9, then horse 1 at 10
        {12, 10, 10, {12, 11, 10, 9, 8}, {6, 5, 4, 3}},   // the four lowest in agreement
        {8, 5, 5, {8, 7, 6, 5, 4}, {7, 6, 5, 4}},
        {10, 3, 3, {10, 9, 8, 0, 0}, {9, 8, 0, 0}}, // ○ and ▲ only
        {10, 1, 1, {10, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {7, 6, 7, {7, 6, 5, 4, 3}, {4, 3, 2, 1}}, // seven runners, one not in agreement
        {8, 0, 1, {0, 0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PredictionResult result;
        const PickOutcome out = SelectPicks(CardWithOdds(c.N), FieldWithAgreement(c.N, c.M), result);
        SCOPED_TRACE(testing::Message() << "N " << c.N << ", M " << c.M);
        EXPECT_EQ(out.RunLength, c.RunLength);
        EXPECT_EQ(result.MarkedHorses, c.Marked);
        EXPECT_EQ(result.LongShots, c.LongShots);
    }
}

TEST(SelectPicks, SharedFinalRankLeavesTheHighestNumberedHorseAtThatPlace)
{
    PredictionResult result;
    const PickOutcome out = SelectPicks(CardWithOdds(8), FieldWithAgreement(8, 0), result);
    for (int k = 1; k <= MaxRunners; ++k)
        EXPECT_EQ(out.Placing[k], k == 8 ? 8 : 0) << "place " << k;
}

// A second forecast with fewer runners or fewer horses in agreement keeps nothing of the first.
TEST(SelectPicks, ASmallerSecondForecastLeavesNothingOfTheFirst)
{
    struct Case {
        int N, M;
    };
    const Case seconds[] = {{8, 8}, {8, 3}, {10, 0}, {7, 7}, {18, 2}};
    for (const Case& second : seconds) {
        PredictionResult result;
        SelectPicks(CardWithOdds(MaxRunners), FieldWithAgreement(MaxRunners, MaxRunners), result);
        const PickOutcome out = SelectPicks(CardWithOdds(second.N), FieldWithAgreement(second.N, second.M),
                                            result);

        PredictionResult fresh;
        const PickOutcome freshOut = SelectPicks(CardWithOdds(second.N),
                                                 FieldWithAgreement(second.N, second.M), fresh);
        SCOPED_TRACE(testing::Message() << "then N " << second.N << ", M " << second.M);
        EXPECT_EQ(result.MarkedHorses, fresh.MarkedHorses);
        EXPECT_EQ(result.LongShots, fresh.LongShots);
        EXPECT_EQ(out.Placing, freshOut.Placing);
        for (const std::int16_t horse : result.LongShots)
            EXPECT_LE(horse, second.N);
    }
}

// A long-shot slot whose horse has no place odds stays empty; the places and marks are as before.
TEST(SelectPicks, AHorseWithoutPlaceOddsIsNoLongShot)
{
    RaceCard card = CardWithOdds(10);
    card.Runners[1].OddsLow = 0; // not in agreement, it holds place 10
    PredictionResult result;
    const PickOutcome out = SelectPicks(card, FieldWithAgreement(10, 9), result);
    EXPECT_EQ(out.RunLength, 10);
    EXPECT_EQ(out.Placing[10], 1);
    EXPECT_EQ(result.MarkedHorses, (Marks{10, 9, 8, 7, 6}));
    EXPECT_EQ(result.LongShots, (Slots{4, 3, 2, 0}));

    card.Runners[3].OddsLow = 0; // a slot in the middle empties the same way
    SelectPicks(card, FieldWithAgreement(10, 9), result);
    EXPECT_EQ(result.LongShots, (Slots{4, 0, 2, 0}));
}

TEST(ResetPredictionResult, ClearsEveryMarkAndSlot)
{
    PredictionResult result{{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    ResetPredictionResult(result);
    EXPECT_EQ(result.MarkedHorses, Marks{});
    EXPECT_EQ(result.LongShots, Slots{});
}

} // namespace
} // namespace perumoa
