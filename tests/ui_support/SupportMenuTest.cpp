/*
 * Drives the help menu the way a user does, by triggering its QActions, and then reads what the
 * fakes for browser, mail, message boxes and password store recorded. The fixture wires a
 * SupportMenu to a real menu bar, so these tests cover the connection from action to handler as
 * well as the handler itself. Results can be read straight after trigger() because the work is
 * finished when it returns. The last test builds the same pieces by hand and calls a handler
 * without a window or action.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include <QDir>

#include <QFile>

#include <QTemporaryDir>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "services/MakerAddresses.h"
#include "services/WebLinks.h"
#include "tests/common/ModalDialog.h"
#include "tests/ui_support/LogonControls.h"
#include "tests/ui_support/MemberFixture.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MainMenu.h"
#include "ui/support/SupportMenu.h"

namespace perumoa {
namespace {

using Kind = test::FakeMessageBoxes::Kind;

// Stands in for the main window: its menu bar, nothing else.
struct HelpMenuWindow : QMainWindow {
    // Runs after the QMainWindow base is constructed, which menuBar() needs, since it creates the
    // bar on first use.
    MainMenuActions menu = BuildMainMenu(*menuBar());
};

// The members are declared in order of dependence: the fakes come before the SupportMenu that is
// built from them, so it is also destroyed before them. Tests change the fakes after construction
// and still expect the menu to notice, so it must work on these very objects and not on copies.
class SupportMenuTest : public test::MemberFixture {
protected:
    HelpMenuWindow window;
    test::FakeUrlOpener opener;
    // Declared before the mail fake, which is constructed with it and writes its steps here.
    std::vector<QString> mailLog;
    test::FakeMailSession mail{mailLog};
    ModalDialogRunner dialogs;
    SupportMenu menu{&window, window.menu, account, opener, mail, boxes, dialogs};
};

TEST_F(SupportMenuTest, WebLinksOpenTheirPagesAndFailuresPassSilently)
{
    // The opener records an address even when it reports failure, so one run checks both the
    // addresses and the silence about the failure.
    opener.succeed = false;
    window.menu.HomePage->trigger();
    window.menu.MemberRegistration->trigger();
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0].toString(), WebScheme() + "://" + WebHost() + "/index.htm");
    EXPECT_EQ(opener.opened[1].toString(), WebScheme() + "://" + WebHost() + "/lnf-member.htm");
    EXPECT_TRUE(boxes.shown.empty());
}

// ヘルプ → マニュアル opens the manual shipped beside the program (or installed by the package) in
// the browser; a manual not there, or a desktop that cannot open it, is said with its path.
TEST_F(SupportMenuTest, ManualOpensTheShippedPageOrSaysWhereItWasLookedFor)
{
    // An ASSERT, not an EXPECT: the next line dereferences the action, so the test has to stop
    // here if there is none.
    ASSERT_NE(window.menu.Manual, nullptr);
    EXPECT_EQ(window.menu.Manual->text(), QStringLiteral("マニュアル"));
    EXPECT_TRUE(SupportMenu::InstalledManualPath().endsWith(QStringLiteral("manual.html")));
    // A fresh directory, so the path names a file that does not exist yet and the first trigger
    // takes the not-found branch.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manual.html"));
    menu.SetManualPath(path);
    window.menu.Manual->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Warning);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("マニュアルが見つかりません。\n") + QDir::toNativeSeparators(path));
    EXPECT_TRUE(opener.opened.empty());

    // The page now appears at the path set earlier, without another SetManualPath(). The handler
    // therefore has to look for the file at each trigger, not once when the path is set.
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    // The fake keeps adding to its list, so the first warning is removed before the count is
    // checked again.
    boxes.shown.clear();
    window.menu.Manual->trigger();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(boxes.shown.empty());

    // Third case: the file exists but opening it fails, which has to give a different text from
    // the missing file.
    opener.succeed = false;
    window.menu.Manual->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("マニュアルを開けませんでした。\n") + QDir::toNativeSeparators(path));
}

// Each row gives an id, a password and the user part expected in the link. That part appears only
// when both id and password are present; with either one empty the plain address is opened.
TEST_F(SupportMenuTest, UpdateOpensTheDownloadCornerWithTheStoredIdAndPassword)
{
    const struct {
        const char* id;
        const char* password;
        const char* link; // after the scheme's "://", before the host
    } cases[] = {
        {"member01", "pw", "member01:pw@"},
        {"member01", "", ""},
        {"", "pw", ""},
        {"a@evil.example/", "p:w#", "a%40evil.example%2F:p%3Aw%23@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        Put("IDNM", QString::fromUtf8(c.id));
        // A missing password is an absent store entry, not an empty one. Clearing also drops the
        // entry left by the row before, which would otherwise be used again.
        if (*c.password)
            store.entries[QStringLiteral("USER/PSWD")] = QString::fromUtf8(c.password);
        else
            store.entries.clear();
        opener.opened.clear();
        window.menu.Update->trigger();
        ASSERT_EQ(opener.opened.size(), 1u);
        // Compared fully encoded, because the last row is about the escapes: "@", "/", ":" and "#"
        // inside the id or password must arrive as %40, %2F, %3A and %23, or they would be read as
        // separators and change which host the link names.
        EXPECT_EQ(opener.opened[0].toString(QUrl::FullyEncoded),
                  WebScheme() + "://" + QString::fromLatin1(c.link) + WebHost() + "/dlcn/lnf-dlcn.shtml");
    }
}

// A password found in the settings file is moved to the store at the first use, and the second use
// finds nothing left to move.
TEST_F(SupportMenuTest, UpdateMovesAClearTextPasswordIntoTheStoreOnce)
{
    Put("IDNM", QStringLiteral("member01"));
    Put("PSWD", QStringLiteral("from-old-version"));
    window.menu.Update->trigger();
    EXPECT_EQ(StoredPassword(), "from-old-version");
    EXPECT_TRUE(Setting("PSWD").isEmpty());
    // Searches the raw bytes too, since an empty PSWD key alone would not show that the text is
    // gone from the whole file.
    EXPECT_FALSE(FileBytes().contains("from-old-version"));
    // Taken after the move, so that the second trigger is shown to leave the file as it is, byte
    // for byte.
    const QByteArray after = FileBytes();
    window.menu.Update->trigger();
    EXPECT_EQ(FileBytes(), after);
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0], opener.opened[1]);
    EXPECT_EQ(opener.opened[1].password(), "from-old-version");
}

TEST_F(SupportMenuTest, ClearTextPasswordStaysInTheFileWhileThereIsNoStore)
{
    Put("IDNM", QStringLiteral("member01"));
    Put("PSWD", QStringLiteral("from-old-version"));
    // With the store unavailable the file holds the one copy of the password, so it may be removed
    // from there only after the store has taken it.
    store.available = false;
    window.menu.Update->trigger();
    EXPECT_EQ(Setting("PSWD"), "from-old-version"); // not lost
    EXPECT_EQ(opener.opened.at(0).password(), "from-old-version");
    EXPECT_TRUE(boxes.shown.empty());

    store.available = true; // the store is back: the next read moves it
    window.menu.Update->trigger();
    EXPECT_TRUE(Setting("PSWD").isEmpty());
    EXPECT_EQ(StoredPassword(), "from-old-version");
}

TEST_F(SupportMenuTest, MailInquiryErrorIsShownWithNumberAndDescriptionThenSignsOff)
{
    // Makes the fake fail at the step of this name, with this number and description.
    mail.failAt[QStringLiteral("SignOn")] = {32003, QStringLiteral("ログオンに失敗しました")};
    window.menu.MailInquiry->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Warning);
    // The number, a line break that the box shows as one, and the description.
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("32003\nログオンに失敗しました"));
    EXPECT_TRUE(boxes.shown[0].title.isEmpty()); // the application title
    // After the failed SignOn no message step may run, but SignOff still has to.
    EXPECT_EQ(mailLog, (std::vector<QString>{"SignOn", "SignOff"}));
}

TEST_F(SupportMenuTest, MailInquiryWithoutErrorShowsNothing)
{
    window.menu.MailInquiry->trigger();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(mailLog.size(), 6u);
    EXPECT_EQ(mailLog[2], "SetRecipient " + InquiryAddress());
}

TEST_F(SupportMenuTest, LogonCommandOpensTheModalLogonWindow)
{
    bool seen = false;
    // Set up before the trigger, because the results are read directly after trigger() returns,
    // when the logon window must already have been filled in and closed.
    test::OnModal(test::Logon::WindowName(), [&](QWidget* logon) {
        seen = true;
        QTest::keyClicks(test::Logon::UserName(logon), QStringLiteral("member01"));
        QTest::keyClicks(test::Logon::Password(logon), QStringLiteral("pw"));
        QTest::mouseClick(test::Logon::Ok(logon), Qt::LeftButton);
    });
    window.menu.MemberLogon->trigger();
    // Tells a window that never appeared from one that appeared but did not store the entries.
    EXPECT_TRUE(seen);
    EXPECT_EQ(Setting("IDNM"), "member01");
    EXPECT_EQ(StoredPassword(), "pw");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The handlers serve a menu bar that belongs to no window as well; called directly they act at once.
TEST(SupportMenuWithoutWindow, HandlersActWhenCalledDirectly)
{
    // Without the fixture the settings need a folder of their own, and the account needs both
    // settings and store before it can be built.
    QTemporaryDir folder;
    SettingsFile settings(folder.path());
    test::FakeCredentialStore store;
    MemberAccount account(settings, store);
    test::FakeUrlOpener opener;
    std::vector<QString> log;
    test::FakeMailSession mail(log);
    test::FakeMessageBoxes boxes;
    QWidget owner;
    QMenuBar bar;
    ModalDialogRunner dialogs;
    SupportMenu menu(&owner, BuildMainMenu(bar), account, opener, mail, boxes, dialogs);
    menu.OpenHomePage();
    EXPECT_EQ(opener.opened.size(), 1u);
}

} // namespace
} // namespace perumoa
