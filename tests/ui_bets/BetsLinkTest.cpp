// 買い目 opened from the main window's menu and by B on the result sheet: the card's forecast and
// wide odds in, the odds taken kept with the card, the budget kept in the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/BetsLink.h"
#include "settings/ProgramSettings.h"
#include "tests/common/FakeFileDialogs.h"
#include "tests/common/RefusalText.h"
#include "tests/common/WorkedExample.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/bets/BetsWindow.h"
#include "ui/common/MainMenu.h"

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

} // namespace
} // namespace perumoa::test
