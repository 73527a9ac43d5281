// A race's plan kept apart from what was bought, a race day read from the record with its money,
// the day's plans recorded as purchases, and a record written before plans were kept.
#include <gtest/gtest.h>

#include <QFile>

#include "formats/BoughtText.h"
#include "record/RecordPlans.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

// Runs plans, purchases and results through a RecordStore on a real file and reads them back by
// race id. A race is recorded first, since its id is what plans, purchases and outcomes are
// attached to. RacesOfDay then gathers a day's races, and its result feeds the money, the totals,
// the budget left for a race and the slips, while BuyPlans turns the day's plans into purchases.
// The helper fills in an odds time, an even split and a budget of 1,000 unless told otherwise.
RacePlan Plan(std::vector<BoughtPair> pairs, const QString& split = QStringLiteral("均等"),
              std::int64_t budget = 1000)
{
    return RacePlan{std::move(pairs), QStringLiteral("12/13 10:42"), split, budget, {}};
}

// RecordFixture is a base, so it is built before the store member and Path() is ready when the
// store takes it.
class PlanTest : public ::testing::Test, public RecordFixture {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open().Ok()); }
    // Records an example race and returns its id. The check is an EXPECT because an ASSERT can
    // only stand in a function returning void.
    qint64 Race(const QString& venue, int number, const QString& date = QStringLiteral("2026-12-13"))
    {
        RecordedRace race = ExampleRace(date, venue, number);
        EXPECT_EQ(Said(store.Record(race)), "");
        return race.Id;
    }
    // The race must be in the record, as the result of Load is used unchecked; "-" stands for no
    // purchase at all.
    QString Bought(qint64 id) const
    {
        const std::optional<Purchase> bought = store.Load(id)->Bought;
        return bought ? BoughtText(bought->Pairs) : QStringLiteral("-");
    }
    RecordStore store{Path()};
};

