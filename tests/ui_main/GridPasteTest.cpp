// Paste like a spreadsheet: Ctrl+V of rows and cells, a horse-number column, odds-page lines;
// disabled cells and what does not fit left out and counted; Ctrl+Z takes a paste back whole;
// the arrow keys move between cells.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "engine/RaceCard.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/main/CardCommands.h"

namespace perumoa::test {
namespace {

struct GridPasteTest : ::testing::Test {
    MainWindowHarness h;
    void SetUp() override
    {
        h.window->PrepareInitialGrid();
        h.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    }

    void PasteInto(int column, int horse, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QLineEdit* cell = h.Cell(column, horse);
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    }
    // Right-clicks the cell and chooses the item of its menu ("&Paste", "&Undo" as Qt names them).
    void MenuItem(int column, int horse, const char* item)
    {
        QLineEdit* cell = h.Cell(column, horse);
        cell->setFocus();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), cell->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(cell, &click);
        auto* menu = cell->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QLineEdit::tr(item)))
                action = a;
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        menu->close();
        delete menu;
    }
    QLineEdit* Focused() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // Every row counts, so a paste far down raises no runner count.
    void EighteenRunners() { h.RunnerCountList()->setCurrentIndex(MaxRunners - MinListedRunners); }
    QString LastWarning() const { return h.boxes.shown.empty() ? QString() : h.boxes.shown.back().text; }
};

