/*
 * Checks which folder the settings file goes to: beside the program or in the user's configuration
 * folder. The first group runs ChooseSettingsLocation on real folders with real permissions, and
 * writes settings to the chosen place to see that they arrive. The second group feeds the same
 * rule a described file system held in sets, so that Windows layouts can be tried on any platform.
 * An installer's marker, a system folder, a file already present and write permission are combined
 * to show which one wins.
 */
#include <gtest/gtest.h>

#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// A program folder and a user configuration folder (not yet made) in one temporary folder.
class SettingsLocationTest : public ::testing::Test {
protected:
    // Comes first because both paths below are made from it.
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("bin"));
    // Neither this folder nor its parent exists, so choosing it has to create two levels.
    QString user = root.filePath(QStringLiteral("config/perumoa"));

    // Makes the program's folder alone; several tests depend on the user's folder being absent at
    // the start.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }
    // Runs before the members are destroyed. Without write permission on the folder, the files in
    // it couldn't be deleted and the temporary tree would stay behind.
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
        // Read and execute stay set in both cases, as a folder without execute permission can't be
        // entered and a file in it couldn't be found. Only the owner's write bit changes.
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(program, writable ? readOnly | QFile::WriteOwner : readOnly);
        // Asks the system again rather than relying on the bits just set, since a privileged user
        // may write regardless.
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
    // The folder is writable here, so the third argument alone turns the choice. The added "/."
    // spells the same folder differently, so comparing the paths as text wouldn't recognise it.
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
    // Without a real read-only folder the test would see the portable case and fail for the wrong
    // reason. The skip also leaves the test function.
    if (!MakeProgramFolderWritable(false))
        GTEST_SKIP() << "permissions do not bind this user (root); CTest runs this again as nobody";
    const SettingsLocation installed = ChooseSettingsLocation(program, user);
    EXPECT_EQ(installed.Folder, user);
    EXPECT_FALSE(installed.BesideProgram);

    // The settings written there read back, and the program's folder stays empty.
    SettingsFile settings(installed.Folder);
    ASSERT_EQ(Said(settings.WriteSetting("DBDRV", "DBDRV", QStringLiteral("/data/pat98/"))), "");
    // A new object on the user's folder reads the value from disk, not from anything the first
    // object might hold.
    EXPECT_EQ(SettingsFile(user).ReadSetting("DBDRV", "DBDRV"), QStringLiteral("/data/pat98/"));
    EXPECT_TRUE(QDir(program).isEmpty());
}

TEST_F(SettingsLocationTest, ReadOnlyFolderThatHoldsTheFileKeepsUsingIt)
{
    // Must come before the permission is taken away, or the file couldn't be created.
    PutSettingsFile();
    if (!MakeProgramFolderWritable(false))
        GTEST_SKIP() << "permissions do not bind this user (root); CTest runs this again as nobody";
    const SettingsLocation location = ChooseSettingsLocation(program, user);
    EXPECT_EQ(location.Folder, program);
    EXPECT_TRUE(location.BesideProgram);
    EXPECT_EQ(SettingsFile(location.Folder).ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(user));
}

