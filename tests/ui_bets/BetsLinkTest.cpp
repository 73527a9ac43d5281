// 買い目 opened from the main window's menu and by B on the result sheet: the card's forecast and
// wide odds in, the odds taken kept with the card, the budget kept in the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/BetsLink.h"
#include "app/PurchaseLink.h"
#include "record/RecordPlans.h"
#include "record/RecordStore.h"
#include "services/Clock.h"
#include "settings/ProgramSettings.h"
#include "tests/common/FakeFileDialogs.h"
#include "tests/common/RefusalText.h"
#include "tests/common/WorkedExample.h"
#include "tests/formats/PageFixtures.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/bets/BetsWindow.h"
#include "ui/common/MainMenu.h"
#include "ui/record/ForecastRecorder.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/bets/BetsTable.h"

namespace perumoa::test {
namespace {

struct BetsLinkTest : ::testing::Test {
    MainWindowHarness h;
    QTemporaryDir folder;
    SettingsFile file{folder.path()};
    ProgramSettings settings{file};
    FakeFileDialogs files;
    std::unique_ptr<BetsLink> link;

    void SetUp() override
    {
        h.window->PrepareInitialGrid();
        // Horses and columns count from 1 in the grid but from 0 in the array: horse 8, column 5
        // takes WorkedExampleRows[7][4].
        for (int horse = 1; horse <= 8; ++horse)
            for (int column = 1; column <= 5; ++column)
                h.Type(column, horse, QString::fromUtf8(WorkedExampleRows[horse - 1][column - 1]));
        link = std::make_unique<BetsLink>(*h.window, settings, h.boxes, h.dialogs, files);
    }
};

TEST_F(BetsLinkTest, MenuOpensTheWindowOnTheCardAndTheCardKeepsTheOddsTaken)
{
    // Starts from the card on screen, so showing it again keeps the typed forecast data and adds
    // just the odds.
    CardDocument card = h.window->CurrentCard();
    // Odds are whole tenths: 51 to 56 means 5.1 to 5.6, as the pasted 3.0-3.3 below comes back as
    // 30 to 33.
    card.WideOdds.Set(1, 4, {51, 56});
    card.WideOddsTime = QStringLiteral("2026-12-13 15:20:00");
    h.window->ShowCard(card);
    ASSERT_EQ(Said(settings.SetBudget(2000)), "");

    // Plays the user while the dialog is up, so it must be set before the menu is triggered. A
    // failed ASSERT inside leaves only the lambda; the checks after the trigger still run.
    h.dialogs.onRun = [&](QDialog& dialog) {
        auto* bets = qobject_cast<BetsWindow*>(&dialog);
        ASSERT_NE(bets, nullptr);
        EXPECT_EQ(bets->Plan().Budget, 2000);
        EXPECT_EQ(bets->OddsTime(), QStringLiteral("2026-12-13 15:20:00"));
        ASSERT_FALSE(bets->Plan().Lines.empty());
        EXPECT_EQ(bets->Plan().Lines[0].Odds, (WideRange{51, 56}));
        // This text names one pair, 1-2, which is not the pair that had odds. It thereby shows
        // whether a paste replaces the old odds or merges with them.
        EXPECT_TRUE(bets->TakeWideOddsText(QStringLiteral("1-2 3.0-3.3")));
        bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->setValue(2500);
    };
    h.window->Menu().Bets->trigger();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].name, QString::fromLatin1(BetsNames::Dialog));
    // Taken after the dialog has ended, to see that the paste and the new budget went beyond the
    // window to the card and the settings.
    const CardDocument after = h.window->CurrentCard();
    EXPECT_EQ(after.WideOdds.Of(1, 2), (WideRange{30, 33}));
    EXPECT_FALSE(after.WideOdds.Of(1, 4).Sold()); // the paste replaced them
    EXPECT_EQ(settings.Budget(), 2500);
}

