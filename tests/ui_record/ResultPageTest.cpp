// 結果入力 and a saved results page: opened or dropped, it fills the placed horses and the wide
// payouts of the race chosen, for 登録 to store; the page of another race, a page of another kind
// and no race chosen are refused with a message and nothing filled.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/RecordSheetLink.h"
#include "app/ResultsPageLink.h"
#include "record/RecordStore.h"
#include "tests/common/DropFiles.h"
#include "tests/common/FakeFileDialogs.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/formats/PageFixtures.h"
#include "tests/record/RecordFixture.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "tests/ui_record/RaceListCells.h"
#include "ui/main/MainWindow.h"
#include "ui/record/RecordMenu.h"
#include "ui/record/ResultEntryDialog.h"

namespace perumoa::test {
namespace {

QString Page(const char* name) { return QString::fromStdString(PagePath(name)); }

struct ResultPages {
    QTemporaryDir dir;
    // The fixture's results page as the page of another race of the day.
    QString OfRace(const char* name, const char* raceId)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Replaced(PageBytes("result_utf8.html"), "race_id=202606050811",
                                                      std::string("race_id=") + raceId)));
        return path;
    }
};

struct ResultPageTest : ::testing::Test, RecordFixture, ResultPages {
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
    // A fixture page, or the page of 東京10R that day ("tokyo10.html").
    QString PageIn(const char* name)
    {
        return std::string(name) == "tokyo10.html" ? OfRace(name, "202605050810") : Page(name);
    }
    // Selects the race of that number in the list.
    static void Choose(ResultEntryDialog& dialog, int race)
    {
        QTableView* list = dialog.RaceList();
        for (int row = 0; row < Rows(list); ++row)
            if (CellText(list, row, 2) == QStringLiteral("%1R").arg(race))
                list->selectRow(row);
        ASSERT_GE(SelectedRow(list), 0);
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
        CellData(dialog.RaceList(), SelectedRow(dialog.RaceList()), 0, Qt::UserRole).toLongLong());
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
        {"another kind",
         11,
         "past_utf8.html",
         {"結果のページを読み込めませんでした。\npast_utf8.html: "
          "出馬表（5走）のページです。レース結果のページを保存してください"}},
        {"no race chosen, the page's not recorded",
         0,
         "tokyo10.html",
         {"このページのレース「2026-12-13 東京10R",
          "は記録にありません。結果を入れるレースを一覧から選んでください。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResultEntryDialog dialog(store, boxes);
        if (c.Race)
            Choose(dialog, c.Race);
        boxes.shown.clear();
        DropFiles(dialog, {PageIn(c.Page)});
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

// A results page dropped on the main window opens 結果入力 on the page's race with the page read.
TEST_F(ResultPageTest, AResultsPageDroppedOnTheMainWindowOpensResultEntryOnItsRace)
{
    MainWindowHarness h;
    RecordMenu menu(*h.window, *h.window->menuBar(), store, h.boxes, h.dialogs, RecordSheetOpener(h.dialogs));
    LinkResultsPages(*h.window, menu);
    const QString card = h.CardSnapshot();
    QString race;
    QString placed;
    h.dialogs.onRun = [&race, &placed](QDialog& shown) {
        auto& dialog = dynamic_cast<ResultEntryDialog&>(shown);
        const int row = SelectedRow(dialog.RaceList());
        race = row < 0 ? QString() : CellText(dialog.RaceList(), row, 2);
        placed = dialog.PlacedEdit()->text();
    };
    DropFiles(*h.window, {Page("result_utf8.html")});
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].title, QStringLiteral("結果入力"));
    EXPECT_EQ(race, QStringLiteral("11R"));
    EXPECT_EQ(placed, QStringLiteral("3,9,1"));
    EXPECT_TRUE(h.boxes.shown.empty()) << h.boxes.shown[0].text.toStdString();
    EXPECT_EQ(h.CardSnapshot(), card);
}

// A day's 払戻一覧 enters every recorded race of that day and venue it holds: 11R had no result
// and takes the page's (the dead heat's four horses and five pairs); 12R holds another result and
// is asked about, kept on Cancel and replaced on OK; 10R is not on the page and stays as it is; the
// page's races not recorded are named. Dropped on the main window, it opens 結果入力 and does the
// same.
struct DayPageTest : ResultPageTest {
    qint64 Recorded(int race, const std::optional<RaceOutcome>& outcome = std::nullopt)
    {
        RecordedRace recorded = ExampleRace(QStringLiteral("2020-03-15"), QStringLiteral("中山"), race);
        recorded.RunnerCount = 12;
        EXPECT_EQ(Said(store.Record(recorded)), "");
        if (outcome)
            EXPECT_EQ(Said(store.SetOutcome(recorded.Id, *outcome)), "");
        return recorded.Id;
    }
    std::optional<RaceOutcome> Outcome(qint64 id)
    {
        const RecordRead<std::optional<RecordedRace>> race = store.Load(id);
        return race.Ok() ? race->Outcome : std::nullopt;
    }
};

TEST_F(DayPageTest, EveryRecordedRaceOfThePageIsEnteredAndAnotherResultAskedAbout)
{
    const qint64 ten = Recorded(10);
    const qint64 eleven = Recorded(11);
    const RaceOutcome typed{{4, 2, 11}, {{2, 4, 1700}, {4, 11, 930}, {2, 11, 2100}}, {6}};
    const qint64 twelve = Recorded(12, typed);
    ResultEntryDialog dialog(store, boxes);
    boxes.answers = {MessageBoxes::Answer::Cancel};
    DropFiles(dialog, {Page("payback_deadheat_scratched_eucjp.html")});
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        QStringLiteral("2020/03/15 中山 第12レース には別の結果が入っています。")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(
        QStringLiteral("ページ: 着順 4,2,11 ワイド 2-4:1700,4-11:930,2-11:2010")))
        << boxes.shown[0].text.toStdString();
    const QString said = boxes.shown[1].text;
    EXPECT_TRUE(said.contains(QStringLiteral("結果を登録したレース: 中山 第11レース"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("別の結果のまま残したレース: 中山 第12レース")))
        << said.toStdString();
    ASSERT_TRUE(Outcome(eleven));
    EXPECT_EQ(Outcome(eleven)->Placed, (std::vector<std::int16_t>{3, 9, 1, 7}));
    EXPECT_EQ(Outcome(eleven)->Wide.size(), 5u);
    EXPECT_EQ(Outcome(twelve)->Wide[2].Yen, 2100); // kept as typed
    EXPECT_FALSE(Outcome(ten));
    // The list shows 11R's result in.
    EXPECT_EQ(CellText(dialog.RaceList(), SelectedRow(dialog.RaceList()), 2), QStringLiteral("11R"));

    boxes.shown.clear();
    boxes.answers = {MessageBoxes::Answer::Ok};
    DropFiles(dialog, {Page("payback_deadheat_scratched_eucjp.html")});
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("結果を登録したレース: 中山 第12レース")));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("同じ結果が入っていたレース: 中山 第11レース")));
    EXPECT_EQ(Outcome(twelve)->Wide[2].Yen, 2010);
    EXPECT_EQ(Outcome(twelve)->Scratched, (std::vector<std::int16_t>{6}));
    EXPECT_FALSE(Outcome(ten));
}

