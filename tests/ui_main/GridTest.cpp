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

// Drives the race card grid through a real main window, by keys, clicks and list choices, then
// compares the cells' texts and enabled states with the numbers stored in h.state.Card. Cell text
// and stored card are separate here: some tests write odds straight into the card, because
// enabling of the figure cells depends on the stored numbers. The order of steps matters, since a
// depth choice applies the runner count and odds of that moment. The parameterised suites derive
// from this fixture, so each case gets its own prepared window.
struct GridTest : ::testing::Test {
    MainWindowHarness h;
    // Preparation sets the runner count to 8 and enables the figure cells. Without it the count is
    // 0 and the figure cells stay disabled, as GridDesignState checks.
    void SetUp() override { h.window->PrepareInitialGrid(); }

    // "E" enabled, "-" disabled, for the three figure cells of a row.
    std::string FigureCells(int horse) const
    {
        std::string s;
        // Relies on the three figure columns being consecutive and ascending, so the first
        // character stands for Figure3Column. "-EE" therefore means that only Figure3Column is
        // disabled.
        for (int column = Figure3Column; column <= Figure1Column; ++column)
            s += h.Cell(column, horse)->isEnabled() ? 'E' : '-';
        return s;
    }
};

TEST_F(GridTest, StartsWithEightRunnersEveryCellEnabledAndEmpty)
{
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
    EXPECT_EQ(h.RunnerCountList()->currentText(), "8");
    EXPECT_TRUE(h.DepthButton(Depth::ThreeRaces)->isChecked());
    // Goes on to row 18 although the count is 8: rows above the count start enabled and empty too.
    for (int horse = 1; horse <= 18; ++horse) {
        EXPECT_EQ(FigureCells(horse), "EEE") << horse;
        for (int column = 1; column <= 5; ++column)
            EXPECT_TRUE(h.Text(column, horse).isEmpty());
        EXPECT_TRUE(h.Cell(OddsLowColumn, horse)->isEnabled());
        EXPECT_TRUE(h.Cell(OddsHighColumn, horse)->isEnabled());
    }
    for (const Block block : {Block::Left, Block::Right})
        for (const Depth depth : {Depth::TwoRaces, Depth::OneRace})
            EXPECT_FALSE(h.DepthLineShown(depth, block)) << static_cast<int>(depth);
}

// The colour a cell shows inside its frame, as drawn.
QColor DrawnGround(QLineEdit* cell)
{
    // A quarter of the way across and halfway down lies inside the frame and left of short
    // right-aligned text. In a cell 40 wide and 20 high this reads pixel (10, 10).
    return cell->grab().toImage().pixelColor(cell->width() / 4, cell->height() / 2);
}

// Every cell shows the system's window background (the palette's base) until an import paints it,
// disabled or not.
QColor WindowBackground() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

// Plain TEST, because the GridTest fixture would already have prepared the grid before the body
// runs.
TEST(GridDesignState, FigureCellsDisabledUntilStartUpPreparesTheGrid)
{
    MainWindowHarness h;
    EXPECT_EQ(h.state.Card.RunnerCount, 0); // building the window runs no start-up
    EXPECT_FALSE(h.Cell(Figure3Column, 1)->isEnabled());
    EXPECT_FALSE(h.Cell(Figure1Column, 18)->isEnabled());
    EXPECT_TRUE(h.Cell(OddsLowColumn, 18)->isEnabled());
    // Two disabled figure cells and one enabled odds cell must all show the same background.
    for (const auto& [column, horse] :
         {std::pair{Figure3Column, 1}, std::pair{Figure1Column, 18}, std::pair{OddsLowColumn, 18}})
        EXPECT_EQ(DrawnGround(h.Cell(column, horse)), WindowBackground()) << column << ',' << horse;
}

