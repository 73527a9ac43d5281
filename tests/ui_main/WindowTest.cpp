// The main window as a whole: frame, controls, menu bar, closing and the end of the program.
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "tests/ui_main/MainWindowHarness.h"
#include "tests/ui_main/SystemClose.h"
#include "ui/common/Look.h"
#include "ui/common/MainMenu.h"
#include "ui/common/Widgets.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

TEST(MainWindowFrame, FixedGreenWindowWithItsControls)
{
    MainWindowHarness h;
    MainWindow& w = *h.window;
    EXPECT_EQ(w.objectName(), "Form1");
    EXPECT_EQ(w.windowTitle(), "タルト君のペルモア！！！");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));

    const struct {
        const char* name;
        const char* text;
    } captions[] = {
        {"FrameVenue", "開催地"},
        {"FrameRace", "レース"},
        {"FrameRunners", "出走馬数"},
        {"FrameDepth", "順位入力指定"},
        {"FrameProgress", "解析中！！！"},
        {"Option21", "札幌"},
        {"Option22", "函館"},
        {"Option23", "福島"},
        {"Option24", "新潟"},
        {"Option25", "東京"},
        {"Option26", "中山"},
        {"Option27", "中京"},
        {"Option28", "京都"},
        {"Option29", "阪神"},
        {"Option30", "小倉"},
        {"Option1", "1"},
        {"Option12", "12"},
        {"Option13", "前3走"},
        {"Option14", "前2走"},
        {"Option15", "前1走"},
        {"Command1", "ペルモア！！！       CLICK！！！"},
        {"Command3", "オッズデータクリア"},
        {"Label3", "馬番"},
        {"Label14", "馬番"},
        {"Label6", "複勝オッズ"},
        {"Label13", "複勝オッズ"},
        {"Label19", "前3走"},
        {"Label20", "前2走"},
        {"Label21", "前1走"},
        {"Label11", "前3走"},
        {"Label10", "前2走"},
        {"Label9", "前1走"},
        {"Label4", "Good Luck!!!"},
        {"Label7", "前3走までの人気順位"},
        {"Label12", "前3走までの人気順位"},
        {"Label2_0", "1"},
        {"Label2_8", "9"},
        {"Label2_9", "10"},
        {"Label2_17", "18"},
        {"StatusText", "lunarfold"},
        // Empty until an import: the file times and the race heading strip.
        {"Label1", ""},
        {"Label8", ""},
        {"Label17", ""},
        {"Label18", ""},
        {"Label22", ""},
    };
    for (const auto& c : captions) {
        QObject* o = w.findChild<QObject*>(QString::fromLatin1(c.name));
        ASSERT_NE(o, nullptr) << c.name;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(o))
            text = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            text = g->title();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
    // The grid's cells, Text<column>_<horse>, and its dotted depth lines.
    for (int column = 1; column <= 5; ++column)
        for (int horse = 1; horse <= 18; ++horse) {
            const QString name = QStringLiteral("Text%1_%2").arg(column).arg(horse);
            EXPECT_NE(w.findChild<QLineEdit*>(name), nullptr) << name.toStdString();
        }
    for (const char* line : {"Line4", "Line10", "Line11", "Line12"})
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(line)), nullptr) << line;

    for (const Venue venue : AllVenues)
        EXPECT_FALSE(h.VenueButton(venue)->isEnabled()) << static_cast<int>(venue);
    for (int race = 1; race <= RaceCount; ++race)
        EXPECT_FALSE(h.RaceButton(race)->isEnabled()) << race;
    EXPECT_EQ(h.Button(MainButton::Forecast)->toolTip(), "予想開始！！！");
    EXPECT_FALSE(h.Button(MainButton::Forecast)->icon().isNull());
    EXPECT_EQ(h.Find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_EQ(h.Find<QStatusBar>("StatusBar1"), w.statusBar());
    // The status bar keeps the system's colours below the green form, its dark text readable.
    const QImage status = w.statusBar()->grab().toImage();
    EXPECT_EQ(status.pixelColor(status.width() * 3 / 5, status.height() / 2).rgb(),
              QApplication::palette().color(QPalette::Window).rgb());
}

