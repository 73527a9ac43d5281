// The forecast button: progress, reading of the grid, the picks on the result sheet.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "engine/RaceHeading.h"
#include "tests/common/ModalDialog.h"
#include "tests/common/WorkedExample.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "tests/ui_main/SystemClose.h"
#include "ui/common/Texts.h"
#include "ui/main/RaceGrid.h"
#include "ui/main/ResultSheetWindow.h"

namespace perumoa::test {
namespace {

// Fills the main window's grid with race cards, presses the forecast button and checks what
// follows: the questions and warnings, the progress bar, the stored card and the texts on the
// result sheet. In most tests a harness takes the place of message boxes and dialogs and records
// them in boxes.shown and dialogs.shown, so a press returns without waiting for a user and the
// test reads the records afterwards. An answer other than the default has to be given with Answer
// before the press that asks. ModalSheet runs the real dialog instead, and the last test builds
// the sheet straight from a result, with no grid at all.
struct ForecastTest : ::testing::Test {
    MainWindowHarness h;
    void SetUp() override { h.window->PrepareInitialGrid(); }

    // Columns 1 to 3 take the figures, 4 the low odds and 5 the high odds. Horses and columns
    // count from 1 and the example's arrays from 0, hence the two subtractions. Eight rows match
    // the runner count the prepared grid starts with, so this card alone raises no question.
    void TypeWorkedExample()
    {
        for (int horse = 1; horse <= 8; ++horse)
            for (int column = 1; column <= 5; ++column)
                h.Type(column, horse, QString::fromUtf8(WorkedExampleRows[horse - 1][column - 1]));
    }
};

TEST_F(ForecastTest, WorkedExampleTypedIntoTheGridShowsItsPicksOnTheSheet)
{
    TypeWorkedExample();

    h.Press(MainButton::Forecast);

    // ASSERT, not EXPECT: the next line indexes the first dialog, which must exist.
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const ShownDialog& sheet = h.dialogs.shown[0];
    EXPECT_EQ(sheet.name, ObjectName::SheetDialog());
    EXPECT_EQ(sheet.title, "大予想結果発表！！！");
    const SheetTexts shown = ReadSheet(sheet);
    using Texts4 = std::array<QString, 4>;
    EXPECT_EQ(shown.marks, (std::array<QString, 5>{"1　番", "4　番", "2　番", "6　番", "5　番"}));
    EXPECT_EQ(shown.longShots, (Texts4{"7　番", "-", "-", "-"}));
    // Pairs follow the order of the marks, lower number first within a pair. With marks 1, 4, 2,
    // 6, 5 the first three are paired among themselves (1-4, 1-2, 2-4), then first, second and
    // third each with the fourth and fifth. Fourth with fifth (5-6) is left out, which makes nine.
    EXPECT_EQ(shown.pairs, (std::array<QString, 9>{"1 - 4", "1 - 2", "2 - 4", "1 - 6", "1 - 5", "4 - 6",
                                                   "4 - 5", "2 - 6", "2 - 5"}));
    // The first mark with each long shot in turn: 1 with 7, and a dash for each of the three empty
    // places.
    EXPECT_EQ(shown.honmeiPairs, (Texts4{"1 - 7", "-", "-", "-"}));
    EXPECT_EQ(shown.venue, "");
    EXPECT_EQ(shown.raceNumber, "-") << "no race known, never 第0レース";
    EXPECT_EQ(shown.raceTitle, "");

    // The grid was stored for horses 1..8 only.
    EXPECT_EQ(h.state.Card.Runners[7].Figure2, 9);
    // Runners is indexed by horse number, so slot 2 is the row typed second, not third.
    EXPECT_EQ(h.state.Card.Runners[2].OddsHigh, 2.1);
    EXPECT_EQ(h.state.Card.Runners[9].Figure3, 0);
}

TEST_F(ForecastTest, RowsFilledBelowTheRunnerCountAreAskedAboutFirst)
{
    TypeWorkedExample();
    // One figure in row 10 and a full row 12, with 9 and 11 empty: the count proposed is that of
    // the lowest filled row, gaps or not.
    h.Type(3, 10, "5");
    // The best figures and the shortest odds of the card, so horse 12 takes the first mark once
    // its row is counted. That mark is the proof that the forecast used the raised count.
    const char* const favourite[5] = {"1", "1", "1", "1.0", "1.1"};
    for (int column = 1; column <= 5; ++column)
        h.Type(column, 12, QString::fromUtf8(favourite[column - 1]));
    const QString question = QStringLiteral(
        "出走頭数（8頭）より下の行にも入力があります。出走頭数を12頭にして予想しますか？");

    // Cancel must leave both the stored count and the list at 8, so the second press meets the
    // same card and asks the same question again.
    h.Answer({MessageBoxes::Answer::Cancel});
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text, question);
    EXPECT_TRUE(h.dialogs.shown.empty()) << "Cancel: no forecast";
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
    EXPECT_EQ(h.RunnerCountList()->currentText(), QStringLiteral("8"));