TEST_F(GridTest, CellsDisabledByTheDepthKeepTheWindowBackground)
{
    h.Type(Figure3Column, 2, "5");
    h.ChooseDepth(Depth::OneRace);
    ASSERT_FALSE(h.Cell(Figure3Column, 2)->isEnabled());
    ASSERT_NE(QApplication::palette().color(QPalette::Disabled, QPalette::Base), WindowBackground())
        << "the style's disabled colour differs, so the test can tell them apart";
    // Rows 1 and 2 are within the count and have no stored odds, so their three figure cells are
    // all disabled. Row 18 is above it and keeps Figure1Column enabled, so both states are
    // compared with the same colour.
    for (int horse : {1, 2, 18}) {
        EXPECT_EQ(DrawnGround(h.Cell(Figure3Column, horse)), WindowBackground()) << horse;
        EXPECT_EQ(DrawnGround(h.Cell(Figure2Column, horse)), WindowBackground()) << horse;
        EXPECT_EQ(DrawnGround(h.Cell(Figure1Column, horse)), WindowBackground()) << horse;
    }
}

TEST_F(GridTest, CellsLimitLengthAlignRightAndCarryTheirTips)
{
    // One character too many in each cell: the figure cell keeps 2, and the odds cell keeps 5 with
    // the point counted, so "12.345" ends as "12.34".
    h.Type(Figure3Column, 1, "123");
    h.Type(OddsLowColumn, 1, "12.345");
    EXPECT_EQ(h.Text(Figure3Column, 1), "12");
    EXPECT_EQ(h.Text(OddsLowColumn, 1), "12.34");
    for (int column = 1; column <= 5; ++column) {
        QLineEdit* cell = h.Cell(column, 18);
        // Masks out the one flag, since alignment() can also carry a vertical flag.
        EXPECT_TRUE(cell->alignment() & Qt::AlignRight);
        EXPECT_EQ(cell->toolTip(),
                  column <= 3 ? "前走データを入力して下さい"
                              : "複勝オッズデータを入力して下さい（但し、読込済みの場合は入力不要です）");
    }
    EXPECT_EQ(h.HorseNumberText(1), "1");
    EXPECT_EQ(h.HorseNumberText(18), "18");
}

// Depth, then per row kind the figure cells as "E"/"-", and the lines shown.
struct DepthCase {
    Depth depth;
    // Also becomes the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    const char* withOdds;    // rows 1..RunnerCount with stored low odds
    const char* withoutOdds; // rows 1..RunnerCount with low odds 0
    const char* above;       // rows above RunnerCount, whatever their stored odds
    bool depth2Lines;        // before 前2走, in both blocks
    bool depth1Lines;        // before 前1走, in both blocks
};

class RaceDepthTable : public GridTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(RaceDepthTable, EnablesByDepthAndStoredOdds)
{
    const DepthCase& c = GetParam();
    // Runner count 10; horse 4 has no low odds; horse 12, above the count, has none either.
    QTest::keyClick(h.RunnerCountList(), Qt::Key_Down);
    // Each Down moves one entry, 8 to 9 to 10. The count has to be set before the depth is chosen,
    // because changing it later does not re-evaluate the cells.
    QTest::keyClick(h.RunnerCountList(), Qt::Key_Down);
    ASSERT_EQ(h.state.Card.RunnerCount, 10);
    for (int horse = 1; horse <= 18; ++horse)
        h.state.Card.Runners[horse].OddsLow = (horse == 4 || horse == 12) ? 0.0 : 1.5;

    h.ChooseDepth(Depth::TwoRaces); // a different depth first, so the case's click is a change
    h.ChooseDepth(c.depth);