// Wide odds of the site's odds reply taken onto a card without a day give it the day they were
// sold for (odds of 17:10 the evening before: the next day); onto a card of another day they are
// another race's, refused, and the card keeps its day and its odds.
TEST_F(BetsLinkTest, WideOddsGiveACardWithoutADayTheirDay)
{
    const QString path = folder.filePath(QStringLiteral("odds.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"({"status": "middle", "data": {"official_datetime": "2026-05-30 17:10:00", "odds": )"
        R"({"2": {"01": ["1.2", "1.5", "1"], "02": ["3.1", "4.1", "2"]}, "5": {"0102": ["4.8", "6.7", "1"]}}}})");
    file.close();
    for (const char* own : {"", "2026-06-07"}) {
        CardDocument card = h.window->CurrentCard();
        card.Heading.Date = own;
        card.WideOdds = {};
        h.window->ShowCard(card);
        h.dialogs.onRun = [&](QDialog& dialog) {
            auto* bets = qobject_cast<BetsWindow*>(&dialog);
            ASSERT_NE(bets, nullptr);
            EXPECT_EQ(bets->TakeWideOddsFiles({path}), !*own) << own;
        };
        h.window->Menu().Bets->trigger();
        EXPECT_EQ(h.window->CurrentCard().WideOdds.Of(1, 2).Sold(), !*own) << own;
        EXPECT_EQ(h.window->CurrentCard().Heading.Date, *own ? std::string(own) : std::string("2026-05-31"))
            << own;
    }
}

// Webページから読込 of an odds reply with wide odds: 買い目 shows them and their time; the odds reply of
// an eighteen-runner race given there afterwards is refused and the card keeps the nine-runner odds.
TEST_F(BetsLinkTest, TheWideOddsOfAnOddsReplyReadIntoTheCardGoToTheBetsWindow)
{
    ASSERT_TRUE(h.window->OpenFiles({QString::fromStdString(PagePath("odds.json"))}));
    ASSERT_EQ(h.window->CurrentCard().RunnerCount, 9);
    h.dialogs.onRun = [&](QDialog& dialog) {
        auto* bets = qobject_cast<BetsWindow*>(&dialog);
        ASSERT_NE(bets, nullptr);
        EXPECT_EQ(bets->OddsTime(), QStringLiteral("2026-12-13 15:20:00"));
        EXPECT_EQ(bets->WideOdds().Of(1, 2), (WideRange{48, 67}));
        EXPECT_FALSE(bets->TakeWideOddsFiles({QString::fromStdString(PagePath("odds_18_all.json"))}));
    };
    h.window->Menu().Bets->trigger();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    // The card took the day of its odds (2026-12-13): the reply of 2026-05-31 is another day's.
    EXPECT_NE(h.boxes.shown[0].text.indexOf(QStringLiteral("別のレースのオッズです: カードは「2026-12-13")), -1)
        << h.boxes.shown[0].text.toStdString();
    const CardDocument after = h.window->CurrentCard();
    EXPECT_EQ(after.WideOddsTime, QStringLiteral("2026-12-13 15:20:00"));
    EXPECT_EQ(after.WideOdds.Of(1, 2), (WideRange{48, 67}));
    EXPECT_FALSE(after.WideOdds.Of(2, 17).Sold());
}

TEST_F(BetsLinkTest, BOnTheResultSheetOpensIt)
{
    // Runs twice, the second time nested in the first: the sheet's run triggers B, which opens the
    // bets window and calls this again. The early return stops it there.
    h.dialogs.onRun = [&](QDialog& dialog) {
        if (qobject_cast<BetsWindow*>(&dialog))
            return;
        auto* key = dialog.findChild<QAction*>(QStringLiteral("sheetbets"));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->shortcut(), QKeySequence(Qt::Key_B));
        key->trigger();
    };
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_EQ(h.dialogs.shown[1].name, QString::fromLatin1(BetsNames::Dialog)); // over the sheet
}

// 記録 keeps the chosen, staked pairs of the plan with their odds for the race the record took the
// forecast as; a card not yet forecast is told so and nothing is kept.
struct DayClock final : Clock {
    // Time stands still and sleeping returns at once, while the date is fixed, so the outcome
    // doesn't depend on when the test runs.
    std::chrono::milliseconds Elapsed() const override { return {}; }
    void Sleep(std::chrono::milliseconds) override {}
    QDate Today() const override { return {2026, 12, 13}; }
};

struct PurchaseLinkTest : BetsLinkTest {
    DayClock clock;
    // The database lies in the base fixture's folder. Members of a derived class are destroyed
    // before those of its base, so the store is gone before the folder is removed.
    RecordStore store{folder.filePath(QStringLiteral("record.sqlite"))};
    std::unique_ptr<ForecastRecorder> recorder;
    std::unique_ptr<PurchaseLink> purchases;

    void SetUp() override
    {
        // Must come first, since it creates the link that the purchases are given further down.
        BetsLinkTest::SetUp();
        ASSERT_TRUE(store.Open().Ok());
        h.window->SetClock(clock);
        recorder = std::make_unique<ForecastRecorder>(store, clock, h.boxes);
        purchases = std::make_unique<PurchaseLink>(*h.window, *recorder, *link, store, h.boxes);
        // This connection is what records a race: the window signals that the sheet is opening and
        // the recorder stores the forecast. Without it the store would stay empty after Forecast
        // is pressed.
        QObject::connect(h.window.get(), &MainWindow::SheetOpening, recorder.get(), &ForecastRecorder::Record);
    }

    int a = 0, b = 0; // the sheet's first pair, the one given wide odds

    // Opens 買い目 from the menu, pastes wide odds 3.0-3.3 for the sheet's first pair and presses 記録.
    void RecordFromTheWindow()
    {
        h.dialogs.onRun = [&](QDialog& dialog) {
            auto* bets = qobject_cast<BetsWindow*>(&dialog);
            ASSERT_NE(bets, nullptr);
            ASSERT_FALSE(bets->Plan().Lines.empty());
            // The pair is taken from the plan instead of being written into the test, so the paste
            // hits a listed line whichever pair the forecast puts first.
            a = bets->Plan().Lines[0].Pair.A;
            b = bets->Plan().Lines[0].Pair.B;
            ASSERT_TRUE(bets->TakeWideOddsText(QStringLiteral("%1-%2 3.0-3.3").arg(a).arg(b)));
            ASSERT_TRUE(bets->RecordButton()->isEnabled());
            bets->RecordButton()->click();
        };
        h.window->Menu().Bets->trigger();
    }
};

TEST_F(PurchaseLinkTest, RecordKeepsTheStakedPairsForTheRaceForecastLast)
{
    // The first attempt comes before any forecast, so there is no race to attach the purchase to
    // and a message must say so.
    RecordFromTheWindow();
    ASSERT_FALSE(h.boxes.shown.empty());
    EXPECT_NE(h.boxes.shown.back().text.indexOf(QStringLiteral("予想")), -1); // not yet forecast
    // Drops the message already checked, so it can't be taken for one from the later steps.
    h.boxes.shown.clear();

    // The handler left by the helper expects a bets window and would fail on the result sheet that
    // Forecast opens.
    h.dialogs.onRun = nullptr;
    h.Press(MainButton::Forecast);
    const auto rows = store.List();
    ASSERT_TRUE(rows.Ok());
    // Exactly one race: the attempt before the forecast must not have stored one.
    ASSERT_EQ(rows.size(), 1u);
    RecordFromTheWindow();
    const auto race = store.Load(rows[0].Id);
    ASSERT_TRUE(race.Ok() && race);
    ASSERT_TRUE(race->Bought.has_value());
    const Purchase& bought = *race->Bought;
    ASSERT_FALSE(bought.Pairs.empty());
    long long total = 0;
    for (const BoughtPair& pair : bought.Pairs) {
        EXPECT_GT(pair.Stake, 0);
        EXPECT_EQ(pair.Stake % 100, 0);
        total += pair.Stake;
        // Compares the pairs without regard to order, so 4-1 in the record matches 1-4 in the
        // plan.
        const bool pasted = std::min(pair.A, pair.B) == std::min(a, b)
                            && std::max(pair.A, pair.B) == std::max(a, b);
        // A pair outside the paste is still kept, with 0 for odds that aren't known. The paste is
        // in the same unit as the record, 3.0 and not 30 tenths.
        EXPECT_EQ(pair.WideLow, pasted ? 3.0 : 0.0) << pair.A << "-" << pair.B;
        EXPECT_EQ(pair.WideHigh, pasted ? 3.3 : 0.0) << pair.A << "-" << pair.B;
    }
    // No step here sets a budget, so the limit is the default of 1000 and the stakes, in steps of
    // 100, must add up to no more than that.
    EXPECT_LE(total, settings.Budget());
}

// After a restart (a new store on the same file) the card of a race whose result is in is forecast
// again and the recorded forecast kept (Cancel to the question): 記録 keeps the purchase for that
// recorded race, asked as a first purchase, and the message says what was done.
TEST_F(PurchaseLinkTest, APurchaseAfterARestartGoesToTheKeptForecastOfTheRace)
{
    h.Press(MainButton::Forecast);
    auto rows = store.List();
    ASSERT_TRUE(rows.Ok());
    ASSERT_EQ(rows.size(), 1u);
    const qint64 id = rows[0].Id;
    const RaceOutcome outcome{{4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}};
    ASSERT_EQ(Said(store.SetOutcome(id, outcome)), "");

    purchases.reset();
    recorder.reset();
    RecordStore reopened(store.Path());
    ASSERT_TRUE(reopened.Open().Ok());
    ForecastRecorder again(reopened, clock, h.boxes);
    PurchaseLink bought(*h.window, again, *link, reopened, h.boxes);
    QObject::connect(h.window.get(), &MainWindow::SheetOpening, &again, &ForecastRecorder::Record);

    h.boxes.shown.clear();
    h.Press(MainButton::Forecast); // the question answered Cancel: the recorded forecast stays
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("このレースは結果が入っています。記録した予想を置き換えますか？"));

    h.boxes.answers.push_back(MessageBoxes::Answer::Ok);
    RecordFromTheWindow();
    ASSERT_EQ(h.boxes.shown.size(), 3u);
    EXPECT_EQ(h.boxes.shown[1].text, QStringLiteral("このレースは結果が入っています。購入を記録しますか？"));
    EXPECT_EQ(h.boxes.shown[2].text, QStringLiteral("買い目を記録しました。"));
    rows = reopened.List();
    ASSERT_TRUE(rows.Ok());
    ASSERT_EQ(rows.size(), 1u);
    const auto race = reopened.Load(id);
    ASSERT_TRUE(race.Ok() && race.has_value());
    ASSERT_TRUE(race->Bought.has_value());
    EXPECT_FALSE(race->Bought->Pairs.empty());
    EXPECT_TRUE(race->Outcome.has_value()); // the result stays
}

// After a restart 買い目 of a race with a purchase recorded opens on that purchase, not on a new
// plan: its pairs with their stakes, its budget and split, and says so. 記録 of it unchanged does
// nothing; a changed plan replaces it only after a question naming both.
TEST_F(PurchaseLinkTest, AReopenedBetsWindowShowsThePurchaseRecordedAndKeepsItUnlessChanged)
{
    CardDocument card = h.window->CurrentCard();
    card.Heading = {"東京", 11, "", "2026-05-31"};
    h.window->ShowCard(card);
    h.Press(MainButton::Forecast);
    Purchase made;
    int leftOut = 0;
    h.dialogs.onRun = [&](QDialog& dialog) {
        auto* bets = qobject_cast<BetsWindow*>(&dialog);
        ASSERT_NE(bets, nullptr);
        EXPECT_FALSE(bets->ShowsBought());
        bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->setValue(1500);
        auto* table = bets->findChild<QTableWidget*>(QString::fromLatin1(BetsNames::Table));
        table->item(1, static_cast<int>(BetsColumn::Buy))->setCheckState(Qt::Unchecked);
        leftOut = bets->Plan().Lines[1].Pair.Row;
        made = PurchaseOfPlan(bets->Plan(), bets->OddsTime());
        bets->RecordButton()->click();
    };
    h.window->Menu().Bets->trigger();
    ASSERT_FALSE(made.Pairs.empty());
    ASSERT_EQ(h.boxes.shown.back().text, QStringLiteral("買い目を記録しました。"));
    EXPECT_EQ(made.Budget, 1500);
    EXPECT_EQ(made.Split, QStringLiteral("均等"));

    purchases.reset();
    recorder.reset();
    RecordStore reopened(store.Path());
    ASSERT_TRUE(reopened.Open().Ok());
    ForecastRecorder again(reopened, clock, h.boxes);
    PurchaseLink bought(*h.window, again, *link, reopened, h.boxes);
    const qint64 id = *reopened.Find(RaceKey{{2026, 5, 31}, QStringLiteral("東京"), 11, 0});
    const QString recorded = reopened.Load(id)->Bought->Recorded;

    h.boxes.shown.clear();
    h.dialogs.onRun = [&](QDialog& dialog) {
        auto* bets = qobject_cast<BetsWindow*>(&dialog);
        ASSERT_NE(bets, nullptr);
        EXPECT_TRUE(bets->ShowsBought());
        EXPECT_EQ(bets->Plan().Budget, 1500);
        EXPECT_EQ(bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->value(), 1500);
        auto* note = bets->findChild<QLabel*>(QString::fromLatin1(BetsNames::Bought));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().startsWith(QStringLiteral("記録した購入です（")))
            << note->text().toStdString();
        EXPECT_TRUE(SamePurchase(PurchaseOfPlan(bets->Plan(), bets->OddsTime()), made));
        for (const BetLine& line : bets->Plan().Lines)
            EXPECT_EQ(line.Chosen, line.Pair.Row != leftOut) << line.Pair.Row;
        bets->RecordButton()->click(); // unchanged: nothing written
        ASSERT_EQ(h.boxes.shown.size(), 1u);
        EXPECT_EQ(h.boxes.shown[0].text, QStringLiteral("記録した購入のままです。記録は変わりません。"));

        // Another budget: asked, naming what is kept and what replaces it; Cancel keeps it.
        bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->setValue(1000);
        EXPECT_FALSE(bets->ShowsBought());
        bets->RecordButton()->click();
        ASSERT_EQ(h.boxes.shown.size(), 2u);
        EXPECT_TRUE(h.boxes.shown[1].text.startsWith(QStringLiteral("記録した購入を置き換えますか？")));
        EXPECT_TRUE(h.boxes.shown[1].text.contains(QStringLiteral("（均等、予算 1500円）")));
        EXPECT_TRUE(h.boxes.shown[1].text.contains(QStringLiteral("（均等、予算 1000円）")));
        EXPECT_EQ(reopened.Load(id)->Bought->Budget, 1500);
        h.boxes.answers.push_back(MessageBoxes::Answer::Ok);
        bets->RecordButton()->click();
    };
    h.window->Menu().Bets->trigger();
    ASSERT_EQ(h.boxes.shown.size(), 4u);
    EXPECT_EQ(h.boxes.shown[3].text, QStringLiteral("買い目を記録しました。"));
    const auto race = reopened.Load(id);
    ASSERT_TRUE(race.Ok() && race.has_value() && race->Bought);
    EXPECT_EQ(race->Bought->Budget, 1000);
    EXPECT_EQ(reopened.List().size(), 1u);
    (void)recorded;
}

