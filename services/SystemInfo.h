#pragma once
// The about box's system-information button: finds the system-information program and starts it.
#include <optional>

#include <QString>

namespace perumoa {

// What starting the system-information program needs from the platform.
class SystemInfoPlatform {
public:
    virtual ~SystemInfoPlatform() = default;
    // A string value under HKEY_LOCAL_MACHINE, or nothing when the key or the value is missing,
    // cannot be read or is not a string. Systems without a registry have nothing.
    virtual std::optional<QString> MachineString(const QString& keyName, const QString& valueName) = 0;
    // Whether an ordinary file exists at `path`.
    virtual bool FileExists(const QString& path) = 0;
    // Where the registry says nothing: msinfo32 in Windows' system folder, elsewhere a
    // system-information program found on the PATH; "" when there is none.
    virtual QString ProgramOnPath() = 0;
    // Starts the program at `path` on its own, with no arguments; false when it could not start.
    virtual bool StartProgram(const QString& path) = 0;
};

// The platform this program runs on: the registry and the system folder on Windows, the PATH
// elsewhere.
class NativeSystemInfoPlatform final : public SystemInfoPlatform {
public:
    std::optional<QString> MachineString(const QString& keyName, const QString& valueName) override;
    bool FileExists(const QString& path) override;
    QString ProgramOnPath() override;
    bool StartProgram(const QString& path) override;
};

// Starts the system-information program: the path under "Shared Tools\MSINFO", else MSINFO32.EXE
// in the folder under "Shared Tools Location", else (where the registry has neither) a program
// found on the PATH. The first look-up that finds something decides; false when nothing started.
bool StartSysInfo(SystemInfoPlatform& platform);

} // namespace perumoa
