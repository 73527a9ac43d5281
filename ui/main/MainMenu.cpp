/*
 * Builds the menus from the top down and returns their actions by name. MenuBuilder creates each
 * entry under its owner and files it in the one hash that BuildMainMenu returns, so the order of
 * the calls is the order on screen.
 */
#include "ui/main/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace perumoa {
namespace {

class MenuBuilder {
public:
    explicit MenuBuilder(QHash<QString, QAction*>& items) : m_items(items) {}

    // Files the menu's own action under the plain name and gives the menu object the suffix:
    // "file" yields the action "file" and the menu "fileMenu". The caller must still attach the
    // menu with addMenu, which Item does for its actions itself.
    QMenu* Submenu(QWidget& owner, const char* name, const QString& caption)
    {
        auto* menu = new QMenu(caption, &owner);
        menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
        Keep(menu->menuAction(), name);
        return menu;
    }

    QAction* Item(QWidget& owner, const char* name, const QString& caption)
    {
        auto* action = new QAction(caption, &owner);
        Keep(action, name);
        owner.addAction(action);
        return action;
    }

private:
    void Keep(QAction* action, const char* name)
    {
        action->setObjectName(QString::fromLatin1(name));
        // Names must differ across all menus, as inserting one again would replace the earlier
        // action in the hash.
        m_items.insert(action->objectName(), action);
    }

    QHash<QString, QAction*>& m_items;
};

} // namespace

QHash<QString, QAction*> BuildMainMenu(QMenuBar& bar)
{
    QHash<QString, QAction*> items;
    MenuBuilder b(items);

    QMenu* file = b.Submenu(bar, "file", QStringLiteral("ファイル"));
    bar.addMenu(file);
    b.Item(*file, "cardopen", QStringLiteral("開く"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    b.Item(*file, "cardsave", QStringLiteral("上書き保存"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    b.Item(*file, "cardsaveas", QStringLiteral("名前を付けて保存"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Separators are filed like other items, so a loop over the result meets them too.
    b.Item(*file, "line01", QStringLiteral("-"))->setSeparator(true);
    QAction* fin = b.Item(*file, "fin", QStringLiteral("終了"));
    fin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    // Added to the bar itself, so a click triggers it without opening a menu.
    QAction* loadho = b.Item(bar, "loadho", QStringLiteral("複勝ｵｯｽﾞ読込"));
    loadho->setEnabled(false);   // a race button enables it
    b.Item(bar, "settei", QStringLiteral("設定"));

    QMenu* hlp = b.Submenu(bar, "hlp", QStringLiteral("ヘルプ"));
    bar.addMenu(hlp);
    QMenu* download = b.Submenu(*hlp, "download", QStringLiteral("ダウンロード"));
    hlp->addMenu(download);
    b.Item(*download, "dlcnlg", QStringLiteral("ダウロードコーナー会員の方へ"));
    b.Item(*download, "update", QStringLiteral("最新バージョンアップデート"));
    b.Item(*download, "dlkaiin", QStringLiteral("ダウンロード会員登録"));
    b.Item(*hlp, "lnfhome", QStringLiteral("lunarfoldホームページへ"));
    b.Item(*hlp, "mailinquiry", QStringLiteral("問合せ"));
    b.Item(*hlp, "line00", QStringLiteral("-"))->setSeparator(true);
    b.Item(*hlp, "ver", QStringLiteral("バージョン情報"));
    // The pointers stay owned by the bar and its menus, and are valid only as long as those live.
    return items;
}

} // namespace perumoa
