#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

namespace perumoa {
namespace {

// A program folder and a user configuration folder (not yet made) in one temporary folder.
class SettingsLocationTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("bin"));
    QString user = root.filePath(QStringLiteral("config/perumoa"));

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }
    void TearDown() override { MakeProgramFolderWritable(true); }

    void PutSettingsFile() const
    {
        QFile file(QDir(program).filePath(QString::fromLatin1(SettingsFile::FileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[IPCHAKU]\r\nIPCHAKU=1\r\n");
    }
    // False when the folder stays writable anyway (root ignores permissions).
    bool MakeProgramFolderWritable(bool writable) const
    {
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(program, writable ? readOnly | QFile::WriteOwner : readOnly);
        return QFileInfo(program).isWritable() == writable;
    }
};

TEST_F(SettingsLocationTest, PortableFolderKeepsTheFileBesideTheProgram)
{
    const SettingsLocation empty = ChooseSettingsLocation(program, user);
    EXPECT_EQ(empty.Folder, program);
    EXPECT_TRUE(empty.BesideProgram);
    EXPECT_FALSE(QFileInfo::exists(user)); // nothing made in the user's folder

    PutSettingsFile();
    EXPECT_EQ(ChooseSettingsLocation(program, user).Folder, program);
}

TEST_F(SettingsLocationTest, FolderOwnedByTheSystemIsNeverWrittenTo)
{
    const SettingsLocation installed = ChooseSettingsLocation(program, user, program + "/.");
    EXPECT_EQ(installed.Folder, user);
    EXPECT_FALSE(installed.BesideProgram);
    EXPECT_TRUE(QFileInfo(user).isDir());

    // A file someone put there on purpose is still the one in use.
    PutSettingsFile();
    EXPECT_EQ(ChooseSettingsLocation(program, user, program).Folder, program);
}

TEST_F(SettingsLocationTest, ReadOnlyFolderSendsTheFileToTheUsersFolder)
{
    if (!MakeProgramFolderWritable(false))
        GTEST_SKIP() << "permissions do not bind this user (root); CTest runs this again as nobody";
    const SettingsLocation installed = ChooseSettingsLocation(program, user);
    EXPECT_EQ(installed.Folder, user);
    EXPECT_FALSE(installed.BesideProgram);

    // The settings written there read back, and the program's folder stays empty.
    SettingsFile settings(installed.Folder);
    ASSERT_TRUE(settings.WriteSetting("DBDRV", "DBDRV", QStringLiteral("/data/pat98/")));
    EXPECT_EQ(SettingsFile(user).ReadSetting("DBDRV", "DBDRV"), QStringLiteral("/data/pat98/"));
    EXPECT_TRUE(QDir(program).isEmpty());
}

TEST_F(SettingsLocationTest, ReadOnlyFolderThatHoldsTheFileKeepsUsingIt)
{
    PutSettingsFile();
    if (!MakeProgramFolderWritable(false))
        GTEST_SKIP() << "permissions do not bind this user (root); CTest runs this again as nobody";
    const SettingsLocation location = ChooseSettingsLocation(program, user);
    EXPECT_EQ(location.Folder, program);
    EXPECT_TRUE(location.BesideProgram);
    EXPECT_EQ(SettingsFile(location.Folder).ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(user));
}

} // namespace
} // namespace perumoa
