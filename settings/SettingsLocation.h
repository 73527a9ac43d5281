#pragma once
// Which folder holds dezezuv.ini: the user's own folder for a program the installer put in place
// (it leaves a marker file beside the program), else beside the program when it can be (the
// portable use, and what existing files rely on), otherwise the user's own folder for it.
#include <QString>

namespace perumoa {

// The file the Windows installer writes beside the programs it installs (windows/perumoa.nsi): an
// installed copy keeps its settings per user, where an uninstall or a new version leaves them.
// A file, not the folder's name: the installer lets the user choose the folder, and a portable
// copy may be unpacked anywhere, even where the installer would have put it.
inline constexpr const char* InstalledMarkerName = "perumoa-installed.txt";

struct SettingsLocation {
    QString Folder;
    bool BesideProgram = true;
};

// What the choice asks of the file system.
class SettingsFolders {
public:
    virtual ~SettingsFolders() = default;
    virtual bool HoldsSettingsFile(const QString& folder) = 0;
    // Whether the installer put the program in the folder (the marker is there).
    virtual bool HoldsInstalledMarker(const QString& folder) = 0;
    // Whether this user can make a file in the folder.
    virtual bool CanWrite(const QString& folder) = 0;
    // Whether the two name the same existing folder.
    virtual bool SameFolder(const QString& a, const QString& b) = 0;
    virtual void MakeFolder(const QString& folder) = 0;
    // Copies dezezuv.ini from one folder into another that has none.
    virtual void CopySettingsFile(const QString& from, const QString& to) = 0;
};

// The real file system.
class FileSystemSettingsFolders final : public SettingsFolders {
public:
    bool HoldsSettingsFile(const QString& folder) override;
    bool HoldsInstalledMarker(const QString& folder) override;
    // On Windows by making (and removing) a file there: the system answers "writable" for
    // Program Files, which refuses ordinary users.
    bool CanWrite(const QString& folder) override;
    bool SameFolder(const QString& a, const QString& b) override;
    void MakeFolder(const QString& folder) override;
    void CopySettingsFile(const QString& from, const QString& to) override;
};

// programFolder: the folder of the executable. userFolder: the user's folder for the settings
// (UserSettingsFolder()), made here when it is the one chosen.
// An installed program (the marker beside it) uses the user's folder; the settings an earlier
// version kept beside it are copied there first, when the user's folder has none yet.
// Otherwise the program's folder is used when it already holds dezezuv.ini or when a file could be written
// there; a folder the system's package manager owns (systemFolder, may be empty) is never written to.
SettingsLocation ChooseSettingsLocation(SettingsFolders& folders, const QString& programFolder,
                                        const QString& userFolder, const QString& systemFolder = {});
SettingsLocation ChooseSettingsLocation(const QString& programFolder, const QString& userFolder,
                                        const QString& systemFolder = {});

// %APPDATA%\perumoa on Windows, ~/.config/perumoa elsewhere (the application's name set first).
QString UserSettingsFolder();

} // namespace perumoa
