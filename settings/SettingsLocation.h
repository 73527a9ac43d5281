#pragma once
// Which folder holds dezezuv.ini: beside the program when it can be (the portable use, and what
// existing files rely on), otherwise the user's own folder for it.
#include <QString>

namespace perumoa {

struct SettingsLocation {
    QString Folder;
    bool BesideProgram = true;
};

// What the choice asks of the file system.
class SettingsFolders {
public:
    virtual ~SettingsFolders() = default;
    virtual bool HoldsSettingsFile(const QString& folder) = 0;
    // Whether this user can make a file in the folder.
    virtual bool CanWrite(const QString& folder) = 0;
    // Whether the two name the same existing folder.
    virtual bool SameFolder(const QString& a, const QString& b) = 0;
    virtual void MakeFolder(const QString& folder) = 0;
};

// The real file system.
class FileSystemSettingsFolders final : public SettingsFolders {
public:
    bool HoldsSettingsFile(const QString& folder) override;
    // On Windows by making (and removing) a file there: the system answers "writable" for
    // Program Files, which refuses ordinary users.
    bool CanWrite(const QString& folder) override;
    bool SameFolder(const QString& a, const QString& b) override;
    void MakeFolder(const QString& folder) override;
};

// programFolder: the folder of the executable. userFolder: the user's folder for the settings
// (UserSettingsFolder()), made here when it is the one chosen.
// The program's folder is used when it already holds dezezuv.ini or when a file could be written
// there; a folder the system's package manager owns (systemFolder, may be empty) is never written to.
SettingsLocation ChooseSettingsLocation(SettingsFolders& folders, const QString& programFolder,
                                        const QString& userFolder, const QString& systemFolder = {});
SettingsLocation ChooseSettingsLocation(const QString& programFolder, const QString& userFolder,
                                        const QString& systemFolder = {});

// %APPDATA%\perumoa on Windows, ~/.config/perumoa elsewhere (the application's name set first).
QString UserSettingsFolder();

} // namespace perumoa
