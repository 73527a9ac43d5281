// The start-up and the settings menu against the real main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "app/MainWindowLinkTo.h"
#include "services/SystemInfo.h"
#include "tests/ui_main/MainWindowControls.h"
#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/common/MainMenu.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SharedState.h"
#include "ui/settings/FolderChooser.h"
#include "ui/settings/MenuHandlers.h"
#include "ui/startup/StartupSequence.h"

namespace perumoa {
namespace {

using test::OnModal;

// The order of the members matters: the window is built from the state and the message boxes, and
// the link from the window, so each must be declared after what it uses. Destruction runs the
// other way round.
class MainWindowStartupTest : public ::testing::Test {
protected:
    test::StartupWorld world;
    SharedState state;
    MainWindow window{state, world.boxes};
    MainWindowLinkTo link{window};
    NativeSystemInfoPlatform systemInfo;

    // The dialogs fill the main window's race day set-up, as main() joins them.
    DialogContext Context() { return {state.Setup, world.settings, world.boxes, world.dialogs}; }

    void SetUp() override
    {
        ConnectSettingsAndAbout(window.Menu().Settings, window.Menu().About, Context(), link, systemInfo);
    }

    // A data folder with the odds file of race 3 at 東京 only, stored in DBDRV.
    void StoreDataFolderWithTokyoRace3()
    {
        // The name alone carries the venue and the race: 5 for 東京 and 3 for the race. The file
        // stays empty, so a venue button can be enabled without any readable odds. A failed
        // assertion here leaves only this helper, not the test that called it.
        const QString folder = world.programFolder.filePath(QStringLiteral("pat"));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("ZO-5X3.JRA")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        test::StoreDataFolder(world, folder);
    }

    std::vector<bool> VenuesEnabled() const
    {
        std::vector<bool> enabled;
        for (const test::Venue venue : test::AllVenues) {
            // A button that is not found counts as disabled, so it shows up as a failed comparison
            // instead of a null access.
            auto* button = window.findChild<QAbstractButton*>(test::ObjectName::VenueButton(venue));
            enabled.push_back(button && button->isEnabled());
        }
        return enabled;
    }

    StartupResult StartPressing(test::StartupButton button)
    {
        // The press is arranged first, because RunStartup returns only once the start-up has its
        // result.
        test::PressOnStartup(button);
        return RunStartup(Context(), world.clock, link);
    }
};

const std::vector<bool> None(10, false);
// One entry for each venue in the order of AllVenues. 東京 is the fifth, hence index 4, while its
// code in the file name is 5.
const std::vector<bool> TokyoOnly{false, false, false, false, true, false, false, false, false, false};

TEST_F(MainWindowStartupTest, WithPatDataTheVenuesThatHaveFilesAreEnabled)
{
    StoreDataFolderWithTokyoRace3();
    ASSERT_EQ(StartPressing(test::StartupButton::UseData), StartupResult::Continue);
    EXPECT_EQ(VenuesEnabled(), TokyoOnly);
    EXPECT_EQ(state.Card.RunnerCount, 8);
}

TEST_F(MainWindowStartupTest, SettingsOkAfterNoDataEnablesTheVenuesThatHaveFiles)
{
    StoreDataFolderWithTokyoRace3();
    // The data folder is stored already, yet no venue is enabled after this choice. That makes the
    // change after the settings dialog visible.
    ASSERT_EQ(StartPressing(test::StartupButton::NoData), StartupResult::Continue);
    EXPECT_EQ(VenuesEnabled(), None);

    // Set up before the menu action is triggered: the dialog is modal, so trigger() would not
    // return until something pressed its button. OK is pressed with nothing edited, and that is
    // enough to enable the venues.
    OnModal(test::ObjectName::SettingsDialog(), [](QWidget* dialog) {
        test::Control(dialog, test::ObjectName::Button(test::SettingsButton::Ok))->click();
    });
    window.Menu().Settings->trigger();
    EXPECT_EQ(VenuesEnabled(), TokyoOnly);
    EXPECT_EQ(world.Read(QStringLiteral("IPCHAKU")), QStringLiteral("1"));
}

TEST_F(MainWindowStartupTest, VersionMenuOpensTheAboutBox)
{
    // Stays false when the box never appears, so the test also fails if the menu action does
    // nothing.
    bool opened = false;
    OnModal(test::ObjectName::AboutBox(), [&opened](QWidget* about) {
        opened = about->parentWidget() != nullptr;
        test::Control(about, test::ObjectName::AboutOk())->click();
    });
    window.Menu().About->trigger();
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace perumoa
