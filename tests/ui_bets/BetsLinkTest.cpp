// 買い目 opened from the main window's menu and by B on the result sheet: the card's forecast and
// wide odds in, the odds taken kept with the card, the budget kept in the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/BetsLink.h"
#include "app/PurchaseLink.h"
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

#include <QPushButton>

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
        for (int horse = 1; horse <= 8; ++horse)
            for (int column = 1; column <= 5; ++column)
                h.Type(column, horse, QString::fromUtf8(WorkedExampleRows[horse - 1][column - 1]));
        link = std::make_unique<BetsLink>(*h.window, settings, h.boxes, h.dialogs, files);
    }
};

TEST_F(BetsLinkTest, MenuOpensTheWindowOnTheCardAndTheCardKeepsTheOddsTaken)
{
    CardDocument card = h.window->CurrentCard();
    card.WideOdds.Set(1, 4, {51, 56});
    card.WideOddsTime = QStringLiteral("2026-12-13 15:20:00");
    h.window->ShowCard(card);
    ASSERT_EQ(Said(settings.SetBudget(2000)), "");

    h.dialogs.onRun = [&](QDialog& dialog) {
        auto* bets = qobject_cast<BetsWindow*>(&dialog);
        ASSERT_NE(bets, nullptr);
        EXPECT_EQ(bets->Plan().Budget, 2000);
        EXPECT_EQ(bets->OddsTime(), QStringLiteral("2026-12-13 15:20:00"));
        ASSERT_FALSE(bets->Plan().Lines.empty());
        EXPECT_EQ(bets->Plan().Lines[0].Odds, (WideRange{51, 56}));
        EXPECT_TRUE(bets->TakeWideOddsText(QStringLiteral("1-2 3.0-3.3")));
        bets->findChild<QSpinBox*>(QString::fromLatin1(BetsNames::Budget))->setValue(2500);
    };
    h.window->Menu().Bets->trigger();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].name, QString::fromLatin1(BetsNames::Dialog));
    const CardDocument after = h.window->CurrentCard();
    EXPECT_EQ(after.WideOdds.Of(1, 2), (WideRange{30, 33}));
    EXPECT_FALSE(after.WideOdds.Of(1, 4).Sold()); // the paste replaced them
    EXPECT_EQ(settings.Budget(), 2500);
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
    EXPECT_NE(h.boxes.shown[0].text.indexOf(
                  QStringLiteral("は9頭、ワイドオッズ「2026-05-31 15:53:03 現在」には18番")),
              -1)
        << h.boxes.shown[0].text.toStdString();
    const CardDocument after = h.window->CurrentCard();
    EXPECT_EQ(after.WideOddsTime, QStringLiteral("2026-12-13 15:20:00"));
    EXPECT_EQ(after.WideOdds.Of(1, 2), (WideRange{48, 67}));
    EXPECT_FALSE(after.WideOdds.Of(2, 17).Sold());
}

TEST_F(BetsLinkTest, BOnTheResultSheetOpensIt)
{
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
    std::chrono::milliseconds Elapsed() const override { return {}; }
    void Sleep(std::chrono::milliseconds) override {}
    QDate Today() const override { return {2026, 12, 13}; }
};

struct PurchaseLinkTest : BetsLinkTest {
    DayClock clock;
    RecordStore store{folder.filePath(QStringLiteral("record.sqlite"))};
    std::unique_ptr<ForecastRecorder> recorder;
    std::unique_ptr<PurchaseLink> purchases;

    void SetUp() override
    {
        BetsLinkTest::SetUp();
        ASSERT_TRUE(store.Open().Ok());
        h.window->SetClock(clock);
        recorder = std::make_unique<ForecastRecorder>(store, clock, h.boxes);
        purchases = std::make_unique<PurchaseLink>(*h.window, *recorder, *link, store, h.boxes);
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
    RecordFromTheWindow();
    ASSERT_FALSE(h.boxes.shown.empty());
    EXPECT_NE(h.boxes.shown.back().text.indexOf(QStringLiteral("予想")), -1); // not yet forecast
    h.boxes.shown.clear();

    h.dialogs.onRun = nullptr;
    h.Press(MainButton::Forecast);
    const auto rows = store.List();
    ASSERT_TRUE(rows.Ok());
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
        const bool pasted = std::min(pair.A, pair.B) == std::min(a, b)
                            && std::max(pair.A, pair.B) == std::max(a, b);
        EXPECT_EQ(pair.WideLow, pasted ? 3.0 : 0.0) << pair.A << "-" << pair.B;
        EXPECT_EQ(pair.WideHigh, pasted ? 3.3 : 0.0) << pair.A << "-" << pair.B;
    }
    EXPECT_LE(total, settings.Budget());
}

} // namespace
} // namespace perumoa::test
