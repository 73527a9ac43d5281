#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "settings/SettingsFile.h"

namespace perumoa {

bool FileSystemSettingsFolders::HoldsSettingsFile(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(SettingsFile::FileName)));
}

bool FileSystemSettingsFolders::CanWrite(const QString& folder)
{
#ifdef Q_OS_WIN
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("perumoa-XXXXXX.tmp")));
    return probe.open(); // and gone again with `probe`
#else
    // access(2) semantics: a read-only mount counts as not writable even for root.
    return QFileInfo(folder).isWritable();
#endif
}

bool FileSystemSettingsFolders::SameFolder(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

void FileSystemSettingsFolders::MakeFolder(const QString& folder) { QDir().mkpath(folder); }

SettingsLocation ChooseSettingsLocation(SettingsFolders& folders, const QString& programFolder,
                                        const QString& userFolder, const QString& systemFolder)
{
    if (folders.HoldsSettingsFile(programFolder))
        return {programFolder, true};
    const bool systemOwned = !systemFolder.isEmpty() && folders.SameFolder(programFolder, systemFolder);
    if (!systemOwned && folders.CanWrite(programFolder))
        return {programFolder, true};
    folders.MakeFolder(userFolder);
    return {userFolder, false};
}

SettingsLocation ChooseSettingsLocation(const QString& programFolder, const QString& userFolder,
                                        const QString& systemFolder)
{
    FileSystemSettingsFolders folders;
    return ChooseSettingsLocation(folders, programFolder, userFolder, systemFolder);
}

QString UserSettingsFolder()
{
#ifdef Q_OS_WIN
    // The roaming application data (%APPDATA%), where Windows programs keep what a user set.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
}

} // namespace perumoa
