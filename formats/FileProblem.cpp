/*
 * Words the reason a file failed to open, and paths as messages show them.
 */
#include "formats/FileProblem.h"

#include <QFileInfo>

namespace perumoa {

QString OpenProblem(const QFileDevice& file)
{
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return QStringLiteral("フォルダで、ファイルではありません");
    // Asked before the permission test because a missing file is not readable either and would
    // otherwise be reported as lacking permission.
    if (!info.exists())
        return QStringLiteral("ファイルがありません");
    if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
        return QStringLiteral("読む権限がありません");
    return QStringLiteral("開けません（%1）").arg(file.errorString());
}

QString WindowsPath(QString path) { return path.replace(u'/', u'\\'); }

QString ShownPath(const QString& path)
{
#ifdef Q_OS_WIN
    return WindowsPath(path);
#else
    return path;
#endif
}

} // namespace perumoa
