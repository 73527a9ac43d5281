#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

#include "settings/SettingsFile.h"

namespace perumoa {

SettingsLocation ChooseSettingsLocation(const QString& programFolder, const QString& userFolder,
                                        const QString& systemFolder)
{
    const QDir program(programFolder);
    if (QFileInfo::exists(program.filePath(QString::fromLatin1(SettingsFile::FileName))))
        return {programFolder, true};
    // access(2) semantics: a read-only mount counts as not writable even for root.
    const bool systemOwned = !systemFolder.isEmpty()
                             && QFileInfo(programFolder).canonicalFilePath()
                                    == QFileInfo(systemFolder).canonicalFilePath();
    if (!systemOwned && QFileInfo(programFolder).isWritable())
        return {programFolder, true};
    QDir().mkpath(userFolder);
    return {userFolder, false};
}

} // namespace perumoa
