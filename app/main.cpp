// perumoa: the splash, the PAT98 question, then the main window until the user ends the program.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTimer>

#include "app/BetsLink.h"
#include "app/MainWindowLinkTo.h"
#include "app/PurchaseLink.h"
#include "app/RecordSheetLink.h"
#include "app/ResultsPageLink.h"
#include "perumoa/BuildFacts.h"
#include "record/RecordStore.h"
#include "services/Clock.h"
#ifdef Q_OS_WIN
#include "services/WindowsCredentialStore.h"
#else
#include "services/KeychainCredentialStore.h"
#endif
#include "services/MailtoSession.h"
#include "services/MemberAccount.h"
#include "services/SystemInfo.h"
#include "services/UrlOpener.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/Look.h"
#include "ui/common/MainMenu.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtTexts.h"
#include "ui/common/Texts.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RecoveryKeeper.h"
#include "ui/main/SharedState.h"
#include "ui/record/ForecastRecorder.h"
#include "ui/record/RecordMenu.h"
#include "ui/settings/DialogContext.h"
#include "ui/settings/MenuHandlers.h"
#include "ui/startup/StartupSequence.h"
#include "ui/support/SupportMenu.h"

namespace {

const char* const Usage =
    "usage: perumoa [FILE...]\n"
    "タルト君のペルモア！！！ を開きます。FILE はレースカード（*.perumoa, *.json, *.csv）\n"
    "か PAT98 の複勝オッズファイル（ZO-*.JRA）、または保存したレースのWebページ（出馬表（5走）、\n"
    "複勝オッズ。何枚でも。レース結果のページは結果入力で）で、開いた後に読み込みます。\n"
    "  --help   この使い方を表示して終わります\n"
    "ウィンドウなしの予想、記録、PAT98 データは perumoa-cli（perumoa-cli --help）で。\n";

// --help (or -h) anywhere: the usage, before any window or display is needed.
bool AskedForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace perumoa;

    if (AskedForHelp(argc, argv)) {
        std::fputs(Usage, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication app(argc, argv);
    // Names the user's folders: ~/.config/perumoa or %APPDATA%\perumoa (settings once installed),
    // ~/.local/share/perumoa (the record, shared with perumoa-cli).
    QApplication::setApplicationName(QStringLiteral("perumoa"));
    // No application display name: the window system would append it to every caption.
    QApplication::setWindowIcon(AppIcon());
    UseProgramFont();

    // Qt's own texts (edit menus of the cells, standard buttons, file, print and colour dialogs) in
    // Japanese, like the rest.
    InstallJapaneseQtTexts();

    // The main window's state (with the race day set-up the start-up and settings dialogs fill) and
    // the services every window shares.
    SharedState state;
    // dezezuv.ini beside the program (portable), or per user when the installer put it in place or
    // its folder cannot be written.
#ifdef Q_OS_WIN
    const QString systemFolder; // installed under Program Files, which the user cannot write
#else
    const QString systemFolder = QString::fromUtf8(build::InstalledBinDir);
#endif
    const SettingsLocation settingsLocation = ChooseSettingsLocation(QCoreApplication::applicationDirPath(),
                                                                     UserSettingsFolder(), systemFolder);
    SettingsFile settings(settingsLocation.Folder);
    SystemClock clock;
    QtMessageBoxes boxes;
    NativeSystemInfoPlatform systemInfo;
    ModalDialogRunner dialogs;
    const DialogContext context{state.Setup, settings, boxes, dialogs};

    MainWindow window(state, boxes);
    window.SetClock(clock);
    window.KeepFoldersIn(settings);
    // One set of file dialogs for every window, so each page dialog starts where the last left off.
    ProgramSettings programSettings(settings);
    PageFolder pageFolder;
    pageFolder.Kept = [&programSettings] { return programSettings.PageFolder(); };
    pageFolder.Keep = [&programSettings](const QString& folder) {
        (void)programSettings.SetPageFolder(folder);
    };
    QtFileDialogs fileDialogs;
    fileDialogs.SharePageFolder(pageFolder);
    window.SetFileDialogs(fileDialogs);
    MainWindowLinkTo link(window);

    // Member services (help and download menus): logon window, web links, mail inquiry and the
    // credential store that keeps the member password out of the settings file.
#ifdef Q_OS_WIN
    WindowsCredentialStore credentials;
#else
    KeychainCredentialStore credentials;
#endif
    DesktopUrlOpener opener;
    MailtoSession mail(opener);
    MemberAccount account(settings, credentials);
    SupportMenu support(&window, window.Menu(), account, opener, mail, boxes, dialogs);

    ConnectSettingsAndAbout(window.Menu().Settings, window.Menu().About, context, link, systemInfo);

    // The record of forecasts and results (menu 記録); every forecast is kept as its sheet opens.
    // A record that cannot be opened is told about; the forecasts wait for it.
    // Opened once the splash has been shown: nothing of the record holds up the start.
    RecordStore record(RecordStore::DefaultPath());
    RecordMenu recordMenu(window, *window.menuBar(), record, boxes, dialogs, RecordSheetOpener(dialogs));
    recordMenu.SetFileDialogs(fileDialogs);
    recordMenu.SetDay([&state] { return state.Setup.RaceDay; },
                      [&programSettings] {
                          return DayBudget{programSettings.DayBudgetYen(), programSettings.RaceCapYen()};
                      });
    LinkResultsPages(window, recordMenu);
    ForecastRecorder recorder(record, clock, boxes);
    AddWaitingMark(*window.menuBar(), recorder);
    // What still waits to be recorded is tried once more before the program ends, or named.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &recorder, &ForecastRecorder::Finish);
    // 買い目 (ファイル menu, B on the sheet): the sheet's pairs priced and the budget split into stakes;
    // its 記録 keeps what was bought for the race recorded last.
    BetsLink bets(window, programSettings, boxes, dialogs, fileDialogs);
    PurchaseLink purchases(window, recorder, bets, record, boxes);
    QObject::connect(&window, &MainWindow::SheetOpening, &recorder, &ForecastRecorder::Record);
    // The card typed so far, kept against a crash; offered back once the main window is up.
    RecoveryKeeper recovery(window, boxes);

    if (RunStartup(context, clock, link) == StartupResult::Quit)
        return 0;
    const RecordStore::OpenReport recordOpened = record.Open();
    // Which window this is among those running decides where it opens.
    recovery.Claim();
    PlaceMainWindow(window, recovery.Number());
    window.show();
    if (recordOpened.Failed)
        boxes.Warning(&window,
                      recordOpened.Failed->Message
                          + QStringLiteral("\n予想は、記録を開けるようになりしだい記録します。"),
                      AppTitle());
    else if (!recordOpened.Notice.isEmpty())
        boxes.Warning(&window, recordOpened.Notice, AppTitle());
    // `perumoa FILE` opens a card, as desktop programs do; `perumoa PAGE...` fills the card from the
    // saved pages of a race.
    const QStringList files = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, &recovery, files] {
        recovery.OfferAndStart();
        if (!files.isEmpty())
            window.OpenFiles(files);
    });
    return app.exec();
}
