/*
 * Checks where a member's ID and password are kept: the ID in the settings file, the password in
 * the credential store, or in memory for the current run when the store cannot be reached. The
 * fixture joins a real settings file in a temporary folder to a fake store. Tests switch the
 * store's `available` flag and edit its entries behind the account's back, to act out a store that
 * comes and goes between calls. Passwords in clear text in the file are planted by writing the
 * setting directly.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "services/MemberAccount.h"
#include "settings/SettingsFile.h"
#include "tests/common/RefusalText.h"
#include "tests/services/QStringPrinter.h"
#include "tests/services/ServiceFakes.h"

namespace perumoa {
namespace {

const QString User = QStringLiteral("USER");
// Spelled out rather than taken from MemberAccount, so that a changed key, which would no longer
// find passwords already stored, fails here.
const QString StoreKey = QStringLiteral("USER/PSWD");

// The order of members matters: `settings` needs the folder's path, and `account` is built from
// `settings` and `store`.
class MemberAccountTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    SettingsFile settings{folder.path()};
    test::FakeCredentialStore store;
    MemberAccount account{settings, store};
};

TEST_F(MemberAccountTest, PasswordComesFromTheStoreOrFromThisRunWhenThereIsNone)
{
    const struct {
        const char* name;
        bool available;
        const char* stored;  // nullptr: no entry
        const char* thisRun; // saved earlier in this run, while the store was out of reach
        const char* expected;
    } cases[] = {
        {"stored", true, "pw", "", "pw"},
        {"stored wins over this run", true, "pw", "other", "pw"},
        {"nothing stored", true, nullptr, "stale", ""},
        {"no store, this run's", false, nullptr, "typed", "typed"},
        {"no store, nothing typed", false, nullptr, "", ""},
    };
    // One account serves all the cases, so each must first overwrite what the last one left in
    // memory. Saving while the store is off does that without touching the entries, which are then
    // set directly.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.available = false;
        account.Save(QStringLiteral("member01"), QString::fromUtf8(c.thisRun));
        store.available = true;
        store.entries.clear();
        if (c.stored)
            store.entries[StoreKey] = QString::fromUtf8(c.stored);
        store.available = c.available;
        EXPECT_EQ(account.ReadPassword(), QString::fromUtf8(c.expected));
        store.available = false; // what is kept for the rest of the run
        // An answer from the store also replaces the password in memory. In "stored wins over this
        // run" the second read gives "pw", not "other"; in "nothing stored" it gives "", so
        // "stale" is gone. With no store, the typed password simply stays.
        EXPECT_EQ(account.ReadPassword(), QString::fromUtf8(c.available ? c.expected : c.thisRun));
    }
}

TEST_F(MemberAccountTest, ReadingWithoutAClearTextPasswordNeverWritesTheFile)
{
    ASSERT_EQ(Said(settings.WriteSetting(User, QStringLiteral("IDNM"), QStringLiteral("member01"))), "");
    QFile file(settings.Path());
    // The time is compared as well as the bytes, because rewriting the file with the same content
    // would leave the bytes equal.
    const QDateTime before = QFileInfo(file).lastModified();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    store.entries[StoreKey] = QStringLiteral("pw");
    EXPECT_EQ(account.DownloadCornerLink().password(), "pw");
    EXPECT_EQ(account.ReadId(), "member01");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
}

TEST_F(MemberAccountTest, SaveReplacesAClearTextPasswordLeftInTheFile)
{
    ASSERT_EQ(Said(settings.WriteSetting(User, QStringLiteral("PSWD"), QStringLiteral("old-clear"))), "");
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "store" : "no store");
        store.available = available;
        // Planted again on each pass, since the Save of the pass before removed it.
        ASSERT_EQ(Said(settings.WriteSetting(User, QStringLiteral("PSWD"), QStringLiteral("old-clear"))), "");
        const auto outcome = account.Save(QStringLiteral("member01"), QStringLiteral("new-pw"));
        EXPECT_EQ(outcome.kind, available ? MemberAccount::SaveOutcome::Kind::Saved
                                          : MemberAccount::SaveOutcome::Kind::ThisRunOnly);
        // The clear text must go even when the store is out of reach. In that second pass the new
        // password is answered from memory.
        EXPECT_TRUE(settings.ReadSetting(User, QStringLiteral("PSWD")).isEmpty());
        EXPECT_EQ(account.ReadPassword(), "new-pw");
    }
}

TEST_F(MemberAccountTest, EmptyPasswordThatCannotRemoveTheStoredOneSaysSo)
{
    // Saving an empty password means removing the stored one. With the store off that cannot be
    // done, so the old entry remains and the message has to say so.
    store.entries[StoreKey] = QStringLiteral("old-pw");
    store.available = false;
    const auto outcome = account.Save(QStringLiteral("member01"), QString());
    EXPECT_EQ(outcome.kind, MemberAccount::SaveOutcome::Kind::ThisRunOnly);
    EXPECT_EQ(outcome.message, StoredPasswordNotRemovedMessage());
    EXPECT_TRUE(account.ReadPassword().isEmpty()); // for this run: no password
    // The ID alone is not put into the link: without a password it carries no user information.
    EXPECT_TRUE(account.DownloadCornerLink().userInfo().isEmpty());
}

TEST_F(MemberAccountTest, AnIdTheSettingsFileCannotHoldIsNotSavedAndSaysWhy)
{
    ASSERT_EQ(Said(settings.WriteSetting(User, QStringLiteral("IDNM"), QStringLiteral("member01"))), "");
    // U+1F600 does not exist in Shift-JIS. The password is acceptable by itself, yet it must not
    // reach the store: a refused ID has to stop the save before anything is written, or the new
    // password would be paired with the old ID.
    const auto refused = account.Save(QStringLiteral("member\U0001F600"), QStringLiteral("new-pw"));
    EXPECT_EQ(refused.kind, MemberAccount::SaveOutcome::Kind::NotSaved);
    EXPECT_EQ(refused.message,
              QStringLiteral("設定ファイルに書けない文字（シフトJISに無い文字）が含まれています。"));
    EXPECT_EQ(account.ReadId(), QStringLiteral("member01"));
    EXPECT_TRUE(store.entries.empty()); // nothing changed

    // The same password with an ID that can be written goes through, so the ID alone caused the
    // refusal.
    const auto saved = account.Save(QStringLiteral("member02"), QStringLiteral("new-pw"));
    EXPECT_EQ(saved.kind, MemberAccount::SaveOutcome::Kind::Saved);
    EXPECT_TRUE(saved.message.isEmpty());
    EXPECT_EQ(account.ReadId(), QStringLiteral("member02"));
}

} // namespace
} // namespace perumoa
