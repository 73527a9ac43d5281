// What was bought, in the record's windows: recorded from the 買い目 window's one call (asking
// before it replaces a purchase after the result), the horses that did not run typed in 結果入力,
// and 成績 showing the method's figures and the bought ones under their two labels.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "record/RecordFigures.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"
#include "tests/ui_record/RaceListCells.h"
#include "ui/common/Look.h"
#include "ui/record/Chart.h"
#include "ui/record/PurchaseRecording.h"
#include "ui/record/RecordMending.h"
#include "ui/record/ResultEntryDialog.h"
#include "ui/record/StatsDialog.h"

namespace perumoa::test {
namespace {

// Puts purchases into a stored race and checks them both in the record and in the dialogs that
// show them. SetUp records the example race and keeps its id, and the tests load the race back by
// that id to see what was really written. Stake changes go through RecordPurchase or straight to
// the store; results go through the dialog or SetOutcome. The fake boxes stand in for the user: a
// question gets Cancel unless an Ok was queued first, and shown keeps what was said.
struct PurchaseWindowsTest : ::testing::Test, RecordFixture {
    void SetUp() override
    {
        ASSERT_TRUE(store.Open().Ok());
        RecordedRace race = ExampleRace();
        ASSERT_EQ(Said(store.Record(race)), "");
        id = race.Id;
    }
    RecordStore store{Path()};
    FakeMessageBoxes boxes;
    qint64 id = 0;
};

// レースを削除 says what goes with the race: its purchase too, when one is recorded.
TEST_F(PurchaseWindowsTest, DeletingARaceSaysItsPurchaseGoesToo)
{
    const QString plain = QStringLiteral(
        "2026/12/13 東京 第11レース の記録を削除しますか？\n予想も結果も記録から消えます。");
    EXPECT_FALSE(DeleteRecordedRace(nullptr, store, boxes, id, QStringLiteral("結果入力"))); // Cancel
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, plain);

