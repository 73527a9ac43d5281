/*
 * Checks which program StartSysInfo tries to start, and how the native platform answers for files,
 * programs and the registry. The rules run against a fake platform that is filled from one table
 * row at a time and records each look-up and each start. A row passes only if both the returned
 * result and the recorded starts agree with it. The native tests use the real file system instead,
 * with one more test on Windows for the system folder.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "services/SystemInfo.h"

namespace perumoa {
namespace {

const QString InfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

class FakePlatform final : public SystemInfoPlatform {
public:
    // Maps a registry key and value name to the stored string. A pair that is not in the map reads
    // as absent, not as an empty string.
    std::map<std::pair<QString, QString>, QString> registry;
    std::vector<QString> files;
    QString onPath;
    bool startSucceeds = true;
    std::vector<QString> lookedUp;
    std::vector<QString> started;

    std::optional<QString> MachineString(const QString& key, const QString& value) override
    {
        // Recorded before the search, so that look-ups which find nothing are seen as well, in the
        // form "key|value".
        lookedUp.push_back(key + QLatin1Char('|') + value);
        const auto it = registry.find({key, value});
        return it == registry.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool FileExists(const QString& path) override
    {
        // The comparison is exact, including case, so a test must list a path just as StartSysInfo
        // spells it.
        return std::find(files.begin(), files.end(), path) != files.end();
    }
    QString ProgramOnPath() override { return onPath; }
    bool StartProgram(const QString& path) override
    {
        // Recorded even when the start is set to fail, which lets a test tell a program that was
        // tried from one that was never reached.
        started.push_back(path);
        return startSucceeds;
    }
};

struct SysInfoCase {
    const char* name;
    std::optional<QString> infoPath; // MSINFO\PATH
    std::optional<QString> location; // Shared Tools Location\MSINFO
    // Counts only when location is set, since the file's path is built from that folder.
    bool exeInLocation;
    QString onPath;
    bool startSucceeds;
    bool expectStarted;
    QString expectProgram; // the one program that was tried, or "" for none
};

class StartSysInfoRules : public ::testing::TestWithParam<SysInfoCase> {};

TEST_P(StartSysInfoRules, FirstLookUpThatFindsSomethingDecides)
{
    const SysInfoCase& c = GetParam();
    FakePlatform platform;
    if (c.infoPath)
        platform.registry[{InfoKey, QStringLiteral("PATH")}] = *c.infoPath;
    if (c.location)
        platform.registry[{LocationKey, QStringLiteral("MSINFO")}] = *c.location;
    // For the folder "C:\X" this makes "C:\X\MSINFO32.EXE" exist. Without it FileExists returns
    // false for every path, as no other line fills the list.
    if (c.location && c.exeInLocation)
        platform.files.push_back(*c.location + QStringLiteral("\\MSINFO32.EXE"));
    platform.onPath = c.onPath;
    platform.startSucceeds = c.startSucceeds;

    EXPECT_EQ(StartSysInfo(platform), c.expectStarted);
    // An empty expectation means that no start was attempted at all. Otherwise the whole list is
    // compared, so a second attempt after the expected one fails the row too.
    if (c.expectProgram.isEmpty())
        EXPECT_TRUE(platform.started.empty());
    else
        EXPECT_EQ(platform.started, std::vector<QString>{c.expectProgram});
}

// Its lower-case file name differs from the MSINFO32.EXE that a row can put into files, so
// FileExists is false for this path. The rows with a first key therefore also show that its
// program is tried whatever FileExists says.
const QString Msinfo = QStringLiteral(
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe");
const QString Folder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");

// Most rows leave a later source filled in, to show that it is not used. In FirstKeyFailsToStart
// the folder, its program and the PATH program are all present, yet the list of starts must hold
// Msinfo alone and the result must be false.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoRules,
    ::testing::Values(
        SysInfoCase{"FirstKeyStarts", Msinfo, Folder, true, "/usr/bin/hardinfo", true, true, Msinfo},
        // A program named in the first key that does not start: no second look-up, no PATH.
        SysInfoCase{"FirstKeyFailsToStart", Msinfo, Folder, true, "/usr/bin/hardinfo", false, false, Msinfo},
        SysInfoCase{"SecondKeyWithProgram", std::nullopt, Folder, true, "", true, true,
                    Folder + "\\MSINFO32.EXE"},
        // The folder lacks MSINFO32.EXE: nothing starts, and the PATH is not tried either.
        SysInfoCase{"SecondKeyWithoutProgram", std::nullopt, Folder, false, "/usr/bin/hardinfo", true, false, ""},
        SysInfoCase{"SecondKeyFailsToStart", std::nullopt, Folder, true, "", false, false,
                    Folder + "\\MSINFO32.EXE"},
        SysInfoCase{"NoRegistryUsesPath", std::nullopt, std::nullopt, false, "/usr/bin/hardinfo", true, true,
                    "/usr/bin/hardinfo"},
        SysInfoCase{"PathProgramFailsToStart", std::nullopt, std::nullopt, false, "/usr/bin/hardinfo", false,
                    false, "/usr/bin/hardinfo"},
        SysInfoCase{"NothingAnywhere", std::nullopt, std::nullopt, false, "", true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartSysInfo, LooksUpTheTwoKeysInOrder)
{
    FakePlatform platform;
    // With an empty registry neither look-up finds anything, so both are made and their order can
    // be read from the list.
    StartSysInfo(platform);
    EXPECT_EQ(platform.lookedUp, (std::vector<QString>{InfoKey + "|PATH", LocationKey + "|MSINFO"}));
}

TEST(NativeSystemInfoPlatform, ChecksFilesAndReportsAProgramThatCannotStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NativeSystemInfoPlatform platform;
    EXPECT_FALSE(platform.FileExists(dir.path())); // a folder is no program file
    EXPECT_FALSE(platform.FileExists(dir.filePath(QStringLiteral("MSINFO32.EXE"))));
    EXPECT_FALSE(platform.StartProgram(dir.filePath(QStringLiteral("no-such-program"))));
    EXPECT_FALSE(platform.StartProgram(QString()));
#ifndef Q_OS_WIN
    // There is no registry outside Windows, so the look-up has to report an absent value.
    EXPECT_FALSE(platform.MachineString(InfoKey, QStringLiteral("PATH")).has_value());
#endif
}

#ifdef Q_OS_WIN
// Windows (and Wine) have msinfo32 in the system folder, which serves where the registry names none.
TEST(NativeSystemInfoPlatform, FindsMsinfo32InTheSystemFolder)
{
    NativeSystemInfoPlatform platform;
    const QString program = platform.ProgramOnPath();
    // Case is ignored because Windows file names do not depend on it.
    EXPECT_TRUE(program.endsWith(QStringLiteral("\\msinfo32.exe"), Qt::CaseInsensitive))
        << program.toStdString();
    EXPECT_TRUE(platform.FileExists(program));
}
#endif

} // namespace
} // namespace perumoa
