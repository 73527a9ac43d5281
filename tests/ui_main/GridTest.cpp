// The race card grid: cells, race depth, runner count, clear commands and captions.
#include <utility>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui_main/MainWindowHarness.h"
#include "ui/main/RaceGrid.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

struct GridTest : ::testing::Test {
    MainWindowHarness h;
    void SetUp() override { h.window->PrepareInitialGrid(); }

    // "E" enabled, "-" disabled, for Text1..Text3 of a row.
    std::string FigureCells(int horse) const
    {
        std::string s;
        for (int column = Figure3Column; column <= Figure1Column; ++column)
            s += h.Cell(column, horse)->isEnabled() ? 'E' : '-';
        return s;
    }
    bool LineShown(const char* name) const { return !h.Find<QWidget>(QString::fromLatin1(name))->isHidden(); }
};

TEST_F(GridTest, StartsWithEightRunnersEveryCellEnabledAndEmpty)
{
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
    EXPECT_EQ(h.Find<QComboBox>("Combo1")->currentText(), "8");
    EXPECT_TRUE(h.Find<QPushButton>("Option13")->isChecked());
    for (int horse = 1; horse <= 18; ++horse) {
        EXPECT_EQ(FigureCells(horse), "EEE") << horse;
        for (int column = 1; column <= 5; ++column)
            EXPECT_TRUE(h.Text(column, horse).isEmpty());
        EXPECT_TRUE(h.Cell(OddsLowColumn, horse)->isEnabled());
        EXPECT_TRUE(h.Cell(OddsHighColumn, horse)->isEnabled());
    }
    for (const char* line : {"Line10", "Line11", "Line4", "Line12"})
        EXPECT_FALSE(LineShown(line)) << line;
}

// The colour a cell shows inside its frame, as drawn.
QColor DrawnGround(QLineEdit* cell)
{
    return cell->grab().toImage().pixelColor(cell->width() / 4, cell->height() / 2);
}

// Every cell shows the system's window background (the palette's base) until an import paints it,
// disabled or not.
QColor WindowBackground() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

TEST(GridDesignState, FigureCellsDisabledUntilStartUpPreparesTheGrid)
{
    MainWindowHarness h;
    EXPECT_EQ(h.state.Card.RunnerCount, 0); // building the window runs no start-up
    EXPECT_FALSE(h.Cell(Figure3Column, 1)->isEnabled());
    EXPECT_FALSE(h.Cell(Figure1Column, 18)->isEnabled());
    EXPECT_TRUE(h.Cell(OddsLowColumn, 18)->isEnabled());
    for (const auto& [column, horse] :
         {std::pair{Figure3Column, 1}, std::pair{Figure1Column, 18}, std::pair{OddsLowColumn, 18}})
        EXPECT_EQ(DrawnGround(h.Cell(column, horse)), WindowBackground()) << column << ',' << horse;
}

TEST_F(GridTest, CellsDisabledByTheDepthKeepTheWindowBackground)
{
    h.Type(Figure3Column, 2, "5");
    h.Click("Option15");
    ASSERT_FALSE(h.Cell(Figure3Column, 2)->isEnabled());
    ASSERT_NE(QApplication::palette().color(QPalette::Disabled, QPalette::Base), WindowBackground())
        << "the style's disabled colour differs, so the test can tell them apart";
    for (int horse : {1, 2, 18}) {
        EXPECT_EQ(DrawnGround(h.Cell(Figure3Column, horse)), WindowBackground()) << horse;
        EXPECT_EQ(DrawnGround(h.Cell(Figure2Column, horse)), WindowBackground()) << horse;
        EXPECT_EQ(DrawnGround(h.Cell(Figure1Column, horse)), WindowBackground()) << horse;
    }
}

