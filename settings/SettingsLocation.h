#pragma once
// Which folder holds dezezuv.ini: beside the program when it can be (the portable use, and what
// existing files rely on), otherwise the user's configuration folder.
#include <QString>

namespace perumoa {

struct SettingsLocation {
    QString Folder;
    bool BesideProgram = true;
};

// programFolder: the folder of the executable. userFolder: the user's configuration folder
// (QStandardPaths::AppConfigLocation), created here when it is the one chosen.
// The program's folder is used when it already holds dezezuv.ini or when a file could be written
// there; a folder the system's package manager owns (systemFolder, may be empty) is never written to.
SettingsLocation ChooseSettingsLocation(const QString& programFolder, const QString& userFolder,
                                        const QString& systemFolder = {});

} // namespace perumoa
