/*
 * Gives the start-up window tests their control names, their clicks and the settings and folders
 * they start from. An enum value or a plain function yields an objectName string, which Control or
 * OnModal then uses to find the real widget. PressOnStartup only arranges a click for later, so it
 * must be called before the dialog runs, whereas Press and PressChooserOk click at once on a
 * window that is already open. The folder helpers change the process or the disk and leave the
 * undoing to CurrentFolder and QTemporaryDir.
 */
#include "tests/ui_settings/StartupTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "settings/ProgramSettings.h"
#include "tests/common/ObjectNames.h"
#include "ui/settings/FolderChooser.h"

namespace perumoa::test {

namespace ObjectName {

QString StartupDialog() { return QStringLiteral("Form3"); }
QString Button(StartupButton button)
{
    // The names stand in the order in which StartupButton declares its values, so a change to
    // either order needs the other changed too: ChangeFolder, the fourth value, goes with
    // Command4.
    return NameOf(button, std::array{"Command1", "Command2", "Command3", "Command4"});
}
QString StartupFolder() { return QStringLiteral("Label5"); }
QString StartupCalendar() { return QStringLiteral("MonthView1"); }

QString SettingsDialog() { return QStringLiteral("Form4"); }
QString Button(SettingsButton button)
{
    return NameOf(button, std::array{"Command1", "Command2", "Command3"});
}
QString FigureKindButton(FigureKind kind) { return NameOf(kind, std::array{"Option16", "Option17"}); }
QString SettingsFolder() { return QStringLiteral("Label1"); }

QString FolderChooser() { return QStringLiteral("Form5"); }
QString FolderChooserOk() { return QStringLiteral("Command1"); }
QString ChosenFolder() { return QStringLiteral("Label1"); }
QString DriveList() { return QStringLiteral("Drive1"); }
QString FolderTree() { return QStringLiteral("Dir1"); }

QString SplashFrame() { return QStringLiteral("Frame1"); }
QString AboutBox() { return QStringLiteral("frmAbout"); }
QString AboutOk() { return QStringLiteral("cmdOK"); }
QString AboutSystemInfo() { return QStringLiteral("cmdSysInfo"); }
QString AboutSettingsFile() { return QStringLiteral("lblSettings"); }

} // namespace ObjectName

QString LabelText(QWidget* window, const char* name)
{
    // A missing label yields a text instead of a null pointer, so the caller's comparison fails
    // with a readable value.
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

void ExpectNoDisplayName()
{
    // Qt returns the application name while no display name is set, so equality means unset. The
    // second check covers an application name that is itself the title, which would satisfy the
    // first.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("タルト君のペルモア！！！"));
}

void PressOnStartup(StartupButton button)
{
    // The button is captured by value because the action runs after this function has returned.
    OnModal(ObjectName::StartupDialog(), [button](QWidget* form) {
        if (auto* pressed = Control(form, ObjectName::Button(button)))
            pressed->click();
    });
}

void Press(const QWidget& settings, SettingsButton button)
{
    if (auto* pressed = Control(&settings, ObjectName::Button(button)))
        QTest::mouseClick(pressed, Qt::LeftButton);
}

void PressChooserOk(const QWidget& chooser)
{
    if (auto* ok = Control(&chooser, ObjectName::FolderChooserOk()))
        QTest::mouseClick(ok, Qt::LeftButton);
}

void StoreDataFolder(StartupWorld& world, const QString& folder)
{
    ProgramSettings(world.settings).SetDataFolder(FolderChooser::StoredForm(folder));
}

// The old folder is saved in the initializer, before the body changes it, so the destructor can go
// back to it.
CurrentFolder::CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
{
    QDir::setCurrent(folder);
}

CurrentFolder::~CurrentFolder() { QDir::setCurrent(m_previous); }

QString UnwritableFolder(const QTemporaryDir& base)
{
    // With base "/tmp/x" the result is "/tmp/x/not-a-folder/program". Creating that path fails
    // because its parent is a file, and it does so only while base still exists.
    const QString file = base.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(file);
    if (blocker.open(QIODevice::WriteOnly))
        blocker.write("x");
    return file + QStringLiteral("/program");
}

} // namespace perumoa::test
