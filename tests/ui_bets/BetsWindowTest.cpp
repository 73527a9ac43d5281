// The 買い目 window headless: its lines, the odds taken by paste, file and page, the budget, the
// split, a pair left out, and the warnings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/FakeFileDialogs.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/formats/PageFixtures.h"
#include "ui/bets/BetsTable.h"
#include "ui/bets/BetsWindow.h"
#include "ui/common/Look.h"

namespace perumoa {
namespace {

// The worked example's eight horses: ◎ 1 ○ 4 ▲ 2 △ 6 △ 5 and × 7, ten pairs.
BetsRace ExampleRace()
{
    CardCells cells{};
    // Each row holds three figures, then the low and the high odds, as text, so a blank stays
    // apart from a zero: horse 3 has odds only, horse 8 nothing.
    const char* rows[][5] = {{"1", "2", "1", "1.1", "1.3"},   {"5", "3", "", "1.5", "2.1"},
                             {"", "", "", "3.0", "5.0"},      {"2", "2", "2", "1.4", "1.8"},
                             {"8", "10", "6", "2.0", "3.2"},  {"3", "4", "5", "1.8", "2.6"},
                             {"12", "9", "11", "5.5", "9.0"}, {"", "", "", "", ""}};
    // Cells are indexed by horse number from 1 and the rows from 0, hence h - 1; cells[0] stays
    // blank.
    for (std::size_t h = 1; h <= 8; ++h)
        cells[h] = {rows[h - 1][0], rows[h - 1][1], rows[h - 1][2], rows[h - 1][3], rows[h - 1][4]};
    BetsRace race;
    race.Forecast = ForecastRace(cells, 8);
    race.Heading = {"東京", 11, "ジャパンカップ"};
    return race;
}

class BetsWindowTest : public ::testing::Test {
protected:
    // The tests make their window as a local, so these fakes outlive the window that was given
    // them.
    test::FakeMessageBoxes boxes;
    test::FakeFileDialogs files;