TEST_F(DayPageTest, DroppedOnTheMainWindowItOpensResultEntryAndNamesTheRacesNotRecorded)
{
    const qint64 eleven = Recorded(11);
    MainWindowHarness h;
    RecordMenu menu(*h.window, *h.window->menuBar(), store, h.boxes, h.dialogs, RecordSheetOpener(h.dialogs));
    LinkResultsPages(*h.window, menu);
    const QString card = h.CardSnapshot();
    DropFiles(*h.window, {Page("payback_deadheat_scratched_eucjp.html")});
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].title, QStringLiteral("結果入力"));
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_TRUE(h.boxes.shown[0].text.contains(QStringLiteral("結果を登録したレース: 中山 第11レース")));
    EXPECT_TRUE(h.boxes.shown[0].text.contains(QStringLiteral("記録にないレース: 中山 第12レース")))
        << h.boxes.shown[0].text.toStdString();
    EXPECT_TRUE(Outcome(eleven));
    EXPECT_EQ(h.CardSnapshot(), card);
}

// Several results pages at once: each stored for its race after one question, which names the
// races and the pages left out; Cancel stores nothing.
TEST_F(ResultPageTest, SeveralResultsPagesAreStoredEachForItsRace)
{
    const QStringList pages{Page("result_utf8.html"), OfRace("nakayama10.html", "202606050810"),
                            PageIn("tokyo10.html"), Page("past_utf8.html"), Page("result_deadheat_eucjp.html")};
    for (const MessageBoxes::Answer answer : {MessageBoxes::Answer::Cancel, MessageBoxes::Answer::Ok}) {
        ResultEntryDialog dialog(store, boxes);
        dialog.SetFileDialogs(files);
        Choose(dialog, 10); // several pages go each to its own race, whichever is chosen
        boxes.shown.clear();
        boxes.answers = {answer};
        DropFiles(dialog, pages);
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString asked = boxes.shown[0].text;
        EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
        for (const char* says :
             {"次のレースの結果を登録します。よろしいですか？\n2026/12/13 中山 11R", "\n2026/12/13 中山 10R",
              "読み込まないページ:\ntokyo10.html: 「2026-12-13 東京10R", "は記録にありません",
              "\npast_utf8.html: ", "result_deadheat_eucjp.html: 「2026-12-13 中山11R"})
            EXPECT_TRUE(asked.contains(QString::fromUtf8(says))) << says << "\n" << asked.toStdString();
        int stored = 0;
        for (const RecordSummary& row : store.List())
            stored += row.HasOutcome ? 1 : 0;
        EXPECT_EQ(stored, answer == MessageBoxes::Answer::Ok ? 2 : 0);
    }
    // JRA's page goes to the race its heading names, not to a race 0 of its day.
    RecordedRace chiba = ExampleRace(QStringLiteral("2026-03-22"), QStringLiteral("中山"), 11);
    chiba.RunnerCount = 16;
    ASSERT_EQ(Said(store.Record(chiba)), "");
    {
        ResultEntryDialog jra(store, boxes);
        boxes.shown.clear();
        boxes.answers = {MessageBoxes::Answer::Cancel};
        DropFiles(jra, {Page("result_jra_heading_sjis.html"), Page("result_utf8.html")});
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("\n2026/03/22 中山 11R")))
            << boxes.shown[0].text.toStdString();
        EXPECT_FALSE(boxes.shown[0].text.contains(QStringLiteral("は記録にありません")))
            << boxes.shown[0].text.toStdString();
    }
    // 結果のページから読込… takes several as well.
    ResultEntryDialog dialog(store, boxes);
    dialog.SetFileDialogs(files);
    Choose(dialog, 11);
    files.pagePaths = {Page("result_utf8.html"), OfRace("nakayama10.html", "202606050810")};
    boxes.shown.clear();
    boxes.answers = {MessageBoxes::Answer::Ok};
    dialog.PageButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("（結果を置き換えます）")));
}

} // namespace
} // namespace perumoa::test
