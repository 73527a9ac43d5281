/*
 * Drives the settings dialog and its folder chooser as a user would, with clicks and keys, and
 * checks what ends up in the settings file, in the setup held in memory and in the fake main
 * window. The fixtures hold a StartupWorld that supplies the context, the message boxes and a
 * temporary program folder, so what one test stores is not seen by the next. The dialog's tests
 * follow figure kind, budgets and scans through OK, Cancel and failed writes. The chooser's tests
 * follow a folder from the drive list and tree to the stored DBDRV value, and several of them
 * change the process's current folder first, because the chooser starts from it. Drives come
 * either from the real system or from a described machine passed to the chooser.
 */
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include <QFileSystemModel>

#include <QScrollBar>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include "engine/Stakes.h"
#include "settings/ProgramSettings.h"
#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/settings/Drives.h"
#include "ui/settings/FolderChooser.h"
#include "ui/settings/SettingsDialog.h"

namespace perumoa {
namespace {

using test::Control;
using test::FakeMessageBoxes;
using test::OnModal;
using test::SettingsButton;
namespace ObjectName = test::ObjectName;

QRadioButton* KindButton(const QWidget& settings, FigureKind kind)
{
    return Control<QRadioButton>(&settings, ObjectName::FigureKindButton(kind));
}
void Choose(const QWidget& settings, FigureKind kind)
{
    QTest::mouseClick(KindButton(settings, kind), Qt::LeftButton);
}
QString FolderShown(const QWidget& settings)
{
    return Control<QLabel>(&settings, ObjectName::SettingsFolder())->text();
}
// Reads the chooser's label, which can differ from the folder opened in the tree until one is
// opened by the user.
QString ChosenFolder(const QWidget& chooser)
{
    return Control<QLabel>(&chooser, ObjectName::ChosenFolder())->text();
}
QComboBox* DriveList(const QWidget& chooser) { return Control<QComboBox>(&chooser, ObjectName::DriveList()); }
QTreeView* FolderTree(const QWidget& chooser)
{
    return Control<QTreeView>(&chooser, ObjectName::FolderTree());
}

// GoogleTest builds the fixture anew for each test, so captions, scans and messages start from
// nothing.
class SettingsDialogTest : public ::testing::Test {
protected:
    test::StartupWorld world;
};

// One starting state of the IPCHAKU key and the kind the dialog must select from it. The name
// becomes part of the test's name, so it has to consist of characters GoogleTest accepts there.
struct LoadCase {
    const char* name;
    std::optional<QString> stored; // IPCHAKU, or no key at all
    FigureKind expectKind;
};

class SettingsDialogLoad : public SettingsDialogTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsDialogLoad, SelectsTheStoredKindAndAppliesItsCaptions)
{
    world.setup.DataFolder = QStringLiteral("E:\\PAT\\");
    // The file is given a different folder from the one in memory, so the folder check below can
    // tell which of the two the dialog shows.
    world.Write(QStringLiteral("DBDRV"), QStringLiteral("F:\\elsewhere\\"));
    // With nullopt the key is not written at all, which keeps a missing key apart from one that is
    // present but empty.
    if (GetParam().stored)
        world.Write(QStringLiteral("IPCHAKU"), *GetParam().stored);
    SettingsDialog dialog(world.Context(), world.window);
    const bool finishing = GetParam().expectKind == FigureKind::FinishingPosition;
    EXPECT_EQ(KindButton(dialog, FigureKind::PopularityRank)->isChecked(), !finishing);
    EXPECT_EQ(KindButton(dialog, FigureKind::FinishingPosition)->isChecked(), finishing);
    // Comparing the whole vector also proves that building the dialog applies the captions exactly
    // once, before it is shown.
    EXPECT_EQ(world.window.captions, std::vector<FigureKind>{GetParam().expectKind});
    // The folder box shows the folder in memory, not the file's.
    EXPECT_EQ(FolderShown(dialog), QStringLiteral("E:\\PAT\\"));
    EXPECT_EQ(world.window.scans, 0);
}

// Just "0" selects the finishing position. A missing, empty or unreadable value and a number such
// as 2 fall back to the popularity rank.
INSTANTIATE_TEST_SUITE_P(
    Ipchaku, SettingsDialogLoad,
    ::testing::Values(LoadCase{"One", QStringLiteral("1"), FigureKind::PopularityRank},
                      LoadCase{"Zero", QStringLiteral("0"), FigureKind::FinishingPosition},
                      LoadCase{"Missing", std::nullopt, FigureKind::PopularityRank},
                      LoadCase{"Empty", QString(), FigureKind::PopularityRank},
                      LoadCase{"NotANumber", QStringLiteral("x"), FigureKind::PopularityRank},
                      LoadCase{"OtherNumber", QStringLiteral("2"), FigureKind::PopularityRank}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, ChosenKindThenCancelKeepsItsCaptionsButStoresNothing)
{
    world.Write(QStringLiteral("IPCHAKU"), QStringLiteral("1"));
    SettingsDialog dialog(world.Context(), world.window);
    dialog.show();
    Choose(dialog, FigureKind::FinishingPosition);
    // The captions change on the click itself, before OK or Cancel, and the check after Cancel
    // shows that they are not put back.
    EXPECT_EQ(world.window.captions.back(), FigureKind::FinishingPosition);
    Press(dialog, SettingsButton::Cancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(world.window.captions.back(), FigureKind::FinishingPosition);
    EXPECT_EQ(world.Read(QStringLiteral("IPCHAKU")), QStringLiteral("1"));
    EXPECT_EQ(world.window.scans, 0);
}

TEST_F(SettingsDialogTest, CloseBoxActsLikeCancel)
{
    SettingsDialog dialog(world.Context(), world.window);
    dialog.show();
    Choose(dialog, FigureKind::FinishingPosition);
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The key was not written beforehand, so an empty read means the dialog left it out, not that
    // it restored an earlier value.
    EXPECT_TRUE(world.Read(QStringLiteral("IPCHAKU")).isEmpty());
    EXPECT_EQ(world.window.scans, 0);
}

TEST_F(SettingsDialogTest, OkStoresTheKindAndScansWhateverTheMode)
{
    for (const auto& [kind, value] :
         {std::pair{FigureKind::FinishingPosition, "0"}, std::pair{FigureKind::PopularityRank, "1"}}) {
        // Set again in both passes, so that neither scan can be owed to another mode.
        world.setup.PatDataMode = 0;
        SettingsDialog dialog(world.Context(), world.window);
        dialog.show();
        Choose(dialog, kind);
        Press(dialog, SettingsButton::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(world.Read(QStringLiteral("IPCHAKU")), QString::fromLatin1(value));
    }
    // The world lives outside the loop, so its count adds up: one scan for each of the two passes.
    EXPECT_EQ(world.window.scans, 2);
    EXPECT_TRUE(world.boxes.shown.empty());
}

// 1日の予算 and 1レース上限 show what the settings hold (empty for none) and OK stores what is
// typed by the one budget rule, an empty box taking the setting away. A box that holds no budget,
// or a cap without a day budget, is refused where it was typed: the dialog stays open and nothing
// at all is stored.
TEST_F(SettingsDialogTest, TheDayBudgetAndTheRaceCapAreShownAndStoredByTheBudgetRule)
{
    // What is typed into the two boxes and what must be stored afterwards. A storedDay of -1 marks
    // a refusal, in which case storedCap is not looked at, while 0 stands for a setting that is
    // not there.
    struct Case {
        const char* day;
        const char* cap;
        int storedDay; // -1: refused
        int storedCap;
        const char* refusal;
    };
    // Kept in named strings because the cases hold bare pointers from c_str(), which must stay
    // valid until the loop is done.
    const std::string refused150 = BudgetRefusalText("150");
    const std::string refusedWords = BudgetRefusalText("たくさん");
    // The first case mixes the accepted spellings: "3,000" is read as 3000, and full-width digits
    // followed by 円 are read as 1500.
    const Case cases[] = {
        {"3,000", "１５００円", 3000, 1500, ""},
        {"3000", "", 3000, 0, ""},
        {"", "", 0, 0, ""},
        {"150", "1500", -1, 0, refused150.c_str()},
        {"3000", "たくさん", -1, 0, refusedWords.c_str()},
        {"", "1500", -1, 0, "1レース上限は1日の予算と一緒に指定して下さい。"},
    };
    for (const Case& c : cases) {
        // The boxes and the settings outlive a pass, so the messages are cleared and the stored
        // values set back; otherwise a refused case could pass on what an earlier case left
        // behind.
        world.boxes.shown.clear();
        world.Write(QStringLiteral("IPCHAKU"), QStringLiteral("1"));
        // The setters return something that is true on a refusal, so false here means the value
        // was stored.
        ASSERT_FALSE(ProgramSettings(world.settings).SetDayBudgetYen(2000));
        ASSERT_FALSE(ProgramSettings(world.settings).SetRaceCapYen(1000));
        SettingsDialog dialog(world.Context(), world.window);
        dialog.show();
        auto* day = Control<QLineEdit>(&dialog, QString::fromLatin1(SettingsNames::DayBudget));
        auto* cap = Control<QLineEdit>(&dialog, QString::fromLatin1(SettingsNames::RaceCap));
        EXPECT_EQ(day->text(), QStringLiteral("2000"));
        EXPECT_EQ(cap->text(), QStringLiteral("1000"));
        day->setText(QString::fromUtf8(c.day));
        cap->setText(QString::fromUtf8(c.cap));
        // The kind is changed too, away from the stored "1". After a refusal IPCHAKU must still
        // read "1", which shows that a bad budget holds back the other settings as well; after an
        // accepted OK it reads "0".
        Choose(dialog, FigureKind::FinishingPosition);
        Press(dialog, SettingsButton::Ok);
        // Reads through a new ProgramSettings over the same settings, so the values come from what
        // was stored and not from the dialog's boxes.
        const ProgramSettings stored(world.settings);
        if (c.storedDay < 0) {
            EXPECT_TRUE(dialog.isVisible()) << c.day << " " << c.cap;
            ASSERT_EQ(world.boxes.shown.size(), 1u) << c.day << " " << c.cap;
            EXPECT_EQ(world.boxes.shown[0].text.toStdString(), std::string(c.refusal));
            EXPECT_EQ(stored.DayBudgetYen(), 2000);
            EXPECT_EQ(stored.RaceCapYen(), 1000);
            EXPECT_EQ(world.Read(QStringLiteral("IPCHAKU")), QStringLiteral("1"));
            continue;
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.day << " " << c.cap;
        EXPECT_TRUE(world.boxes.shown.empty());
        EXPECT_EQ(stored.DayBudgetYen(), c.storedDay) << c.day;
        EXPECT_EQ(stored.RaceCapYen(), c.storedCap) << c.cap;
        EXPECT_EQ(world.Read(QStringLiteral("IPCHAKU")), QStringLiteral("0"));
    }
}

TEST_F(SettingsDialogTest, FailedWriteWarnsWithFileAndReasonAndTheChoiceStillHolds)
{
    // This second world only lends its folder for the settings path that cannot be written. Setup,
    // messages and window still come from the fixture's world, which is why the checks look there.
    test::StartupWorld unwritable;
    SettingsFile settings(test::UnwritableFolder(unwritable.programFolder));
    DialogContext context{world.setup, settings, world.boxes, world.dialogs};
    SettingsDialog dialog(context, world.window);
    dialog.show();
    Choose(dialog, FigureKind::FinishingPosition);
    Press(dialog, SettingsButton::Ok);

    ASSERT_EQ(world.boxes.shown.size(), 1u);
    const FakeMessageBoxes::Shown& box = world.boxes.shown[0];
    EXPECT_EQ(box.kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(settings.Path()))) << box.text.toStdString();
    // The reason is expected on the fourth line of the message. QStringList::value gives an empty
    // string when there are fewer lines, so a shorter message fails the check instead of reading
    // out of range.
    EXPECT_FALSE(box.text.split(QLatin1Char('\n')).value(3).isEmpty()) << "a reason is given";
    // The kind chosen stays in effect for this run, and the scan still runs.
    EXPECT_EQ(world.window.captions.back(), FigureKind::FinishingPosition);
    EXPECT_EQ(world.window.scans, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SettingsDialogTest, FolderChosenThroughChangeIsStoredEvenWhenCancelled)
{
    // The chooser opens at the current folder, so this decides which folder its OK will store.
    test::CurrentFolder current(world.programFolder.path());
    world.setup.DataFolder = QStringLiteral("C:\\PAT\\");
    SettingsDialog dialog(world.Context(), world.window);
    dialog.show();
    // Registered before the button is pressed, because the chooser is answered while that press is
    // being handled and the lines after it already read the result.
    OnModal(ObjectName::FolderChooser(), [](QWidget* chooser) { test::PressChooserOk(*chooser); });
    Press(dialog, SettingsButton::ChangeFolder);
    const QString stored = FolderChooser::StoredForm(QDir::currentPath());
    EXPECT_EQ(FolderShown(dialog), stored);
    // Cancel comes after the chooser has stored its folder, so it takes back neither the file's
    // value nor the one in memory, and it starts no scan.
    Press(dialog, SettingsButton::Cancel);
    EXPECT_EQ(world.setup.DataFolder, stored);
    EXPECT_EQ(world.Read(QStringLiteral("DBDRV")), stored);
    EXPECT_EQ(world.window.scans, 0);
}

class FolderChooserTest : public ::testing::Test {
protected:
    test::StartupWorld world;
    // Creates the folder below the temporary program folder and returns its canonical path. The
    // order matters: canonicalPath gives an empty string for a folder that does not exist.
    // Resolving symbolic links keeps the result comparable with paths the system reports, even
    // where the temporary folder itself lies behind a link.
    QString Make(const QString& relative)
    {
        const QString path = world.programFolder.filePath(relative);
        QDir().mkpath(path);
        return QDir(path).canonicalPath();
    }
};

TEST_F(FolderChooserTest, OkWithoutTouchingTheListsStoresTheCurrentFolder)
{
    const QString here = Make(QStringLiteral("current"));
    test::CurrentFolder current(here);
    // Differs from the current folder, so the test can tell the label's source from the lists'
    // source, and sees the old value replaced by OK.
    world.Write(QStringLiteral("DBDRV"), QStringLiteral("D:\\before\\"));
    FolderChooser chooser(world.Context());
    // The label shows what the file holds; the lists show the current drive and folder.
    EXPECT_EQ(ChosenFolder(chooser), QStringLiteral("D:\\before\\"));
    const QString drive = DriveList(chooser)->currentData().toString();
    EXPECT_FALSE(drive.isEmpty());
    EXPECT_TRUE(QDir::currentPath().startsWith(drive)) << drive.toStdString();
    EXPECT_EQ(chooser.OpenedFolder(), QDir::currentPath());
    chooser.show();
    test::PressChooserOk(chooser);

    // Spelled out here instead of calling StoredForm, so the form itself is checked: native
    // separators plus one at the end, as /tmp/a/current becomes /tmp/a/current/ on Linux.
    const QString expected = QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator();
    EXPECT_EQ(world.Read(QStringLiteral("DBDRV")), expected);
    EXPECT_EQ(world.setup.DataFolder, expected);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

TEST_F(FolderChooserTest, StoresTheOpenedFolderNotAMerelyHighlightedOne)
{
    const QString here = Make(QStringLiteral("current"));
    const QString sub = Make(QStringLiteral("current/PAT98"));
    const QString other = Make(QStringLiteral("current/other"));
    test::CurrentFolder current(here);
    FolderChooser chooser(world.Context());
    chooser.show();
    auto* tree = FolderTree(chooser);

    // Moving the current index only highlights a row; the Return key is what opens it and updates
    // the label.
    tree->setCurrentIndex(chooser.IndexOf(sub));
    QTest::keyClick(tree, Qt::Key_Return); // opens it
    EXPECT_EQ(chooser.OpenedFolder(), sub);
    EXPECT_EQ(ChosenFolder(chooser), FolderChooser::StoredForm(sub));

    // The highlight now stands on a sibling of the opened folder, so a chooser that stored the
    // tree's current row would write the wrong folder.
    tree->setCurrentIndex(chooser.IndexOf(other)); // highlighted only
    test::PressChooserOk(chooser);
    EXPECT_EQ(world.Read(QStringLiteral("DBDRV")), FolderChooser::StoredForm(sub));
}

// The list keeps the opened folder in sight while it fills, but once the user scrolls away to
// browse, folders that finish loading later do not pull it back.
TEST_F(FolderChooserTest, TheListStaysWhereTheUserBrowsesWhileFoldersLoad)
{
    const QString here = Make(QStringLiteral("current"));
    // Names run from f00 to f79, padded to two digits. Eighty rows are meant to be more than the
    // tree can show at once, so that there is something to scroll.
    for (int i = 0; i < 80; ++i)
        Make(QStringLiteral("current/f%1").arg(i, 2, 10, QLatin1Char('0')));
    test::CurrentFolder current(here);
    FolderChooser chooser(world.Context());
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    auto* tree = qobject_cast<QTreeView*>(FolderTree(chooser));
    ASSERT_NE(tree, nullptr);
    // The model is reached as a child of the chooser, so the test can send its loading signal by
    // hand further down.
    auto* files = chooser.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    // The folders read in the background, however long a loaded machine takes.
    QScrollBar* bar = tree->verticalScrollBar();
    // Waits up to ten seconds for both conditions: the rows may be in the model before the scroll
    // bar has its range, and without a range the next step could not move it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tree->model()->rowCount(chooser.IndexOf(here)) == 80 && bar->maximum() > 0; }, 10000))
        << "the list must be longer than the view";

    // triggerAction also emits actionTriggered, as a user's own scrolling does, while setValue
    // would report no more than a changed value.
    bar->triggerAction(QAbstractSlider::SliderToMaximum); // the user scrolls to the end
    ASSERT_GT(bar->value(), 0);
    // Sent by hand, since the real loading may be over by now and its timing cannot be relied on.
    // Both a folder and the root above it are reported, as folders on the opened path that finish
    // late.
    emit files->directoryLoaded(QDir(here).absolutePath()); // a folder of the opened path done
    emit files->directoryLoaded(QDir::rootPath());
    // Lets queued reactions to the two signals run before the position is checked; without it a
    // late jump could go unseen.
    QCoreApplication::processEvents();
    // Still at the end (where the list ends may move a few lines as the last folders come in), not
    // back at the opened folder, eighty folders above.
    EXPECT_GE(bar->value(), bar->maximum() - 10) << bar->value() << " of " << bar->maximum();
}

// PAT98 run under Wine keeps its data folder below ~/.wine: hidden folders are listed and can be
// opened and stored.
TEST_F(FolderChooserTest, HiddenFoldersAreListedAndCanBeChosen)
{
    const QString here = Make(QStringLiteral("current"));
    // Creating the nested path also creates .wine directly below the current folder, which gives
    // the listing its two entries together with "visible".
    const QString data = Make(QStringLiteral("current/.wine/drive_c/PAT98"));
    Make(QStringLiteral("current/visible"));
    test::CurrentFolder current(here);
    FolderChooser chooser(world.Context());
    chooser.show();
    auto* tree = FolderTree(chooser);

    auto listed = [&] {
        const QModelIndex opened = chooser.IndexOf(here); // fresh: the listing re-sorts
        QStringList names;
        for (int row = 0; row < tree->model()->rowCount(opened); ++row)
            names << tree->model()->index(row, 0, opened).data().toString();
        // Sorted here so that the comparison does not depend on the order in which the tree shows
        // the folders.
        names.sort();
        return names;
    };
    // The listing fills in the background, so the count is polled first; the comparison after it
    // then shows which names are there if they differ.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().size() == 2; }));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(".wine"), QStringLiteral("visible")}));

    // The index lies three levels below the opened folder, so one Return opens a deep folder
    // without opening its parents first.
    tree->setCurrentIndex(chooser.IndexOf(data));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(chooser.OpenedFolder(), data);
    test::PressChooserOk(chooser);
    EXPECT_EQ(world.Read(QStringLiteral("DBDRV")), FolderChooser::StoredForm(data));
}

// A root already ends in a separator and the stored form adds another without looking: "/" is
// stored as "//", and "C:/" becomes C: followed by two backslashes. Code that reads DBDRV has to
// cope with both endings.
TEST_F(FolderChooserTest, RootOfADriveEndsInTwoSeparators)
{
    test::CurrentFolder current(world.programFolder.path());
    FolderChooser chooser(world.Context());
    chooser.show();
    const QString root = DriveList(chooser)->currentData().toString();
    auto* tree = FolderTree(chooser);
    tree->setCurrentIndex(chooser.IndexOf(root));
    QTest::keyClick(tree, Qt::Key_Return);
    test::PressChooserOk(chooser);
    const QString stored = world.Read(QStringLiteral("DBDRV"));
    EXPECT_TRUE(stored.endsWith(QString(2, QDir::separator()))) << stored.toStdString();
    // The check before this one looks at the ending alone; this one also pins the drive in front
    // of it.
    EXPECT_EQ(stored, QDir::toNativeSeparators(root) + QDir::separator());
}

TEST_F(FolderChooserTest, CloseBoxStoresNothing)
{
    test::CurrentFolder current(Make(QStringLiteral("current")));
    world.setup.DataFolder = QStringLiteral("C:\\PAT\\");
    FolderChooser chooser(world.Context());
    chooser.show();
    chooser.close();
    // Closing counts as a rejection: the folder in memory stays as it was and the key is not
    // created in the file.
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_EQ(world.setup.DataFolder, QStringLiteral("C:\\PAT\\"));
    EXPECT_TRUE(world.Read(QStringLiteral("DBDRV")).isEmpty());
}

// A machine whose drives the test describes: the real drive of the current folder, a floppy
// drive without its disk, and a network drive that stands for a folder of the test's.
class DescribedDrives final : public DriveList {
public:
    explicit DescribedDrives(QString network) : m_network(std::move(network)) {}
    // Public so that a test can compare the message shown with the very text the drive refused
    // with.
    QString NotReady = QStringLiteral("デバイスの準備ができていません。");

    QList<Drive> Drives() override
    {
        // The order is part of the tests: index 0 is the drive that is not ready, 1 the one
        // holding the current folder, and 2 the network drive.
        return {{QStringLiteral("A:/"), QStringLiteral("a:")},
                {m_system.DriveOf(QDir::currentPath()), QStringLiteral("c: [Windows]")},
                {m_network, QStringLiteral("z: [\\\\server\\share]")}};
    }
    // Answered by the real system, so the current folder maps to the second entry above, whose
    // root comes from the same call.
    QString DriveOf(const QString& folder) override { return m_system.DriveOf(folder); }
    // A refusal carries the text to show; nullopt means the drive can be opened, which here goes
    // for every root but A:/.
    MaybeRefusal Problem(const QString& root) override
    {
        if (root == QStringLiteral("A:/"))
            return Refusal(NotReady);
        return std::nullopt;
    }

private:
    SystemDrives m_system;
    QString m_network;
};

TEST_F(FolderChooserTest, ListsTheMachinesDrivesAndAnUnreadyOneIsReportedAndTheChooserGoesOn)
{
    const QString here = Make(QStringLiteral("current"));
    const QString share = Make(QStringLiteral("share"));
    test::CurrentFolder current(here);
    // Handed to the chooser by pointer, so it is declared first and is therefore destroyed after
    // the chooser.
    DescribedDrives machine(share);
    FolderChooser chooser(world.Context(), nullptr, &machine);
    chooser.show();
    auto* drives = DriveList(chooser);
    QStringList captions;
    for (int i = 0; i < drives->count(); ++i)
        captions << drives->itemText(i);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("a:"), QStringLiteral("c: [Windows]"),
                                     QStringLiteral("z: [\\\\server\\share]")}));
    EXPECT_EQ(drives->currentIndex(), 1); // the current folder's drive

    // Setting the index from code does not make QComboBox emit activated, the signal for a user's
    // choice, so it is sent explicitly after the index has changed.
    auto choose = [&](int index) {
        drives->setCurrentIndex(index);
        emit drives->activated(index);
    };
    choose(0);
    ASSERT_EQ(world.boxes.shown.size(), 1u);
    EXPECT_EQ(world.boxes.shown[0].kind, FakeMessageBoxes::Kind::Plain);
    EXPECT_EQ(world.boxes.shown[0].title, QStringLiteral("ドライブエラー"));
    EXPECT_EQ(world.boxes.shown[0].text, machine.NotReady);
    EXPECT_EQ(drives->currentData().toString(), QStringLiteral("A:/")); // the list keeps the choice
    // The refused drive moves the selection in the list but not the opened folder, so list and
    // tree disagree until another drive is chosen.
    EXPECT_EQ(chooser.OpenedFolder(), here);
    // Empty because DBDRV was not written in this test and no folder has been opened by the user
    // yet.
    EXPECT_TRUE(ChosenFolder(chooser).isEmpty());
    EXPECT_TRUE(chooser.isVisible());

    // Another drive opens at its root, and OK stores it.
    choose(2);
    // Still the one message from the first drive; opening the ready drive adds none.
    EXPECT_EQ(world.boxes.shown.size(), 1u);
    EXPECT_EQ(chooser.OpenedFolder(), share);
    EXPECT_EQ(ChosenFolder(chooser), FolderChooser::StoredForm(share));
    test::PressChooserOk(chooser);
    EXPECT_EQ(world.Read(QStringLiteral("DBDRV")), FolderChooser::StoredForm(share));
}

// The machine's own drives: the current folder's among them, ready; a name that is no drive not.
TEST(SystemDrivesTest, ListsTheCurrentDriveAndTellsWhatCannotBeOpened)
{
    SystemDrives system;
    const QString current = system.DriveOf(QDir::currentPath());
    const QList<Drive> drives = system.Drives();
    // Searches by root and not by position, since the drives and their order depend on the machine
    // that runs the test.
    EXPECT_TRUE(std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.Root == current; }))
        << current.toStdString();
    EXPECT_EQ(system.Problem(current), std::nullopt);
#ifdef Q_OS_WIN
    // Drive letters in order, captions "c:" or "c: [label]".
    for (const Drive& drive : drives) {
        // A root is a letter, a colon and a slash, as in "C:/"; its first two characters in lower
        // case, "c:", must begin the caption.
        EXPECT_EQ(drive.Root.size(), 3) << drive.Root.toStdString();
        EXPECT_TRUE(drive.Caption.startsWith(drive.Root.left(2).toLower())) << drive.Caption.toStdString();
    }
    // The first letter no drive uses.
    QString unused;
    // Tries B to Y and stops at the first letter that is not among the listed roots. Should all of
    // them be in use, the assertion after the loop fails the test instead of asking about an empty
    // root.
    for (char16_t letter = u'B'; letter <= u'Y' && unused.isEmpty(); ++letter) {
        const QString root = QString(QChar(letter)) + QStringLiteral(":/");
        if (std::none_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.Root == root; }))
            unused = root;
    }
    ASSERT_FALSE(unused.isEmpty());
    const MaybeRefusal unready = system.Problem(unused);
    ASSERT_TRUE(unready);
    EXPECT_FALSE(unready->Message.isEmpty());
