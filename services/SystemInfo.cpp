/*
 * Finds and starts a system-information program. StartSysInfo decides the order of the search and
 * leaves each look-up to the platform object, so that order does not depend on the system. The
 * native platform reads the registry on Windows and reports no registry values elsewhere, which
 * leads straight to ProgramOnPath.
 */
#include "services/SystemInfo.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace perumoa {

bool StartSysInfo(SystemInfoPlatform& platform)
{
    const std::optional<QString> program = platform.MachineString(
        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"));
    // A registered path settles the search: if that program fails to start, the result is false
    // and the later places are not tried.
    if (program)
        return platform.StartProgram(*program);

    const std::optional<QString> folder = platform.MachineString(
        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"));
    if (folder) {
        const QString file = *folder + QStringLiteral("\\MSINFO32.EXE");
        // A registered folder settles it too, even when the file is missing from it.
        return platform.FileExists(file) && platform.StartProgram(file);
    }

    const QString onPath = platform.ProgramOnPath();
    return !onPath.isEmpty() && platform.StartProgram(onPath);
}

std::optional<QString> NativeSystemInfoPlatform::MachineString(const QString& keyName, const QString& valueName)
{
#ifdef Q_OS_WIN
    // Read access is all a look-up needs; asking for more fails for ordinary users.
    HKEY key = nullptr;
    // utf16() is NUL-terminated and matches the 16-bit wchar_t of Windows, so the cast is enough.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, reinterpret_cast<LPCWSTR>(keyName.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t buffer[1024] = {};
    // With 2-byte characters this is 2048 - 2 = 2046 bytes, or 1023 characters. A longer value
    // makes the query fail and counts as not found.
    DWORD size = sizeof(buffer) - sizeof(wchar_t); // keeps a terminating NUL
    DWORD type = 0;
    const LONG status = RegQueryValueExW(key, reinterpret_cast<LPCWSTR>(valueName.utf16()), nullptr, &type,
                                         reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    // Only plain strings count; a REG_EXPAND_SZ value would still hold unexpanded variables.
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    return QString::fromWCharArray(buffer); // up to the first NUL
#else
    Q_UNUSED(keyName);
    Q_UNUSED(valueName);
    return std::nullopt;
#endif
}

bool NativeSystemInfoPlatform::FileExists(const QString& path)
{
    const QFileInfo info(path);
    // A folder of that name does not count.
    return info.exists() && info.isFile();
}

QString NativeSystemInfoPlatform::ProgramOnPath()
{
#ifdef Q_OS_WIN
    // Where the registry names none (newer systems, Wine): msinfo32 in the system folder.
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // 0 means failure, and a length of MAX_PATH or more means the buffer was too small and holds
    // no usable path.
    if (length > 0 && length < MAX_PATH) {
        const QString path = QString::fromWCharArray(system, static_cast<int>(length))
                             + QStringLiteral("\\msinfo32.exe");
        if (FileExists(path))
            return path;
    }
    return QStandardPaths::findExecutable(QStringLiteral("msinfo32"));
#else
    // The system-information and system-monitor programs of the common desktops, best first.
    static const QStringList candidates{QStringLiteral("hardinfo"),
                                        QStringLiteral("kinfocenter"),
                                        QStringLiteral("gnome-system-monitor"),
                                        QStringLiteral("mate-system-monitor"),
                                        QStringLiteral("xfce4-taskmanager"),
                                        QStringLiteral("lxtask")};
    // The first one installed wins, so the order of the list is the preference.
    for (const QString& name : candidates) {
        QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
#endif
}

// The program runs detached and outlives this one; true means it was started, not that it ended
// well.
bool NativeSystemInfoPlatform::StartProgram(const QString& path)
{
    // The path is the program itself: no shell, no arguments.
    return !path.isEmpty() && QProcess::startDetached(path, QStringList());
}

} // namespace perumoa