    h.Answer({MessageBoxes::Answer::Ok});
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 2u);
    EXPECT_EQ(h.boxes.shown[1].text, question);
    EXPECT_EQ(h.RunnerCountList()->currentText(), QStringLiteral("12"));
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(ReadSheet(h.dialogs.shown[0]).marks[0], QStringLiteral("12　番")) << "the favourite is in";
    EXPECT_EQ(h.state.Card.Runners[12].OddsLow, 1.0);

    // Within the count now: no question.
    h.Press(MainButton::Forecast);
    EXPECT_EQ(h.boxes.shown.size(), 2u);
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
}

TEST_F(ForecastTest, BarRunsThroughEveryPositionBeforeTheSheetAndIsBackAtZeroWhenItOpens)
{
    auto* bar = h.Find<QProgressBar>(ObjectName::ProgressBar());
    std::vector<int> positions;
    // valueChanged fires only when the value changes. A bar resting at 0 therefore reports 1 to
    // 7230 and then the return to 0, 7231 values in all; a skipped or repeated stretch would break
    // the count or the sequence below.
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { positions.push_back(v); });
    // No value the bar can show, so a callback that never ran cannot pass for a bar at 0.
    int barWhenShown = -1;
    std::int16_t markMade = -1;
    std::int16_t markWhenShown = -1;
    QObject::connect(h.window.get(), &MainWindow::SheetOpening,
                     [&](const CardCells&, const RaceHeading&, const RaceForecast& forecast) {
                         markMade = forecast.Result.MarkedHorses[0];
                     });
    // Runs at the moment the sheet would be open. Copying markMade here checks the order too: had
    // SheetOpening come after the dialog, markWhenShown would still be -1.
    h.dialogs.onRun = [&](QDialog&) {
        barWhenShown = bar->value();
        markWhenShown = markMade;
    };
    TypeWorkedExample();

    h.Press(MainButton::Forecast);

    ASSERT_EQ(positions.size(), 7231u);
    for (int i = 0; i < 7230; ++i)
        ASSERT_EQ(positions[i], i + 1);
    EXPECT_EQ(positions.back(), 0);
    EXPECT_EQ(bar->maximum(), 7230);
    EXPECT_EQ(barWhenShown, 0);
    EXPECT_EQ(markWhenShown, 1);
}