TEST_F(GridTest, CellsLimitLengthAlignRightAndCarryTheirTips)
{
    h.Type(Figure3Column, 1, "123");
    h.Type(OddsLowColumn, 1, "12.345");
    EXPECT_EQ(h.Text(Figure3Column, 1), "12");
    EXPECT_EQ(h.Text(OddsLowColumn, 1), "12.34");
    for (int column = 1; column <= 5; ++column) {
        QLineEdit* cell = h.Cell(column, 18);
        EXPECT_TRUE(cell->alignment() & Qt::AlignRight);
        EXPECT_EQ(cell->toolTip(),
                  column <= 3 ? "前走データを入力して下さい"
                              : "複勝オッズデータを入力して下さい（但し、読込済みの場合は入力不要です）");
    }
    EXPECT_EQ(h.LabelText("Label2_0"), "1");
    EXPECT_EQ(h.LabelText("Label2_17"), "18");
}

// Depth button, then per row kind the figure cells as "E"/"-", and the lines shown.
struct DepthCase {
    const char* button;
    const char* withOdds;    // rows 1..RunnerCount with stored low odds
    const char* withoutOdds; // rows 1..RunnerCount with low odds 0
    const char* above;       // rows above RunnerCount, whatever their stored odds
    bool depth2Lines;        // Line10, Line11
    bool depth1Lines;        // Line4, Line12
};

class RaceDepthTable : public GridTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(RaceDepthTable, EnablesByDepthAndStoredOdds)
{
    const DepthCase& c = GetParam();
    // Runner count 10; horse 4 has no low odds; horse 12, above the count, has none either.
    QTest::keyClick(h.Find<QComboBox>("Combo1"), Qt::Key_Down);
    QTest::keyClick(h.Find<QComboBox>("Combo1"), Qt::Key_Down);
    ASSERT_EQ(h.state.Card.RunnerCount, 10);
    for (int horse = 1; horse <= 18; ++horse)
        h.state.Card.Runners[horse].OddsLow = (horse == 4 || horse == 12) ? 0.0 : 1.5;

    h.Click("Option14"); // a different depth first, so the case's click is a change
    h.Click(c.button);

    for (int horse = 1; horse <= 18; ++horse) {
        const char* expected = horse > 10 ? c.above : horse == 4 ? c.withoutOdds : c.withOdds;
        EXPECT_EQ(FigureCells(horse), expected) << c.button << " horse " << horse;
    }
    EXPECT_EQ(LineShown("Line10"), c.depth2Lines);
    EXPECT_EQ(LineShown("Line11"), c.depth2Lines);
    EXPECT_EQ(LineShown("Line4"), c.depth1Lines);
    EXPECT_EQ(LineShown("Line12"), c.depth1Lines);
    EXPECT_TRUE(h.Find<QPushButton>(c.button)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Buttons, RaceDepthTable,
                         ::testing::Values(DepthCase{"Option13", "EEE", "---", "EEE", false, false},
                                           DepthCase{"Option14", "-EE", "---", "-EE", true, false},
                                           DepthCase{"Option15", "--E", "---", "--E", false, true}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(GridTest, DepthBeforeAnyOddsDisablesEveryCountedRow)
{
    h.Click("Option14");
    for (int horse = 1; horse <= 8; ++horse)
        EXPECT_EQ(FigureCells(horse), "---") << horse;
    for (int horse = 9; horse <= 18; ++horse)
        EXPECT_EQ(FigureCells(horse), "-EE") << horse;
    EXPECT_FALSE(h.Find<QPushButton>("Option13")->isChecked());
}

TEST_F(GridTest, DepthKeepsTextsOfDisabledCells)
{
    h.Type(Figure3Column, 2, "5");
    h.Click("Option15");
    EXPECT_FALSE(h.Cell(Figure3Column, 2)->isEnabled());
    EXPECT_EQ(h.Text(Figure3Column, 2), "5");
}

TEST_F(GridTest, RunnerCountFollowsTheListAndTouchesNoCell)
{
    QComboBox* combo = h.Find<QComboBox>("Combo1");
    ASSERT_EQ(combo->count(), 11);
    EXPECT_EQ(combo->itemText(0), "8");
    EXPECT_EQ(combo->itemText(10), "18");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->toolTip(), "出走馬数");

    h.Click("Option15");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(h.state.Card.RunnerCount, 18);
    EXPECT_EQ(FigureCells(3), "---"); // odds 0 from the depth click; the count changes nothing
    EXPECT_EQ(FigureCells(12), "--E");
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
}

struct ClearCase {
    const char* button;
    Answer answer;
    bool figuresCleared;
    bool oddsCleared;
};

class ClearCommands : public GridTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearCommands, AskThenEmptyTheirColumnsOnly)
{
    const ClearCase& c = GetParam();
    for (int horse : {1, 9, 10, 18})
        for (int column = 1; column <= 5; ++column)
            h.Type(column, horse, "7");
    h.state.Card.Runners[1].Figure3 = 7;
    h.state.Card.Runners[1].OddsLow = 7.0;
    h.Click("Option14"); // row 1 has stored odds, so Text2 and Text3 stay enabled
    h.Answer({c.answer});

