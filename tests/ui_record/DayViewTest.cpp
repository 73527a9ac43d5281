// 1日の買い目: a day's recorded races with their plans, purchases and results and the day's totals
// against figures worked out by hand, its 購入票 split into slips of 50 lines (copied, saved as CSV,
// printed as PDF), and 購入済みにする asking before it replaces a purchase.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/common/FakeFileDialogs.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/record/DayView.h"
#include "ui/record/RecordMenu.h"
#include "ui/record/SlipDialog.h"

namespace perumoa::test {
namespace {

const QDate Day(2026, 12, 13);

struct DayViewTest : ::testing::Test, RecordFixture {
    void SetUp() override { ASSERT_TRUE(store.Open().Ok()); }
    qint64 Race(const QString& venue, int number, const QDate& date = Day)
    {
        RecordedRace race = ExampleRace(date.toString(Qt::ISODate), venue, number);
        EXPECT_EQ(Said(store.Record(race)), "");
        return race.Id;
    }
    void Plan(qint64 id, std::vector<BoughtPair> pairs)
    {
        RacePlan plan{std::move(pairs), {}, {}, 0, {}};
        plan.Budget = StakeOf(plan.Pairs);
        ASSERT_EQ(Said(store.SetPlan(id, plan)), "");
    }
    void Buy(qint64 id, std::vector<BoughtPair> pairs)
    {
        ASSERT_TRUE(store.SetPurchase(id, Purchase{std::move(pairs), {}, {}, {}}, KeptForecast::Keep).Done());
    }
    std::unique_ptr<DayView> View(const DayBudget& budget = {})
    {
        return std::make_unique<DayView>(store, boxes, runner, files, opener, budget, Day);
    }
    static QStringList Row(const QTableWidget& table, int row)
    {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << (table.isColumnHidden(c) ? QStringLiteral("(hidden)") : table.item(row, c)->text());
        return cells;
    }

