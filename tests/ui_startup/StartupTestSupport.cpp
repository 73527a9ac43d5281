#include "tests/ui_startup/StartupTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace perumoa::test {

CurrentFolder::CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
{
    QDir::setCurrent(folder);
}

CurrentFolder::~CurrentFolder() { QDir::setCurrent(m_previous); }

QString UnwritableFolder(const QTemporaryDir& base)
{
    const QString file = base.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(file);
    if (blocker.open(QIODevice::WriteOnly))
        blocker.write("x");
    return file + QStringLiteral("/program");
}

} // namespace perumoa::test
