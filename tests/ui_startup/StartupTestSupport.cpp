/*
 * Lets tests answer the startup question and prepares the folders it depends on. A button value
 * becomes an objectName, and a callback handed to OnModal finds that button on the form and clicks
 * it.
 */
#include "tests/ui_startup/StartupTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "patdata/ProgramSettings.h"
#include "ui/startup/FolderChooser.h"

namespace perumoa::test {

QString ControlName(StartupButton button)
{
    switch (button) {
    case StartupButton::UseData:
        return QStringLiteral("Command1");
    case StartupButton::NoData:
        return QStringLiteral("Command2");
    case StartupButton::Cancel:
        return QStringLiteral("Command3");
    case StartupButton::ChangeFolder:
        return QStringLiteral("Command4");
    }
    return {};
}

void PressOnStartup(StartupButton button)
{
    OnModal(QStringLiteral("Form3"), [button](QWidget* form) {
        auto* pressed = form->findChild<QPushButton*>(ControlName(button));
        ASSERT_NE(pressed, nullptr) << qPrintable(ControlName(button));
        pressed->click();
    });
}

void StoreDataFolder(StartupWorld& world, const QString& folder)
{
    ProgramSettings(world.settings).SetDataFolder(FolderChooser::StoredForm(folder));
}

// m_previous is read before the body moves the process, so the destructor can go back; nested
// objects must end in reverse order.
CurrentFolder::CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
{
    QDir::setCurrent(folder);
}

CurrentFolder::~CurrentFolder() { QDir::setCurrent(m_previous); }

// A file stands where the parent folder would be, so /program beneath it cannot be created,
// whatever rights the user has.
QString UnwritableFolder(const QTemporaryDir& base)
{
    const QString file = base.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(file);
    if (blocker.open(QIODevice::WriteOnly))
        blocker.write("x");
    return file + QStringLiteral("/program");
}

} // namespace perumoa::test