    h.Click(c.button);

    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text, "消去してよろしいですか？");
    EXPECT_EQ(h.boxes.shown[0].title, "終了確認");
    for (int horse : {1, 9, 10, 18}) {
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(h.Text(column, horse).isEmpty(), c.figuresCleared) << horse;
        for (int column = 4; column <= 5; ++column)
            EXPECT_EQ(h.Text(column, horse).isEmpty(), c.oddsCleared) << horse;
    }
    // Stored numbers, enabled states and the runner count stay.
    EXPECT_EQ(h.state.Card.Runners[1].Figure3, 7);
    EXPECT_EQ(h.state.Card.Runners[1].OddsLow, 7.0);
    EXPECT_EQ(FigureCells(1), "-EE");
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
}

INSTANTIATE_TEST_SUITE_P(OkAndCancel, ClearCommands,
                         ::testing::Values(ClearCase{"Command2", Answer::Ok, true, false},
                                           ClearCase{"Command2", Answer::Cancel, false, false},
                                           ClearCase{"Command3", Answer::Ok, false, true},
                                           ClearCase{"Command3", Answer::Cancel, false, false}),
                         [](const auto& info) {
                             return std::string(info.param.button)
                                    + (info.param.answer == Answer::Ok ? "Ok" : "Cancel");
                         });

TEST_F(GridTest, EnterAndTabMoveThroughTheCellsShiftTabBack)
{
    h.Cell(Figure3Column, 1)->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* next;
    } steps[] = {
        {Qt::Key_Return, Qt::NoModifier, "Text2_1"},    {Qt::Key_Tab, Qt::NoModifier, "Text3_1"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Text4_1"}, {Qt::Key_Return, Qt::NoModifier, "Text5_1"},
        {Qt::Key_Return, Qt::NoModifier, "Text1_2"},    {Qt::Key_Backtab, Qt::ShiftModifier, "Text5_1"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), step.next);
    }
    // From the last cell of the left block on to the first of the right.
    h.Cell(OddsHighColumn, 9)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text1_10");
}

TEST_F(GridTest, FigureKindChangesHeadingsAndClearCaption)
{
    EXPECT_EQ(h.LabelText("Label7"), "前3走までの人気順位");
    EXPECT_EQ(h.Find<QPushButton>("Command2")->text(), "人気順位データクリア");
    h.window->ApplyFigureKindCaptions(FigureKind::FinishingPosition);
    EXPECT_EQ(h.LabelText("Label7"), "前3走までの着順位");
    EXPECT_EQ(h.LabelText("Label12"), "前3走までの着順位");
    EXPECT_EQ(h.Find<QPushButton>("Command2")->text(), "着順位データクリア");
    h.window->ApplyFigureKindCaptions(FigureKind::PopularityRank);
    EXPECT_EQ(h.LabelText("Label12"), "前3走までの人気順位");
    EXPECT_EQ(h.Find<QPushButton>("Command2")->text(), "人気順位データクリア");
}

} // namespace
} // namespace perumoa::test
