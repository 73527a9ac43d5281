/*
 * Drives the start-up from the splash, through the question whether PAT data is used, to the point
 * where the main window is prepared and the data folder scanned, and then examines the question
 * dialog alone. The sequence tests block inside RunStartup while the dialog is modal, so each
 * registers its answer before calling Run(). The dialog tests build StartupDialog directly and
 * never enter a modal loop. Both kinds share a StartupWorld, whose settings file, set-up, fake
 * clock and recording main window hold what the expectations read afterwards.
 */
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>

#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/common/Look.h"
#include "ui/settings/FolderChooser.h"
#include "ui/startup/StartupDialog.h"
#include "ui/startup/StartupSequence.h"

namespace perumoa {
namespace {

using test::OnModal;
using test::StartupButton;
using Outcome = StartupDialog::Outcome;
namespace ObjectName = test::ObjectName;

// A missing button is recorded as a failure but still returned as null, and the callers here
// dereference the result at once.
QPushButton* Button(const QWidget* startup, StartupButton button)
{
    return test::Control(startup, ObjectName::Button(button));
}
// Reads the label and not setup.DataFolder, so a test can check separately what the user sees and
// what the program will use.
QString FolderShown(const QWidget* startup)
{
    return test::Control<QLabel>(startup, ObjectName::StartupFolder())->text();
}
QCalendarWidget* Calendar(const QWidget& startup)
{
    return test::Control<QCalendarWidget>(&startup, ObjectName::StartupCalendar());
}

class StartupSequenceTest : public ::testing::Test {
protected:
    test::StartupWorld world;

    // Blocks until the start-up dialog is closed, so the OnModal or PressOnStartup answer must be
    // registered first. The splash's hold passes on the fake clock and costs no real waiting.
    StartupResult Run() { return RunStartup(world.Context(), world.clock, world.window); }

