/*
 * Builds the main window's menus from the top down and collects the actions in one struct for the
 * callers to connect. Two small helpers create and name each submenu and item. Items join their
 * menu in the order of the calls, so the order of the statements is the order on the screen.
 */
#include "ui/common/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace perumoa {
namespace {

// The plain name goes to the menu's action and the menu itself gets "Menu" added: "file" gives the
// action "file" and the menu "fileMenu", so a lookup by name can tell them apart. The menu appears
// nowhere until the caller passes it to addMenu.
QMenu* Submenu(QWidget& owner, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, &owner);
    menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// `owner` is both the parent, which deletes the action, and the menu or bar that shows it.
QAction* Item(QWidget& owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, &owner);
    action->setObjectName(QString::fromLatin1(name));
    owner.addAction(action);
    return action;
}

// A separator line. It carries no text: the style would draw a text at the line's left.
QAction* Separator(QWidget& owner, const char* name)
{
    QAction* line = Item(owner, name, QString());
    line->setSeparator(true);
    return line;
}

} // namespace

// The list is written by hand: a member added to the struct must be added here too, at its place
// in the menu. Before BuildMainMenu has filled the struct the entries are null.
QList<QAction*> MainMenuActions::All() const
{
    return {FileMenu,           NewCard,     OpenCard,    SaveCard,     SaveCardAs,    PagesSeparator,
            ImportPages,        RefreshOdds, RaceInfo,    Bets,         FileSeparator, End,
            ImportOdds,         Settings,    HelpMenu,    DownloadMenu, MemberLogon,   Update,
            MemberRegistration, HomePage,    MailInquiry, Manual,       HelpSeparator, About};
}

MainMenuActions BuildMainMenu(QMenuBar& bar)
{
    MainMenuActions items;

    QMenu* file = Submenu(bar, "file", QStringLiteral("ファイル"));
    // addMenu returns the submenu's own menuAction, the one Submenu has just named, so no second
    // action comes into being.
    items.FileMenu = bar.addMenu(file);
    items.NewCard = Item(*file, "cardnew", QStringLiteral("新規"));
    items.NewCard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    items.OpenCard = Item(*file, "cardopen", QStringLiteral("開く"));
    items.OpenCard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    items.SaveCard = Item(*file, "cardsave", QStringLiteral("上書き保存"));
    items.SaveCard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    items.SaveCardAs = Item(*file, "cardsaveas", QStringLiteral("名前を付けて保存"));
    items.SaveCardAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    items.PagesSeparator = Separator(*file, "line02");
    items.ImportPages = Item(*file, "loadpages", QStringLiteral("Webページから読込…"));
    items.RefreshOdds = Item(*file, "oddsrefresh", QStringLiteral("オッズ更新"));
    items.RefreshOdds->setEnabled(false); // an odds file put onto the card enables it
    items.RaceInfo = Item(*file, "raceinfo", QStringLiteral("レース情報..."));
    items.Bets = Item(*file, "bets", QStringLiteral("買い目..."));
    items.FileSeparator = Separator(*file, "line01");
    items.End = Item(*file, "fin", QStringLiteral("終了"));
    items.End->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    // This item and the next sit on the bar itself, with no menu to open: a click triggers them at
    // once.
    items.ImportOdds = Item(bar, "loadho", QStringLiteral("複勝ｵｯｽﾞ読込"));
    items.ImportOdds->setEnabled(false); // a race button enables it
    items.Settings = Item(bar, "settei", QStringLiteral("設定"));

    QMenu* help = Submenu(bar, "hlp", QStringLiteral("ヘルプ"));
    items.HelpMenu = bar.addMenu(help);
    // Its parent is the help menu, and it is added before the items below so that it stands first
    // there.
    QMenu* download = Submenu(*help, "download", QStringLiteral("ダウンロード"));
    items.DownloadMenu = help->addMenu(download);
    items.MemberLogon = Item(*download, "dlcnlg", QStringLiteral("ダウロードコーナー会員の方へ"));
    items.Update = Item(*download, "update", QStringLiteral("最新バージョンアップデート"));
    items.MemberRegistration = Item(*download, "dlkaiin", QStringLiteral("ダウンロード会員登録"));
    items.HomePage = Item(*help, "lnfhome", QStringLiteral("lunarfoldホームページへ"));
    items.MailInquiry = Item(*help, "mailinquiry", QStringLiteral("問合せ"));
    items.Manual = Item(*help, "manual", QStringLiteral("マニュアル"));
    items.HelpSeparator = Separator(*help, "line00");
    items.About = Item(*help, "ver", QStringLiteral("バージョン情報"));
    // The copy returned holds plain pointers; the actions belong to the menus and the bar, so they
    // are valid only as long as `bar` lives.
    return items;
}

} // namespace perumoa