// A day of three races (2026-05-31: 東京10R, 東京11R on the card, 京都11R) with a day budget of
// 3,000 yen and a cap of 1,500: each race's 買い目 starts at the smaller of the cap and what the
// day's other purchases leave, the remembered budget staying as it was. A race of the day before
// (its 前日発売 purchase made then too) counts for its own day only; the card's race, once bought,
// opens on its purchase with its own stake left out of what was spent.
TEST_F(PurchaseLinkTest, ADayBudgetStartsEachRaceAtWhatTheDayLeavesIt)
{
    ASSERT_EQ(Said(settings.SetBudget(1000)), "");
    ASSERT_EQ(Said(settings.SetDayBudgetYen(3000)), "");
    ASSERT_EQ(Said(settings.SetRaceCapYen(1500)), "");
    CardDocument card = h.window->CurrentCard();
    card.Heading = {"東京", 11, "", "2026-05-31"};
    h.window->ShowCard(card);
    h.Press(MainButton::Forecast);
    const qint64 own = *store.Find(RaceKey{{2026, 5, 31}, QStringLiteral("東京"), 11, 0});
    const auto other = [&](const QDate& date, const char* venue, int number) {
        RecordedRace race = MakeRecordedRace(
            date, RaceHeading{venue, number, "", date.toString(Qt::ISODate).toStdString()}, 8, card.Cells,
            PredictionResult{});
        race.Card = NewCardIdentity();
        EXPECT_TRUE(store.Record(race, KeptForecast::Keep).Done());
        return race.Id;
    };
    const qint64 tokyo10 = other({2026, 5, 31}, "東京", 10);
    const qint64 kyoto11 = other({2026, 5, 31}, "京都", 11);
    const qint64 saturday = other({2026, 5, 30}, "東京", 11);
    const auto buy = [&](qint64 id, std::vector<BoughtPair> pairs) {
        ASSERT_TRUE(store.SetPurchase(id, Purchase{std::move(pairs), {}, {}, {}, 0}, KeptForecast::Keep).Done());
    };

    struct Opened {
        int budget = 0;
        QString source;
        bool bought = false;
    };
    const auto open = [&] {
        Opened seen;
        h.dialogs.onRun = [&](QDialog& dialog) {
            auto* bets = qobject_cast<BetsWindow*>(&dialog);
            ASSERT_NE(bets, nullptr);
            seen = {bets->Plan().Budget, bets->BudgetSource(), bets->ShowsBought()};
            EXPECT_EQ(bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->value(), seen.budget);
        };
        h.window->Menu().Bets->trigger();
        return seen;
    };

    // Nothing bought: the cap.
    Opened seen = open();
    EXPECT_EQ(seen.budget, 1500);
    EXPECT_EQ(seen.source, QStringLiteral("1日の予算 3,000円のうち残り 3,000円（1レース上限 1,500円）"));
    // 東京10R bought for 1,200 (two pairs): 1,800 left, still the cap; the day before counts not.
    buy(tokyo10, {{1, 4, 700}, {1, 7, 500}});
    buy(saturday, {{1, 4, 1000}});
    seen = open();
    EXPECT_EQ(seen.budget, 1500);
    EXPECT_EQ(seen.source, QStringLiteral("1日の予算 3,000円のうち残り 1,800円（1レース上限 1,500円）"));
    // 京都11R bought for 1,000: 800 left, below the cap.
    buy(kyoto11, {{4, 7, 1000}});
    seen = open();
    EXPECT_EQ(seen.budget, 800);
    EXPECT_EQ(seen.source, QStringLiteral("1日の予算 3,000円のうち残り 800円（1レース上限 1,500円）"));
    EXPECT_FALSE(seen.bought);
    EXPECT_EQ(settings.Budget(), 1000); // the day's start is not a budget the user chose

    // The card's race bought for 800: reopened on its purchase, its own 800 not spent against it.
    buy(own, {{1, 4, 500}, {1, 7, 300}});
    seen = open();
    EXPECT_TRUE(seen.bought);
    EXPECT_EQ(seen.budget, 800);
    EXPECT_EQ(seen.source, QStringLiteral("1日の予算 3,000円のうち残り 800円（1レース上限 1,500円）"));

    // Its purchase taken away and 京都11R bought for 2,000 instead: 3,200 spent, nothing left; the
    // window starts at the least budget and says why.
    ASSERT_TRUE(store.ClearPurchase(own, KeptForecast::Keep).Done());
    buy(kyoto11, {{4, 7, 2000}});
    seen = open();
    EXPECT_FALSE(seen.bought);
    EXPECT_EQ(seen.budget, 100);
    EXPECT_EQ(seen.source, QStringLiteral("1日の予算 3,000円のうち残り 0円（1レース上限 1,500円）"
                                          "：残りがないので予算は最低の 100円です"));

    // No day budget: the remembered budget, and no line about the day.
    ASSERT_EQ(Said(settings.SetDayBudgetYen(0)), "");
    seen = open();
    EXPECT_EQ(seen.budget, 1000);
    EXPECT_EQ(seen.source, QString());
}

