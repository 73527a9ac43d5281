// perumoa: the splash, the PAT98 question, then the main window until the user ends the program.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include "app/MainWindowLinkTo.h"
#include "app/RecordSheetLink.h"
#include "patdata/SettingsFile.h"
#include "patdata/SettingsLocation.h"
#include "patdata/SharedState.h"
#include "perumoa/BuildFacts.h"
#include "record/RecordStore.h"
#include "services/Clock.h"
#include "services/KeychainCredentialStore.h"
#include "services/MailtoSession.h"
#include "services/MemberAccount.h"
#include "services/SystemInfo.h"
#include "services/UrlOpener.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MainMenu.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RecoveryKeeper.h"
#include "ui/record/ForecastRecorder.h"
#include "ui/record/RecordMenu.h"
#include "ui/startup/DialogContext.h"
#include "ui/startup/MenuHandlers.h"
#include "ui/startup/StartupSequence.h"
#include "ui/support/SupportMenu.h"

int main(int argc, char** argv)
{
    using namespace perumoa;

    QApplication app(argc, argv);
    // Names the user's folders: ~/.config/perumoa (settings once installed), ~/.local/share/perumoa (the
    // record, shared with perumoa-cli).
    QApplication::setApplicationName(QStringLiteral("perumoa"));
    // No application display name: the window system would append it to every caption.
    QApplication::setWindowIcon(AppIcon());

    // Qt's own texts (edit menus of the cells, standard buttons) in Japanese, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The program-wide variables and the services every window shares.
    SharedState state;
    // dezezuv.ini beside the program (portable), or per user once installed where it cannot be written.
    const SettingsLocation settingsLocation = ChooseSettingsLocation(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        QString::fromUtf8(build::InstalledBinDir));
    SettingsFile settings(settingsLocation.Folder);
    SystemClock clock;
    QtMessageBoxes boxes;
    NativeSystemInfoPlatform systemInfo;
    ModalDialogRunner dialogs;
    const DialogContext context{state, settings, boxes, dialogs};

    MainWindow window(state, boxes);
    window.SetClock(clock);
    MainWindowLinkTo link(window);

    // Member services (help and download menus): logon window, web links, mail inquiry and the
    // credential store that keeps the member password out of the settings file.
    KeychainCredentialStore keychain;
    DesktopUrlOpener opener;
    MailtoSession mail(opener);
    MemberAccount account(settings, keychain);
    SupportMenu support(&window, window.Menu(), account, opener, mail, boxes, dialogs);

    ConnectSettingsAndAbout(window.Menu().Settings, window.Menu().About, context, link, systemInfo);

    // The record of forecasts and results (menu 記録); every forecast is kept as its sheet opens.
    // A record that cannot be opened is told about and the forecast goes on without it.
    RecordStore record(RecordStore::DefaultPath());
    const RecordStore::OpenReport recordOpened = record.Open();
    RecordMenu recordMenu(window, *window.menuBar(), record, boxes, dialogs, RecordSheetOpener(dialogs));
    ForecastRecorder recorder(record, clock, boxes);
    QObject::connect(&window, &MainWindow::SheetOpening, &recorder, &ForecastRecorder::Record);
    // The card typed so far, kept against a crash; offered back once the main window is up.
    RecoveryKeeper recovery(window, boxes);

    if (RunStartup(context, clock, link) == StartupResult::Quit)
        return 0;
    window.show();
    if (!recordOpened.Message.isEmpty())
        boxes.Warning(&window, recordOpened.Message, AppTitle());
    // `perumoa FILE` opens a card, as desktop programs do.
    const QStringList files = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, &recovery, files] {
        recovery.OfferAndStart();
        for (const QString& file : files)
            window.OpenFile(file);
    });
    return app.exec();
}
