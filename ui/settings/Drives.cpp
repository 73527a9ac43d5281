#include "ui/settings/Drives.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winnetwk.h>
#endif

namespace perumoa {
namespace {

Refusal OwnProblem(const QString& root)
{
    return Refusal(QStringLiteral("ドライブ %1 を使用できません。準備ができていないか、読み取れません。")
                       .arg(QDir::toNativeSeparators(root)));
}

#ifdef Q_OS_WIN
// No "insert a disk" box of the system's while a drive without a medium is asked about.
class QuietDriveErrors {
public:
    QuietDriveErrors() : m_before(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
    ~QuietDriveErrors() { SetErrorMode(m_before); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

private:
    UINT m_before;
};

const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// The system's Japanese description of an error, or "" when it has none in Japanese.
QString JapaneseDescription(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, static_cast<int>(length)).trimmed() : QString();
    LocalFree(buffer);
    return text;
}

// "c: [Windows]" for a local disk, "z: [\\server\share]" for a network drive, "d:" for a drive
// whose medium may be missing (not asked, so that nothing spins up).
QString CaptionOf(const QString& root, UINT type)
{
    const QString letter = root.left(2).toLower();
    QString detail;
    if (type == DRIVE_FIXED || type == DRIVE_RAMDISK) {
        wchar_t label[MAX_PATH + 1] = {};
        if (GetVolumeInformationW(Wide(QDir::toNativeSeparators(root)), label, MAX_PATH + 1, nullptr, nullptr,
                                  nullptr, nullptr, 0))
            detail = QString::fromWCharArray(label);
    } else if (type == DRIVE_REMOTE) {
        wchar_t remote[MAX_PATH + 1] = {};
        DWORD size = MAX_PATH + 1;
        if (WNetGetConnectionW(Wide(letter), remote, &size) == NO_ERROR)
            detail = QString::fromWCharArray(remote);
    }
    return detail.isEmpty() ? letter : letter + QStringLiteral(" [") + detail + QStringLiteral("]");
}
#else
QString CaptionOf(const QStorageInfo& volume)
{
    const QString name = volume.name();
    const QString root = QDir::toNativeSeparators(volume.rootPath());
    return name.isEmpty() ? root : root + QStringLiteral(" [") + name + QStringLiteral("]");
}
#endif

} // namespace

QList<Drive> SystemDrives::Drives()
{
    QList<Drive> drives;
#ifdef Q_OS_WIN
    // Every letter in use, ready or not: a drive without its disc is listed and reported when chosen.
    const QuietDriveErrors quiet;
    const DWORD letters = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(letters & (DWORD{1} << i)))
            continue;
        const QString root = QString(QChar(u'A' + i)) + QStringLiteral(":/");
        const UINT type = GetDriveTypeW(Wide(QDir::toNativeSeparators(root)));
        if (type == DRIVE_NO_ROOT_DIR)
            continue;
        drives.append({root, CaptionOf(root, type)});
    }
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid()
            || std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.Root == root; }))
            continue;
        if (volume.isReady() && !QFileInfo(root).isDir())
            continue; // a single file mounted over another
        drives.append({root, CaptionOf(volume)});
    }
#endif
    return drives;
}

QString SystemDrives::DriveOf(const QString& folder)
{
    QString root = QStorageInfo(folder).rootPath();
    if (!root.isEmpty())
        return root;
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(folder).left(3); // "C:/"
#else
    return QDir::rootPath(); // no volume is known at "/" in a changed root, as in a chroot
#endif
}

MaybeRefusal SystemDrives::Problem(const QString& root)
{
#ifdef Q_OS_WIN
    const QuietDriveErrors quiet;
    const QString pattern = QDir::toNativeSeparators(root) + QStringLiteral("*");
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Wide(pattern), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return std::nullopt;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) // an empty disc is ready
        return std::nullopt;
    const QString described = JapaneseDescription(error);
    return described.isEmpty() ? OwnProblem(root) : Refusal(described);
#else
    const QFileInfo info(root);
    const bool usable = QStorageInfo(root).isReady() && info.isDir() && info.isReadable()
                        && QDir(root).isReadable();
    if (usable)
        return std::nullopt;
    return OwnProblem(root);
#endif
}

} // namespace perumoa