// The 買い目 as last set when the window closes is kept as the recorded race's plan (its chosen
// pairs with stakes and odds, split and budget), read back after a restart as the day's races hold
// it; a window closed with nothing staked clears it. A card not forecast keeps none, quietly.
TEST_F(PurchaseLinkTest, TheBetsAsLastSetAreKeptAsTheRacesPlanWhenTheWindowCloses)
{
    CardDocument card = h.window->CurrentCard();
    card.Heading = {"東京", 11, "", "2026-05-31"};
    h.window->ShowCard(card);
    const auto set = [&](int budget, bool none) {
        RacePlan shown;
        h.dialogs.onRun = [&, budget, none](QDialog& dialog) {
            auto* bets = qobject_cast<BetsWindow*>(&dialog);
            ASSERT_NE(bets, nullptr);
            const int a = bets->Plan().Lines[0].Pair.A, b = bets->Plan().Lines[0].Pair.B;
            ASSERT_TRUE(bets->TakeWideOddsText(QStringLiteral("%1-%2 3.0-3.3").arg(a).arg(b)));
            bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->setValue(budget);
            bets->findChild<QComboBox*>(QString::fromLatin1(BetsNames::Split))->setCurrentIndex(1);
            auto* table = bets->findChild<QTableWidget*>(QString::fromLatin1(BetsNames::Table));
            for (int row = none ? 0 : 1; row < (none ? table->rowCount() : 2); ++row)
                table->item(row, static_cast<int>(BetsColumn::Buy))->setCheckState(Qt::Unchecked);
            shown = RacePlanOfPlan(bets->Plan(), bets->OddsTime());
        };
        h.window->Menu().Bets->trigger();
        return shown;
    };

    set(1200, false); // not forecast yet: no race to keep it for
    EXPECT_TRUE(h.boxes.shown.empty());
    ASSERT_TRUE(store.List().Ok() && store.List().empty());

    h.dialogs.onRun = nullptr;
    h.Press(MainButton::Forecast);
    const qint64 id = *store.Find(RaceKey{{2026, 5, 31}, QStringLiteral("東京"), 11, 0});
    const RacePlan made = set(1200, false);
    ASSERT_FALSE(made.Pairs.empty());
    EXPECT_EQ(made.Budget, 1200);
    EXPECT_EQ(made.Split, QString::fromUtf8(StakeSplitNames[1]));
    std::int64_t total = 0;
    bool withOdds = false;
    for (const BoughtPair& pair : made.Pairs) {
        total += pair.Stake;
        withOdds = withOdds || pair.WideLow == 3.0;
    }
    EXPECT_LE(total, 1200);
    EXPECT_TRUE(withOdds);
    EXPECT_TRUE(h.boxes.shown.empty());

    purchases.reset();
    recorder.reset();
    RecordStore reopened(store.Path());
    ASSERT_TRUE(reopened.Open().Ok());
    const auto day = RacesOfDay(reopened, {2026, 5, 31});
    ASSERT_TRUE(day.Ok());
    ASSERT_EQ(day.size(), 1u);
    ASSERT_TRUE(day[0].Plan.has_value());
    EXPECT_TRUE(SamePairs(day[0].Plan->Pairs, made.Pairs));
    EXPECT_EQ(day[0].Plan->Budget, 1200);
    EXPECT_EQ(day[0].Plan->Split, made.Split);
    EXPECT_EQ(day[0].Plan->OddsTime, made.OddsTime);
    EXPECT_EQ(MoneyOfDay(day)[0].Planned, total);

    // After the restart, closed with every pair left out: the plan goes.
    ForecastRecorder again(reopened, clock, h.boxes);
    PurchaseLink cleared(*h.window, again, *link, reopened, h.boxes);
    EXPECT_TRUE(set(1200, true).Pairs.empty());
    EXPECT_FALSE(reopened.Plan(id).has_value());
    EXPECT_TRUE(h.boxes.shown.empty());
}