TEST_F(GridPasteTest, SpreadsheetRowsFillRightAndDownAndOneUndoTakesThemBack)
{
    h.ChooseDepth(Depth::TwoRaces); // 前3走 disabled everywhere; rows 1..8 (no odds yet) wholly
    EighteenRunners();              // after the depth, which it leaves as it is
    h.Type(4, 18, QStringLiteral("9.9"));
    const QString before = h.CardSnapshot();

    PasteInto(2, 17, QStringLiteral("1\t2\t1.1\t1.3\t9\t8\r\n3\t4\t1.5\t\r\n5\t6\t7\t8\r\n"));
    EXPECT_EQ(h.Text(2, 17), QStringLiteral("1"));
    EXPECT_EQ(h.Text(3, 17), QStringLiteral("2"));
    EXPECT_EQ(h.Text(4, 17), QStringLiteral("1.1"));
    EXPECT_EQ(h.Text(5, 17), QStringLiteral("1.3"));
    EXPECT_EQ(h.Text(4, 18), QStringLiteral("1.5"));
    EXPECT_EQ(h.Text(5, 18), QString()) << "an empty spreadsheet cell empties the grid's cell";
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_TRUE(LastWarning().startsWith(QStringLiteral("貼り付けられなかった値が6個あります。")))
        << LastWarning().toStdString();

    QTest::keyClick(h.Cell(2, 17), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(h.CardSnapshot(), before);
    QTest::keyClick(h.Cell(2, 17), Qt::Key_Z, Qt::ControlModifier); // nothing more to take back
    EXPECT_EQ(h.CardSnapshot(), before);
}

TEST_F(GridPasteTest, HorseNumberColumnPlacesRowsAndDisabledCellsAreSkipped)
{
    h.ChooseDepth(Depth::TwoRaces);
    EighteenRunners();
    PasteInto(2, 10, QStringLiteral("3,1,2,1.1,1.3\n12,5,6,2.0,2.5\n"));
    EXPECT_EQ(h.Text(2, 3), QString()) << "disabled: left out";
    EXPECT_EQ(h.Text(4, 3), QStringLiteral("1.1"));
    EXPECT_EQ(h.Text(5, 3), QStringLiteral("1.3"));
    EXPECT_EQ(h.Text(2, 12), QStringLiteral("5"));
    EXPECT_EQ(h.Text(3, 12), QStringLiteral("6"));
    EXPECT_EQ(h.Text(5, 12), QStringLiteral("2.5"));
    EXPECT_EQ(h.Text(2, 10), QString());
    EXPECT_TRUE(LastWarning().startsWith(QStringLiteral("貼り付けられなかった値が2個あります。")));

    // A value longer than its cell takes is left out too, never cut short.
    h.boxes.shown.clear();
    PasteInto(1, 11, QStringLiteral("5 123 4"));
    EXPECT_EQ(h.Text(2, 11), QString());
    EXPECT_EQ(h.Text(3, 11), QStringLiteral("4"));
    EXPECT_TRUE(LastWarning().startsWith(QStringLiteral("貼り付けられなかった値が2個あります。")))
        << "前3走 is disabled and 123 is too long";
}

TEST_F(GridPasteTest, OddsPageLinesFillEachHorsesOddsWhereverTheFocusIs)
{
    EighteenRunners();
    PasteInto(
        1, 5, QStringLiteral("1 ディープ 1.2-1.5\n１０　ハルウララ　１２．５～２０．１\n3 サクラ 2.0 - 3.5\n"));
    EXPECT_EQ(h.Text(4, 1), QStringLiteral("1.2"));
    EXPECT_EQ(h.Text(5, 1), QStringLiteral("1.5"));
    EXPECT_EQ(h.Text(4, 10), QStringLiteral("12.5"));
    EXPECT_EQ(h.Text(5, 10), QStringLiteral("20.1"));
    EXPECT_EQ(h.Text(4, 3), QStringLiteral("2.0"));
    EXPECT_EQ(h.Text(1, 5), QString());
    EXPECT_TRUE(h.boxes.shown.empty());
}

TEST_F(GridPasteTest, ASingleValuePastesAsTheCellDoes)
{
    h.Type(1, 1, QStringLiteral("1"));
    PasteInto(1, 1, QStringLiteral("2"));
    EXPECT_EQ(h.Text(1, 1), QStringLiteral("12"));
    QTest::keyClick(h.Cell(1, 1), Qt::Key_Z, Qt::ControlModifier); // the cell's own undo
    EXPECT_EQ(h.Text(1, 1), QStringLiteral("1"));
}

// The cell's right-click 貼り付け pastes as Ctrl+V does, and 元に戻す takes the paste back whole.
TEST_F(GridPasteTest, CellMenuPastesAndUndoesAsTheKeysDo)
{
    h.Type(1, 1, QStringLiteral("1"));
    const QString before = h.CardSnapshot();
    QGuiApplication::clipboard()->setText(QStringLiteral("5\t6\n7\t8\n"));
    MenuItem(1, 1, "&Paste");
    EXPECT_EQ(h.Text(1, 1), QStringLiteral("5"));
    EXPECT_EQ(h.Text(2, 1), QStringLiteral("6"));
    EXPECT_EQ(h.Text(1, 2), QStringLiteral("7"));
    EXPECT_EQ(h.Text(2, 2), QStringLiteral("8"));
    MenuItem(2, 2, "&Undo");
    EXPECT_EQ(h.CardSnapshot(), before);

    MenuItem(1, 2, "&Paste");
    QTest::keyClick(h.Cell(1, 2), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(h.CardSnapshot(), before) << "Ctrl+Z takes a menu paste back whole too";

    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
    h.Cell(1, 1)->setCursorPosition(1);
    MenuItem(1, 1, "&Paste"); // a single value: the cell's own paste
    EXPECT_EQ(h.Text(1, 1), QStringLiteral("12"));
    EXPECT_EQ(h.Text(2, 1), QString());
}

TEST_F(GridPasteTest, ArrowKeysMoveBetweenCells)
{
    h.Type(1, 5, QStringLiteral("12"));
    QTest::keyClick(h.Cell(1, 5), Qt::Key_Down);
    EXPECT_EQ(Focused(), h.Cell(1, 6));
    QTest::keyClick(Focused(), Qt::Key_Up);
    QTest::keyClick(Focused(), Qt::Key_Up);
    EXPECT_EQ(Focused(), h.Cell(1, 4));
    QTest::keyClick(Focused(), Qt::Key_Down); // into "12", selected
    h.Cell(1, 5)->setCursorPosition(2);
    QTest::keyClick(Focused(), Qt::Key_Left); // inside the text: the cursor moves
    EXPECT_EQ(Focused(), h.Cell(1, 5));
    EXPECT_EQ(h.Cell(1, 5)->cursorPosition(), 1);
    QTest::keyClick(Focused(), Qt::Key_Left);
    QTest::keyClick(Focused(), Qt::Key_Left); // at the start: the cell to the left... none
    EXPECT_EQ(Focused(), h.Cell(1, 5));
    QTest::keyClick(Focused(), Qt::Key_End);
    QTest::keyClick(Focused(), Qt::Key_Right);
    EXPECT_EQ(Focused(), h.Cell(2, 5));
    QTest::keyClick(Focused(), Qt::Key_Left);
    EXPECT_EQ(Focused(), h.Cell(1, 5));
    h.ChooseDepth(Depth::OneRace); // 前3走 and 前2走 disabled above the runner count
    h.Cell(3, 12)->setFocus();
    QTest::keyClick(Focused(), Qt::Key_Left);
    EXPECT_EQ(Focused(), h.Cell(3, 12)) << "no enabled cell to the left";
}

// Arriving by an arrow key selects the cell's text as Tab and Enter do: a key typed replaces it,
// and the next arrow goes on to the next cell.
TEST_F(GridPasteTest, ArrowKeysSelectTheTextOfTheCellTheyArriveAt)
{
    const struct {
        const char* What;
        int FromColumn, FromHorse;
        Qt::Key Key;
    } cases[] = {
        {"down", 2, 4, Qt::Key_Down},
        {"up", 2, 6, Qt::Key_Up},
        {"right from an empty cell", 1, 5, Qt::Key_Right},
        {"left from an empty cell", 3, 5, Qt::Key_Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        h.Type(2, 5, QStringLiteral("6"));
        h.Cell(c.FromColumn, c.FromHorse)->setFocus();
        QTest::keyClick(Focused(), c.Key);
        ASSERT_EQ(Focused(), h.Cell(2, 5));
        EXPECT_EQ(Focused()->selectedText(), QStringLiteral("6"));
        QTest::keyClicks(Focused(), QStringLiteral("5"));
        EXPECT_EQ(h.Text(2, 5), QStringLiteral("5")) << "typed over, not after";
        h.Cell(2, 5)->clear();
    }

    // Along a filled row one press is one cell, either way.
    for (int column = 1; column <= 5; ++column)
        h.Type(column, 7, QString::number(column));
    h.Cell(1, 7)->setFocus();
    h.Cell(1, 7)->selectAll();
    for (int column = 2; column <= 5; ++column) {
        QTest::keyClick(Focused(), Qt::Key_Right);
        EXPECT_EQ(Focused(), h.Cell(column, 7));
    }
    QTest::keyClick(Focused(), Qt::Key_Left);
    EXPECT_EQ(Focused(), h.Cell(4, 7));
    EXPECT_EQ(Focused()->selectedText(), QStringLiteral("4"));
}

TEST_F(GridPasteTest, ARangePastedIntoOneOddsCellFillsThatHorsesLowAndHigh)
{
    const struct {
        const char* What;
        int Column;
        const char* Text;
        const char* Low;
        const char* High;
    } cases[] = {
        {"into the low cell", 4, "1.2-1.5", "1.2", "1.5"},
        {"into the high cell", 5, "2.0 ～ 3.4", "2.0", "3.4"},
        {"full-width, with a line break", 4, "１２．５～２０．１\r\n", "12.5", "20.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        PasteInto(c.Column, 3, QString::fromUtf8(c.Text));
        EXPECT_EQ(h.Text(4, 3), QString::fromUtf8(c.Low));
        EXPECT_EQ(h.Text(5, 3), QString::fromUtf8(c.High));
        EXPECT_EQ(h.Text(4, 4), QString());
    }
    // A column of ranges fills the rows below in turn; one Ctrl+Z takes it back.
    const QString before = h.CardSnapshot();
    PasteInto(5, 1, QStringLiteral("1.1-1.3\n1.5-2.1\n"));
    EXPECT_EQ(h.Text(4, 2), QStringLiteral("1.5"));
    EXPECT_EQ(h.Text(5, 2), QStringLiteral("2.1"));
    QTest::keyClick(h.Cell(5, 1), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(h.CardSnapshot(), before);
    EXPECT_TRUE(h.boxes.shown.empty());
}

TEST_F(GridPasteTest, AHeadingRowCopiedWithTheRowsIsLeftOut)
{
    // 馬番 first: the horse numbers place the rows, wherever in the row the focus is.
    PasteInto(1, 1,
              QStringLiteral("馬番\t前3走\t前2走\t前1走\t複勝下\t複勝上\r\n"
                             "2\t1\t2\t1\t1.1\t1.3\r\n"
                             "5\t5\t3\t\t1.5\t2.1\r\n"));
    EXPECT_EQ(h.Text(1, 1), QString()) << "no heading in the cells";
    EXPECT_EQ(h.Text(1, 2), QStringLiteral("1"));
    EXPECT_EQ(h.Text(5, 2), QStringLiteral("1.3"));
    EXPECT_EQ(h.Text(1, 5), QStringLiteral("5"));
    EXPECT_EQ(h.Text(4, 5), QStringLiteral("1.5"));
    EXPECT_EQ(h.Text(1, 3), QString());
    EXPECT_TRUE(h.boxes.shown.empty()) << "nothing left out";

    // Without 馬番 the rows fill down from the focus.
    PasteInto(1, 6, QStringLiteral("前3走,前2走,前1走,複勝下,複勝上\n4,4,4,4.0,4.5\n"));
    EXPECT_EQ(h.Text(1, 6), QStringLiteral("4"));
    EXPECT_EQ(h.Text(5, 6), QStringLiteral("4.5"));
    EXPECT_EQ(h.Text(1, 7), QString());
}

TEST_F(GridPasteTest, APasteBelowTheRunnerCountRaisesItAndSaysSo)
{
    QString block;
    for (int horse = 1; horse <= 12; ++horse)
        block += QStringLiteral("%1\t1\t2\t3\t1.5\t2.5\n").arg(horse);
    const QString before = h.CardSnapshot();
    PasteInto(1, 1, block);
    EXPECT_EQ(h.Text(5, 12), QStringLiteral("2.5"));
    EXPECT_EQ(h.RunnerCountList()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(h.state.Card.RunnerCount, 12);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Plain);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("出走頭数（8頭）より下の行にも入力があるので、出走頭数を12頭にしました。"));

    // Ctrl+Z takes the count back with the cells.
    QTest::keyClick(h.Cell(1, 1), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(h.CardSnapshot(), before);
    EXPECT_EQ(h.state.Card.RunnerCount, 8);

    // Within the count nothing is said; odds-page lines below it raise it as rows do.
    h.boxes.shown.clear();
    PasteInto(1, 1, QStringLiteral("1\t2\n3\t4\n"));
    EXPECT_TRUE(h.boxes.shown.empty());
    PasteInto(4, 1, QStringLiteral("1 ディープ 1.2-1.5\n18 サクラ 2.0-3.4\n"));
    EXPECT_EQ(h.RunnerCountList()->currentText(), QStringLiteral("18"));
    EXPECT_EQ(h.boxes.shown.size(), 1u);
}

// A clear is a step of its own: Ctrl+Z (in a cell or outside) or the cell's 元に戻す puts back what
// the clear took and leaves the paste before it; nothing more is taken back after.
TEST_F(GridPasteTest, UndoAfterAClearTakesBackTheClearNotThePasteBeforeIt)
{
    QString block;
    for (int horse = 1; horse <= 12; ++horse)
        block += QStringLiteral("%1\t1\t2\t3\t1.5\t2.5\n").arg(horse);
    const struct {
        const char* Name;
        MainButton Clear;
        int Column; // a cell the clear empties
        bool Menu;  // 元に戻す of the cell's menu in place of Ctrl+Z
    } cases[] = {
        {"figures, Ctrl+Z", MainButton::ClearFigures, 2, false},
        {"odds, Ctrl+Z", MainButton::ClearOdds, 4, false},
        {"figures, 元に戻す", MainButton::ClearFigures, 3, true},
        {"odds, 元に戻す", MainButton::ClearOdds, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        h.boxes.answers = {MessageBoxes::Answer::Ok};
        h.window->CardFiles().New();
        h.boxes.answers.clear();
        PasteInto(1, 1, block);
        const QString pasted = h.CardSnapshot();
        ASSERT_EQ(h.state.Card.RunnerCount, 12);
        h.Answer({MessageBoxes::Answer::Ok});
        h.Button(c.Clear)->click();
        ASSERT_EQ(h.Text(c.Column, 12), QString());
        if (c.Menu)
            MenuItem(c.Column, 3, "&Undo");
        else
            QTest::keyClick(h.Cell(c.Column, 3), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(h.CardSnapshot(), pasted);
        EXPECT_EQ(h.state.Card.RunnerCount, 12);
        QTest::keyClick(h.Cell(c.Column, 3), Qt::Key_Z, Qt::ControlModifier); // nothing more to take back
        EXPECT_EQ(h.CardSnapshot(), pasted);
    }
}

} // namespace
} // namespace perumoa::test
