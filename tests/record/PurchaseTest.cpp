// What was bought for a race: kept, replaced until the result is in and after it only when asked,
// judged apart from the method with refunds of horses that did not run; a record written before
// purchases were kept opens with everything in it.
#include <gtest/gtest.h>

#include <QFile>

#include "record/RecordFigures.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

Purchase Bought(std::vector<BoughtPair> pairs, const QString& oddsTime = {})
{
    return Purchase{std::move(pairs), oddsTime, {}};
}

class PurchaseTest : public ::testing::Test, public RecordFixture {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open().Ok()); }
    qint64 Race(const QString& date = QStringLiteral("2026-12-13"),
                const QString& venue = QStringLiteral("東京"), int number = 11)
    {
        RecordedRace race = ExampleRace(date, venue, number);
        EXPECT_EQ(Said(store.Record(race)), "");
        return race.Id;
    }
    RecordStore store{Path()};
};

TEST_F(PurchaseTest, KeptWithItsOddsChangedFreelyUntilTheResultAndAfterItOnlyWhenAsked)
{
    const qint64 id = Race();
    EXPECT_FALSE(store.Load(id)->Bought); // a forecast with nothing bought
    ASSERT_TRUE(store
                    .SetPurchase(id, Bought({{1, 4, 300, 5.1, 5.6}, {7, 1, 200}}, QStringLiteral("12/13 10:42")),
                                 KeptForecast::Keep)
                    .Done());
    std::optional<Purchase> kept = store.Load(id)->Bought;
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Pairs.size(), 2u);
    EXPECT_EQ(kept->Pairs[0].Stake, 300);
    EXPECT_DOUBLE_EQ(kept->Pairs[0].WideLow, 5.1);
    EXPECT_DOUBLE_EQ(kept->Pairs[0].WideHigh, 5.6);
    EXPECT_EQ(kept->Pairs[1].WideLow, 0.0); // bought with no odds known
    EXPECT_EQ(kept->OddsTime, QStringLiteral("12/13 10:42"));
    EXPECT_FALSE(kept->Recorded.isEmpty());
    ASSERT_EQ(store.List()[0].Bought.size(), 2u);

    // Before the result: replaced without a question.
    ASSERT_TRUE(store.SetPurchase(id, Bought({{1, 2, 1000}}), KeptForecast::Keep).Done());
    EXPECT_EQ(store.Load(id)->Bought->Pairs.size(), 1u);
    EXPECT_EQ(store.Load(id)->Bought->OddsTime, QString()); // bought with no odds time: none kept

    // What the race cannot have is refused and nothing changes.
    const Recording refused = store.SetPurchase(id, Bought({{1, 9, 100}}), KeptForecast::Replace);
    ASSERT_TRUE(refused.Failed);
    EXPECT_NE(Said(refused.Failed).find("1 - 9"), std::string::npos);
    EXPECT_EQ(store.Load(id)->Bought->Pairs[0].B, 2);

    // After the result: held with a question, replaced or cleared only when asked.
    ASSERT_EQ(Said(store.SetOutcome(id, ExampleOutcome())), "");
    const Recording held = store.SetPurchase(id, Bought({{1, 4, 100}}), KeptForecast::Keep);
    EXPECT_FALSE(held.Done());
    EXPECT_FALSE(held.Failed);
    EXPECT_EQ(held.HeldReason, QStringLiteral("結果が入っています"));
    EXPECT_EQ(store.Load(id)->Bought->Pairs[0].B, 2);
    EXPECT_FALSE(store.ClearPurchase(id, KeptForecast::Keep).Done());
    ASSERT_TRUE(store.SetPurchase(id, Bought({{1, 4, 100}}), KeptForecast::Replace).Done());
    EXPECT_EQ(store.Load(id)->Bought->Pairs[0].B, 4);
    ASSERT_TRUE(store.ClearPurchase(id, KeptForecast::Replace).Done());
    EXPECT_FALSE(store.Load(id)->Bought);

    // A race deleted takes what was bought with it.
    ASSERT_TRUE(store.SetPurchase(id, Bought({{1, 4, 100}}), KeptForecast::Replace).Done());
    ASSERT_EQ(Said(store.Delete(id)), "");
    EXPECT_TRUE(store.SetPurchase(id, Bought({{1, 4, 100}}), KeptForecast::Replace).Failed);
}