    RecordStore store{Path()};
    FakeMessageBoxes boxes;
    RecordingDialogRunner runner;
    FakeFileDialogs files;
    std::vector<QString> opened; // the sheets opened: "東京 11 hits"
    SheetOpener opener = [this](QWidget*, const PredictionResult&, const RaceHeading& heading,
                                const std::array<bool, 13>& hits) {
        opened.push_back(QStringLiteral("%1 %2 %3")
                             .arg(QString::fromStdString(heading.Venue))
                             .arg(heading.RaceNumber)
                             .arg(std::count(hits.begin(), hits.end(), true)));
    };
};

// The day of three races, a day budget of 2,000 and a cap of 1,500: 東京 2R planned 800, nothing
// else; 東京 11R planned 1-7 200 and 2-3 500, bought as planned, its result in (1-7 pays 1,450 a
// 100: 2 × 1,450 = 2,900 back, 2-3 misses); 中山 3R planned 1,000 + 500 and its result in, not
// bought. Planned 800 + 700 + 1,500 = 3,000, bought 700, back 2,900, balance +2,200, left of the
// budget 2,000 − 700 = 1,300; a race may stake min(1,500, 1,300) = 1,300, 東京 11R its own 700 not
// counted: min(1,500, 2,000) = 1,500. A race of the day before stays out.
TEST_F(DayViewTest, TheDaysRacesAndTotalsAreTheFiguresWorkedOutByHand)
{
    const qint64 tokyo2 = Race(QStringLiteral("東京"), 2);
    const qint64 tokyo11 = Race(QStringLiteral("東京"), 11);
    const qint64 nakayama = Race(QStringLiteral("中山"), 3);
    Plan(Race(QStringLiteral("東京"), 1, Day.addDays(-1)), {{5, 6, 9900}});
    Plan(tokyo2, {{5, 6, 800}});
    Plan(tokyo11, {{1, 7, 200}, {2, 3, 500}});
    Buy(tokyo11, {{7, 1, 200}, {2, 3, 500}});
    ASSERT_EQ(Said(store.SetOutcome(tokyo11, ExampleOutcome())), "");
    Plan(nakayama, {{1, 4, 1000}, {2, 6, 500}});
    ASSERT_EQ(Said(store.SetOutcome(nakayama, ExampleOutcome())), "");

    // From the menu 記録, on the start-up calendar's day with the settings' budget.
    QMainWindow window;
    RecordMenu menu(window, *window.menuBar(), store, boxes, runner, opener);
    menu.SetFileDialogs(files);
    menu.SetDay([] { return Day; }, [] { return DayBudget{2000, 1500}; });
    ASSERT_EQ(menu.DayAction()->text(), QStringLiteral("1日の買い目"));
    QStringList rows;
    QString heading, totals;
    runner.onRun = [&](QDialog& dialog) {
        auto* view = dynamic_cast<DayView*>(&dialog);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->findChild<QDateEdit*>(QStringLiteral("dayDate"))->date(), Day);
        const auto* table = view->findChild<QTableWidget*>(QStringLiteral("dayRaces"));
        for (int r = 0; r < table->rowCount(); ++r)
            rows << Row(*table, r).join(u'|');
        heading = view->findChild<QLabel*>(QStringLiteral("dayHeading"))->text();
        totals = view->findChild<QLabel*>(QStringLiteral("dayTotals"))->text();
    };
    menu.DayAction()->trigger();
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].title, QStringLiteral("1日の買い目"));
    EXPECT_EQ(rows,
              QStringList({
                  QStringLiteral(
                      "東京|2R|ジャパンカップ|◎1 ○4 ▲2 △6 △5|800円（5-6 800円）|未購入|結果なし|1,300円"),
                  QStringLiteral("東京|11R|ジャパンカップ|◎1 ○4 ▲2 △6 △5|700円（1-7 200円 2-3 500円）|700円|"
                                 "払戻 2,900円|1,500円"),
                  QStringLiteral("中山|3R|ジャパンカップ|◎1 ○4 ▲2 △6 △5|1,500円（1-4 1000円 2-6 500円）|"
                                 "未購入|結果あり|1,300円"),
              }));
    EXPECT_EQ(heading, QStringLiteral("2026-12-13 の1日（3レース、予算 2,000円、1レース上限 1,500円）"));
    EXPECT_EQ(totals, QStringLiteral(
                          "計  買い目 3,000円  購入 700円  払戻 2,900円  収支 +2,200円  予算の残り 1,300円"));

    // Without a day budget nothing is left of one, and no race has a limit; a race without a plan
    // shows "-".
    ASSERT_EQ(Said(store.ClearPlan(tokyo2)), "");
    const std::unique_ptr<DayView> view = View();
    auto* table = view->findChild<QTableWidget*>(QStringLiteral("dayRaces"));
    EXPECT_EQ(Row(*table, 0).join(u'|'),
              QStringLiteral("東京|2R|ジャパンカップ|◎1 ○4 ▲2 △6 △5|-|未購入|結果なし|(hidden)"));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("dayTotals"))->text(),
              QStringLiteral("計  買い目 2,200円  購入 700円  払戻 2,900円  収支 +2,200円"));

    // Double-click and Enter open a race's recorded sheet, its hits marked once its result is in.
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const QPoint cell = table->visualItemRect(table->item(1, 2)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell); // Qt 6 counts a double-click after a click
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    table->setCurrentCell(0, 0);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<QString>({QStringLiteral("東京 11 2"), QStringLiteral("東京 2 0")}));

    // Another day: nothing recorded.
    view->findChild<QDateEdit*>(QStringLiteral("dayDate"))->setDate(Day.addDays(1));
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("dayTotals"))->text(),
              QStringLiteral("この日のレースは記録にありません。"));
}

