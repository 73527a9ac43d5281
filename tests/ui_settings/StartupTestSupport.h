#pragma once
// Fakes and helpers for the start-up window tests.
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QDate>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

#include "services/Clock.h"
#include "services/SystemInfo.h"
#include "settings/SettingsFile.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/ModalDialog.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/RaceDaySetup.h"
#include "ui/settings/DialogContext.h"
#include "ui/settings/MainWindowLink.h"

namespace perumoa::test {

// Time passes only when someone sleeps.
class FakeClock final : public Clock {
public:
    std::chrono::milliseconds now{5'000};
    QDate today{2026, 12, 13};
    std::vector<std::chrono::milliseconds> sleeps;

    std::chrono::milliseconds Elapsed() const override { return now; }
    void Sleep(std::chrono::milliseconds duration) override
    {
        sleeps.push_back(duration);
        now += duration;
    }
    QDate Today() const override { return today; }
};

// A system without a system-information program.
class NoSystemInfo final : public SystemInfoPlatform {
public:
    std::optional<QString> MachineString(const QString&, const QString&) override { return std::nullopt; }
    bool FileExists(const QString&) override { return false; }
    QString ProgramOnPath() override { return {}; }
    bool StartProgram(const QString&) override { return false; }
};

// Records what the start-up and the settings dialog ask of the main window.
class FakeMainWindow final : public MainWindowLink {
public:
    int scans = 0;
    int prepares = 0;
    std::vector<FigureKind> captions;
    QString folderAtScan; // DataFolder when the last scan ran
    const RaceDaySetup* setup = nullptr;

    QWidget* Window() override { return nullptr; }
    void PrepareInitialGrid() override { ++prepares; }
    void ScanDataFolder() override
    {
        ++scans;
        if (setup)
            folderAtScan = setup->DataFolder;
    }
    void ApplyFigureKindCaptions(FigureKind kind) override { captions.push_back(kind); }
};

// A program folder with its settings file, the race day set-up and the boxes.
struct StartupWorld {
    QTemporaryDir programFolder;
    SettingsFile settings{programFolder.path()};
    RaceDaySetup setup;
    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeMainWindow window;

    StartupWorld() { window.setup = &setup; }
    ModalDialogRunner dialogs; // the real one: the tests answer the dialogs with OnModal
    DialogContext Context() { return {setup, settings, boxes, dialogs}; }
    QString Read(const QString& key) const { return settings.ReadSetting(key, key); }
    void Write(const QString& key, const QString& value) { settings.WriteSetting(key, key, value); }
};

// The start-up dialog's buttons: PATデータ　有, PATデータ　無, キャンセル, 変更.
enum class StartupButton { UseData, NoData, Cancel, ChangeFolder };

// The settings dialog's buttons: OK, キャンセル, 変更 (the data folder).
enum class SettingsButton { Ok, Cancel, ChangeFolder };

// What each control of the start-up windows is, and the objectName it is made with.
namespace ObjectName {
QString StartupDialog(); // the question whether PAT98 data is used
QString Button(StartupButton button);
QString StartupFolder();   // the data folder it shows
QString StartupCalendar(); // today's date
QString SettingsDialog();
QString Button(SettingsButton button);
QString FigureKindButton(FigureKind kind); // 人気順位, 着順位
QString SettingsFolder();                  // the data folder it shows
QString FolderChooser();
QString FolderChooserOk();
QString ChosenFolder(); // the folder the chooser has open
QString DriveList();
QString FolderTree();
QString SplashFrame(); // the frame a click on which closes the splash
QString AboutBox();
QString AboutOk();
QString AboutSystemInfo();   // the button that starts the system-information program
QString AboutSettingsFile(); // the settings file in use
} // namespace ObjectName

// The control of `window` with the objectName `name`; fails the test when there is none.
template <class T = QPushButton>
T* Control(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The text of the label `name` of `window`; "<missing>" when there is none.
QString LabelText(QWidget* window, const char* name);

// Qt's application display name, once set, is appended by the window system to every caption
// that does not end with it (" — タルト君のペルモア！！！" after "設定"). The splash and the about
// box show the application title but leave the display name unset: it stays the program name.
void ExpectNoDisplayName();

// Presses `button` on the start-up dialog once it is up.
void PressOnStartup(StartupButton button);

// Clicks a button of an open settings dialog, and its chooser's OK.
void Press(const QWidget& settings, SettingsButton button);
void PressChooserOk(const QWidget& chooser);

// The same with the data folder stored in the settings as the program stores it.
void StoreDataFolder(StartupWorld& world, const QString& folder);

// Makes `folder` the process's current folder for the lifetime of the object.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

// A folder path under which nothing can be created: its parent is an ordinary file.
QString UnwritableFolder(const QTemporaryDir& base);

} // namespace perumoa::test
