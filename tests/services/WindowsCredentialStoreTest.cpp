// The Credential Manager itself (Windows, and Wine, which keeps the credentials in its registry).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <windows.h>
// after windows.h, whose types it uses
#include <wincred.h>

#include "services/MemberAccount.h"
#include "services/WindowsCredentialStore.h"
#include "settings/SettingsFile.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

using Status = CredentialStore::Status;

// Used only by these tests, so that removing the key does not touch a credential kept under
// another service name.
const QString Service = QStringLiteral("perumoa-credential-test");
const QString Key = QString::fromLatin1(MemberAccount::StoreKey);

// Credentials outlive the process, so the key is cleared before each test, in case an aborted run
// left one, and again afterwards. A NotFound from these calls is normal and ignored.
class WindowsCredentialStoreTest : public ::testing::Test {
protected:
    WindowsCredentialStore store{Service};
    void SetUp() override { store.Remove(Key); }
    void TearDown() override { store.Remove(Key); }
};

TEST_F(WindowsCredentialStoreTest, WrittenSecretReadsBackInAFreshStoreAndRemoveForgetsIt)
{
    EXPECT_EQ(store.Read(Key).status, Status::NotFound);
    EXPECT_EQ(store.Remove(Key).status, Status::NotFound);

    // Mixes kanji, ASCII, a space and half-width katakana, so a conversion that loses characters
    // would show.
    const QString password = QStringLiteral("新しいPass-7c1 ｵｯｽﾞ");
    ASSERT_EQ(store.Write(Key, QStringLiteral("first")).status, Status::Ok);
    ASSERT_EQ(store.Write(Key, password).status, Status::Ok); // replaces
    // Read through a new object, so the value must come from Credential Manager and not from
    // memory.
    const CredentialStore::Result read = WindowsCredentialStore(Service).Read(Key);
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_TRUE(read.value == password);

    // An empty secret is still an entry: it reads back as Ok with an empty value, unlike the
    // NotFound after Remove.
    ASSERT_EQ(store.Write(Key, QString()).status, Status::Ok);
    EXPECT_EQ(store.Read(Key).status, Status::Ok);
    EXPECT_TRUE(store.Read(Key).value.isEmpty());

    EXPECT_EQ(store.Remove(Key).status, Status::Ok);
    EXPECT_EQ(store.Read(Key).status, Status::NotFound);
}

TEST_F(WindowsCredentialStoreTest, KeptAsTheUsersGenericCredentialOnThisMachine)
{
    ASSERT_EQ(store.Write(Key, QStringLiteral("secret")).status, Status::Ok);
    // The target name is the service, a slash and the key. It is written out here and read with
    // the Windows API, so the test does not rely on the store's own Read.
    const QString target = Service + QStringLiteral("/USER/PSWD");
    EXPECT_EQ(store.TargetName(Key), target);
    PCREDENTIALW credential = nullptr;
    // The cast works because wchar_t is 16 bits wide on Windows, and utf16() ends with a NUL.
    ASSERT_TRUE(CredReadW(reinterpret_cast<const wchar_t*>(target.utf16()), CRED_TYPE_GENERIC, 0, &credential));
    EXPECT_EQ(credential->Type, static_cast<DWORD>(CRED_TYPE_GENERIC));
    // This persistence keeps the credential for the same user's later logons on this computer,
    // without carrying it to others.
    EXPECT_EQ(credential->Persist, static_cast<DWORD>(CRED_PERSIST_LOCAL_MACHINE));
    // "secret" has 6 characters of 2 bytes each, which makes 12.
    EXPECT_EQ(credential->CredentialBlobSize, 12u); // UTF-16, no NUL
    // CredReadW allocated the block, so it is freed here, after the last use of `credential`.
    CredFree(credential);
}

TEST_F(WindowsCredentialStoreTest, TooLongASecretIsRefusedAndNothingIsStored)
{
    // The limit counts bytes, the string length characters. This many characters take twice the
    // limit in UTF-16, so comparing the length alone would let it pass.
    EXPECT_EQ(store.Write(Key, QString(CRED_MAX_CREDENTIAL_BLOB_SIZE, u'x')).status, Status::Unavailable);
    EXPECT_EQ(store.Read(Key).status, Status::NotFound);
}

// The member password kept in the settings file by earlier versions moves into the store.
TEST_F(WindowsCredentialStoreTest, ClearTextPasswordMovesOutOfTheSettingsFile)
{
    QTemporaryDir folder;
    SettingsFile settings(folder.path());
    ASSERT_EQ(Said(settings.WriteSetting(QStringLiteral("USER"), QStringLiteral("IDNM"),
                                         QStringLiteral("member01"))),
              "");
    ASSERT_EQ(
        Said(settings.WriteSetting(QStringLiteral("USER"), QStringLiteral("PSWD"), QStringLiteral("old-9f3"))),
        "");
    MemberAccount account(settings, store);
    // This read triggers the move, so the file and the store are examined only after it.
    EXPECT_TRUE(account.ReadPassword() == QStringLiteral("old-9f3"));
    QFile file(settings.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("PSWD"));
    EXPECT_TRUE(store.Read(Key).value == QStringLiteral("old-9f3"));
}

} // namespace
} // namespace perumoa