TEST_F(SettingsLocationTest, InstalledProgramKeepsTheSettingsInTheUsersFolderAndTakesAnEarlierFileAlong)
{
    // An earlier version kept its settings beside the program; the installer's marker is new.
    PutSettingsFile();
    // Left empty, as its presence is what counts. The folder is writable and holds a settings
    // file, either of which would otherwise keep the settings here, so the marker outranks both.
    QFile marker(QDir(program).filePath(QString::fromLatin1(InstalledMarkerName)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    const SettingsLocation location = ChooseSettingsLocation(program, user);
    EXPECT_EQ(location.Folder, user);
    EXPECT_FALSE(location.BesideProgram);
    // The choice itself copied the file: nothing has been written to the user's folder by this
    // test yet.
    EXPECT_EQ(SettingsFile(user).ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));

    // What the user sets from now on stays in the user's folder; the old file is never copied over it.
    ASSERT_EQ(Said(SettingsFile(user).WriteSetting("IPCHAKU", "IPCHAKU", QStringLiteral("2"))), "");
    // On this second choice the user's folder has a file, so no copy is made. The values tell the
    // files apart: 2 must survive in the user's, 1 in the program's.
    EXPECT_EQ(ChooseSettingsLocation(program, user).Folder, user);
    EXPECT_EQ(SettingsFile(user).ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("2"));
    EXPECT_EQ(SettingsFile(program).ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
}

// The rule alone, on a file system the case describes: Windows' three uses (the portable zip,
// Program Files, a copy the user unpacked somewhere of their own) and the Linux packages'.
class DescribedFolders final : public SettingsFolders {
public:
    // The first three sets are the answers given to the rule, the last two record what it did. A
    // folder absent from a set means no.
    std::set<QString> holding, installed, writable, made, copiedInto;
    bool HoldsSettingsFile(const QString& folder) override { return holding.contains(folder); }
    bool HoldsInstalledMarker(const QString& folder) override { return installed.contains(folder); }
    bool CanWrite(const QString& folder) override { return writable.contains(folder); }
    bool SameFolder(const QString& a, const QString& b) override { return a == b; }
    void MakeFolder(const QString& folder) override { made.insert(folder); }
    void CopySettingsFile(const QString& from, const QString& to) override
    {
        // Copying from a folder without a settings file is an error of the rule. The target then
        // counts as holding one, as it would on a disk.
        EXPECT_TRUE(holding.contains(from));
        copiedInto.insert(to);
        holding.insert(to);
    }
};

TEST(SettingsLocationRule, BesideTheProgramWhenItHoldsTheFileOrCanBeWrittenElseTheUsersFolder)
{
    const QString exe = QStringLiteral("C:/Program Files/perumoa");
    const QString appData = QStringLiteral("C:/Users/太郎/AppData/Roaming/perumoa");
    // The last three columns default to false, so rows without an installer leave them out. In the
    // last two rows the marker sends both to the user's folder; they differ in UserHolds alone,
    // and so the earlier file is copied in the first and left alone in the second. The system
    // folder row with a file stays beside the program, whereas the marker overrides such a file.
    const struct {
        const char* Name;
        bool Holds;
        bool Writable;
        QString System;
        bool Beside;
        bool Installed = false;
        bool UserHolds = false;
        bool Copied = false;
    } cases[] = {
        {"portable zip unpacked where the user writes", false, true, {}, true},
        {"portable zip on a read-only stick, file already there", true, false, {}, true},
        {"installed under Program Files", false, false, {}, false},
        {"installed, a file put beside the program on purpose", true, false, {}, true},
        {"a package's folder, writable for root", false, true, exe, false},
        {"a package's folder holding the file", true, true, exe, true},
        {"put in place by the installer, in a folder the user writes", false, true, {}, false, true},
        {"the installer's, an earlier version's file beside it", true, true, {}, false, true, false, true},
        {"the installer's, the user's settings already kept", true, true, {}, false, true, true, false},
    };
    for (const auto& c : cases) {
        // Fresh for each row, since a copy changes the sets.
        DescribedFolders folders;
        if (c.Holds)
            folders.holding.insert(exe);
        if (c.Writable)
            folders.writable.insert(exe);
        if (c.Installed)
            folders.installed.insert(exe);
        if (c.UserHolds)
            folders.holding.insert(appData);
        const SettingsLocation location = ChooseSettingsLocation(folders, exe, appData, c.System);
        EXPECT_EQ(location.Folder, c.Beside ? exe : appData) << c.Name;
        EXPECT_EQ(location.BesideProgram, c.Beside) << c.Name;
        // The user's folder is made only when it is the one used.
        EXPECT_EQ(folders.made.contains(appData), !c.Beside) << c.Name;
        EXPECT_EQ(folders.copiedInto.contains(appData), c.Copied) << c.Name;
    }
}

TEST(SettingsLocationRule, AskingWhetherAFolderCanBeWrittenLeavesNothingThere)
{
    QTemporaryDir root;
    FileSystemSettingsFolders folders;
    // Together with the next check this rules out a trial file that is left behind.
    EXPECT_TRUE(folders.CanWrite(root.path()));
    EXPECT_TRUE(QDir(root.path()).isEmpty());
    // The parent is writable, but a folder that doesn't exist is not to be reported as such.
    EXPECT_FALSE(folders.CanWrite(root.filePath(QStringLiteral("missing"))));
    // Neither path exists. Qt gives an empty canonical path for a missing one, so a comparison by
    // that alone would call these two equal.
    EXPECT_FALSE(folders.SameFolder(root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("b"))));
    EXPECT_TRUE(folders.SameFolder(root.path(), root.path() + QStringLiteral("/.")));
}

TEST(SettingsLocationRule, TheUsersFolderIsNamedAfterTheProgram)
{
    // The name belongs to the whole process. It is put back before the first check, so a failure
    // here can't affect other tests.
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("perumoa"));
    const QString folder = UserSettingsFolder();
    QCoreApplication::setApplicationName(before);
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/perumoa"))) << folder.toStdString();
#ifdef Q_OS_WIN
    // %APPDATA%: the roaming application data.
    EXPECT_TRUE(
        QDir::fromNativeSeparators(folder).contains(QStringLiteral("/AppData/Roaming/"), Qt::CaseInsensitive)
        || QDir::fromNativeSeparators(folder).contains(QStringLiteral("/Application Data/"),
                                                       Qt::CaseInsensitive))
        << folder.toStdString();
#endif
}

} // namespace
} // namespace perumoa