#else
    // Without drive letters, a path that does not exist plays the unready drive. The whole message
    // is compared, so the root has to appear in it as it was passed in.
    const MaybeRefusal missing = system.Problem(QStringLiteral("/no-such-drive-of-perumoa"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(
        missing->Message,
        QStringLiteral(
            "ドライブ /no-such-drive-of-perumoa を使用できません。準備ができていないか、読み取れません。"));
#endif
}

TEST_F(FolderChooserTest, FailedWriteWarnsButTheFolderHoldsForThisRun)
{
    const QString here = Make(QStringLiteral("current"));
    test::CurrentFolder current(here);
    // The settings file is placed where it cannot be written, while the setup in the context below
    // is the fixture's, so file and memory can be checked apart.
    SettingsFile settings(test::UnwritableFolder(world.programFolder));
    DialogContext context{world.setup, settings, world.boxes, world.dialogs};
    FolderChooser chooser(context);
    chooser.show();
    test::PressChooserOk(chooser);
    ASSERT_EQ(world.boxes.shown.size(), 1u);
    EXPECT_EQ(world.boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_TRUE(world.boxes.shown[0].text.contains(QDir::toNativeSeparators(settings.Path())));
    // The folder is taken into memory although the write failed, and the chooser still ends as
    // accepted, so a caller cannot tell from the result that nothing reached the file.
    EXPECT_EQ(world.setup.DataFolder, FolderChooser::StoredForm(here));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

} // namespace
} // namespace perumoa