TEST_F(PlanTest, APlanIsKeptApartFromWhatWasBoughtAndGoesWithItsRace)
{
    const qint64 id = Race(QStringLiteral("東京"), 11);
    EXPECT_FALSE(store.Plan(id).has_value());
    ASSERT_EQ(Said(store.SetPlan(id, Plan({{1, 4, 600, 5.1, 5.6}, {2, 1, 400}}, QStringLiteral("払戻均等")))),
              "");
    std::optional<RacePlan> kept = store.Plan(id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(BoughtText(kept->Pairs), QStringLiteral("1-4:600:5.1-5.6,2-1:400"));
    EXPECT_EQ(kept->Split, QStringLiteral("払戻均等"));
    EXPECT_EQ(kept->Budget, 1000);
    EXPECT_EQ(kept->OddsTime, QStringLiteral("12/13 10:42"));
    EXPECT_FALSE(kept->Recorded.isEmpty());
    EXPECT_EQ(Bought(id), QStringLiteral("-")); // planning buys nothing

    // A result in does not stop a new plan; a plan the race cannot have, or of no split, is refused.
    ASSERT_EQ(Said(store.SetOutcome(id, ExampleOutcome())), "");
    // An empty split is accepted and kept, while 全額 below is refused by name.
    ASSERT_EQ(Said(store.SetPlan(id, Plan({{1, 2, 1500}}, {}, 1500))), "");
    EXPECT_EQ(store.Plan(id)->Split, QString());
    EXPECT_NE(Said(store.SetPlan(id, Plan({{1, 9, 100}}))).find("1 - 9"), std::string::npos);
    EXPECT_NE(Said(store.SetPlan(id, Plan({{1, 2, 100}}, QStringLiteral("全額")))).find("全額"),
              std::string::npos);
    EXPECT_EQ(BoughtText(store.Plan(id)->Pairs), QStringLiteral("1-2:1500"));

    ASSERT_EQ(Said(store.ClearPlan(id)), "");
    EXPECT_FALSE(store.Plan(id).has_value());
    // Planned again so that deleting the race has a plan to take with it. The rows are then
    // counted in the file itself, where one left behind would show.
    ASSERT_EQ(Said(store.SetPlan(id, Plan({{1, 2, 100}}))), "");
    ASSERT_EQ(Said(store.Delete(id)), "");
    EXPECT_EQ(CountInRecord(Path(), QStringLiteral("SELECT COUNT(*) FROM plans")), 0);
}

// The day of three races: 中山 3R (a plan of 1,500, bought as 1,000, its result in), 東京 11R (a
// plan of 700 bought as planned, its result in) and 東京 2R (planned 800), with a race of another
// day left out. Paid back by hand: 中山 1-4 hits at 230 per 100 → 6 × 230 = 1,380; 東京 11R 1-7
// hits at 1,450 → 2 × 1,450 = 2,900, 2-3 misses.
TEST_F(PlanTest, ADayReadsItsRacesInTheFormsOrderWithTheirMoney)
{
    const qint64 nakayama = Race(QStringLiteral("中山"), 3);
    const qint64 tokyo11 = Race(QStringLiteral("東京"), 11);
    const qint64 tokyo2 = Race(QStringLiteral("東京"), 2);
    const qint64 otherDay = Race(QStringLiteral("東京"), 1, QStringLiteral("2026-12-12"));
    // The stakes come to 1,500 while the budget stays at the helper's 1,000: the store takes this,
    // and the planned money below counts stakes, not the budget.
    ASSERT_EQ(Said(store.SetPlan(nakayama, Plan({{1, 4, 1000}, {2, 6, 500}}))), "");
    ASSERT_TRUE(
        store.SetPurchase(nakayama, Purchase{{{1, 4, 600}, {2, 6, 400}}, {}, {}}, KeptForecast::Keep).Done());
    ASSERT_EQ(Said(store.SetOutcome(nakayama, ExampleOutcome())), "");
    ASSERT_EQ(Said(store.SetPlan(tokyo11, Plan({{1, 7, 200}, {2, 3, 500}}))), "");
    // Bought as 7-1 though planned as 1-7: the order of the horses makes no difference to the
    // return.
    ASSERT_TRUE(
        store.SetPurchase(tokyo11, Purchase{{{7, 1, 200}, {2, 3, 500}}, {}, {}}, KeptForecast::Keep).Done());
    ASSERT_EQ(Said(store.SetOutcome(tokyo11, ExampleOutcome())), "");
    ASSERT_EQ(Said(store.SetPlan(tokyo2, Plan({{5, 6, 800}}))), "");
    // Large enough to spoil the totals below if another day's plan were counted.
    ASSERT_EQ(Said(store.SetPlan(otherDay, Plan({{5, 6, 9900}}))), "");

    const RecordRead<std::vector<DayRecordRace>> day = RacesOfDay(store, QDate(2026, 12, 13));
    ASSERT_TRUE(day.Ok());
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[0].Race.Id, tokyo2); // 東京 (5) before 中山 (6), race numbers within
    EXPECT_EQ(day[1].Race.Id, tokyo11);
    EXPECT_EQ(day[2].Race.Id, nakayama);
    EXPECT_FALSE(day[0].Race.Bought);
    EXPECT_TRUE(day[2].Race.Outcome);

    const std::vector<DayRace> money = MoneyOfDay(day);
    EXPECT_EQ(money[0].Planned, 800);
    EXPECT_EQ(money[0].Bought, std::nullopt);
    EXPECT_EQ(money[1].Returned, 2900);
    EXPECT_EQ(money[2].Bought, 1000);
    EXPECT_EQ(money[2].Returned, 1380);
    // The day may stake 3,000 in all and one race 1,500. Planned is 800 + 700 + 1,500, bought 700
    // + 1,000 and returned 2,900 + 1,380. The balance is 4,280 − 1,700, and what is left is 3,000
    // − 1,700, so neither plans nor winnings change it.
    const DayTotals totals = TotalsOfDay(DayBudget{3000, 1500}, money);
    EXPECT_EQ(totals.Planned, 3000);
    EXPECT_EQ(totals.Bought, 1700);
    EXPECT_EQ(totals.Returned, 4280);
    EXPECT_EQ(totals.Balance(), 2580);
    EXPECT_EQ(totals.Left, 1300);
    // 東京 2R may stake 3,000 − 1,700; 中山 its cap, its own 1,000 not counted against it.
    EXPECT_EQ(RaceBudgetInDay(DayBudget{3000, 1500}, money, 0), 1300);
    // The other races have bought 700, which leaves 2,300 of the day; the race cap of 1,500 is
    // lower and decides.
    EXPECT_EQ(RaceBudgetInDay(DayBudget{3000, 1500}, money, 2), 1500);

    // The slips are made from the plans, not the purchases: 中山 enters with 1,500, so the stake is
    // 3,000 where its purchase would have made it 2,500.
    const std::vector<Slip> slips = SlipsOf(SlipLinesOf(day));
    ASSERT_EQ(slips.size(), 1u);
    ASSERT_EQ(slips[0].Lines.size(), 5u);
    EXPECT_EQ(slips[0].Stake, 3000);
    EXPECT_EQ(std::tie(slips[0].Lines[1].Race, slips[0].Lines[1].A, slips[0].Lines[1].B), std::tuple(11, 1, 7));
    EXPECT_EQ(slips[0].Lines[4].Venue, 6);
}