// The designed faces where the system has them, else the next Gothic of the list: the first the
// system has is taken, whatever its case.
TEST(ProgramFonts, TheFirstFaceTheSystemHasIsTaken)
{
    const QStringList wanted{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                             QStringLiteral("Meiryo"), QStringLiteral("Yu Gothic")};
    const struct {
        const char* Name;
        QStringList Available;
        QString Taken;
    } cases[] = {
        {"Japanese Windows",
         {QStringLiteral("Arial"), QStringLiteral("MS PGothic"), QStringLiteral("Meiryo")},
         QStringLiteral("MS PGothic")},
        {"Windows with the Japanese supplement only",
         {QStringLiteral("Yu Gothic"), QStringLiteral("Meiryo")},
         QStringLiteral("Meiryo")},
        {"names in another case", {QStringLiteral("yu gothic")}, QStringLiteral("Yu Gothic")},
        {"none of them", {QStringLiteral("Times New Roman")}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstAvailableFamily(wanted, c.Available), c.Taken) << c.Name;
}

// Every font the windows use is one of the faces asked for, never the system's fallback (a serif
// face on Windows without the Japanese fonts).
TEST(ProgramFonts, JapaneseFacesAreOnesTheSystemHas)
{
    std::vector<QFont> fonts{PGothic(9), Gothic(9, true)};
#ifdef Q_OS_WIN
    UseProgramFont(); // elsewhere the desktop's font stays
    fonts.push_back(QApplication::font());
#endif
    for (const QFont& font : fonts) {
        const QString used = QFontInfo(font).family();
        EXPECT_TRUE(font.families().contains(used, Qt::CaseInsensitive))
            << used.toStdString() << " of " << font.families().join(u',').toStdString();
    }
}

// The forecast button keeps its designed rectangle, and its picture and whole caption lie inside
// it with the CJK font the program is installed with (scripts/packages.sh: fonts-noto-cjk).
TEST(ForecastButton, PictureAndWholeCaptionFitInsideTheButton)
{
    MainWindowHarness h;
    auto* button = dynamic_cast<PictureButton*>(h.Button(MainButton::Forecast));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), TwRect(4560, 5820, 4080, 1440));
    EXPECT_EQ(button->text(), "ペルモア！！！       CLICK！！！");
    const QFontInfo font(button->font());
    EXPECT_TRUE(font.family().contains(QStringLiteral("CJK"))) << font.family().toStdString();
    EXPECT_TRUE(font.bold() && font.italic());

    const QFontMetrics metrics(button->font());
    const QRect caption = button->CaptionRect();
    const QRect picture = button->PictureRect();
    EXPECT_LE(metrics.horizontalAdvance(button->text()), caption.width());
    EXPECT_LE(metrics.boundingRect(button->text()).width(), caption.width()); // italic overhang
    EXPECT_GE(caption.height(), metrics.height());
    EXPECT_TRUE(button->rect().contains(caption)) << caption.x() << ',' << caption.y();
    EXPECT_TRUE(button->rect().contains(picture));
    EXPECT_FALSE(caption.intersects(picture));
    EXPECT_EQ(picture.size(), QSize(48, 48));
}

// Every menu's separator is drawn as a plain line: every pixel column across its row, from near
// its left end to its middle, is the same (a glyph at its left, such as a "-", would differ).
TEST(MainWindowMenu, EverySeparatorIsAPlainLine)
{
    MainWindowHarness h;
    int separators = 0;
    for (QMenu* menu : h.window->findChildren<QMenu*>()) {
        menu->ensurePolished();
        menu->adjustSize();
        const QImage image = menu->grab().toImage();
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                continue;
            ++separators;
            const QRect row = menu->actionGeometry(action);
            ASSERT_FALSE(row.isEmpty()) << action->objectName().toStdString();
            auto column = [&](int x) {
                std::vector<QRgb> pixels;
                for (int y = row.top(); y <= row.bottom(); ++y)
                    pixels.push_back(image.pixel(x, y));
                return pixels;
            };
            const std::vector<QRgb> middle = column(row.center().x());
            // The line starts past the menu's margin (each style has its own: Fusion's is 8 px,
            // Windows leaves the icon column free) and runs unbroken from there to the middle.
            int start = row.left();
            while (start < row.center().x() && column(start) != middle)
                ++start;
            EXPECT_LT(start, row.left() + row.width() / 4)
                << menu->objectName().toStdString() << " " << action->objectName().toStdString()
                << ": the line starts at x = " << start;
            int differing = -1;
            for (int x = start; x < row.center().x() && differing < 0; ++x)
                if (column(x) != middle)
                    differing = x;
            EXPECT_EQ(differing, -1) << menu->objectName().toStdString() << " "
                                     << action->objectName().toStdString()
                                     << ": the column at x = " << differing << " differs from the middle";
        }
    }
    EXPECT_GE(separators, 2) << "the file menu's and the help menu's";
}

