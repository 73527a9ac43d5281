/*
 * Drives the logon window with simulated keys and clicks and checks what reaches the settings
 * file, the credential store and the download link. Each test gets a fresh fixture, opens the
 * window without blocking, acts on its controls and then reads the dialog result and the stored
 * values. State stored beforehand has to be in place before Open, because the status line and the
 * move of a clear-text password are checked right after opening. The ID belongs in the file and
 * the password in the store, so many tests look at both places.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "services/MakerAddresses.h"
#include "tests/ui_support/LogonControls.h"
#include "tests/ui_support/MemberFixture.h"
#include "ui/common/Look.h"
#include "ui/support/LogonWindow.h"

namespace perumoa {
namespace {

using Kind = test::FakeMessageBoxes::Kind;
namespace Logon = test::Logon;
using Logon::Cancel;
using Logon::Ok;
using Logon::Password;
using Logon::UserName;

class LogonWindowTest : public test::MemberFixture {
protected:
    // Uses show() rather than exec(), so the test keeps control and can read result() and
    // isVisible() after the window has closed. The caller owns the window, which must go before
    // the fixture's account and boxes.
    std::unique_ptr<LogonWindow> Open()
    {
        auto window = std::make_unique<LogonWindow>(account, boxes);
        window->show();
        return window;
    }
    static QString Status(const QWidget* w) { return Logon::Status(w)->text(); }

    // Types the ID and password and clicks OK.
    static void Submit(QWidget* w, const QString& id, const QString& password)
    {
        // The ID has to be typed before the click: OK is disabled while the ID is empty, and a
        // click on a disabled button does nothing.
        QTest::keyClicks(UserName(w), id);
        QTest::keyClicks(Password(w), password);
        QTest::mouseClick(Ok(w), Qt::LeftButton);
    }
};

TEST_F(LogonWindowTest, LooksAsDescribed)
{
    const auto w = Open();
    EXPECT_EQ(w->objectName(), Logon::WindowName());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ダウンロードコーナー用ログオン"));
    EXPECT_TRUE(w->isModal());
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->palette().color(QPalette::Window), Colors::DarkGreen);
    // The Manhattan length adds the horizontal and vertical offsets: 10 across and 6 down still
    // pass, 10 and 7 do not. geometry() leaves out the window frame, hence the tolerance.
    EXPECT_LE((w->geometry().center() - w->screen()->availableGeometry().center()).manhattanLength(),
              16); // within the frame

    EXPECT_EQ(Logon::Intro(w.get())->text(),
              QStringLiteral("既に当サイトにて会員登録手続き済みの方は送信されたメールに記載されている["
                             "ID番号」及び「パスワード」"
                             "を入力いただくと手間が省けて便利です。ぜひ御利用下さい！"));
    QLabel* status = Logon::Status(w.get());
    EXPECT_EQ(status->palette().color(QPalette::WindowText), Colors::Red);
    EXPECT_EQ(status->palette().color(QPalette::Window), Colors::Grey);
    EXPECT_NE(status->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(Logon::FieldCaption(w.get(), 0)->text(), QStringLiteral("ID番号"));
    EXPECT_EQ(Logon::FieldCaption(w.get(), 1)->text(), QStringLiteral("ﾊﾟｽﾜｰﾄﾞ"));
    EXPECT_EQ(Ok(w.get())->text(), "OK");
    EXPECT_TRUE(Ok(w.get())->isDefault());
    EXPECT_EQ(Cancel(w.get())->text(), QStringLiteral("ｷｬﾝｾﾙ"));

    // Five typed characters must show as five asterisks; displayText() gives what is seen, text()
    // would give the password itself.
    QTest::keyClicks(Password(w.get()), QStringLiteral("ab9@:"));
    EXPECT_EQ(Password(w.get())->displayText(), QStringLiteral("*****"));
}

TEST_F(LogonWindowTest, StatusTellsWhetherAnIdIsStoredAndTheBoxesStartEmpty)
{
    {
        const auto w = Open();
        EXPECT_EQ(Status(w.get()), LogonWindow::NotRegisteredText());
        EXPECT_EQ(
            Status(w.get()),
            QStringLiteral(
                "未登録です。下記の項目を入力して下さい。この機能をご利用になられない場合は入力不要です。"));
    }
    // The block above has destroyed the first window, so the next one starts from these stored
    // values. They may change the status line but must not be filled into the boxes.
    Put("IDNM", QStringLiteral("member01"));
    store.entries[QStringLiteral("USER/PSWD")] = QStringLiteral("secret");
    const auto w = Open();
    EXPECT_EQ(Status(w.get()), QStringLiteral("登録済みです。修正する場合は再度入力して下さい。"));
    EXPECT_TRUE(UserName(w.get())->text().isEmpty());
    EXPECT_TRUE(Password(w.get())->text().isEmpty());
}

TEST_F(LogonWindowTest, OkIsEnabledExactlyWhileAnIdIsTyped)
{
    const auto w = Open();
    EXPECT_FALSE(Ok(w.get())->isEnabled());
    QTest::keyClicks(Password(w.get()), QStringLiteral("secret"));
    EXPECT_FALSE(Ok(w.get())->isEnabled());
    QTest::keyClicks(UserName(w.get()), QStringLiteral("m1"));
    EXPECT_TRUE(Ok(w.get())->isEnabled());
    // "m1" takes two Backspaces to empty: after the first, "m" is left and OK stays enabled; after
    // the second it is disabled again.
    QTest::keyClick(UserName(w.get()), Qt::Key_Backspace);
    EXPECT_TRUE(Ok(w.get())->isEnabled());
    QTest::keyClick(UserName(w.get()), Qt::Key_Backspace);
    EXPECT_FALSE(Ok(w.get())->isEnabled());
    QTest::keyClick(Password(w.get()), Qt::Key_Return); // the disabled default button does nothing
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Setting("IDNM").isEmpty());
}

TEST_F(LogonWindowTest, OkStoresIdInTheFileAndPasswordInTheStoreOnly)
{
    const auto w = Open();
    Submit(w.get(), QStringLiteral("member01"), QStringLiteral("s3cret-pw"));

    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Setting("IDNM"), "member01");
    EXPECT_EQ(StoredPassword(), "s3cret-pw");
    // Both the value and the key name must be missing, so not even an empty password entry may be
    // written to the file.
    EXPECT_FALSE(FileBytes().contains("s3cret-pw"));
    EXPECT_FALSE(FileBytes().contains("PSWD"));
    EXPECT_TRUE(boxes.shown.empty());
    // The link is built from what was just stored, with ID and password as the user info before
    // the host.
    EXPECT_EQ(account.DownloadCornerLink().toString(QUrl::FullyEncoded),
              WebScheme() + "://member01:s3cret-pw@" + WebHost() + "/dlcn/lnf-dlcn.shtml");
}

TEST_F(LogonWindowTest, EnterInThePasswordBoxIsOk)
{
    const auto w = Open();
    QTest::keyClicks(UserName(w.get()), QStringLiteral("member01"));
    QTest::keyClicks(Password(w.get()), QStringLiteral("pw"));
    QTest::keyClick(Password(w.get()), Qt::Key_Return);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(StoredPassword(), "pw");
}

TEST_F(LogonWindowTest, OkWithAnEmptyPasswordStoresTheIdAndForgetsTheOldPassword)
{
    // An old ID and password are stored first, so the test can tell a password that was removed
    // from one that never existed.
    Put("IDNM", QStringLiteral("old"));
    store.entries[QStringLiteral("USER/PSWD")] = QStringLiteral("old-pw");
    const auto w = Open();
    Submit(w.get(), QStringLiteral("member02"), QString());

    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(Setting("IDNM"), "member02");
    EXPECT_TRUE(StoredPassword().isEmpty());
    EXPECT_FALSE(account.DownloadCornerLink().hasFragment());
    // An ID without a password gives no user info at all, rather than an ID on its own.
    EXPECT_TRUE(account.DownloadCornerLink().userInfo().isEmpty()); // the plain page
}

TEST_F(LogonWindowTest, CancelAndEscapeLeaveEverythingAsItWas)
{
    Put("IDNM", QStringLiteral("member01"));
    store.entries[QStringLiteral("USER/PSWD")] = QStringLiteral("pw");
    // Comparing the raw bytes also catches a rewrite that would leave the individual settings
    // readable as before.
    const QByteArray before = FileBytes();
    // Both ways out run against the same stored state, each with a new window, and the checks are
    // repeated after each one.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "ｷｬﾝｾﾙ");
        const auto w = Open();
        QTest::keyClicks(UserName(w.get()), QStringLiteral("other"));
        QTest::keyClicks(Password(w.get()), QStringLiteral("other-pw"));
        if (escape)
            QTest::keyClick(Password(w.get()), Qt::Key_Escape);
        else
            QTest::mouseClick(Cancel(w.get()), Qt::LeftButton);
        EXPECT_EQ(w->result(), QDialog::Rejected);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(StoredPassword(), "pw");
    }
}

TEST_F(LogonWindowTest, ReopeningShowsRegisteredAndOkOverwritesBoth)
{
    // The temporary window lives until the end of this full statement, so it outlasts Submit and
    // is gone before the second window opens.
    Submit(Open().get(), QStringLiteral("first"), QStringLiteral("pw1"));
    const auto w = Open();
    EXPECT_EQ(Status(w.get()), LogonWindow::RegisteredText());
    EXPECT_TRUE(UserName(w.get())->text().isEmpty());
    Submit(w.get(), QStringLiteral("second"), QStringLiteral("pw2"));
    EXPECT_EQ(Setting("IDNM"), "second");
    EXPECT_EQ(StoredPassword(), "pw2");
}

TEST_F(LogonWindowTest, WithoutACredentialStoreThePasswordIsKeptForThisRunOnly)
{
    // With the store unavailable, OK still succeeds after one warning. The password then appears
    // in the link although the file does not hold it, so the account must keep it in memory.
    store.available = false;
    const auto w = Open();
    Submit(w.get(), QStringLiteral("member01"), QStringLiteral("pw"));

    // ASSERT rather than EXPECT, because shown[0] must not be read when no box was shown.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Warning);
    EXPECT_EQ(boxes.shown[0].text, NoCredentialStoreMessage());
    // The warning must not repeat the password that was typed.
    EXPECT_FALSE(boxes.shown[0].text.contains(QStringLiteral("pw")));
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(Setting("IDNM"), "member01");
    EXPECT_FALSE(FileBytes().contains("PSWD"));
    EXPECT_EQ(account.DownloadCornerLink().password(), "pw");
}

TEST_F(LogonWindowTest, FailedWriteOfTheIdIsReportedAndChangesNothing)
{
    // A folder where the settings file should be: no write can succeed, whoever runs the test.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(SettingsFile::FileName)));
    const auto w = Open();
    Submit(w.get(), QStringLiteral("member01"), QStringLiteral("pw"));

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Warning);
    EXPECT_FALSE(boxes.shown[0].text.isEmpty());
    EXPECT_TRUE(w->isVisible()); // the user may try again or cancel
    // A failed write of the ID must not leave a password in the store that belongs to no stored
    // ID.
    EXPECT_TRUE(store.entries.empty());
    EXPECT_TRUE(account.ReadId().isEmpty());
}

TEST_F(LogonWindowTest, OpeningMovesAClearTextPasswordOutOfTheFile)
{
    Put("IDNM", QStringLiteral("member01"));
    Put("PSWD", QStringLiteral("old-clear"));
    // Opening the window is enough to trigger the move; nothing is typed and OK is not clicked.
    const auto w = Open();
    EXPECT_EQ(StoredPassword(), "old-clear");
    EXPECT_FALSE(FileBytes().contains("old-clear"));
    EXPECT_EQ(Setting("IDNM"), "member01");
    // Cancelling does not undo the move: the link below still gets the password, now from the
    // store.
    w->reject();
    EXPECT_EQ(account.DownloadCornerLink().password(), "old-clear");
}

} // namespace
} // namespace perumoa