TEST_F(PlanTest, ThePlansBoughtLeaveTheSameAndReplaceAnotherOnlyWhenAsked)
{
    const qint64 fresh = Race(QStringLiteral("東京"), 1);
    const qint64 same = Race(QStringLiteral("東京"), 2);
    const qint64 other = Race(QStringLiteral("東京"), 3);
    const qint64 judged = Race(QStringLiteral("東京"), 4);
    const qint64 unplanned = Race(QStringLiteral("東京"), 5);
    for (qint64 id : {fresh, same, other, judged})
        ASSERT_EQ(Said(store.SetPlan(id, Plan({{1, 4, 300}, {1, 2, 200}}))), "");
    // The same pairs and stakes as the plan, in another order and with 1-2 as 2-1, count as the
    // same purchase.
    ASSERT_TRUE(
        store.SetPurchase(same, Purchase{{{2, 1, 200}, {1, 4, 300}}, {}, {}}, KeptForecast::Keep).Done());
    ASSERT_TRUE(store.SetPurchase(other, Purchase{{{1, 4, 1000}}, {}, {}}, KeptForecast::Keep).Done());
    // Nothing is bought here, but the result is in, which is enough for the plan to be held back.
    ASSERT_EQ(Said(store.SetOutcome(judged, ExampleOutcome())), "");

    std::vector<qint64> asked;
    // BuyPlans asks this before it replaces a purchase or buys for a race with its result in;
    // false leaves the race as it is.
    const auto keep = [&asked](const DayRecordRace& race) {
        asked.push_back(race.Race.Id);
        return false;
    };
    const RecordRead<std::vector<PlanBought>> kept = BuyPlans(store, QDate(2026, 12, 13), keep);
    ASSERT_TRUE(kept.Ok());
    ASSERT_EQ(kept.size(), 4u); // the race without a plan is not among them
    EXPECT_EQ(kept[0].Kind, PlanBoughtKind::Recorded);
    EXPECT_EQ(kept[1].Kind, PlanBoughtKind::Same);
    EXPECT_EQ(kept[2].Kind, PlanBoughtKind::Differs);
    EXPECT_EQ(kept[3].Kind, PlanBoughtKind::Differs);
    EXPECT_EQ(kept[3].Reason, QStringLiteral("結果が入っています"));
    EXPECT_EQ(asked, (std::vector<qint64>{other, judged}));
    EXPECT_EQ(Bought(fresh), QStringLiteral("1-4:300,1-2:200"));
    // The purchase is the plan, made the same way: its split and budget go with it.
    const RecordRead<std::optional<RecordedRace>> bought = store.Load(fresh);
    ASSERT_TRUE(bought.Ok() && bought->Bought);
    EXPECT_EQ(bought->Bought->Split, QStringLiteral("均等"));
    EXPECT_EQ(bought->Bought->Budget, 1000);
    EXPECT_EQ(Bought(same), QStringLiteral("2-1:200,1-4:300")); // left as it was bought
    EXPECT_EQ(Bought(other), QStringLiteral("1-4:1000"));
    EXPECT_EQ(Bought(judged), QStringLiteral("-"));
    EXPECT_EQ(Bought(unplanned), QStringLiteral("-"));

    const RecordRead<std::vector<PlanBought>> replaced = BuyPlans(store, QDate(2026, 12, 13),
                                                                  [](const DayRecordRace&) { return true; });
    ASSERT_EQ(replaced.size(), 4u);
    // The first run bought this plan, so a second run finds nothing to change.
    EXPECT_EQ(replaced[0].Kind, PlanBoughtKind::Same);
    EXPECT_EQ(replaced[2].Kind, PlanBoughtKind::Replaced);
    // Before hands back the purchase that was overwritten, which the race no longer holds.
    EXPECT_EQ(BoughtText(replaced[2].Before->Pairs), QStringLiteral("1-4:1000"));
    // Recorded, not Replaced: there was no earlier purchase to overwrite.
    EXPECT_EQ(replaced[3].Kind, PlanBoughtKind::Recorded);
    EXPECT_EQ(Bought(other), QStringLiteral("1-4:300,1-2:200"));
    EXPECT_EQ(Bought(judged), QStringLiteral("1-4:300,1-2:200"));
}

TEST(PlanMigration, ARecordWrittenBeforePlansKeepsItsPurchasesAndTakesPlans)
{
    RecordFixture fixture;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PERUMOA_BEFORE_PLANS_RECORD), fixture.Path()));
    // The copy takes over the permissions of its source, which may be read-only, and the store
    // must write to bring the schema up to date.
    QFile::setPermissions(fixture.Path(), QFile::ReadOwner | QFile::WriteOwner);
    RecordStore store(fixture.Path());
    ASSERT_TRUE(store.Open(RecordOpening::Named).Ok());
    EXPECT_EQ(store.SchemaVersion(), RecordStore::LatestSchemaVersion());
    const RecordRead<std::vector<DayRecordRace>> day = RacesOfDay(store, QDate(2026, 12, 13));
    ASSERT_TRUE(day.Ok());
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].Race.Key.Venue, QStringLiteral("東京"));
    ASSERT_TRUE(day[0].Race.Bought && day[0].Race.Outcome);
    EXPECT_EQ(BoughtText(day[0].Race.Bought->Pairs), QStringLiteral("1-4:300:5.1-5.6,1-2:200"));
    EXPECT_FALSE(day[0].Plan);
    EXPECT_EQ(MoneyOfDay(day)[0].Returned, 3 * 560); // 1-4 paid 560 per 100, 1-2 missed
    ASSERT_EQ(Said(store.SetPlan(day[1].Race.Id, Plan({{1, 4, 300}}))), "");
    EXPECT_EQ(BoughtText(store.Plan(day[1].Race.Id)->Pairs), QStringLiteral("1-4:300"));
}

} // namespace
} // namespace perumoa::test