TEST(MainWindowMenu, EveryItemWithCaptionPlaceAndState)
{
    MainWindowHarness h;
    using M = MainMenuActions;
    const struct {
        QAction* MainMenuActions::*item;
        const char* name;
        const char* caption;
        const char* parent; // objectName of the menu it sits in, "" for the menu bar
        bool enabled;
    } items[] = {
        {&M::FileMenu, "file", "ファイル", "", true},
        {&M::NewCard, "cardnew", "新規", "fileMenu", true},
        {&M::OpenCard, "cardopen", "開く", "fileMenu", true},
        {&M::SaveCard, "cardsave", "上書き保存", "fileMenu", true},
        {&M::SaveCardAs, "cardsaveas", "名前を付けて保存", "fileMenu", true},
        {&M::PagesSeparator, "line02", "", "fileMenu", true},
        {&M::ImportPages, "loadpages", "Webページから読込…", "fileMenu", true},
        {&M::RefreshOdds, "oddsrefresh", "オッズ更新", "fileMenu", false},
        {&M::RaceInfo, "raceinfo", "レース情報...", "fileMenu", true},
        {&M::Bets, "bets", "買い目...", "fileMenu", true},
        {&M::FileSeparator, "line01", "", "fileMenu", true}, // a plain separator line
        {&M::End, "fin", "終了", "fileMenu", true},
        {&M::ImportOdds, "loadho", "複勝ｵｯｽﾞ読込", "", false},
        {&M::Settings, "settei", "設定", "", true},
        {&M::HelpMenu, "hlp", "ヘルプ", "", true},
        {&M::DownloadMenu, "download", "ダウンロード", "hlpMenu", true},
        {&M::MemberLogon, "dlcnlg", "ダウロードコーナー会員の方へ", "downloadMenu", true},
        {&M::Update, "update", "最新バージョンアップデート", "downloadMenu", true},
        {&M::MemberRegistration, "dlkaiin", "ダウンロード会員登録", "downloadMenu", true},
        {&M::HomePage, "lnfhome", "lunarfoldホームページへ", "hlpMenu", true},
        {&M::MailInquiry, "mailinquiry", "問合せ", "hlpMenu", true},
        {&M::Manual, "manual", "マニュアル", "hlpMenu", true},
        {&M::HelpSeparator, "line00", "", "hlpMenu", true}, // a plain separator line
        {&M::About, "ver", "バージョン情報", "hlpMenu", true},
    };
    const MainMenuActions& menu = h.window->Menu();
    QList<QAction*> barOrder;
    QList<QAction*> everyItem;
    for (const auto& item : items) {
        QAction* action = menu.*item.item;
        ASSERT_NE(action, nullptr) << item.name;
        everyItem << action;
        EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
        QWidget* holder = *item.parent ? static_cast<QWidget*>(h.Find<QMenu>(QString::fromLatin1(item.parent)))
                                       : h.window->menuBar();
        ASSERT_NE(holder, nullptr) << item.parent;
        EXPECT_TRUE(holder->actions().contains(action)) << item.name;
        if (!*item.parent)
            barOrder << action;
    }
    EXPECT_EQ(h.window->menuBar()->actions(), barOrder);
    EXPECT_EQ(menu.All(), everyItem);
    EXPECT_TRUE(menu.HelpSeparator->isSeparator());
    EXPECT_EQ(menu.End->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_TRUE(menu.FileSeparator->isSeparator());
    EXPECT_TRUE(menu.PagesSeparator->isSeparator());
    EXPECT_EQ(menu.NewCard->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(menu.OpenCard->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(menu.SaveCard->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(menu.SaveCardAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    // Items that other windows serve are left unconnected here: triggering them shows nothing.
    for (QAction* action : {menu.Settings, menu.MemberLogon, menu.Update, menu.MemberRegistration,
                            menu.HomePage, menu.MailInquiry, menu.About})
        action->trigger();
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST(MainWindowClose, CloseBoxIsRefusedSilentlyOtherClosesGoThrough)
{
    MainWindowHarness h;
    ASSERT_NE(h.window->windowHandle(), nullptr);
    EXPECT_FALSE(CloseFromWindowSystem(h.window->windowHandle()));
    EXPECT_TRUE(h.window->isVisible());
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_EQ(h.programEnds, 0);

    // The program's own close, and the application closing its windows at the session's end.
    EXPECT_TRUE(h.window->close());
    EXPECT_FALSE(h.window->isVisible());
    h.window->show();
    QApplication::closeAllWindows();
    EXPECT_FALSE(h.window->isVisible());
}

TEST(MainWindowEnd, CtrlEAsksAndEndsOnlyOnOk)
{
    MainWindowHarness h;
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    for (Answer answer : {Answer::Cancel, Answer::Ok}) {
        h.Answer({answer});
        QTest::keyClick(h.window.get(), Qt::Key_E, Qt::ControlModifier);
    }
    ASSERT_EQ(h.boxes.shown.size(), 2u);
    for (const auto& shown : h.boxes.shown) {
        EXPECT_EQ(shown.kind, FakeMessageBoxes::Kind::Question);
        EXPECT_EQ(shown.text, "終了してよろしいですか？");
        EXPECT_EQ(shown.title, "終了確認");
    }
    EXPECT_EQ(h.programEnds, 1);
}

TEST(MainWindowEnd, CtrlEReachesTheMenuWhileTypingInACell)
{
    // A line edit takes Ctrl+E for "end of line" on some platforms; the menu's shortcut must win.
    MainWindowHarness h;
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    QLineEdit* cell = h.Cell(1, 1);
    cell->setFocus();
    h.Answer({Answer::Cancel});
    QTest::keyClick(cell, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].text, "終了してよろしいですか？");
    EXPECT_EQ(h.programEnds, 0);
}

TEST(MainWindowEnd, OkEndsTheEventLoopWithEveryWindowGone)
{
    SharedState state;
    FakeMessageBoxes boxes;
    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    MainWindow window(state, boxes); // the real end of the program
    QWidget other;
    window.show();
    other.show();
    QTimer::singleShot(0, &window, [&] { window.Menu().End->trigger(); });
    // A safety net only, gone with the window so that it cannot end a later test's event loops.
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(other.isVisible());
}

} // namespace
} // namespace perumoa::test