    for (int horse = 1; horse <= 18; ++horse) {
        // The count is tested before the odds, so horse 12 expects the "above" pattern even though
        // its odds are 0. For TwoRaces, horse 4 gives "---" while horses 5 and 12 both give "-EE".
        const char* expected = horse > 10 ? c.above : horse == 4 ? c.withoutOdds : c.withOdds;
        EXPECT_EQ(FigureCells(horse), expected) << c.name << " horse " << horse;
    }
    for (const Block block : {Block::Left, Block::Right}) {
        EXPECT_EQ(h.DepthLineShown(Depth::TwoRaces, block), c.depth2Lines);
        EXPECT_EQ(h.DepthLineShown(Depth::OneRace, block), c.depth1Lines);
    }
    EXPECT_TRUE(h.DepthButton(c.depth)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RaceDepthTable,
    ::testing::Values(DepthCase{Depth::ThreeRaces, "ThreeRaces", "EEE", "---", "EEE", false, false},
                      DepthCase{Depth::TwoRaces, "TwoRaces", "-EE", "---", "-EE", true, false},
                      DepthCase{Depth::OneRace, "OneRace", "--E", "---", "--E", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, DepthBeforeAnyOddsDisablesEveryCountedRow)
{
    // No odds are stored yet, so rows 1 to 8 lose all their figure cells, while rows 9 to 18
    // follow the depth alone.
    h.ChooseDepth(Depth::TwoRaces);
    for (int horse = 1; horse <= 8; ++horse)
        EXPECT_EQ(FigureCells(horse), "---") << horse;
    for (int horse = 9; horse <= 18; ++horse)
        EXPECT_EQ(FigureCells(horse), "-EE") << horse;
    EXPECT_FALSE(h.DepthButton(Depth::ThreeRaces)->isChecked());
}

TEST_F(GridTest, DepthKeepsTextsOfDisabledCells)
{
    // Row 2 has no stored odds, so the depth choice disables the cell just typed into; its text
    // must survive that.
    h.Type(Figure3Column, 2, "5");
    h.ChooseDepth(Depth::OneRace);
    EXPECT_FALSE(h.Cell(Figure3Column, 2)->isEnabled());
    EXPECT_EQ(h.Text(Figure3Column, 2), "5");
}

TEST_F(GridTest, RunnerCountFollowsTheListAndTouchesNoCell)
{
    QComboBox* combo = h.RunnerCountList();
    // One entry for each count from 8 to 18, so entry i reads i + 8.
    ASSERT_EQ(combo->count(), 11);
    EXPECT_EQ(combo->itemText(0), "8");
    EXPECT_EQ(combo->itemText(10), "18");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->toolTip(), "出走馬数");

    h.ChooseDepth(Depth::OneRace);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(h.state.Card.RunnerCount, 18);
    EXPECT_EQ(FigureCells(3), "---"); // odds 0 from the depth click; the count changes nothing
    // Row 12 was above the count of 8 when the depth was chosen. It is now within 18 and has no
    // odds, so a re-evaluation would turn it into "---"; "--E" shows that none took place.
    EXPECT_EQ(FigureCells(12), "--E");
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
}

// The two flags say which columns must end up empty; both are false when the question is
// cancelled.
struct ClearCase {
    MainButton button;
    Answer answer;
    bool figuresCleared;
    bool oddsCleared;
};

class ClearCommands : public GridTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearCommands, AskThenEmptyTheirColumnsOnly)
{
    const ClearCase& c = GetParam();
    // The first and last rows of both blocks. All but row 1 lie above the runner count of 8, so a
    // clear limited to the counted rows would fail.
    for (int horse : {1, 9, 10, 18})
        for (int column = 1; column <= 5; ++column)
            h.Type(column, horse, "7");
    h.state.Card.Runners[1].Figure3 = 7;
    h.state.Card.Runners[1].OddsLow = 7.0;
    h.ChooseDepth(Depth::TwoRaces); // row 1 has stored odds, so its 前2走 and 前1走 cells stay enabled
    // Set before the press, because the question is asked and answered while the press is handled.
    h.Answer({c.answer});