// Three races: one bought and hit, one with nothing bought, one whose every bought pair has a horse
// that did not run (refunded: no bet), that horse also in a marked pair and in the ◎× pair.
TEST_F(PurchaseTest, TheBoughtFiguresStandApartFromTheMethodsAndRefundsCountInNeither)
{
    const qint64 hit = Race(QStringLiteral("2026-12-12"));
    const qint64 none = Race(QStringLiteral("2026-12-13"));
    const qint64 refunded = Race(QStringLiteral("2026-12-14"));
    ASSERT_TRUE(store.SetPurchase(hit, Bought({{1, 4, 300}, {2, 6, 200}}), KeptForecast::Keep).Done());
    ASSERT_TRUE(store.SetPurchase(refunded, Bought({{1, 7, 500}, {6, 7, 500}}), KeptForecast::Keep).Done());
    ASSERT_EQ(Said(store.SetOutcome(hit, ExampleOutcome())), "");
    ASSERT_EQ(Said(store.SetOutcome(none, ExampleOutcome())), "");
    // Horse 7 (the ×) and horse 6 (a △) did not run.
    ASSERT_EQ(Said(store.SetOutcome(refunded,
                                    RaceOutcome{{4, 1, 5}, {{1, 4, 230}, {1, 5, 450}, {4, 5, 600}}, {7, 6}})),
              "");
    EXPECT_EQ(store.Load(refunded)->Outcome->Scratched, (std::vector<std::int16_t>{6, 7}));

    const RecordRead<std::vector<JudgedRow>> rows = store.Judged();
    ASSERT_TRUE(rows.Ok());
    ASSERT_EQ(rows.size(), 3u);
    const RecordFigures figures = FiguresOf(rows);
    // The method: ten pairs in each of the first two races; in the third, ◎△ 1 - 6, ○△ 4 - 6,
    // ▲△ 2 - 6 and ◎× 1 - 7 come back, six bets remain and all three that were placed hit.
    EXPECT_EQ(figures.Totals.Races, 3);
    EXPECT_EQ(figures.Totals.Bets, 26);
    EXPECT_EQ(figures.Totals.Stake, 2600);
    EXPECT_EQ(figures.Totals.Return, 2 * (230 + 1450) + 230 + 450 + 600);
    // Bought: only the first race; 1 - 4 at 300 yen pays 3 × 230.
    EXPECT_EQ(figures.Bought.Races, 1);
    EXPECT_EQ(figures.Bought.Bets, 2);
    EXPECT_EQ(figures.Bought.Stake, 500);
    EXPECT_EQ(figures.Bought.Return, 690);
    EXPECT_EQ(figures.Bought.HitRaces, 1);
    EXPECT_EQ(figures.BoughtBalance, (std::vector<std::int64_t>{190, 190, 190}));
    ASSERT_EQ(figures.Balance.size(), 3u);
    // The balance by period from the figures' judgements, each race judged once, is the balance
    // judged afresh: the bought judgements belong to the first and the third race alone.
    ASSERT_EQ(figures.Races.size(), 3u);
    ASSERT_EQ(figures.BoughtRaces.size(), 2u);
    for (const BalancePeriod period : {BalancePeriod::Day, BalancePeriod::Month, BalancePeriod::Year}) {
        const std::vector<BalanceRow> judged = BalanceOf(rows, period);
        const std::vector<BalanceRow> kept = BalanceOf(rows, figures, period);
        ASSERT_EQ(kept.size(), judged.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::tie(kept[i].Year, kept[i].Month, kept[i].Day),
                      std::tie(judged[i].Year, judged[i].Month, judged[i].Day));
            EXPECT_EQ(kept[i].Method.Stake, judged[i].Method.Stake);
            EXPECT_EQ(kept[i].Method.Return, judged[i].Method.Return);
            EXPECT_EQ(kept[i].Bought.Races, judged[i].Bought.Races);
            EXPECT_EQ(kept[i].Bought.Stake, judged[i].Bought.Stake);
            EXPECT_EQ(kept[i].Bought.Return, judged[i].Bought.Return);
        }
    }
    const std::vector<BalanceRow> days = BalanceOf(rows, figures, BalancePeriod::Day);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].Bought.Return, 690);
    EXPECT_EQ(days[1].Bought.Races, 0);
    EXPECT_EQ(days[2].Bought.Races, 0); // every pair refunded: no bet
    EXPECT_EQ(days[2].Bought.Stake, 0);
}