TEST_F(ForecastTest, DisabledCellStillCountsAndHeadingIsThatOfTheLastImport)
{
    TypeWorkedExample();
    // The figure goes in before the depth is chosen, because a disabled cell takes no keys. The
    // forecast must still read its text.
    h.Cell(Figure3Column, 8)->setText("5");
    h.ChooseDepth(Depth::OneRace); // disables the 前3走 cells (all rows: no odds stored yet)
    ASSERT_FALSE(h.Cell(Figure3Column, 8)->isEnabled());
    // Put straight into the shared state, where the forecast takes the sheet's heading from.
    h.state.Heading = {"東京", 11, "テスト特別"};

    h.Press(MainButton::Forecast);

    EXPECT_EQ(h.state.Card.Runners[8].Figure3, 5);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const SheetTexts shown = ReadSheet(h.dialogs.shown[0]);
    EXPECT_EQ(shown.venue, "東京");
    EXPECT_EQ(shown.raceNumber, "第11レース");
    EXPECT_EQ(shown.raceTitle, "テスト特別");
}

// A forecast that marks no horse bets nothing: a box says why and no sheet opens.
TEST_F(ForecastTest, AForecastThatMarksNoHorseSaysWhyInsteadOfTheSheet)
{
    // An empty rows list types nothing. The second case has figures but blank odds, and both must
    // give the same reason.
    const struct {
        const char* what;
        std::vector<std::array<const char*, 5>> rows;
        const char* why;
    } cases[] = {
        {"an empty card", {}, "複勝オッズが入っていません。"},
        {"figures without odds (the 5走 page alone)",
         {{"1", "2", "1", "", ""}, {"5", "3", "4", "", ""}, {"2", "2", "2", "", ""}},
         "複勝オッズが入っていません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A window of its own for each case, so no cell, box or dialog of the case before is
        // counted.
        MainWindowHarness fresh;
        fresh.window->PrepareInitialGrid();
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            for (int column = 1; column <= 5; ++column)
                fresh.Type(column, int(row) + 1, QString::fromUtf8(c.rows[row][std::size_t(column - 1)]));
        bool opened = false;
        QObject::connect(fresh.window.get(), &MainWindow::SheetOpening, [&] { opened = true; });
        fresh.Press(MainButton::Forecast);
        EXPECT_TRUE(fresh.dialogs.shown.empty());
        EXPECT_FALSE(opened) << "nothing to record";
        ASSERT_EQ(fresh.boxes.shown.size(), 1u);
        EXPECT_EQ(fresh.boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
        EXPECT_EQ(fresh.boxes.shown[0].text,
                  QString::fromUtf8(c.why) + QStringLiteral("印の付く馬がいないので、予想は記録しません。"));
    }
}

// Low odds above high odds are asked about once, naming the horses, before the forecast; Cancel
// (the default) forecasts nothing, OK forecasts the card as typed.
TEST_F(ForecastTest, OddsTheWrongWayRoundAreAskedAboutFirst)
{
    TypeWorkedExample();
    // Empties both odds cells of horse 3 by keyboard, so 3.5 and 0.5 are typed into blank cells
    // and not next to the example's odds.
    for (int column : {4, 5}) {
        QLineEdit* cell = h.Cell(column, 3);
        cell->setFocus();
        cell->selectAll();
        QTest::keyClick(cell, Qt::Key_Backspace);
    }
    h.Type(4, 3, QStringLiteral("3.5"));
    h.Type(5, 3, QStringLiteral("0.5"));
    // No answer was given beforehand, so the box takes its default, Cancel.
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("3番の複勝オッズが 3.5～0.5 です。このまま予想しますか？"));
    EXPECT_EQ(h.boxes.shown[0].title, AppTitle());
    EXPECT_TRUE(h.dialogs.shown.empty()) << "Cancel: no forecast";

    h.Answer({MessageBoxes::Answer::Ok});
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.boxes.shown.size(), 2u);
    EXPECT_EQ(h.boxes.shown[1].text,
              QStringLiteral("3番の複勝オッズが 3.5～0.5 です。このまま予想しますか？"));
    ASSERT_EQ(h.dialogs.shown.size(), 1u) << "OK: the sheet of the card as typed";
}

// The real modal sheet: the main window takes no input while it is open; both ways of closing it
// end the forecast.
class ModalSheet : public ::testing::TestWithParam<bool> {};

