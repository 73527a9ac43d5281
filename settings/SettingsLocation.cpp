/*
 * Picks the folder for the settings file: the user's folder for an installed copy, else the
 * program's own folder when it may be used, else the user's folder again. The choice goes through
 * the SettingsFolders interface, and the overload without that argument supplies the real file
 * system. The marker must be tested before the settings file, because a settings file still lying
 * beside an installed program would otherwise win. Making a folder and copying into it report
 * nothing back, so the folder is returned whether or not they succeeded.
 */
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "settings/SettingsFile.h"

namespace perumoa {

bool FileSystemSettingsFolders::HoldsSettingsFile(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(SettingsFile::FileName)));
}

bool FileSystemSettingsFolders::HoldsInstalledMarker(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(InstalledMarkerName)));
}

bool FileSystemSettingsFolders::CanWrite(const QString& folder)
{
#ifdef Q_OS_WIN
    // Qt replaces the X's with random characters, so the probe never takes the name of a file
    // already there.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("perumoa-XXXXXX.tmp")));
    return probe.open(); // and gone again with `probe`
#else
    // access(2) semantics: a read-only mount counts as not writable even for root.
    return QFileInfo(folder).isWritable();
#endif
}

bool FileSystemSettingsFolders::SameFolder(const QString& a, const QString& b)
{
    // The canonical path resolves symbolic links and is empty for a path that does not exist.
    // Without the check for empty, two folders that do not exist would count as the same one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

void FileSystemSettingsFolders::MakeFolder(const QString& folder) { QDir().mkpath(folder); }

void FileSystemSettingsFolders::CopySettingsFile(const QString& from, const QString& to)
{
    const QString name = QString::fromLatin1(SettingsFile::FileName);
    QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)); // never over an existing file
}

SettingsLocation ChooseSettingsLocation(SettingsFolders& folders, const QString& programFolder,
                                        const QString& userFolder, const QString& systemFolder)
{
    if (folders.HoldsInstalledMarker(programFolder)) {
        folders.MakeFolder(userFolder);
        // Copied only while the user's folder has no settings file, so later starts keep what the
        // user has changed since.
        if (!folders.HoldsSettingsFile(userFolder) && folders.HoldsSettingsFile(programFolder))
            folders.CopySettingsFile(programFolder, userFolder);
        return {userFolder, false};
    }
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