// Three races of 28, 28 and 4 pairs (100, 200 and 300 yen each) in the form's order: the first slip
// 東京 1R's 28 and 2R's first 22 (1-2 … 4-8), 2,800 + 22 × 200 = 7,200; the second 2R's last six
// (5-6 …) and 3R's four, 6 × 200 + 4 × 300 = 2,400; 9,600 in all.
TEST_F(DayViewTest, SixtyLinesGoOnSlipsOfFiftyAndTenCopiedSavedAndPrinted)
{
    std::vector<BoughtPair> all100, all200;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            all100.push_back({b, a, 100}); // the form's order whichever way round it was planned
            all200.push_back({a, b, 200});
        }
    Plan(Race(QStringLiteral("東京"), 2), all200);
    Plan(Race(QStringLiteral("東京"), 3), {{1, 2, 300}, {1, 3, 300}, {2, 3, 300}, {7, 8, 300}});
    Plan(Race(QStringLiteral("東京"), 1), all100);
    const std::unique_ptr<DayView> view = View();

    QString text;
    bool copied = false, saved = false, printed = false;
    runner.onRun = [&](QDialog& dialog) {
        auto* slip = dynamic_cast<SlipDialog*>(&dialog);
        ASSERT_NE(slip, nullptr);
        text = slip->Text();
        slip->Copy();
        copied = QGuiApplication::clipboard()->text() == text;
        files.savePath = dir.filePath(QStringLiteral("day.csv"));
        saved = slip->SaveCsv();
        runner.printer = false; // no printer: offered as PDF
        boxes.answers.push_back(MessageBoxes::Answer::Ok);
        files.savePath = dir.filePath(QStringLiteral("day.pdf"));
        printed = slip->Print();
    };
    view->findChild<QPushButton*>(QStringLiteral("daySlip"))->click();
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].title, QStringLiteral("購入票 - 2026-12-13"));
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 1 + 1 + 1 + 50 + 1 + 1 + 10 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("2026-12-13 の購入票（2枚、60点、9,600円）"));
    EXPECT_EQ(lines[2], QStringLiteral("1枚目（50点、7,200円）"));
    EXPECT_EQ(lines[3].simplified(), QStringLiteral("東京 1R ワイド 1-2 1口 100円"));
    EXPECT_EQ(lines[52].simplified(), QStringLiteral("東京 2R ワイド 4-8 2口 200円"));
    EXPECT_EQ(lines[54], QStringLiteral("2枚目（10点、2,400円）"));
    EXPECT_EQ(lines[55].simplified(), QStringLiteral("東京 2R ワイド 5-6 2口 200円"));
    EXPECT_EQ(lines[64].simplified(), QStringLiteral("東京 3R ワイド 7-8 3口 300円"));
    EXPECT_TRUE(copied);

    EXPECT_TRUE(saved);
    EXPECT_EQ(files.suggested.value(0).section(u'/', -1), QStringLiteral("2026-12-13_購入票.csv"));
    QFile csv(dir.filePath(QStringLiteral("day.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBFslip,venue,race,type,pair,units,yen\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 61);
    EXPECT_EQ(bytes.count('\n'), 61); // every line ended by CR LF
    EXPECT_TRUE(bytes.contains("\r\n1,東京,2,ワイド,4-8,2,200\r\n2,東京,2,ワイド,5-6,2,200\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n2,東京,3,ワイド,7-8,3,300\r\n"));

    EXPECT_TRUE(printed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("プリンターが見つかりません。PDFに保存しますか？"));
    QFile pdf(dir.filePath(QStringLiteral("day.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // The chosen race's slip alone.
    runner.onRun = [&](QDialog& dialog) { text = dynamic_cast<SlipDialog&>(dialog).Text(); };
    view->findChild<QTableWidget*>(QStringLiteral("dayRaces"))->setCurrentCell(2, 0);
    view->findChild<QPushButton*>(QStringLiteral("raceSlip"))->click();
    EXPECT_EQ(runner.shown.back().title, QStringLiteral("購入票 - 2026-12-13 東京 3R"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("2026-12-13 東京 3R の購入票（1枚、4点、1,200円）\n")));
}

// 購入済みにする: 東京 1R's plan becomes its purchase; 東京 2R, bought otherwise (1-4 1,000), and 東京
// 3R, its result in, are asked about: Cancel keeps them, OK records the plan.
TEST_F(DayViewTest, BuyingThePlansAsksBeforeItReplacesAPurchase)
{
    const qint64 fresh = Race(QStringLiteral("東京"), 1);
    const qint64 other = Race(QStringLiteral("東京"), 2);
    const qint64 judged = Race(QStringLiteral("東京"), 3);
    for (qint64 id : {fresh, other, judged})
        Plan(id, {{1, 4, 300}, {1, 2, 200}});
    Buy(other, {{1, 4, 1000}});
    ASSERT_EQ(Said(store.SetOutcome(judged, ExampleOutcome())), "");
    const std::unique_ptr<DayView> view = View();
    const auto bought = [this](qint64 id) {
        const std::optional<Purchase> purchase = store.Load(id)->Bought;
        return purchase ? StakeOf(purchase->Pairs) : -1;
    };

    ASSERT_TRUE(view->BuyPlanned()); // both questions answered Cancel
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("東京 2R には別の購入が記録されています。買い目で置き換えますか？\n\n"
                             "記録した購入: 1-4 1000円\n買い目: 1-4 300円 1-2 200円"));
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral("東京 3R は結果が入っています。買い目を購入として記録しますか？\n\n"
                             "買い目: 1-4 300円 1-2 200円"));
    EXPECT_EQ(boxes.shown[2].kind, FakeMessageBoxes::Kind::Plain);
    EXPECT_EQ(boxes.shown[2].text, QStringLiteral("東京 1R の購入を記録しました（1-4 300円 1-2 200円）。\n"
                                                  "東京 2R は記録した購入のままです（1-4 1000円）。\n"
                                                  "東京 3R は結果が入っています。購入は記録していません。"));
    EXPECT_EQ(bought(fresh), 500);
    EXPECT_EQ(bought(other), 1000);
    EXPECT_EQ(bought(judged), -1);
    const auto* table = view->findChild<QTableWidget*>(QStringLiteral("dayRaces"));
    EXPECT_EQ(table->item(0, 5)->text(), QStringLiteral("500円")); // shown at once
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("dayTotals"))->text(),
              QStringLiteral("計  買い目 1,500円  購入 1,500円  払戻 0円  収支 -1,500円"));

    boxes.shown.clear();
    boxes.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::Ok};
    ASSERT_TRUE(view->findChild<QPushButton*>(QStringLiteral("dayBuy")) != nullptr);
    view->findChild<QPushButton*>(QStringLiteral("dayBuy"))->click();
    ASSERT_EQ(boxes.shown.size(), 3u); // 東京 1R, bought as planned now, is not asked about
    EXPECT_EQ(boxes.shown[2].text,
              QStringLiteral("東京 1R は買い目のとおり購入が記録されています。\n"
                             "東京 2R の購入を置き換えました（1-4 300円 1-2 200円、前: 1-4 1000円）。\n"
                             "東京 3R の購入を記録しました（1-4 300円 1-2 200円）。"));
    EXPECT_EQ(bought(other), 500);
    EXPECT_EQ(bought(judged), 500);
    // 東京 3R's 1-4 hits at 230: 3 × 230 = 690 back on the 1,500 bought.
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("dayTotals"))->text(),
              QStringLiteral("計  買い目 1,500円  購入 1,500円  払戻 690円  収支 -810円"));
}

// A plan another program spoiled stops the day where it is read: said, naming the race, and
// nothing shown or bought.
TEST_F(DayViewTest, ADayThatCannotBeReadIsSaidAndNothingIsBought)
{
    const qint64 id = Race(QStringLiteral("東京"), 1);
    Plan(id, {{1, 4, 300}});
    ASSERT_EQ(DamageRecord(Path(), QStringLiteral("UPDATE plans SET pairs = '1-x:300'")), "");
    const std::unique_ptr<DayView> view = View();
    EXPECT_EQ(view->findChild<QTableWidget*>(QStringLiteral("dayRaces"))->rowCount(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("東京"))) << boxes.shown[0].text.toStdString();

    EXPECT_FALSE(view->BuyPlanned());
    EXPECT_FALSE(store.Load(id)->Bought);
    EXPECT_EQ(boxes.shown.back().kind, FakeMessageBoxes::Kind::Warning);
}

} // namespace
} // namespace perumoa::test