// A card recorded under one race and forecast, after a restart, under another (its date corrected)
// is asked once, naming both, whether its record moves: OK moves the forecast with its result and
// purchase, Cancel records the new race beside it; onto a race that holds a record it is never
// moved, and what is there is replaced only after a second question. Nothing is lost or merged.
TEST_F(PurchaseLinkTest, ACorrectedCardIsAskedWhetherItsRecordMoves)
{
    const auto setDay = [this](const char* day) {
        CardDocument card = h.window->CurrentCard();
        card.Heading = {"東京", 11, "", day};
        h.window->ShowCard(card);
    };
    setDay("2027-01-03");
    h.Press(MainButton::Forecast);
    const qint64 id = *store.Find(RaceKey{{2027, 1, 3}, QStringLiteral("東京"), 11, 0});
    ASSERT_NE(id, 0);
    ASSERT_TRUE(store.SetPurchase(id, Purchase{{{1, 4, 300}}, {}, {}, {}, 0}, KeptForecast::Keep).Done());
    ASSERT_EQ(Said(store.SetOutcome(id, RaceOutcome{{4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}})),
              "");

    purchases.reset();
    recorder.reset();
    RecordStore reopened(store.Path());
    ASSERT_TRUE(reopened.Open().Ok());
    ForecastRecorder again(reopened, clock, h.boxes);
    QObject::connect(h.window.get(), &MainWindow::SheetOpening, &again, &ForecastRecorder::Record);

    // OK: the record moves, result and purchase with it; its forecast is kept (Cancel to the
    // question the result asks).
    setDay("2026-05-31");
    h.boxes.shown.clear();
    h.boxes.answers = {MessageBoxes::Answer::Ok};
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 2u);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("記録の 2027-01-03 東京11R を 2026-05-31 東京11R に移しますか？"));
    EXPECT_EQ(h.boxes.shown[1].text,
              QStringLiteral("このレースは結果が入っています。記録した予想を置き換えますか？"));
    auto rows = reopened.List();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, id);
    EXPECT_EQ(rows[0].Key.Date, QDate(2026, 5, 31));
    EXPECT_TRUE(rows[0].HasOutcome);
    EXPECT_EQ(rows[0].Bought.size(), 1u);

    // Cancel: the new race is recorded beside the old.
    setDay("2026-06-07");
    h.boxes.shown.clear();
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("記録の 2026-05-31 東京11R を 2026-06-07 東京11R に移しますか？"));
    rows = reopened.List();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Key.Date, QDate(2026, 6, 7));
    EXPECT_FALSE(rows[0].HasOutcome);
    EXPECT_EQ(rows[1].Id, id);
    EXPECT_TRUE(rows[1].HasOutcome);

    // Onto a race that holds another card's forecast and result: said, not moved, and that record
    // replaced only when the second question says so (here Cancel).
    RecordedRace held = MakeRecordedRace(QDate(2026, 6, 14), RaceHeading{"東京", 11, "", "2026-06-14"}, 8,
                                         h.window->CurrentCard().Cells, PredictionResult{});
    held.Card = NewCardIdentity();
    ASSERT_TRUE(reopened.Record(held, KeptForecast::Keep).Done());
    ASSERT_EQ(
        Said(reopened.SetOutcome(held.Id, RaceOutcome{{4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}})),
        "");
    const auto before = reopened.List();
    setDay("2026-06-14");
    h.boxes.shown.clear();
    h.boxes.answers = {MessageBoxes::Answer::Ok};
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 3u);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("記録の 2026-06-07 東京11R を 2026-06-14 東京11R に移しますか？"));
    EXPECT_EQ(h.boxes.shown[1].kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_EQ(h.boxes.shown[1].text,
              QStringLiteral("2026-06-14 東京11R にはすでに予想と結果が記録されているので、"
                             "2026-06-07 東京11R は移さずにそのまま残します。"));
    EXPECT_EQ(
        h.boxes.shown[2].text,
        QStringLiteral("このレースには別のカードの予想が記録されています。記録した予想を置き換えますか？"));
    const auto after = reopened.List();
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Id, before[i].Id);
        EXPECT_EQ(after[i].Key.Date, before[i].Key.Date);
        EXPECT_EQ(after[i].HasOutcome, before[i].HasOutcome);
    }
    EXPECT_EQ(reopened.Load(held.Id)->Card, held.Card);
}

} // namespace
} // namespace perumoa::test
