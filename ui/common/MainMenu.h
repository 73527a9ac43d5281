#pragma once
// The menu bar of the main window: every item with its caption, shortcut and state at start.
// Each area connects its own handlers to the items it serves; the items are named members, so a
// handler cannot miss its item by a misspelt name.
#include <QList>

class QAction;
class QMenuBar;

namespace perumoa {

// Each member is the item's QAction; its objectName (in brackets) is the item's control name.
// A submenu is its menuAction().
struct MainMenuActions {
    QAction* FileMenu = nullptr;       // ファイル (file)
    QAction* NewCard = nullptr;        // 新規, Ctrl+N (cardnew)
    QAction* OpenCard = nullptr;       // 開く, Ctrl+O (cardopen)
    QAction* SaveCard = nullptr;       // 上書き保存, Ctrl+S (cardsave)
    QAction* SaveCardAs = nullptr;     // 名前を付けて保存, Ctrl+Shift+S (cardsaveas)
    QAction* PagesSeparator = nullptr; // the line above the web pages (line02)
    QAction* ImportPages = nullptr; // Webページから読込…, the card from a race's saved pages (loadpages)
    QAction* RefreshOdds = nullptr; // オッズ更新, the last odds file read again, disabled until one (oddsrefresh)
    QAction* RaceInfo = nullptr; // レース情報..., the heading of a typed race (raceinfo)
    QAction* Bets = nullptr; // 買い目..., the sheet's pairs priced and a budget split into stakes (bets)
    QAction* FileSeparator = nullptr;      // the line above 終了 (line01)
    QAction* End = nullptr;                // 終了, Ctrl+E (fin)
    QAction* ImportOdds = nullptr;         // 複勝ｵｯｽﾞ読込, disabled until a race is chosen
    QAction* Settings = nullptr;           // 設定
    QAction* HelpMenu = nullptr;           // ヘルプ (hlp)
    QAction* DownloadMenu = nullptr;       // ダウンロード (download)
    QAction* MemberLogon = nullptr;        // ダウロードコーナー会員の方へ (dlcnlg)
    QAction* Update = nullptr;             // 最新バージョンアップデート (update)
    QAction* MemberRegistration = nullptr; // ダウンロード会員登録
    QAction* HomePage = nullptr;           // lunarfoldホームページへ (lnfhome)
    QAction* MailInquiry = nullptr;        // 問合せ (mailinquiry)
    QAction* Manual = nullptr;             // マニュアル, the user's manual in the browser (manual)
    QAction* HelpSeparator = nullptr;      // the line above the about item (line00)
    QAction* About = nullptr;              // バージョン情報 (ver)

    // Every item, in menu order.
    QList<QAction*> All() const;
};

// Fills `bar` and returns its items. No item is connected here.
MainMenuActions BuildMainMenu(QMenuBar& bar);

} // namespace perumoa
