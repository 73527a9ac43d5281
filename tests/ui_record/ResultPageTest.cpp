// 結果入力 and a saved results page: opened or dropped, it fills the placed horses and the wide
// payouts of the race chosen, for 登録 to store; the page of another race, a page of another kind
// and no race chosen are refused with a message and nothing filled.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "record/RecordStore.h"
#include "tests/common/DropFiles.h"
#include "tests/common/FakeFileDialogs.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/formats/PageFixtures.h"
#include "tests/record/RecordFixture.h"
#include "ui/record/ResultEntryDialog.h"

namespace perumoa::test {
namespace {

QString Page(const char* name) { return QString::fromStdString(PagePath(name)); }

struct ResultPageTest : ::testing::Test, RecordFixture {
    RecordStore store{Path()};
    FakeMessageBoxes boxes;
    FakeFileDialogs files;

    void SetUp() override
    {
        ASSERT_TRUE(store.Open().Ok());
        for (const int race : {10, 11}) { // 中山 on the fixture pages' day, nine runners
            RecordedRace recorded = ExampleRace(QStringLiteral("2026-12-13"), QStringLiteral("中山"), race);
            recorded.RunnerCount = 9;
            ASSERT_EQ(Said(store.Record(recorded)), "");
        }
    }
    // Selects the race of that number in the list.
    static void Choose(ResultEntryDialog& dialog, int race)
    {
        QTableWidget* list = dialog.RaceList();
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 2)->text() == QStringLiteral("%1R").arg(race))
                list->selectRow(row);
        ASSERT_GE(list->currentRow(), 0);
    }
};

TEST_F(ResultPageTest, AResultsPageOpenedOrDroppedFillsTheChosenRaceForStoring)
{
    ResultEntryDialog dialog(store, boxes);
    dialog.SetFileDialogs(files);
    EXPECT_FALSE(dialog.PageButton()->isEnabled()) << "no race chosen yet";
    Choose(dialog, 11);
    ASSERT_TRUE(dialog.PageButton()->isEnabled());

    files.pagePaths = {Page("result_utf8.html")};
    dialog.PageButton()->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(dialog.PlacedEdit()->text(), QStringLiteral("3,9,1"));
    EXPECT_EQ(dialog.WideEdit()->toPlainText(),
              QStringLiteral("ワイド 3-9 250円\nワイド 1-3 180円\nワイド 1-9 6940円"));
    ASSERT_TRUE(dialog.StoreResult());
    const RecordRead<std::optional<RecordedRace>> race = store.Load(
        dialog.RaceList()->item(dialog.RaceList()->currentRow(), 0)->data(Qt::UserRole).toLongLong());
    ASSERT_TRUE(race && race->Outcome);
    EXPECT_EQ(race->Outcome->Placed, (std::vector<std::int16_t>{3, 9, 1}));
    EXPECT_EQ(race->Outcome->Wide.size(), 3u);

    // Dropped on the window or on the payouts' text box (never typed in as the file's path): a dead
    // heat brings a fourth horse and more pairs.
    for (QWidget* target : {static_cast<QWidget*>(&dialog), dialog.WideEdit()->viewport()}) {
        dialog.WideEdit()->clear();
        DropFiles(*target, {Page("result_deadheat_eucjp.html")});
        EXPECT_EQ(dialog.PlacedEdit()->text(), QStringLiteral("3,9,1,7"));
        EXPECT_EQ(dialog.WideEdit()->toPlainText().count(QStringLiteral("ワイド")), 5);
        EXPECT_FALSE(dialog.WideEdit()->toPlainText().contains(QStringLiteral("file:")));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ResultPageTest, AnotherRacesPageOrAnotherKindOfPageIsRefusedAndNothingFilled)
{
    const struct {
        const char* Name;
        int Race; // 0: none chosen
        const char* Page;
        std::vector<const char*> Says;
    } cases[] = {
        {"another race",
         10,
         "result_utf8.html",
         {"結果のページを読み込めませんでした。\n別のレースのページです", "ページは「2026-12-13 中山11R",
          "記録するのは「2026-12-13 中山10R」"}},
        {"another kind", 11, "past_utf8.html", {"結果のページを読み込めませんでした。\npast_utf8.html: "}},
        {"no race chosen", 0, "result_utf8.html", {"結果を入れるレースを一覧から選んでください。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResultEntryDialog dialog(store, boxes);
        if (c.Race)
            Choose(dialog, c.Race);
        boxes.shown.clear();
        DropFiles(dialog, {Page(c.Page)});
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("結果入力"));
        for (const char* says : c.Says)
            EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromUtf8(says)))
                << boxes.shown[0].text.toStdString();
        EXPECT_EQ(dialog.PlacedEdit()->text(), QString());
        EXPECT_EQ(dialog.WideEdit()->toPlainText(), QString());
    }
    for (const RecordSummary& row : store.List())
        EXPECT_FALSE(row.HasOutcome);
}

} // namespace
} // namespace perumoa::test