    template <class T>
    static T* Find(const BetsWindow& window, const char* name)
    {
        // Widgets are found by object name, so a renamed one fails here and is reported by that
        // name. It is an EXPECT because the ASSERT macros cannot be used in a function that
        // returns a value.
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString Cell(const BetsWindow& window, int row, BetsColumn column)
    {
        // The enum's value is used as the column index, so the order of BetsColumn must be that of
        // the table.
        return Find<QTableWidget>(window, BetsNames::Table)->item(row, static_cast<int>(column))->text();
    }
};

TEST_F(BetsWindowTest, ShowsTheSheetsPairsAndPricesThemOncePasted)
{
    BetsWindow window(ExampleRace(), 1000, boxes, files);
    auto* table = Find<QTableWidget>(window, BetsNames::Table);
    ASSERT_EQ(table->rowCount(), 10);
    EXPECT_EQ(Cell(window, 0, BetsColumn::Mark), QStringLiteral("◎○"));
    EXPECT_EQ(Cell(window, 0, BetsColumn::Pair), QStringLiteral("1 - 4"));
    EXPECT_EQ(Cell(window, 9, BetsColumn::Mark), QStringLiteral("◎×"));
    // Every mark in the one face of the marks, bold, so ◎ ○ △ are not faint beside ▲.
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_EQ(table->item(row, static_cast<int>(BetsColumn::Mark))->font(), MarkFont(table->font())) << row;
    EXPECT_TRUE(table->item(0, static_cast<int>(BetsColumn::Mark))->font().bold());
    EXPECT_EQ(Cell(window, 0, BetsColumn::Odds), QStringLiteral("-"));
    EXPECT_EQ(Cell(window, 0, BetsColumn::Value), QStringLiteral("-"));
    EXPECT_NE(Cell(window, 0, BetsColumn::Chance), QStringLiteral("-"));
    // Without odds every pair can be bought: 1,000 yen evenly, 100 each.
    EXPECT_EQ(window.Plan().Total, 1000);
    EXPECT_FALSE(Find<QPushButton>(window, BetsNames::Record)->isEnabled());

    WideOddsTable taken;
    QObject::connect(&window, &BetsWindow::WideOddsTaken,
                     [&](const WideOddsTable& odds, const QString&) { taken = odds; });
    ASSERT_TRUE(window.TakeWideOddsText(QStringLiteral("1-4 5.1-5.6\n1 - 2　1.8～2.4\n")));
    EXPECT_EQ(taken.Of(1, 4), (WideRange{51, 56}));
    EXPECT_EQ(Cell(window, 0, BetsColumn::Odds), QStringLiteral("5.1–5.6"));
    // Only the two pairs with odds are sold now: 500 each.
    EXPECT_EQ(Cell(window, 0, BetsColumn::Stake), QStringLiteral("500"));
    EXPECT_EQ(Cell(window, 0, BetsColumn::Payout), QStringLiteral("2,550–2,800"));
    EXPECT_EQ(Cell(window, 2, BetsColumn::Stake), QStringLiteral("-"));
    // ◎○ at 5.1 with a chance of about 0.41: value above 1.0, standing out; ◎▲ at 1.8 does not.
    const QTableWidgetItem* value = table->item(0, static_cast<int>(BetsColumn::Value));
    EXPECT_TRUE(value->font().bold());
    EXPECT_FALSE(table->item(1, static_cast<int>(BetsColumn::Value))->font().bold());
    // ◎▲ pays 900–1,200 on 500 of a 1,000-yen total: トリガミ.
    EXPECT_TRUE(Find<QLabel>(window, BetsNames::Trigami)->text().startsWith(QStringLiteral("トリガミ")));
    EXPECT_TRUE(Find<QLabel>(window, BetsNames::Total)->text().startsWith(QStringLiteral("合計 1,000円")));
}

TEST_F(BetsWindowTest, BudgetSplitAndLeftOutPairsChangeTheStakes)
{
    BetsRace race = ExampleRace();
    race.Odds.Set(1, 4, {51, 56});
    race.Odds.Set(1, 2, {20, 24});
    race.Odds.Set(2, 4, {30, 35});
    race.OddsTime = QStringLiteral("2026-12-13 15:20:00");
    // 900 yen shares out evenly as 300 for each of the three pairs with odds, so nothing is left
    // over.
    BetsWindow window(race, 900, boxes, files);
    EXPECT_TRUE(Find<QLabel>(window, BetsNames::OddsTime)->text().contains(race.OddsTime));
    EXPECT_EQ(window.Plan().Total, 900);

    int budget = 0;
    QObject::connect(&window, &BetsWindow::BudgetChosen, [&](int yen) { budget = yen; });
    Find<QSpinBox>(window, BetsNames::Budget)->setValue(3000);
    EXPECT_EQ(budget, 3000);
    EXPECT_EQ(window.Plan().Total, 3000);

    // Left out: ◎○ gets nothing and the rest share the budget.
    auto* table = Find<QTableWidget>(window, BetsNames::Table);
    // Nothing but the check state is touched: the window has to notice the change and plan again
    // by itself.
    table->item(0, static_cast<int>(BetsColumn::Buy))->setCheckState(Qt::Unchecked);
    // Row 0 and Lines[0] are the same pair. A pair left out keeps its line, without a stake, so
    // the indexes below still fit the rows.
    EXPECT_FALSE(window.Plan().Lines[0].Chosen);
    EXPECT_EQ(window.Plan().Lines[0].Stake, 0);
    EXPECT_EQ(Cell(window, 0, BetsColumn::Stake), QStringLiteral("-"));
    EXPECT_EQ(window.Plan().Total, 3000);

    Find<QComboBox>(window, BetsNames::Split)->setCurrentText(QStringLiteral("払戻均等"));
    EXPECT_EQ(window.Plan().Split, StakeSplit::EvenPayout);
    // Equal payouts need stakes in inverse proportion to the odds: 1,800 yen at 2.0 and 1,200 at
    // 3.0 would both pay 3,600.
    EXPECT_GT(window.Plan().Lines[1].Stake, window.Plan().Lines[2].Stake); // 2.0 against 3.0
    Find<QComboBox>(window, BetsNames::Split)->setCurrentText(QStringLiteral("期待値"));
    EXPECT_EQ(window.Plan().Split, StakeSplit::Value);
    for (const BetLine& line : window.Plan().Lines) {
        // Lines without a stake are passed over, as their value may lie below 1.0; what counts is
        // that no such pair is bought.
        if (line.Stake > 0) {
            EXPECT_GE(line.ValueLow(), 1.0);
        }
    }
}

// A budget typed is taken only by the rule (100 to 1,000,000 yen in 100s): anything else is
// refused in a warning, the box shows the budget again and the stakes and settings keep it.
TEST_F(BetsWindowTest, ABudgetOffTheRuleIsRefusedAndTheBudgetKept)
{
    BetsWindow window(ExampleRace(), 900, boxes, files);
    window.show();
    auto* box = Find<QSpinBox>(window, BetsNames::Budget);
    int chosen = 0;
    QObject::connect(&window, &BetsWindow::BudgetChosen, [&](int yen) { chosen = yen; });
    const auto type = [&](const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    for (const char* typed : {"150", "999999", "999,999", "0", "50", "abc", "1000100"}) {
        SCOPED_TRACE(typed);
        boxes.shown.clear();
        type(QString::fromUtf8(typed));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, test::FakeMessageBoxes::Kind::Warning);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("予算は 100～1,000,000 円の 100 円単位で指定して下さい（%1）")
                      .arg(QString::fromUtf8(typed)));
        EXPECT_EQ(box->value(), 900);
        EXPECT_EQ(box->text(), QStringLiteral("900 円"));
        EXPECT_EQ(window.Plan().Budget, 900);
        EXPECT_EQ(chosen, 0);
        EXPECT_TRUE(window.isVisible()); // Enter in the box presses no button of the window
    }
    boxes.shown.clear();
    type(QStringLiteral("2,500"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(chosen, 2500);
    EXPECT_EQ(window.Plan().Budget, 2500);
    EXPECT_EQ(box->text(), QStringLiteral("2,500 円"));
}

// The トリガミ line keeps its place while it is empty: the buttons below it do not move when it
// comes, so a click aimed at them does not miss.
TEST_F(BetsWindowTest, TheButtonsStayWhereTheyAreWhenTheTrigamiLineComes)
{
    BetsRace race = ExampleRace();
    race.Odds.Set(1, 4, {51, 56}); // all on ◎○ at 5.1: no トリガミ
    BetsWindow window(race, 1000, boxes, files);
    window.show();
    const std::vector<QWidget*> controls{
        Find<QSpinBox>(window, BetsNames::Budget), Find<QComboBox>(window, BetsNames::Split),
        Find<QPushButton>(window, BetsNames::Paste), Find<QPushButton>(window, BetsNames::Close)};
    const auto places = [&] {
        std::vector<QPoint> at;
        for (QWidget* control : controls)
            at.push_back(control->mapTo(&window, QPoint(0, 0)));
        return at;
    };
    ASSERT_FALSE(window.Plan().Trigami);
    const std::vector<QPoint> before = places();
    ASSERT_TRUE(window.TakeWideOddsText(QStringLiteral("1-4 5.1-5.6\n1-2 1.8-2.4\n")));
    ASSERT_TRUE(window.Plan().Trigami);
    QCoreApplication::processEvents();
    EXPECT_EQ(places(), before);
    // Nor when 期待値 says why it stakes nothing.
    ASSERT_TRUE(window.TakeWideOddsText(QStringLiteral("1-4 1.1-1.2\n1-2 1.1-1.2")));
    Find<QComboBox>(window, BetsNames::Split)->setCurrentText(QStringLiteral("期待値"));
    ASSERT_FALSE(window.Plan().Note.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(places()[0], before[0]);
    EXPECT_EQ(places()[2], before[2]);
    EXPECT_EQ(places()[3], before[3]);
}

// Without wide odds nothing is known of what a hit pays: "-" and no トリガミ; the hit figures say
// they leave a dead heat out; 期待値 that stakes nothing says why under the total.
TEST_F(BetsWindowTest, TotalsSayWhatIsKnownAndWhyNothingIsStaked)
{
    BetsWindow window(ExampleRace(), 1000, boxes, files);
    window.show();
    auto* total = Find<QLabel>(window, BetsNames::Total);
    auto* note = Find<QLabel>(window, BetsNames::Note);
    auto* trigami = Find<QLabel>(window, BetsNames::Trigami);
    EXPECT_EQ(total->text(), QStringLiteral("合計 1,000円　1点的中 -　2点的中 -　3点的中 -"));
    EXPECT_TRUE(trigami->text().isEmpty()) << trigami->text().toStdString(); // its place kept, empty
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_TRUE(Find<QLabel>(window, BetsNames::DeadHeat)->text().contains(QStringLiteral("同着")));

    // Values of 1.0 or more, but no Kelly stake of 100 yen in 1,000; then none of 1.0.
    ASSERT_TRUE(window.TakeWideOddsText(QStringLiteral("1-4 2.5-2.6\n1-2 3.0-3.1")));
    Find<QComboBox>(window, BetsNames::Split)->setCurrentText(QStringLiteral("期待値"));
    ASSERT_GE(window.Plan().Lines[0].ValueLow(), 1.0);
    EXPECT_EQ(window.Plan().Total, 0);
    EXPECT_EQ(
        note->text(),
        QStringLiteral("期待値の配分が100円に届きません（予算を増やすか、均等・払戻均等を選んで下さい）"));
    ASSERT_TRUE(window.TakeWideOddsText(QStringLiteral("1-4 1.1-1.2\n1-2 1.1-1.2")));
    EXPECT_EQ(note->text(), QStringLiteral("期待値1.0以上の組がありません"));
    Find<QComboBox>(window, BetsNames::Split)->setCurrentText(QStringLiteral("均等"));
    EXPECT_TRUE(note->text().isEmpty());
}

// With the second △ empty the table's rows are not the sheet's: its seventh row is ◎× 1 - 7, the
// sheet's tenth. Leaving it out leaves out that pair and no other.
TEST_F(BetsWindowTest, APairLeftOutIsTheTablesRowWhateverTheSheetLeavesEmpty)
{
    BetsRace race = ExampleRace();
    race.Forecast.Result.MarkedHorses = {1, 4, 2, 6, 0};
    race.Forecast.Result.LongShots = {7, 0, 0, 0};
    BetsWindow window(race, 700, boxes, files);
    auto* table = Find<QTableWidget>(window, BetsNames::Table);
    ASSERT_EQ(table->rowCount(), 7);
    ASSERT_EQ(Cell(window, 6, BetsColumn::Pair), QStringLiteral("1 - 7"));
    table->item(6, static_cast<int>(BetsColumn::Buy))->setCheckState(Qt::Unchecked);
    const BetPlan& plan = window.Plan();
    for (std::size_t i = 0; i < plan.Lines.size(); ++i)
        EXPECT_EQ(plan.Lines[i].Chosen, i != 6) << i;
    EXPECT_EQ(Cell(window, 6, BetsColumn::Stake), QStringLiteral("-"));
    EXPECT_EQ(plan.Lines[4].Stake, 100); // ○△ 4 - 6, the fifth row, still bought
    EXPECT_EQ(plan.Total, 700);
}

TEST_F(BetsWindowTest, BadOddsAreToldAndChangeNothing)
{
    BetsRace race = ExampleRace();
    race.Odds.Set(1, 4, {51, 56});
    BetsWindow window(race, 1000, boxes, files);
    EXPECT_FALSE(window.TakeWideOddsText(QStringLiteral("1-4 5.1-abc")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ワイドオッズ 1行目: オッズ「abc」が読めません"));
    EXPECT_EQ(window.WideOdds().Of(1, 4), (WideRange{51, 56}));
    // The window reads the lines for its race's eight runners.
    EXPECT_FALSE(window.TakeWideOddsText(QStringLiteral("1-4 6.0-6.5\n1-9 5.0-6.0")));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("ワイドオッズ 2行目: 1-9: 馬番は1から8までです"));
    EXPECT_EQ(window.WideOdds().Of(1, 4), (WideRange{51, 56}));
    boxes.shown.clear();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1-4 6.0-6.5\n");
    file.close();
    files.pagePaths = {path};
    Find<QPushButton>(window, BetsNames::Pages)->click();
    EXPECT_EQ(window.WideOdds().Of(1, 4), (WideRange{60, 65}));

    EXPECT_FALSE(window.TakeWideOddsFiles({dir.filePath(QStringLiteral("none.txt"))}));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(window.WideOdds().Of(1, 4), (WideRange{60, 65}));
}

// The odds reply of an eighteen-runner race of another day, chosen or dropped: refused naming both
// races, the window's odds and their time as they were, nothing told to the card.
TEST_F(BetsWindowTest, WideOddsOfAnotherRaceAreRefusedNamingBoth)
{
    BetsRace race = ExampleRace();
    race.Heading = {"京都", 11, "", "2026-02-08"};
    race.Odds.Set(1, 4, {51, 56});
    race.OddsTime = QStringLiteral("2026-02-08 15:00:00");
    BetsWindow window(race, 1000, boxes, files);
    bool told = false;
    QObject::connect(&window, &BetsWindow::WideOddsTaken, [&told] { told = true; });
    const QString reply = QString::fromStdString(test::PagePath("odds_18_all.json"));
    files.pagePaths = {reply};
    Find<QPushButton>(window, BetsNames::Pages)->click();
    EXPECT_FALSE(window.TakeWideOddsFiles({reply, QString::fromStdString(test::PagePath("past_utf8.html"))}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.text, QStringLiteral("odds_18_all.json: 別のレースのオッズです: カードは「2026-02-08 "
                                             "京都11R」、ワイドオッズは「2026-05-31 15:53:03 "
                                             "現在」（オッズはレースの日か前日のものです）"));
    EXPECT_FALSE(told);
    EXPECT_EQ(window.WideOdds().Count(), 1);
    EXPECT_EQ(window.OddsTime(), QStringLiteral("2026-02-08 15:00:00"));
    EXPECT_EQ(Find<QLabel>(window, BetsNames::OddsTime)->text(),
              QStringLiteral("ワイドオッズ: 2026-02-08 15:00:00"));
    EXPECT_EQ(window.Plan().Total, 1000); // the one pair with odds takes the budget, as before

    // Of the race's day but another field: the eight-runner window does not take pairs of horse 18.
    race.Heading.Date = "2026-05-31";
    BetsWindow sameDay(race, 1000, boxes, files);
    EXPECT_FALSE(sameDay.TakeWideOddsFiles({reply}));
    EXPECT_NE(boxes.shown.back().text.indexOf(
                  QStringLiteral("は8頭、ワイドオッズ「2026-05-31 15:53:03 現在」には18番")),
              -1)
        << boxes.shown.back().text.toStdString();
    EXPECT_EQ(sameDay.WideOdds().Count(), 1);
}

// Odds read from lines of a text file carry no time: never the time of the odds they replace.
TEST_F(BetsWindowTest, OddsOfATextFileHaveNoTime)
{
    BetsRace race = ExampleRace();
    race.Odds.Set(1, 4, {51, 56});
    race.OddsTime = QStringLiteral("2026-12-13 15:20:00");
    BetsWindow window(race, 1000, boxes, files);
    QString told = QStringLiteral("<none>");
    QObject::connect(&window, &BetsWindow::WideOddsTaken,
                     [&](const WideOddsTable&, const QString& time) { told = time; });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1-4 6.0-6.5\n");
    file.close();
    ASSERT_TRUE(window.TakeWideOddsFiles({path}));
    EXPECT_EQ(window.WideOdds().Of(1, 4), (WideRange{60, 65}));
    EXPECT_EQ(told, QString());
    EXPECT_EQ(Find<QLabel>(window, BetsNames::OddsTime)->text(), QStringLiteral("ワイドオッズ: 時刻なし"));
}

} // namespace
} // namespace perumoa

namespace perumoa {
namespace {

// A recorded purchase shown again: its pairs with their stakes and odds, the others left out, the
// totals of those stakes (not split again); a purchase recorded before its split and budget were
// kept says so, and one pair not on the sheet is named. A change makes the plan again from the
// budget shown. Figures by hand: 1-4 300 yen at 5.1-5.6 pays 1,530-1,680 yen.
TEST_F(BetsWindowTest, ARecordedPurchaseIsShownAsBoughtUntilChanged)
{
    BetsWindow window(ExampleRace(), 1000, boxes, files);
    BetsBought bought;
    bought.Pairs = {{1, 4, 300, 5.1, 5.6}, {6, 2, 200}, {3, 8, 100}};
    bought.OddsTime = QStringLiteral("12/13 10:42");
    window.ShowBought(bought);
    EXPECT_TRUE(window.ShowsBought());
    EXPECT_EQ(window.Plan().Total, 500);
    EXPECT_EQ(Find<QSpinBox>(window, BetsNames::Budget)->value(), 600); // the stakes together
    EXPECT_EQ(window.OddsTime(), QStringLiteral("12/13 10:42"));
    const auto& lines = window.Plan().Lines;
    ASSERT_EQ(lines.size(), 10u);
    for (const BetLine& line : lines) {
        const std::pair<int, int> pair{std::min<int>(line.Pair.A, line.Pair.B),
                                       std::max<int>(line.Pair.A, line.Pair.B)};
        const int stake = pair == std::pair{1, 4} ? 300 : pair == std::pair{2, 6} ? 200 : 0;
        EXPECT_EQ(line.Stake, stake) << line.Pair.A << "-" << line.Pair.B;
        EXPECT_EQ(line.Chosen, stake > 0) << line.Pair.A << "-" << line.Pair.B;
    }
    EXPECT_EQ(lines[0].Odds, (WideRange{51, 56}));
    EXPECT_EQ(lines[0].Payout().Low, 1530);
    EXPECT_EQ(lines[0].Payout().High, 1680);
    EXPECT_EQ(Cell(window, 0, BetsColumn::Stake), QStringLiteral("300"));
    const QString note = Find<QLabel>(window, BetsNames::Bought)->text();
    EXPECT_TRUE(note.contains(QStringLiteral("記録した購入です（3点 600円"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("分け方と予算は記録されていません")));
    EXPECT_TRUE(note.contains(QStringLiteral("1点はシートにない組です")));

    // 均等 again over the two pairs chosen: 600 yen, 300 each.
    Find<QComboBox>(window, BetsNames::Split)->setCurrentIndex(1);
    Find<QComboBox>(window, BetsNames::Split)->setCurrentIndex(0);
    EXPECT_FALSE(window.ShowsBought());
    EXPECT_EQ(window.Plan().Total, 600);
    for (const BetLine& line : window.Plan().Lines)
        EXPECT_EQ(line.Stake, line.Chosen ? 300 : 0);
}

} // namespace
} // namespace perumoa