// The file was written by the program as it was before purchases were kept: 東京 11 with its
// result (◎○ 1 - 4 and ◎× 1 - 7 hit) and 中山 3 without one.
TEST(PurchaseMigration, ARecordOfTheSecondSchemaKeepsEverythingAndTakesPurchases)
{
    RecordFixture fixture;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PERUMOA_SCHEMA2_RECORD), fixture.Path()));
    QFile::setPermissions(fixture.Path(), QFile::ReadOwner | QFile::WriteOwner);
    {
        RecordStore store(fixture.Path());
        ASSERT_TRUE(store.Open(RecordOpening::Named).Ok());
        EXPECT_EQ(store.SchemaVersion(), RecordStore::LatestSchemaVersion());
        const std::vector<RecordSummary> list = store.List();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].Key.Venue, QStringLiteral("東京"));
        EXPECT_TRUE(list[0].HasOutcome);
        EXPECT_FALSE(list[1].HasOutcome);
        const std::optional<RecordedRace> race = store.Load(list[0].Id);
        ASSERT_TRUE(race && race->Outcome);
        EXPECT_EQ(race->Title, QStringLiteral("ジャパンカップ"));
        EXPECT_TRUE(race->Outcome->Scratched.empty());
        EXPECT_EQ(race->Outcome->Wide.size(), 3u);
        const RecordFigures figures = FiguresOf(store.Judged());
        EXPECT_EQ(figures.Totals.Stake, 1000);
        EXPECT_EQ(figures.Totals.Return, 1680);
        EXPECT_EQ(figures.Bought.Races, 0);
        ASSERT_TRUE(store.SetPurchase(list[1].Id, Bought({{1, 4, 300}}), KeptForecast::Keep).Done());
    }
    RecordStore reopened(fixture.Path());
    ASSERT_TRUE(reopened.Open(RecordOpening::Read).Ok());
    EXPECT_EQ(reopened.SchemaVersion(), RecordStore::LatestSchemaVersion());
    EXPECT_EQ(reopened.List()[1].Bought.size(), 1u);
}

// The list and the figures read every race from indexes of their own; a record that lacks the
// figures' (an earlier program's, opened for reading) is judged all the same.
TEST(PurchaseMigration, AMigratedRecordReadsFromItsIndexesAndOneWithoutThemTheSame)
{
    RecordFixture fixture;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PERUMOA_SCHEMA2_RECORD), fixture.Path()));
    QFile::setPermissions(fixture.Path(), QFile::ReadOwner | QFile::WriteOwner);
    {
        RecordStore store(fixture.Path());
        ASSERT_TRUE(store.Open(RecordOpening::Named).Ok());
    }
    EXPECT_EQ(
        CountInRecord(fixture.Path(),
                      QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                     "'index' AND name IN ('races_judged', 'races_listed', 'races_venue')")),
        3);
    const auto judged = [&fixture] {
        RecordStore store(fixture.Path());
        EXPECT_TRUE(store.Open(RecordOpening::Read).Ok());
        const RecordRead<std::vector<JudgedRow>> rows = store.Judged();
        EXPECT_EQ(Said(rows.Failed), "");
        std::vector<std::pair<QString, std::int64_t>> races;
        const RecordFigures figures = FiguresOf(rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            races.emplace_back(rows[i].Venue, figures.Races[i].Return);
        const RecordRead<QStringList> venues = store.Venues();
        EXPECT_EQ(Said(venues.Failed), "");
        races.emplace_back(venues.join(u','), venues.size());
        return races;
    };
    const auto indexed = judged();
    ASSERT_EQ(indexed.size(), 2u);
    EXPECT_EQ(indexed[0], (std::pair<QString, std::int64_t>{QStringLiteral("東京"), 1680}));
    EXPECT_EQ(indexed[1], (std::pair<QString, std::int64_t>{QStringLiteral("中山,東京"), 2}));
    ASSERT_EQ(DamageRecord(fixture.Path(), QStringLiteral("DROP INDEX races_judged")), "");
    ASSERT_EQ(DamageRecord(fixture.Path(), QStringLiteral("DROP INDEX races_venue")), "");
    EXPECT_EQ(judged(), indexed);
}

