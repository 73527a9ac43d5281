// Runs against a real credential store: keyring-test.sh runs RealStore.* in a private D-Bus
// session with an unlocked keyring, and NoStore.* where no store can be reached.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "services/KeychainCredentialStore.h"
#include "services/MemberAccount.h"
#include "settings/SettingsFile.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// A service name of the test's own keeps its entries apart from those stored under other names.
const QString Service = QStringLiteral("perumoa-keyring-test");
const QString User = QStringLiteral("USER");

// Reads the raw file rather than asking SettingsFile, so a password left anywhere in it is found.
// A file that cannot be opened counts as empty.
QByteArray FileBytes(const SettingsFile& settings)
{
    QFile file(settings.Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `folder` must stay declared before `settings`, which is built from its path; the folder goes
// away with the fixture.
class NoStore : public ::testing::Test {
protected:
    QTemporaryDir folder;
    SettingsFile settings{folder.path()};
};

// Entries in a real store outlive the process, so the key is removed before and after each test.
// The result is ignored, as having nothing to remove is the usual case.
class RealStore : public NoStore {
protected:
    void SetUp() override
    {
        KeychainCredentialStore(Service).Remove(QString::fromLatin1(MemberAccount::StoreKey));
    }
    void TearDown() override { SetUp(); }
};

// Each block builds its own store and account, so a password remembered in memory by an earlier
// block cannot answer for the store.
TEST_F(RealStore, ClearTextPasswordMovesIntoTheStoreAndNewOnesGoThereOnly)
{
    const QString oldPassword = QStringLiteral("old-Clear-9f3");
    const QString newPassword = QStringLiteral("新しいPass-7c1");
    ASSERT_EQ(Said(settings.WriteSetting(User, QStringLiteral("IDNM"), QStringLiteral("member01"))), "");
    ASSERT_EQ(Said(settings.WriteSetting(User, QStringLiteral("PSWD"), oldPassword)), "");

    {
        KeychainCredentialStore store(Service);
        MemberAccount account(settings, store);
        // Reading is what moves the clear text out of the file. Comparing inside EXPECT_TRUE makes
        // a failure print the expression, not the password.
        EXPECT_TRUE(account.ReadPassword() == oldPassword);
    }
    EXPECT_FALSE(FileBytes(settings).contains(oldPassword.toUtf8()));
    EXPECT_FALSE(FileBytes(settings).contains("PSWD"));
    {
        KeychainCredentialStore store(Service); // a fresh one reads what the first one stored
        const auto read = store.Read(QString::fromLatin1(MemberAccount::StoreKey));
        EXPECT_EQ(read.status, CredentialStore::Status::Ok);
        EXPECT_TRUE(read.value == oldPassword);

        MemberAccount account(settings, store);
        EXPECT_EQ(account.Save(QStringLiteral("member01"), newPassword).kind,
                  MemberAccount::SaveOutcome::Kind::Saved);
    }
    {
        KeychainCredentialStore store(Service);
        MemberAccount account(settings, store); // a new run
        EXPECT_TRUE(account.ReadPassword() == newPassword);
        EXPECT_TRUE(account.DownloadCornerLink().password() == newPassword);
    }
    // The ID stays in the file; only the password leaves it. "Pass-7c1" is the ASCII tail of the
    // new password, so the search does not depend on how the file encodes 新しい.
    const QByteArray bytes = FileBytes(settings);
    EXPECT_TRUE(bytes.contains("IDNM=member01"));
    EXPECT_FALSE(bytes.contains("PSWD"));
    EXPECT_FALSE(bytes.contains("Pass-7c1"));

    // Removal is checked by a second read: the key must then be reported as NotFound, not as an
    // empty value.
    KeychainCredentialStore store(Service);
    EXPECT_EQ(store.Remove(QString::fromLatin1(MemberAccount::StoreKey)).status, CredentialStore::Status::Ok);
    EXPECT_EQ(store.Read(QString::fromLatin1(MemberAccount::StoreKey)).status,
              CredentialStore::Status::NotFound);
}

TEST_F(NoStore, ThePasswordIsKeptForThisRunAndNotWritten)
{
    // With no store to reach, Save keeps the password inside this account object, so the same
    // object must be asked for it afterwards. The message tells the user, and the file must not
    // become the fallback.
    KeychainCredentialStore store(Service);
    MemberAccount account(settings, store);
    const auto outcome = account.Save(QStringLiteral("member01"), QStringLiteral("run-only-5d2"));
    EXPECT_EQ(outcome.kind, MemberAccount::SaveOutcome::Kind::ThisRunOnly);
    EXPECT_EQ(outcome.message, NoCredentialStoreMessage());
    EXPECT_TRUE(account.ReadPassword() == QStringLiteral("run-only-5d2"));
    EXPECT_FALSE(FileBytes(settings).contains("run-only-5d2"));
    EXPECT_FALSE(FileBytes(settings).contains("PSWD"));
}

} // namespace
} // namespace perumoa