    // A data folder holding one odds file, stored as the program would store it.
    QString StoreDataFolder(const QString& name)
    {
        const QString folder = world.programFolder.filePath(name);
        QDir().mkpath(folder);
        // The qualification is needed: inside this member the plain name finds the member itself,
        // which hides the helper.
        test::StoreDataFolder(world, folder);
        // Returns the stored form, not the path, because that is what setup.DataFolder and the
        // scan are compared with.
        return FolderChooser::StoredForm(folder);
    }
};

TEST_F(StartupSequenceTest, CancelEndsBeforeTheMainWindowWritingNothing)
{
    StoreDataFolder(QStringLiteral("pat"));
    // Taken after the folder is stored and before the run, so any difference in the bytes comes
    // from the start-up itself.
    const QByteArray before = [&] {
        QFile file(world.settings.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    test::PressOnStartup(test::StartupButton::Cancel);
    EXPECT_EQ(Run(), StartupResult::Quit);
    EXPECT_EQ(world.window.scans, 0);
    EXPECT_EQ(world.window.prepares, 0);
    QFile file(world.settings.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The list includes hidden windows, hence the visibility check; a splash left showing on the
    // way out would fail here.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }));
}

TEST_F(StartupSequenceTest, EscapeEndsTheProgram)
{
    // Escape quits, whereas the close box, a case of StartupChoice below, lets the start-up go on
    // without data.
    OnModal(ObjectName::StartupDialog(), [](QWidget* form) { QTest::keyClick(form, Qt::Key_Escape); });
    EXPECT_EQ(Run(), StartupResult::Quit);
    EXPECT_EQ(world.window.prepares, 0);
}

// One way of answering the question. `act` receives the open dialog and has to close it, or Run()
// does not get its answer.
struct ChoiceCase {
    const char* name;
    std::function<void(QWidget*)> act;
    std::int16_t expectMode;
    int expectScans;
};

// StartupSequenceTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class StartupChoice : public StartupSequenceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(StartupChoice, ScansOnlyWhenPatDataIsUsed)
{
    const QString stored = StoreDataFolder(QStringLiteral("pat"));
    OnModal(ObjectName::StartupDialog(), GetParam().act);
    EXPECT_EQ(Run(), StartupResult::Continue);
    EXPECT_EQ(world.setup.PatDataMode, GetParam().expectMode);
    EXPECT_EQ(world.window.scans, GetParam().expectScans);
    EXPECT_EQ(world.window.prepares, 1);
    EXPECT_EQ(world.setup.DataFolder, stored);
    // Without a scan folderAtScan stays empty, so it is compared only when one is expected.
    // Comparing it shows that the folder was already in the set-up when the scan ran.
    if (GetParam().expectScans) {
        EXPECT_EQ(world.window.folderAtScan, stored);
    }
}

// "CloseBox" expects mode 0 only because closing leaves the mode untouched, here at its starting
// value; "NoUse" is the explicit refusal.
INSTANTIATE_TEST_SUITE_P(
    Buttons, StartupChoice,
    ::testing::Values(ChoiceCase{"Use", [](QWidget* f) { Button(f, StartupButton::UseData)->click(); }, 1, 1},
                      ChoiceCase{"NoUse", [](QWidget* f) { Button(f, StartupButton::NoData)->click(); }, 0, 0},
                      ChoiceCase{"CloseBox", [](QWidget* f) { f->close(); }, 0, 0},
                      // The focus starts on "PATデータ　有", so Enter at once chooses it.
                      ChoiceCase{"EnterAtOnce",
                                 [](QWidget* f) {
                                     // The key goes to whichever widget has the focus, so the
                                     // focus decides the answer even though Cancel is made the
                                     // default button.
                                     EXPECT_EQ(f->focusWidget(), Button(f, StartupButton::UseData));
                                     QTest::keyClick(f->focusWidget(), Qt::Key_Return);
                                 },
                                 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSequenceTest, FolderChangedInTheDialogIsTheOneScanned)
{
    StoreDataFolder(QStringLiteral("old"));
    const QString fresh = world.programFolder.filePath(QStringLiteral("fresh"));
    QDir().mkpath(fresh);
    // The chooser's OK is pressed without choosing anything in it, so the folder it takes is the
    // current one, not the stored "old".
    test::CurrentFolder current(fresh);

    OnModal(ObjectName::StartupDialog(), [](QWidget* form) {
        // Registered before the click, because click() returns only after the chooser has closed.
        OnModal(ObjectName::FolderChooser(), [](QWidget* chooser) { test::PressChooserOk(*chooser); });
        Button(form, StartupButton::ChangeFolder)->click();
        // Compared with currentPath() and not `fresh`: the two spellings can differ when the
        // temporary path leads through a symbolic link.
        EXPECT_EQ(FolderShown(form), FolderChooser::StoredForm(QDir::currentPath()));
        Button(form, StartupButton::UseData)->click();
    });
    EXPECT_EQ(Run(), StartupResult::Continue);
    EXPECT_EQ(world.window.scans, 1);
    EXPECT_EQ(world.window.folderAtScan, FolderChooser::StoredForm(QDir::currentPath()));
    EXPECT_EQ(world.Read(QStringLiteral("DBDRV")), FolderChooser::StoredForm(QDir::currentPath()));
}

TEST_F(StartupSequenceTest, SplashIsHeldBeforeTheQuestion)
{
    // The fake clock moves only in Sleep(), so the difference is exactly the time slept before the
    // question. It starts at 5000 ms, so the question must come up later than 7000 ms.
    const auto start = world.clock.now;
    std::chrono::milliseconds atQuestion{};
    OnModal(ObjectName::StartupDialog(), [&](QWidget* form) {
        atQuestion = world.clock.now;
        Button(form, StartupButton::NoData)->click();
    });
    Run();
    EXPECT_GT(atQuestion - start, std::chrono::milliseconds(2000));
}

// For tests that construct the dialog themselves, without splash or main window. The constructor
// reads the settings and the clock, so a test sets both beforehand.
class StartupDialogTest : public ::testing::Test {
protected:
    test::StartupWorld world;
};

TEST_F(StartupDialogTest, LoadShowsTodayAndTheStoredFolder)
{
    world.Write(QStringLiteral("DBDRV"), QStringLiteral("D:\\PAT98\\データ\\"));
    world.clock.today = QDate(2027, 1, 1);
    StartupDialog dialog(world.Context(), world.clock);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("PATデータ確認"));
    EXPECT_EQ(Calendar(dialog)->selectedDate(), QDate(2027, 1, 1));
    EXPECT_EQ(FolderShown(&dialog), QStringLiteral("D:\\PAT98\\データ\\"));
    EXPECT_EQ(world.setup.DataFolder, QStringLiteral("D:\\PAT98\\データ\\"));
    EXPECT_EQ(Button(&dialog, StartupButton::UseData)->toolTip(), QStringLiteral("PATデータのある方"));
    EXPECT_EQ(Button(&dialog, StartupButton::NoData)->toolTip(),
              QStringLiteral("PATデータの無い方　又は　使用しない方"));
    EXPECT_TRUE(Button(&dialog, StartupButton::Cancel)->isDefault());
    // The advice under the calendar names the PAT data once.
    EXPECT_EQ(
        test::Control<QLabel>(&dialog, QStringLiteral("Label2"))->text(),
        QStringLiteral("※PATでデータを読込んでから利用したい方は、キャンセルをクリックして終了していただき、"
                       "PAT複勝データを読込んでから起動して下さい。"));
}

TEST_F(StartupDialogTest, TheDayChosenInTheCalendarIsTheRaceDayTodayUnlessAnother)
{
    world.clock.today = QDate(2027, 1, 1);
    StartupDialog dialog(world.Context(), world.clock);
    EXPECT_EQ(world.setup.RaceDay, QDate(2027, 1, 1));

    // The user moves the calendar's choice on by a day with the arrow key, and back by a week.
    dialog.show();
    // The calendar's day grid is a class private to Qt, so it is looked up by its public base; the
    // arrow keys must go to it and not to the calendar around it.
    auto* days = Calendar(dialog)->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(world.setup.RaceDay, QDate(2027, 1, 2));
    // From 2 January, seven days back is 26 December, so this also covers a move into the previous
    // month and year.
    QTest::keyClick(days, Qt::Key_Up);
    EXPECT_EQ(world.setup.RaceDay, QDate(2026, 12, 26));
}

// The page of a month that spans six weeks shows every one of them, and today stands out from the
// other days while the focus is on the buttons, in the style the program runs on.
TEST_F(StartupDialogTest, CalendarShowsEveryWeekOfTheMonthAndTodayStandsOut)
{
    world.clock.today = QDate(2027, 1, 3); // January 2027 runs from Friday over six week rows
    const QFont before = QApplication::font();
    UseProgramFont(); // as the program starts
    // The font belongs to the whole application and would otherwise carry over into later tests,
    // also when an ASSERT leaves this one early.
    auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    StartupDialog dialog(world.Context(), world.clock);
    dialog.show();
    SCOPED_TRACE(dialog.style()->name().toStdString());
    auto* days = Calendar(dialog)->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    ASSERT_FALSE(days->hasFocus());
    const QAbstractItemModel& model = *days->model();
    // Finds a day by its number, skipping row 0 with the weekday names. The page also shows days
    // of the neighbouring months, so a number can occur twice: 31 is first December's, then
    // January's. Searching the last row alone gives January's 31, while 3 and 5 are met first in
    // January when searching from the top.
    auto cellOf = [&](int day, bool lastWeek) {
        for (int row = lastWeek ? model.rowCount() - 1 : 1; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                if (model.index(row, column).data().toInt() == day)
                    return model.index(row, column);
        return QModelIndex();
    };
    const QModelIndex last = cellOf(31, true);
    ASSERT_TRUE(last.isValid());
    EXPECT_TRUE(days->viewport()->rect().contains(days->visualRect(last)))
        << days->visualRect(last).bottom() << " below " << days->viewport()->height();
    // Nor is it squeezed by the wrapped texts: the advice under it starts below it.
    const QWidget* advice = test::Control<QLabel>(&dialog, QStringLiteral("Label2"));
    EXPECT_LT(Calendar(dialog)->geometry().bottom(), advice->geometry().top());

    const QImage page = days->viewport()->grab().toImage();
    auto ground = [&](const QModelIndex& cell) {
        // Two pixels inside the corner lies on the cell's background, clear of the digits in its
        // middle.
        return QColor(page.pixel(days->visualRect(cell).topLeft() + QPoint(2, 2)));
    };
    const QColor today = ground(cellOf(3, false));
    const QColor other = ground(cellOf(5, false));
    // Sum of the three channel differences, from 0 to 765. White beside (200, 200, 255) gives 55 +
    // 55 + 0 = 110, which would not be enough.
    const int apart = std::abs(today.red() - other.red()) + std::abs(today.green() - other.green())
                      + std::abs(today.blue() - other.blue());
    EXPECT_GT(apart, 120) << today.name().toStdString() << " beside " << other.name().toStdString();
}

TEST_F(StartupDialogTest, WithoutSettingsFileTheFolderIsEmpty)
{
    // A value set beforehand shows that loading clears the folder and does not merely leave it
    // empty.
    world.setup.DataFolder = QStringLiteral("left over");
    StartupDialog dialog(world.Context(), world.clock);
    EXPECT_TRUE(FolderShown(&dialog).isEmpty());
    EXPECT_TRUE(world.setup.DataFolder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(world.settings.Path()));
}

TEST_F(StartupDialogTest, FocusStartsOnUseAndTabsThroughButtonsCalendarAndChange)
{
    StartupDialog dialog(world.Context(), world.clock);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* calendar = Calendar(dialog);
    // The first button is repeated at the end to check that Tab wraps round.
    const std::vector<QWidget*> order{
        Button(&dialog, StartupButton::UseData),      Button(&dialog, StartupButton::NoData),
        Button(&dialog, StartupButton::Cancel),       calendar,
        Button(&dialog, StartupButton::ChangeFolder), Button(&dialog, StartupButton::UseData)};
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The focus may rest on a child of the calendar, such as its day grid, so any descendant
        // counts as the calendar.
        const bool inCalendar = order[i] == calendar && calendar->isAncestorOf(focus);
        EXPECT_TRUE(focus == order[i] || inCalendar)
            << "step " << i << ": " << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

TEST_F(StartupDialogTest, EnterOnTheCalendarEndsTheProgram)
{
    StartupDialog dialog(world.Context(), world.clock);
    dialog.show();
    auto* view = Calendar(dialog)->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Return);
    // Enter on the day grid gives the same outcome as Cancel, not a choice of the day.
    EXPECT_EQ(dialog.Result(), Outcome::Quit);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(world.setup.PatDataMode, 0);
}

TEST_F(StartupDialogTest, CloseBoxKeepsTheModeAsItWas)
{
    // Starts from 1 because a close that reset the mode to 0 would go unnoticed from 0. The
    // outcome is Closed, distinct from Quit, since the sequence continues after it.
    world.setup.PatDataMode = 1;
    StartupDialog dialog(world.Context(), world.clock);
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.Result(), Outcome::Closed);
    EXPECT_EQ(world.setup.PatDataMode, 1);
}

} // namespace
} // namespace perumoa