// The file was written by the program as it was before a purchase kept its split and budget: its
// purchases (東京 11 1-4 300 yen at 5.1-5.6 and 1-2 200 yen, with the result in; 中山 3 2-4 500
// yen) stay as bought, their split and budget not known; a purchase recorded now keeps both, read
// back after a restart.
TEST(PurchaseMigration, ARecordOfTheThirdSchemaKeepsItsPurchasesAndTakesTheirSplitAndBudget)
{
    RecordFixture fixture;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PERUMOA_SCHEMA3_RECORD), fixture.Path()));
    QFile::setPermissions(fixture.Path(), QFile::ReadOwner | QFile::WriteOwner);
    qint64 nakayama = 0;
    {
        RecordStore store(fixture.Path());
        ASSERT_TRUE(store.Open(RecordOpening::Named).Ok());
        EXPECT_EQ(store.SchemaVersion(), RecordStore::LatestSchemaVersion());
        const std::vector<RecordSummary> list = store.List();
        ASSERT_EQ(list.size(), 2u);
        const RecordRead<std::optional<RecordedRace>> tokyo = store.Load(list[0].Id);
        ASSERT_TRUE(tokyo.Ok() && tokyo.has_value());
        ASSERT_EQ(tokyo->Key.Venue, QStringLiteral("東京"));
        ASSERT_TRUE(tokyo->Outcome && tokyo->Bought);
        ASSERT_EQ(tokyo->Bought->Pairs.size(), 2u);
        EXPECT_EQ(std::tie(tokyo->Bought->Pairs[0].A, tokyo->Bought->Pairs[0].B, tokyo->Bought->Pairs[0].Stake),
                  std::make_tuple(std::int16_t{1}, std::int16_t{4}, std::int64_t{300}));
        EXPECT_EQ(tokyo->Bought->Pairs[0].WideLow, 5.1);
        EXPECT_EQ(tokyo->Bought->Pairs[1].Stake, 200);
        EXPECT_EQ(tokyo->Bought->Split, QString());
        EXPECT_EQ(tokyo->Bought->Budget, 0);
        EXPECT_FALSE(tokyo->Bought->Recorded.isEmpty());
        // Bought: 1-4 at 300 yen pays 3 × 230.
        const RecordFigures figures = FiguresOf(store.Judged());
        EXPECT_EQ(figures.Bought.Stake, 500);
        EXPECT_EQ(figures.Bought.Return, 690);

        nakayama = list[1].Id;
        Purchase made = Bought({{2, 4, 600}, {1, 2, 400}});
        made.Split = QStringLiteral("払戻均等");
        made.Budget = 1000;
        ASSERT_TRUE(store.SetPurchase(nakayama, made, KeptForecast::Keep).Done());
    }
    RecordStore reopened(fixture.Path());
    ASSERT_TRUE(reopened.Open(RecordOpening::Read).Ok());
    const RecordRead<std::optional<RecordedRace>> race = reopened.Load(nakayama);
    ASSERT_TRUE(race.Ok() && race.has_value() && race->Bought);
    EXPECT_EQ(race->Bought->Split, QStringLiteral("払戻均等"));
    EXPECT_EQ(race->Bought->Budget, 1000);
    EXPECT_EQ(race->Bought->Pairs.size(), 2u);
}

} // namespace
} // namespace perumoa::test
