// Draws the start-up windows into PNG files, offscreen, for looking at by eye (not a test):
//   ui_startup_screenshots <folder>   writes splash.png, startup-question.png, settings.png,
//                                    folder-chooser.png and about.png
// The folder chooser opens in a folder that holds a hidden one, as PAT98 under Wine keeps it.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/Offscreen.h"
#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/settings/AboutBox.h"
#include "ui/settings/FolderChooser.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/startup/SplashWindow.h"
#include "ui/startup/StartupDialog.h"

namespace {

using namespace perumoa;

void Save(QWidget& window, const QDir& out, const char* name)
{
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QTest::qWait(200); // the folder list fills in the background
    window.grab().save(out.filePath(QString::fromLatin1(name)));
    window.hide();
}

} // namespace

int main(int argc, char** argv)
{
    test::UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const QDir out(
        QDir::current().absoluteFilePath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")));

    test::StartupWorld world;
    world.Write(QStringLiteral("DBDRV"), QStringLiteral("C:\\PAT98\\DATA\\"));
    // A user's folder of its own (not among the program's temporary files) with a hidden one.
    QTemporaryDir home(QStringLiteral("/var/tmp/user-XXXXXX"));
    QDir().mkpath(home.filePath(QStringLiteral(".wine/drive_c/PAT98/DATA")));
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    test::CurrentFolder current(home.path());

    SplashWindow splash(world.clock);
    Save(splash, out, "splash.png");
    StartupDialog question(world.Context(), world.clock);
    Save(question, out, "startup-question.png");
    SettingsDialog settings(world.Context(), world.window);
    Save(settings, out, "settings.png");
    FolderChooser chooser(world.Context());
    Save(chooser, out, "folder-chooser.png");
    test::NoSystemInfo platform;
    AboutBox about(platform, world.boxes, QStringLiteral("/home/user/.config/perumoa/dezezuv.ini"));
    Save(about, out, "about.png");
    return 0;
}