    ASSERT_TRUE(
        RecordPurchase(nullptr, store, boxes, id, Purchase{{{1, 4, 300}}, {}, {}}, QStringLiteral("買い目")));
    boxes.shown.clear();
    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    ASSERT_TRUE(DeleteRecordedRace(nullptr, store, boxes, id, QStringLiteral("結果入力")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral(
                  "2026/12/13 東京 第11レース の記録を削除しますか？\n予想も結果も購入も記録から消えます。"));
    EXPECT_FALSE(store.Load(id));
}

TEST_F(PurchaseWindowsTest, APurchaseIsRecordedAndAfterTheResultReplacedOnlyWhenTheUserSaysSo)
{
    const Purchase first{{{1, 4, 300, 5.1, 5.6}, {1, 7, 200, 38.5, 41.1}}, QStringLiteral("12/13 10:42"), {}};
    ASSERT_TRUE(RecordPurchase(nullptr, store, boxes, id, first, QStringLiteral("買い目")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(store.Load(id)->Bought->Pairs.size(), 2u);

    ASSERT_EQ(Said(store.SetOutcome(id, ExampleOutcome())), "");
    const Purchase second{{{2, 4, 1000}}, {}, {}};
    EXPECT_FALSE(RecordPurchase(nullptr, store, boxes, id, second, QStringLiteral("買い目"))); // Cancel
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    // What is kept and what would replace it are both named.
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("このレースは結果が入っています。記録した購入を置き換えますか？\n\n"
                             "記録した購入: 1-4 300円 1-7 200円\n置き換える購入: 2-4 1000円"));
    EXPECT_EQ(store.Load(id)->Bought->Pairs.size(), 2u);

    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    ASSERT_TRUE(RecordPurchase(nullptr, store, boxes, id, second, QStringLiteral("買い目")));
    EXPECT_EQ(store.Load(id)->Bought->Pairs[0].Stake, 1000);

    // The purchase recorded, recorded again, changes nothing and says so.
    const QString recorded = store.Load(id)->Bought->Recorded;
    boxes.shown.clear();
    EXPECT_FALSE(RecordPurchase(nullptr, store, boxes, id, second, QStringLiteral("買い目")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Plain);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("記録した購入のままです。記録は変わりません。"));
    EXPECT_EQ(store.Load(id)->Bought->Recorded, recorded);

    // What the race cannot have is told, nothing changed.
    EXPECT_FALSE(
        RecordPurchase(nullptr, store, boxes, id, Purchase{{{1, 9, 100}}, {}, {}}, QStringLiteral("買い目")));
    EXPECT_EQ(boxes.shown.back().kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_EQ(store.Load(id)->Bought->Pairs[0].Stake, 1000);
}

TEST_F(PurchaseWindowsTest, TheHorsesThatDidNotRunAreTypedInTheResultAndShownAgain)
{
    {
        // The block ends this dialog's life before the next one opens, so what is read below can
        // come only from the store.
        ResultEntryDialog dialog(store, boxes);
        dialog.RaceList()->selectRow(0);
        dialog.WideEdit()->setPlainText(QStringLiteral("ワイド 1-4 230円\n1-7 1,450円\n4-7 2,010円"));
        // A full-width digit, a Japanese comma and falling order, to show that the field is
        // normalised: it is stored as 3, 6.
        dialog.ScratchedEdit()->setText(QStringLiteral("６、3"));
        ASSERT_TRUE(dialog.StoreResult());
        EXPECT_EQ(store.Load(id)->Outcome->Scratched, (std::vector<std::int16_t>{3, 6}));
        // No order was typed, so the placed horses come from the wide pairs: 1-4, 1-7 and 4-7 give
        // 1, 4 and 7. The refusal must also leave the earlier 3, 6 in place.
        dialog.ScratchedEdit()->setText(QStringLiteral("7"));
        EXPECT_FALSE(dialog.StoreResult()); // 7 was placed
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("7番は着順にある")));
        EXPECT_EQ(store.Load(id)->Outcome->Scratched, (std::vector<std::int16_t>{3, 6}));
    }
    ResultEntryDialog again(store, boxes);
    again.RaceList()->selectRow(0);
    EXPECT_EQ(again.ScratchedEdit()->text(), QStringLiteral("3,6"));
}

// 成績 over one race: the method's ten pairs, ◎△ 1 - 6, ○△ 4 - 6 and ▲△ 2 - 6 refunded (horse 6
// did not run); bought 1 - 4 at 300 yen and 2 - 6 (refunded).
// 成績's pairs are marked in the one face of the marks, so ◎ ○ △ are not faint beside ▲.
TEST_F(PurchaseWindowsTest, StatsMarkEveryPairInTheFaceOfTheMarks)
{
    StatsDialog dialog(store, boxes, {});
    QTableWidget* kinds = dialog.KindTable();
    for (int row = 0; row < kinds->rowCount(); ++row) {
        EXPECT_EQ(kinds->item(row, 0)->font(), MarkFont(kinds->font())) << row;
        EXPECT_TRUE(kinds->item(row, 0)->font().bold());
    }
}

TEST_F(PurchaseWindowsTest, StatsShowTheMethodAndWhatWasBoughtUnderTheirLabelsAndAsTwoLines)
{
    ASSERT_TRUE(store.SetPurchase(id, Purchase{{{1, 4, 300}, {2, 6, 500}}, {}, {}}, KeptForecast::Keep).Done());
    ASSERT_EQ(
        Said(store.SetOutcome(id, RaceOutcome{{4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}, {6}})), "");
    StatsDialog dialog(store, boxes, {});
    const QString method = dialog.MethodTotals()->text();
    const QString bought = dialog.BoughtTotals()->text();
    EXPECT_TRUE(method.startsWith(QStringLiteral("<b>予想（各100円）</b>")));
    EXPECT_TRUE(method.contains(QStringLiteral("700円"))) << method.toStdString(); // seven pairs staked
    EXPECT_TRUE(bought.startsWith(QStringLiteral("<b>購入</b>")));
    EXPECT_TRUE(bought.contains(QStringLiteral("300円"))) << bought.toStdString();
    EXPECT_TRUE(bought.contains(QStringLiteral("690円")));
    EXPECT_TRUE(bought.contains(QStringLiteral("230.0%")));
    EXPECT_EQ(dialog.Figures().Bought.Hits, 1);

    const std::vector<Chart::Line>& lines = dialog.BalanceChart()->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Name, QStringLiteral("予想（各100円）"));
    EXPECT_EQ(lines[1].Name, QStringLiteral("購入"));
    EXPECT_EQ(lines[0].Points.back().y(), 1680.0 - 700.0);
    EXPECT_EQ(lines[1].Points.back().y(), 690.0 - 300.0);
    // What was bought is read on a scale of its own, at the right, in its line's colour: beside a
    // method's balance of millions it would lie flat at zero.
    EXPECT_FALSE(lines[0].OwnScale);
    EXPECT_TRUE(lines[1].OwnScale);
    const AxisScale& own = dialog.BalanceChart()->RightScale();
    EXPECT_LE(own.Low, 0.0);
    EXPECT_GE(own.High, 390.0);
    EXPECT_FALSE(dialog.BalanceChart()->RightLabels().isEmpty());
    EXPECT_LT(dialog.BalanceChart()->PlotArea().right(), dialog.BalanceChart()->width() - 20);
}

} // namespace
} // namespace perumoa::test