TEST_P(ModalSheet, BlocksTheMainWindowUntilClosed)
{
    const bool byCloseButton = GetParam();
    SharedState state;
    FakeMessageBoxes boxes;
    MainWindow window(state, boxes); // the default runner: exec()
    window.PrepareInitialGrid();
    CardDocument card;
    // Cells, like the grid's rows, is indexed by horse number from 1, so example row 0 goes to
    // slot 1.
    for (std::size_t h = 0; h < WorkedExampleRows.size(); ++h)
        card.Cells[h + 1] = {WorkedExampleRows[h][0], WorkedExampleRows[h][1], WorkedExampleRows[h][2],
                             WorkedExampleRows[h][3], WorkedExampleRows[h][4]};
    window.ShowCard(card);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    bool seen = false;
    // Has to be set up before the click: exec() runs its own event loop, and the test gets control
    // back only when the sheet has closed.
    test::OnModal(ObjectName::SheetDialog(), [&](QWidget* modal) {
        seen = true;
        EXPECT_EQ(modal->parentWidget(), &window);
        // Equal minimum and maximum sizes mean the sheet cannot be resized.
        EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
        EXPECT_FALSE(modal->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(modal->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(modal->findChild<QLabel*>(ObjectName::SheetHeading(Heading::RaceNumber))->text(), "-");
        if (byCloseButton)
            QTest::mouseClick(modal->findChild<QPushButton*>(ObjectName::SheetCloseButton()), Qt::LeftButton);
        else
            EXPECT_TRUE(CloseFromWindowSystem(modal->windowHandle())); // the close box
    });
    QTest::mouseClick(window.findChild<QPushButton*>(ObjectName::Button(MainButton::Forecast)), Qt::LeftButton);
    // The checks inside the callback count for nothing if no sheet came up, so this one makes sure
    // they ran.
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Names the two runs by how the sheet is closed; true is the button on the sheet.
INSTANTIATE_TEST_SUITE_P(CloseWays, ModalSheet, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "CloseButton" : "CloseBox");
});

// The sheet's controls keep the names they were designed with (users' scripts find them by these).
TEST(ResultSheetDesign, EveryValueLabelKeepsItsDesignedName)
{
    PredictionResult result;
    // Nine different horses, so a text in the wrong label shows up. Marks 1 to 5 give the pairs
    // 1-2 to 3-5 without 4-5, and long shots 6 to 9 give 1-6 to 1-9.
    result.MarkedHorses = {1, 2, 3, 4, 5};
    result.LongShots = {6, 7, 8, 9};
    const ResultSheetWindow sheet(result, RaceHeading{"東京", 11, "テスト特別"});
    EXPECT_EQ(sheet.objectName(), "Form2");
    const std::map<QString, QString> expected = {
        {"Label11", "1　番"},      {"Label12", "2　番"}, {"Label13", "3　番"}, {"Label27", "4　番"},
        {"Label28", "5　番"},      {"Label1", "6　番"},  {"Label3", "7　番"},  {"Label5", "8　番"},
        {"Label7", "9　番"},       {"Label20", "1 - 2"}, {"Label21", "1 - 3"}, {"Label29", "2 - 3"},
        {"Label30", "1 - 4"},      {"Label31", "1 - 5"}, {"Label32", "2 - 4"}, {"Label33", "2 - 5"},
        {"Label34", "3 - 4"},      {"Label35", "3 - 5"}, {"Label14", "1 - 6"}, {"Label15", "1 - 7"},
        {"Label16", "1 - 8"},      {"Label25", "1 - 9"}, {"Label22", "東京"},  {"Label18", "第11レース"},
        {"Label19", "テスト特別"},
    };
    for (const auto& [name, text] : expected) {
        // Looked up by name as a script would do; a renamed label gives null and stops the test
        // with its name.
        const auto* label = sheet.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), text) << name.toStdString();
    }
    const auto* close = sheet.findChild<QPushButton*>("Command1");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "閉じる");
}

} // namespace
} // namespace perumoa::test