    h.Press(c.button);

    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text, "消去してよろしいですか？");
    EXPECT_EQ(h.boxes.shown[0].title, "終了確認");
    for (int horse : {1, 9, 10, 18}) {
        // Compares emptiness with the flag, so columns that are not to be cleared must still hold
        // their text. Figure3Column of row 1 is disabled by the depth, yet has to be emptied as
        // well.
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(h.Text(column, horse).isEmpty(), c.figuresCleared) << horse;
        for (int column = 4; column <= 5; ++column)
            EXPECT_EQ(h.Text(column, horse).isEmpty(), c.oddsCleared) << horse;
    }
    // Stored numbers, enabled states and the runner count stay.
    EXPECT_EQ(h.state.Card.Runners[1].Figure3, 7);
    EXPECT_EQ(h.state.Card.Runners[1].OddsLow, 7.0);
    // Still the pattern from the TwoRaces choice with stored odds of 7.0; emptying the odds cells
    // does not re-evaluate the row.
    EXPECT_EQ(FigureCells(1), "-EE");
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
}

INSTANTIATE_TEST_SUITE_P(OkAndCancel, ClearCommands,
                         ::testing::Values(ClearCase{MainButton::ClearFigures, Answer::Ok, true, false},
                                           ClearCase{MainButton::ClearFigures, Answer::Cancel, false, false},
                                           ClearCase{MainButton::ClearOdds, Answer::Ok, false, true},
                                           ClearCase{MainButton::ClearOdds, Answer::Cancel, false, false}),
                         [](const auto& info) {
                             // Joins button and answer, as in "ClearOddsCancel", which keeps the
                             // four names distinct.
                             return std::string(info.param.button == MainButton::ClearFigures ? "ClearFigures"
                                                                                              : "ClearOdds")
                                    + (info.param.answer == Answer::Ok ? "Ok" : "Cancel");
                         });

TEST_F(GridTest, EnterAndTabMoveThroughTheCellsShiftTabBack)
{
    h.Cell(Figure3Column, 1)->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int column; // of the cell that has the focus next
        int horse;
    } steps[] = {
        {Qt::Key_Return, Qt::NoModifier, Figure2Column, 1},
        {Qt::Key_Tab, Qt::NoModifier, Figure1Column, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, OddsLowColumn, 1},
        {Qt::Key_Return, Qt::NoModifier, OddsHighColumn, 1},
        {Qt::Key_Return, Qt::NoModifier, Figure3Column, 2},
        {Qt::Key_Backtab, Qt::ShiftModifier, OddsHighColumn, 1},
    };
    // Each key goes to the cell the previous step reached, so the steps form one path: along row
    // 1, on to row 2, then back by Shift+Tab.
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        // Stops here if the focus is lost, as the message below and the next step both use the
        // focused widget.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), h.Cell(step.column, step.horse))
            << QApplication::focusWidget()->objectName().toStdString();
    }
    // From the last cell of the left block on to the first of the right.
    h.Cell(OddsHighColumn, 9)->setFocus();
    // Row 9 ends the left block, so the next cell is in row 10 and not further down the same
    // block.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), h.Cell(Figure3Column, 10));
}

TEST_F(GridTest, FigureKindChangesHeadingsAndClearCaption)
{
    EXPECT_EQ(h.FigureHeadingText(Block::Left), "前3走までの人気順位");
    EXPECT_EQ(h.Button(MainButton::ClearFigures)->text(), "人気順位データクリア");
    h.window->ApplyFigureKindCaptions(FigureKind::FinishingPosition);
    EXPECT_EQ(h.FigureHeadingText(Block::Left), "前3走までの着順位");
    EXPECT_EQ(h.FigureHeadingText(Block::Right), "前3走までの着順位");
    EXPECT_EQ(h.Button(MainButton::ClearFigures)->text(), "着順位データクリア");
    // Switching back shows that the captions follow the kind both ways, not just away from the
    // starting one.
    h.window->ApplyFigureKindCaptions(FigureKind::PopularityRank);
    EXPECT_EQ(h.FigureHeadingText(Block::Right), "前3走までの人気順位");
    EXPECT_EQ(h.Button(MainButton::ClearFigures)->text(), "人気順位データクリア");
}

} // namespace
} // namespace perumoa::test
