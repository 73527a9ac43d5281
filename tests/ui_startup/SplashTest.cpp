/*
 * Checks the splash window's texts and its hold, the time it stays up once something has asked it
 * to close. The window gets a FakeClock whose time moves only through Sleep, so a hold of two
 * seconds takes no real waiting and can be measured exactly. Each hold test notes the clock's
 * time, triggers the unload and compares the time afterwards.
 */
#include <chrono>
#include <numeric>

#include <gtest/gtest.h>

#include <QFrame>
#include <QTest>

#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/common/ProgramVersion.h"
#include "ui/startup/SplashWindow.h"

namespace perumoa {
namespace {

using namespace std::chrono_literals;
using test::ExpectNoDisplayName;
using test::FakeClock;
using test::LabelText;

TEST(ProgramVersion, WrittenAsPlainNumbersInBothWordings)
{
    EXPECT_EQ(SplashVersionText({2, 2, 1}), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.2.1"));
    EXPECT_EQ(AboutVersionText({2, 2, 1}), QStringLiteral("Version 2.2.1"));
    EXPECT_EQ(AboutVersionText({10, 0, 12}), QStringLiteral("Version 10.0.12"));
    // The program's own version is fixed here and again in the lblVersion check below, so a new
    // version number needs both changed.
    const ProgramVersion current = CurrentVersion();
    EXPECT_EQ(AboutVersionText(current), QStringLiteral("Version 2.2.1"));
}

// The hold lasts more than two seconds of the monotonic clock, in short sleeps.
void ExpectHeld(const FakeClock& clock, std::chrono::milliseconds start)
{
    // From the fake clock's start at 5000 ms, the hold must end later than 7000 ms. The last sleep
    // may overshoot that by no more than one HoldStep.
    EXPECT_GT(clock.now - start, 2000ms);
    EXPECT_LE(clock.now - start, 2000ms + SplashWindow::HoldStep);
    ASSERT_FALSE(clock.sleeps.empty());
    // A step of zero would not move the fake clock, and a step above HoldStep would make one long
    // sleep out of the short ones.
    for (auto step : clock.sleeps) {
        EXPECT_GT(step, 0ms);
        EXPECT_LE(step, SplashWindow::HoldStep);
    }
}

TEST(Splash, ShowsTitleAndVersionAndLeavesTheDisplayNameUnset)
{
    FakeClock clock;
    SplashWindow splash(clock);
    EXPECT_EQ(splash.objectName(), QStringLiteral("frmSplash"));
    ExpectNoDisplayName();
    EXPECT_EQ(LabelText(&splash, "lblProductName"), QStringLiteral("タルト君のペルモア！！！"));
    EXPECT_EQ(LabelText(&splash, "lblVersion"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.2.1"));
    EXPECT_EQ(LabelText(&splash, "lblCompanyProduct"), QStringLiteral("lunarfold　予想解析ソフト第3弾！"));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
}

enum class Unload { Close, Key, FrameClick };

class SplashHold : public ::testing::TestWithParam<Unload> {};

TEST_P(SplashHold, StaysTwoSecondsAfterItsUnloadBegins)
{
    FakeClock clock;
    SplashWindow splash(clock);
    splash.show();
    // Taken after show(), so time slept while the window was being shown would not count towards
    // the hold.
    const auto start = clock.now;
    switch (GetParam()) {
    case Unload::Close:
        splash.close();
        break;
    case Unload::Key:
        QTest::keyClick(&splash, Qt::Key_A);
        break;
    case Unload::FrameClick:
        QTest::mouseClick(test::Control<QFrame>(&splash, test::ObjectName::SplashFrame()), Qt::LeftButton);
        break;
    }
    // The hold runs inside the call that triggers the unload, so the window is already hidden and
    // the sleeps are complete here.
    EXPECT_FALSE(splash.isVisible());
    ExpectHeld(clock, start);
}

INSTANTIATE_TEST_SUITE_P(Ways, SplashHold, ::testing::Values(Unload::Close, Unload::Key, Unload::FrameClick));

TEST(Splash, ClosingTwiceHoldsOnce)
{
    FakeClock clock;
    SplashWindow splash(clock);
    splash.show();
    splash.close();
    // This time already includes the first hold. Equality after the second close means that not
    // one further sleep took place.
    const auto after = clock.now;
    splash.close();
    EXPECT_EQ(clock.now, after);
}

} // namespace
} // namespace perumoa
