// The record in the windows: every forecast kept as its sheet opens, results entered in 結果入力,
// the figures and charts of 成績, a race's sheet with its hits marked, and the menu 記録.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/RecordSheetLink.h"
#include "engine/Forecast.h"
#include "formats/ResultColumns.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "services/Clock.h"
#include "tests/common/RefusalText.h"
#include "tests/common/WorkedExample.h"
#include "tests/record/RecordFixture.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "tests/ui_record/RaceListCells.h"
#include "tools/racegen/RaceGenerator.h"
#include "ui/common/Look.h"
#include "ui/record/Chart.h"
#include "ui/record/ForecastRecorder.h"
#include "ui/record/RecordMenu.h"
#include "ui/record/ResultEntryDialog.h"
#include "ui/record/StatsDialog.h"

namespace perumoa::test {
namespace {

// Runs the record's windows against a real SQLite file in a temporary directory, with dialogs and
// message boxes replaced by fakes that keep what was shown and answer from a queue. TempRecord
// supplies the store; RecordingTest adds a main window whose SheetOpening signal drives the
// recorder, ResultEntryTest two races without results, StatsTest a generated season with results.
// Tests act through widgets or dialog methods, then read the store again, so a change has to have
// reached the file. A question with no queued answer counts as Cancel. DateClock fixes the day and
// makes waiting instant.
class DateClock final : public Clock {
public:
    QDate today{2026, 12, 13};
    std::chrono::milliseconds Elapsed() const override { return {}; }
    void Sleep(std::chrono::milliseconds) override {}
    QDate Today() const override { return today; }
};

// Base of the fixtures, listed after ::testing::Test, so the store is open before a derived
// fixture's own members, such as a recorder holding a reference to it, are built.
class TempRecord {
public:
    // Opening is checked with EXPECT_TRUE because GoogleTest's ASSERT macros return from the
    // function, which a constructor does not allow.
    TempRecord() : store(dir.filePath(QStringLiteral("record.sqlite"))) { EXPECT_TRUE(store.Open().Ok()); }
    // Must stay declared before store: the store's path is taken from it at construction, and in
    // destruction the store goes first, so the file is let go before the directory is removed.
    QTemporaryDir dir;
    RecordStore store;
};

// A main window wired to a recorder over the temporary record. The members are built in the order
// written, so the recorder comes last, after the clock and the message boxes it is given.
struct RecordingTest : ::testing::Test, TempRecord {
    MainWindowHarness h;
    DateClock clock;
    ForecastRecorder recorder{store, clock, h.boxes};

    void SetUp() override
    {
        // Window and recorder share one clock, so both take 2026-12-13 as today whatever day the
        // test runs.
        h.window->SetClock(clock);
        h.window->PrepareInitialGrid();
        // Both objects live in the test's thread, so the slot runs inside the emission: Record has
        // returned before the window goes on to run the sheet.
        QObject::connect(h.window.get(), &MainWindow::SheetOpening, &recorder, &ForecastRecorder::Record);
        // Horses and columns count from 1 and the table of rows from 0, so horse 8, column 5 is
        // filled from WorkedExampleRows[7][4].
        for (int horse = 1; horse <= 8; ++horse)
            for (int column = 1; column <= 5; ++column)
                h.Type(column, horse, QString::fromUtf8(WorkedExampleRows[horse - 1][column - 1]));
    }
    void Forecast() { h.Press(MainButton::Forecast); }
};

TEST_F(RecordingTest, TheForecastIsRecordedBeforeItsSheetIsSeenAndReplacedWhenForecastAgain)
{
    // No date in the heading, so the race is expected under the clock's day, 2026-12-13.
    h.state.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    std::size_t recordedWhileOpen = 0;
    // The fake runner calls this while the sheet counts as open, so the number of records is taken
    // at that moment. A count of 0 would mean that the forecast is kept only after the sheet.
    h.dialogs.onRun = [&](QDialog&) { recordedWhileOpen = store.List().size(); };
    Forecast();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(recordedWhileOpen, 1u);

    const std::vector<RecordSummary> list = store.List();
    ASSERT_EQ(list.size(), 1u);
    const std::optional<RecordedRace> race = store.Load(list[0].Id);
    EXPECT_EQ(race->Key.Date, QDate(2026, 12, 13));
    EXPECT_EQ(race->Key.Venue, QStringLiteral("東京"));
    EXPECT_EQ(race->Key.Race, 11);
    EXPECT_EQ(race->Title, QStringLiteral("ジャパンカップ"));
    EXPECT_EQ(race->RunnerCount, 8);
    // Cells is indexed by horse number, not from 0: Cells[7] is horse 7, as Cells[1] is the horse
    // typed into row 1.
    EXPECT_EQ(race->Cells[7].Figure3, "12");
    EXPECT_EQ(race->Picks.MarkedHorses, (std::array<std::int16_t, 5>{1, 4, 2, 6, 5}));
    EXPECT_EQ(race->Pairs[0], QStringLiteral("1 - 4"));
    EXPECT_EQ(race->Pairs[9], QStringLiteral("1 - 7"));

    // Typing adds to what the cell holds, so "1" becomes "13". The cells change while day, venue
    // and race number stay, and the record must be recognised by those three.
    h.Type(1, 1, QStringLiteral("3"));
    Forecast();
    EXPECT_EQ(store.List().size(), 1u); // the same race, replaced
    EXPECT_TRUE(h.boxes.shown.empty());
}

TEST_F(RecordingTest, ARaceTypedWithItsDayIsKeptUnderThatDay)
{
    // The first forecast has no date and falls on the clock's 2026-12-13; the second differs from
    // it in the date alone, so two records show that the day is part of what identifies a race.
    h.state.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    Forecast();
    h.state.Heading.Date = "2026-12-12"; // the day before: another race than today's 東京 11R
    Forecast();
    std::vector<QDate> days;
    for (const RecordSummary& summary : store.List())
        days.push_back(store.Load(summary.Id)->Key.Date);
    // Sorted so that the comparison does not rest on the order in which List gives the races.
    std::sort(days.begin(), days.end());
    EXPECT_EQ(days, (std::vector<QDate>{QDate(2026, 12, 12), QDate(2026, 12, 13)}));
}

// A card without a heading is kept under the day chosen in the start-up calendar, not today, and
// its sheet names no race.
TEST_F(RecordingTest, ACardWithoutAHeadingIsKeptUnderTheCalendarsDay)
{
    // Deliberately not the clock's 2026-12-13, so the stored date tells which of the two days was
    // used.
    h.state.Setup.RaceDay = QDate(2026, 12, 10);
    Forecast();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(ReadSheet(h.dialogs.shown[0]).raceNumber, QStringLiteral("-"));
    const std::vector<RecordSummary> list = store.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Key.Date, QDate(2026, 12, 10));
    // A key without a heading is named 見出しなし and a number; the first such record gets 1.
    EXPECT_EQ(RaceName(list[0].Key), QStringLiteral("見出しなし 1"));
}

// A forecast that marks no horse bets nothing: the window says why, shows no sheet and records
// nothing.
TEST_F(RecordingTest, AForecastThatMarksNoHorseIsToldAndNotRecorded)
{
    h.state.Heading = RaceHeading{"京都", 11, "きさらぎ賞", "2026-02-08"};
    // Columns 4 and 5 are the low and high odds. Emptying them for all eight horses leaves the
    // other three columns as they were, so the missing odds are the one reason for the refusal.
    for (int horse = 1; horse <= 8; ++horse)
        for (int column = 4; column <= 5; ++column) {
            // The cell is emptied by key press, as a user would do it. Without selectAll,
            // Backspace would take away one character and leave the rest of the odds standing.
            QLineEdit* cell = h.Cell(column, horse);
            cell->setFocus();
            cell->selectAll();
            QTest::keyClick(cell, Qt::Key_Backspace);
        }
    Forecast();
    EXPECT_TRUE(h.dialogs.shown.empty()) << "no sheet";
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_TRUE(h.boxes.shown[0].text.startsWith(QStringLiteral("複勝オッズが入っていません。")))
        << h.boxes.shown[0].text.toStdString();
    // The other half of the rule that a sheet and its record go together: where no sheet opens, no
    // record may be left behind.
    EXPECT_TRUE(store.List().empty());
}

// A card without a heading is kept by its identity: forecast twice it is one record, and another
// card (opened, or new in another window) is another record whatever its cells.
TEST_F(RecordingTest, ACardWithoutAHeadingForecastAgainReplacesItsOwnRecordOnly)
{
    // No heading is set in this test, so the card's identity is all that can tie the second
    // forecast to the first.
    Forecast();
    h.Type(1, 1, QStringLiteral("3"));
    Forecast();
    std::vector<RecordSummary> list = store.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(RaceName(list[0].Key), QStringLiteral("見出しなし 1"));
    EXPECT_EQ(store.Load(list[0].Id)->Cells[1].Figure3, "13"); // typed after "1"

    // A copy of the card with a new Identity and the same cells. If records were matched by their
    // cells, this forecast would replace the first record instead of adding a second.
    CardDocument other = h.window->CurrentCard();
    other.Identity = NewCardIdentity();
    h.window->ShowCard(other);
    Forecast();
    // The second card is forecast twice as well: two records in all, not three, show that it
    // replaces its own.
    Forecast();
    list = store.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(store.Load(list[0].Id)->Card, store.Load(list[1].Id)->Card);
    EXPECT_TRUE(h.boxes.shown.empty());
}

// Forecast again after the result is in: the sheet opens, the record keeps what was bet before
// the race unless the user answers the question with OK.
TEST_F(RecordingTest, AForecastAfterTheResultReplacesTheRecordedOneOnlyWhenTheUserSaysSo)
{
    h.state.Heading = RaceHeading{"東京", 10, "テスト"};
    Forecast();
    ASSERT_EQ(store.List().size(), 1u);
    const qint64 id = store.List()[0].Id;
    // The payouts are for the three pairs among the placed horses 1, 4 and 7; with the outcome
    // stored, a further forecast of this race has to ask first.
    ASSERT_EQ(Said(store.SetOutcome(id, RaceOutcome{{1, 4, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}})),
              "");
    // Counts the total return afresh from the store at each call, so comparing two calls shows
    // whether the recorded bets changed, not merely whether the cells did.
    const auto judged = [this] { return FiguresOf(store.Judged()).Totals.Return; };
    const std::int64_t before = judged();

    // setText replaces the whole value, where h.Type would add "9.0" to the "1.1" already there.
    h.Cell(4, 1)->setText(QStringLiteral("9.0")); // one horse's odds changed after the race
    h.Cell(5, 1)->setText(QStringLiteral("12.0"));
    Forecast(); // no answer: Cancel
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("このレースは結果が入っています。記録した予想を置き換えますか？"));
    EXPECT_EQ(h.dialogs.shown.size(), 2u); // the sheet opened all the same
    // After Cancel the record still holds the low odds typed in SetUp, although the sheet just
    // shown was worked out from 9.0.
    EXPECT_EQ(store.Load(id)->Cells[1].OddsLow, "1.1");
    EXPECT_EQ(judged(), before);

    // One queued answer serves one question, so it has to be pushed before the forecast that asks.
    h.boxes.answers.push_back(MessageBoxes::Answer::Ok);
    Forecast();
    EXPECT_EQ(store.Load(id)->Cells[1].OddsLow, "9.0");
    // Replacing the forecast must leave the result in place; otherwise a race already judged would
    // drop out of the figures.
    EXPECT_TRUE(store.Load(id)->Outcome);
    EXPECT_EQ(store.List().size(), 1u);
}

// Another program holds a write on the record: every sheet opens, the user is told once, the main
// window's mark counts the forecasts waiting, and each is recorded once the record is free again,
// the later one after the earlier.
TEST_F(RecordingTest, ARecordHeldByAnotherProgramStillLetsEverySheetOpenAndIsToldOnce)
{
    QLabel* mark = AddWaitingMark(*h.window->menuBar(), recorder);
    // A connection with a name of its own, so that SQLite sees a second user of the file and the
    // store's own connection is left alone.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    other.setDatabaseName(dir.filePath(QStringLiteral("record.sqlite")));
    ASSERT_TRUE(other.open());
    // BEGIN EXCLUSIVE takes the write lock at once, without waiting for a first write, so the
    // store's writes fail from here until the ROLLBACK.
    QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    h.state.Heading = RaceHeading{"東京", 10, "テスト"};
    Forecast();
    h.state.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    Forecast();
    EXPECT_EQ(h.dialogs.shown.size(), 2u); // both sheets shown
    // Pending events are run before the boxes are read, so a message put off to the event loop
    // counts too. Two failed forecasts must still give one box.
    QApplication::processEvents();
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_TRUE(h.boxes.shown[0].text.contains(QStringLiteral("使用中")));
    EXPECT_TRUE(h.boxes.shown[0].text.contains(QStringLiteral("書き込めるようになりしだい記録します")));
    // Race 10 and race 11 are different races, so neither waiting forecast takes the other's place
    // and the count is 2.
    EXPECT_EQ(recorder.Waiting(), 2);
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->text(), QStringLiteral("記録待ち 2件"));
    EXPECT_FALSE(recorder.RecordWaiting()); // still held

    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    // Qt wants no QSqlDatabase object left on a connection when removeDatabase is called.
    // Assigning an empty one lets go of the last copy; the queries were temporaries and are gone
    // already.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // With the lock released the same call that returned false now returns true, empties the queue
    // and hides the mark.
    EXPECT_TRUE(recorder.RecordWaiting());
    EXPECT_EQ(recorder.Waiting(), 0);
    EXPECT_TRUE(mark->isHidden());
    const std::vector<RecordSummary> list = store.List(); // newest first
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Key.Race, 11);
    EXPECT_EQ(list[1].Key.Race, 10);
    // Writing the waiting forecasts is silent: the one box is still the message from when the
    // record was held.
    EXPECT_EQ(h.boxes.shown.size(), 1u);
}

// What is still held as the program ends is named in a message, never dropped without a word.
TEST_F(RecordingTest, AForecastStillNotRecordedAsTheProgramEndsIsNamed)
{
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    other.setDatabaseName(dir.filePath(QStringLiteral("record.sqlite")));
    ASSERT_TRUE(other.open());
    QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    h.state.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    Forecast();
    // Lets the first message, about the record being in use, arrive before Finish, so that it is
    // shown[0] and the closing message shown[1].
    QApplication::processEvents();
    // Called while the other connection still holds the lock, so the last attempt cannot succeed
    // and the race has to be named, here with the clock's date.
    recorder.Finish();
    ASSERT_EQ(h.boxes.shown.size(), 2u);
    EXPECT_EQ(
        h.boxes.shown[1].text,
        QStringLiteral("記録に書き込めないため、次の予想は記録されていません。\n2026/12/13 東京 第11レース"));
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    other = QSqlDatabase();
    // The test above uses the same connection name, so each removes it at its end and leaves the
    // name free for the next.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

// Two races recorded straight into the store, without a main window: 2026-12-06 race 10 and
// 2026-12-13 race 11, neither with a result. The list shows the newest first, so row 0 is the race
// of the 13th and row 1 that of the 6th.
struct ResultEntryTest : ::testing::Test, TempRecord {
    FakeMessageBoxes boxes;
    void SetUp() override
    {
        PredictionResult picks;
        picks.MarkedHorses = {1, 4, 2, 6, 5};
        picks.LongShots = {0, 0, 0, 7};
        for (const auto& [date, race] :
             {std::pair{QDate(2026, 12, 6), 10}, std::pair{QDate(2026, 12, 13), 11}}) {
            // The cast is needed because an int does not narrow to std::int16_t inside braces. The
            // runner count of 8 is what later makes horse 9 a refused number; the cells stay
            // empty, as these tests enter results and never forecast.
            RecordedRace r = MakeRecordedRace(
                date, RaceHeading{"東京", static_cast<std::int16_t>(race), "ジャパンカップ"}, 8, CardCells{},
                picks);
            ASSERT_EQ(Said(store.Record(r)), "");
        }
    }
};

TEST_F(ResultEntryTest, NewestFirstAndAResultPastedFromAResultsPageIsStored)
{
    ResultEntryDialog dialog(store, boxes);
    QTableView* list = dialog.RaceList();
    ASSERT_EQ(Rows(list), 2);
    EXPECT_EQ(CellText(list, 0, 0), QStringLiteral("2026/12/13"));
    EXPECT_EQ(CellText(list, 0, 2), QStringLiteral("11R"));
    EXPECT_EQ(CellText(list, 0, 4), QStringLiteral("◎1 ○4 ▲2 △6 △5"));
    EXPECT_EQ(CellText(list, 0, 5), QString());

    list->selectRow(0);
    dialog.WideEdit()->setPlainText(
        QStringLiteral("単勝 4 320円\n馬連 1-4 560円\nワイド 1-4 230円\n1-7 1,450円\n4-7 2,010円\n"
                       "3連複 1-4-7 5,030円"));
    ASSERT_TRUE(dialog.StoreResult());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(CellText(list, 0, 5), QStringLiteral("済"));
    // The race's id travels in the first column under Qt::UserRole, which is how a list row is led
    // back to its record.
    const std::optional<RecordedRace> race = store.Load(CellData(list, 0, 0, Qt::UserRole).toLongLong());
    ASSERT_TRUE(race->Outcome);
    EXPECT_EQ(race->Outcome->Placed, (std::vector<std::int16_t>{1, 4, 7})); // from the pairs
    EXPECT_EQ(WideText(race->Outcome->Wide), QStringLiteral("1-4:230,1-7:1450,4-7:2010"));

    // Opened again, the race shows what was stored.
    ResultEntryDialog again(store, boxes);
    again.RaceList()->selectRow(0);
    // The placed horses were never typed: they were worked out from the pairs when the result was
    // stored, and are now shown as if entered.
    EXPECT_EQ(again.PlacedEdit()->text(), QStringLiteral("1,4,7"));
    EXPECT_TRUE(again.WideEdit()->toPlainText().contains(QStringLiteral("ワイド 1-7 1450円")));
}

TEST_F(ResultEntryTest, BadInputIsToldInJapaneseAndNothingStored)
{
    // Each case gives the two fields and the start of the message expected. In the first, the
    // pairs agree with the placing 1,4,9, so horse 9 of 8 is the one thing wrong. The payouts 90
    // and 99 lie below the lowest of 100, and 99 is the nearest refused value. In the last, the
    // line has a pair but no payout, and the message names it by its number and text.
    const struct {
        const char* placed;
        const char* wide;
        const char* says;
    } cases[] = {
        {"1,4,9", "1-4 230\n1-9 450\n4-9 1020", "着順の9番: 馬番は1から8までです。"},
        {"", "1-1 230\n1-7 450\n4-7 1020", "ワイド 1 - 1: 同じ馬の組はありません。"},
        {"", "1-4 90\n1-7 450\n4-7 1020", "ワイド 1 - 4: 払戻金は100円以上です（90円）。"},
        {"", "1-4 230\n1-7 99\n4-7 1020", "ワイド 1 - 7: 払戻金は100円以上です（99円）。"},
        {"1,x,7", "1-4 230\n1-7 450\n4-7 1020", "着順の「x」は馬番ではありません。"},
        {"", "ワイド 1-4\n1-7 450\n4-7 1020", "1行目「ワイド 1-4」: 組番と払戻金"},
    };
    // One dialog serves all the cases, so a refusal must also leave the window fit for the next
    // try.
    ResultEntryDialog dialog(store, boxes);
    dialog.RaceList()->selectRow(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // The fake keeps adding to its list, so without clearing it the count of 1 would hold for
        // the first case alone.
        boxes.shown.clear();
        dialog.PlacedEdit()->setText(QString::fromUtf8(c.placed));
        dialog.WideEdit()->setPlainText(QString::fromUtf8(c.wide));
        EXPECT_FALSE(dialog.StoreResult());
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The start alone is compared, which leaves the rest of the wording free to change; the
        // message is printed if the check fails.
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8(c.says)))
            << boxes.shown[0].text.toStdString();
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("結果入力"));
    }
    for (const RecordSummary& row : store.List())
        EXPECT_FALSE(row.HasOutcome);

    // 100 yen, the lowest payout there is, is stored.
    boxes.shown.clear();
    dialog.PlacedEdit()->setText(QString());
    // One yen above the 99 refused before, which pins the limit from both sides.
    dialog.WideEdit()->setPlainText(QStringLiteral("1-4 100\n1-7 100\n4-7 100"));
    ASSERT_TRUE(dialog.StoreResult());
    EXPECT_TRUE(boxes.shown.empty());
    const std::optional<RecordedRace> race = store.Load(
        CellData(dialog.RaceList(), 1, 0, Qt::UserRole).toLongLong());
    ASSERT_TRUE(race && race->Outcome);
    EXPECT_EQ(WideText(race->Outcome->Wide), QStringLiteral("1-4:100,1-7:100,4-7:100"));
}

// 結果入力 mends a wrong record: the result taken out or the race deleted, each only after OK.
TEST_F(ResultEntryTest, AResultIsClearedAndARaceDeletedOnlyAfterTheQuestion)
{
    const qint64 newest = store.List()[0].Id;
    ASSERT_EQ(
        Said(store.SetOutcome(newest, RaceOutcome{{1, 4, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}})), "");
    ResultEntryDialog dialog(store, boxes);
    QTableView* list = dialog.RaceList();
    // Row 1 never got a result, so the button must follow the selection and not merely the
    // presence of some result in the record.
    list->selectRow(1);
    EXPECT_FALSE(dialog.ClearButton()->isEnabled()); // no result to clear
    list->selectRow(0);
    ASSERT_TRUE(dialog.ClearButton()->isEnabled());
    ASSERT_TRUE(dialog.DeleteButton()->isEnabled());

    dialog.ClearButton()->click(); // Cancel
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("2026/12/13 東京 第11レース")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(store.Load(newest)->Outcome);

    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    dialog.ClearButton()->click();
    EXPECT_FALSE(store.Load(newest)->Outcome);
    // Clearing takes the outcome and leaves the race with its forecast; the list's result column
    // and the payout field must empty along with it.
    EXPECT_TRUE(store.Load(newest));
    EXPECT_EQ(CellText(list, 0, 5), QString());
    EXPECT_TRUE(dialog.WideEdit()->toPlainText().isEmpty());

    dialog.DeleteButton()->click(); // Cancel
    EXPECT_EQ(store.List().size(), 2u);
    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    dialog.DeleteButton()->click();
    EXPECT_FALSE(store.Load(newest));
    ASSERT_EQ(store.List().size(), 1u);
    EXPECT_EQ(Rows(list), 1);
    // Two questions for clearing and two for deleting, each once cancelled and once accepted; no
    // further message follows a success.
    EXPECT_EQ(boxes.shown.size(), 4u);
}

// A stored result that cannot be read ("2-6:X00" where a payout was): 結果入力 says so beside the
// race, with no box at each selection and nothing of the race selected before in its fields, and
// the result is cleared, replaced, or the race deleted as any other.
TEST_F(ResultEntryTest, AStoredResultThatCannotBeReadIsMendedInTheWindow)
{
    const std::vector<RecordSummary> races = store.List(); // newest first
    const qint64 damaged = races[0].Id;
    const RaceOutcome outcome{{1, 4, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}, {}};
    ASSERT_EQ(Said(store.SetOutcome(races[1].Id, outcome)), "");
    // Stores a good outcome and then spoils its payouts by SQL, since the store would not write
    // such text itself. An ASSERT in a lambda leaves the lambda alone, so after a failure here the
    // test itself would run on.
    const auto damage = [&] {
        ASSERT_EQ(Said(store.SetOutcome(damaged, outcome)), "");
        ASSERT_EQ(DamageRecord(
                      store.Path(),
                      QStringLiteral("UPDATE results SET wide = '2-6:X00' WHERE race_id = %1").arg(damaged)),
                  QString());
        ASSERT_FALSE(store.Load(damaged).Ok());
    };
    damage();
    ResultEntryDialog dialog(store, boxes);
    QTableView* list = dialog.RaceList();
    // Joins the text of all labels in the window, so the check holds wherever the message stands.
    const auto said = [&dialog] {
        QString texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts += label->text();
        return texts;
    };
    // The readable race is selected first so that its payouts fill the fields; without this the
    // empty fields after selecting row 0 would prove nothing.
    list->selectRow(1);
    ASSERT_FALSE(dialog.WideEdit()->toPlainText().isEmpty());
    list->selectRow(0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(dialog.WideEdit()->toPlainText().isEmpty()); // not the race before's
    EXPECT_TRUE(dialog.PlacedEdit()->text().isEmpty());
    EXPECT_TRUE(said().contains(QStringLiteral("の結果が読めません（ワイド「2-6:X00」")))
        << said().toStdString();
    ASSERT_TRUE(dialog.ClearButton()->isEnabled());

    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    ASSERT_TRUE(dialog.ClearResult());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    ASSERT_TRUE(store.Load(damaged).Ok());
    EXPECT_FALSE(store.Load(damaged)->Outcome);
    // The note beside the race must go once the result is cleared, or the window would still call
    // a readable record unreadable.
    EXPECT_FALSE(said().contains(QStringLiteral("の結果が読めません")));

    damage();
    // The store was changed behind the window's back, so the dialog has to read it again.
    dialog.Reload();
    // Going to row 1 and back makes the choice of row 0 a change of selection whichever row Reload
    // left selected; Qt signals nothing when the selected row is selected again.
    list->selectRow(1);
    list->selectRow(0);
    // 240 yen where damage() stores 230, so the value read back can only come from this entry.
    dialog.WideEdit()->setPlainText(QStringLiteral("ワイド 1-4 240円\n1-7 1,450円\n4-7 2,010円"));
    ASSERT_TRUE(dialog.StoreResult());
    ASSERT_TRUE(store.Load(damaged).Ok());
    EXPECT_EQ(WideText(store.Load(damaged)->Outcome->Wide), QStringLiteral("1-4:240,1-7:1450,4-7:2010"));

    damage();
    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    ASSERT_TRUE(dialog.DeleteRace());
    EXPECT_EQ(store.List().size(), 1u);
    // One question came from ClearResult and one from DeleteRace; StoreResult put a new result
    // over the unreadable one without asking.
    EXPECT_EQ(boxes.shown.size(), 2u); // the two questions, no warning
}

// A generated season recorded with its results, forecast by the engine as the window would.
void RecordSeason(RecordStore& store, int races)
{
    // The argument is fixed because tests below rely on the season it gives, such as 36 races on
    // 2026-01-04 and some at 中山. Changing it can move those numbers.
    RaceGenerator generator(7);
    std::vector<RecordedRace> recorded;
    // Runs parallel to recorded: outcomes[i] is the result of recorded[i], so both must grow
    // together in the loop.
    std::vector<std::optional<RaceOutcome>> outcomes;
    for (int i = 0; i < races; ++i) {
        const GeneratedRace race = generator.Next();
        const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
        recorded.push_back(MakeRecordedRace(QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate),
                                            race.Heading, race.RunnerCount, race.Cells, forecast.Result));
        outcomes.push_back(race.Outcome);
    }
    // An ASSERT ends just this helper, and GoogleTest allows it here because the function returns
    // void. A caller goes on after a failure.
    ASSERT_EQ(Said(store.RecordMany(recorded, outcomes)), "");
}

// Each test gets a fresh season of 120 races, all with results. The runner stands in for opening a
// race's sheet, and the boxes for questions and warnings.
struct StatsTest : ::testing::Test, TempRecord {
    RecordingDialogRunner runner;
    FakeMessageBoxes boxes;
    void SetUp() override { RecordSeason(store, 120); }
};

TEST_F(StatsTest, FiguresTableAndBothChartsShowTheRecord)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    const MethodFigures& totals = dialog.Figures().Totals;
    EXPECT_EQ(totals.Races, 120);
    // The method stakes 100 yen on each bet, so the stake follows from the number of bets: 700
    // bets make 70,000 yen.
    EXPECT_EQ(totals.Stake, totals.Bets * 100);
    // Row k of the table, PairKindNames[k] and Kinds[k] must mean the same kind; columns 0, 1 and
    // 2 are its name, bets and hits.
    for (int k = 0; k < PairKindCount; ++k) {
        EXPECT_EQ(dialog.KindTable()->item(k, 0)->text(),
                  QString::fromUtf8(PairKindNames[static_cast<std::size_t>(k)]));
        EXPECT_EQ(dialog.KindTable()->item(k, 1)->text().toLongLong(),
                  totals.Kinds[static_cast<std::size_t>(k)].Bets);
        EXPECT_EQ(dialog.KindTable()->item(k, 2)->text().toLongLong(),
                  totals.Kinds[static_cast<std::size_t>(k)].Hits);
    }
    // Running balance: from 0 through every race to the final balance.
    const std::vector<QPointF>& line = dialog.BalanceChart()->Points();
    // 120 races and the starting point (0, 0) make 121 points.
    ASSERT_EQ(line.size(), 121u);
    EXPECT_EQ(line.front(), QPointF(0, 0));
    EXPECT_EQ(line.back().y(), static_cast<double>(totals.Balance()));
    // Hit rate of each pair kind.
    const std::vector<double>& rates = dialog.HitRateChart()->Values();
    ASSERT_EQ(rates.size(), static_cast<std::size_t>(PairKindCount));
    EXPECT_DOUBLE_EQ(rates[0], 100.0 * static_cast<double>(totals.Kinds[0].Hits)
                                   / static_cast<double>(totals.Kinds[0].Bets));
    EXPECT_EQ(dialog.RaceTable()->model()->rowCount(), 120);

    // One venue, one period.
    dialog.VenueCombo()->setCurrentText(QStringLiteral("中山"));
    dialog.Recount();
    // The expected number comes from the store's own filter, and must be above 0, since an empty
    // venue on both sides would agree as well.
    RecordFilter nakayama;
    nakayama.Venue = QStringLiteral("中山");
    const std::int64_t nakayamaRaces = static_cast<std::int64_t>(store.Judged(nakayama).size());
    EXPECT_GT(nakayamaRaces, 0);
    EXPECT_EQ(dialog.Figures().Totals.Races, nakayamaRaces);
    // Index 0 lifts the venue filter; left at 中山, the day below would count one venue's races
    // instead of three venues' 36.
    dialog.VenueCombo()->setCurrentIndex(0);
    dialog.PeriodCheck()->setChecked(true);
    // From and To on the same day still count that day, so both ends of the period are included.
    dialog.FromEdit()->setDate(QDate(2026, 1, 4));
    dialog.ToEdit()->setDate(QDate(2026, 1, 4));
    dialog.Recount();
    EXPECT_EQ(dialog.Figures().Totals.Races, 36); // the second race day: three venues, twelve races
}

// The nearest pixel of `colour` to `at` in `image`, as its distance in pixels (-1: none within 4).
int NearestOf(const QImage& image, QPointF at, const QColor& colour)
{
    int best = -1;
    // Looks at a square of 9 by 9 pixels around the point and skips those outside the image.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            // The differences in red, green and blue are added up, and a sum below 40 counts as
            // the colour, so pixels slightly blended by smoothing still match.
            const int off = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                            + std::abs(c.blue() - colour.blue());
            // The larger of the two offsets counts, so a pixel 3 across and 2 down is at distance
            // 3.
            const int distance = std::max(std::abs(dx), std::abs(dy));
            if (off < 40 && (best < 0 || distance < best))
                best = distance;
        }
    return best;
}

// The charts as drawn: the balance line from 0 at the first race to the final balance at the last;
// each bar as high as its hit rate on an axis from 0% to 100%; whole, evenly spaced ticks.
TEST_F(StatsTest, ChartsDrawTheLineToItsEndAndEachBarToItsRate)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    const MethodFigures& totals = dialog.Figures().Totals;

    Chart& balance = *dialog.BalanceChart();
    // Sized before it is grabbed, and the plot area and scales are read afterwards, so that they
    // belong to the picture being examined.
    balance.resize(600, 320);
    const QImage line = balance.grab().toImage();
    const QRectF plot = balance.PlotArea();
    const AxisScale& x = balance.XScale();
    const AxisScale& y = balance.YScale();
    // Turns a race number and an amount into a pixel by the chart's own scales. On an axis from 0
    // to 120, race 60 falls half way across; yen are measured up from the bottom because pixel
    // rows grow downwards.
    auto pixel = [&](double race, double yen) {
        return QPointF(plot.left() + (race - x.Low) / (x.High - x.Low) * plot.width(),
                       plot.bottom() - (yen - y.Low) / (y.High - y.Low) * plot.height());
    };
    const QPointF end = pixel(120, static_cast<double>(totals.Balance()));
    EXPECT_LE(NearestOf(line, pixel(0, 0), Chart::LineColour), 1) << "starts at 0";
    EXPECT_LE(NearestOf(line, end, Chart::LineColour), 1) << "ends at the final balance";
    // NearestOf reaches 4 pixels, so from 6 to the right it covers about 2 to 10 pixels past the
    // end, and the line must not show there.
    EXPECT_EQ(NearestOf(line, end + QPointF(6, 0), Chart::LineColour), -1) << "and no further";
    // The yen axis: whole amounts in even steps through 0, with room for the whole line.
    const QStringList yen = balance.YLabels();
    // Three labels are the fewest that give two steps to compare.
    ASSERT_GE(yen.size(), 3);
    EXPECT_TRUE(yen.contains(QStringLiteral("0"))) << yen.join(u' ').toStdString();
    std::vector<long long> amounts;
    // Taken by copy because remove changes the string: "1,000" has to lose its comma before it
    // reads as a number.
    for (QString label : yen)
        amounts.push_back(label.remove(u',').toLongLong());
    for (std::size_t i = 2; i < amounts.size(); ++i)
        EXPECT_EQ(amounts[i] - amounts[i - 1], amounts[1] - amounts[0]) << yen.join(u' ').toStdString();
    const auto [lowest, highest] = std::minmax_element(dialog.Figures().Balance.begin(),
                                                       dialog.Figures().Balance.end());
    // Zero is included on both sides because the line starts there, even if the balance after each
    // race stays above it or below it.
    EXPECT_LE(y.Low, static_cast<double>(std::min<std::int64_t>(0, *lowest)));
    EXPECT_GE(y.High, static_cast<double>(std::max<std::int64_t>(0, *highest)));

    Chart& rates = *dialog.HitRateChart();
    rates.resize(420, 260);
    const QImage bars = rates.grab().toImage();
    const QRectF area = rates.PlotArea();
    EXPECT_EQ(rates.YLabels(),
              (QStringList{QStringLiteral("0.0%"), QStringLiteral("20.0%"), QStringLiteral("40.0%"),
                           QStringLiteral("60.0%"), QStringLiteral("80.0%"), QStringLiteral("100.0%")}));
    for (int k = 0; k < PairKindCount; ++k) {
        const KindFigures& kind = totals.Kinds[static_cast<std::size_t>(k)];
        const double rate = 100.0 * static_cast<double>(kind.Hits) / static_cast<double>(kind.Bets);
        // The plot is divided into equal slots, one for each kind, and k + 0.5 is the middle of
        // slot k, which lies inside its bar.
        const int column = static_cast<int>(area.left() + area.width() / PairKindCount * (k + 0.5));
        int height = 0;
        // Counts bar pixels upwards from just above the bottom edge, stopping at the first of
        // another colour. A rate of 25% on a plot 200 pixels high should give about 50, with 2
        // pixels allowed for rounding.
        while (bars.pixelColor(column, static_cast<int>(area.bottom()) - 1 - height) == Chart::BarColour)
            ++height;
        EXPECT_NEAR(height, rate / 100.0 * area.height(), 2.0) << PairKindNames[static_cast<std::size_t>(k)];
    }
}

// Builds its own TempRecord, since the StatsTest fixture would fill the record with a season.
TEST(StatsEmpty, AnEmptyRecordStillCountsRacesAndYenInWholeSteps)
{
    TempRecord record;
    RecordingDialogRunner runner;
    FakeMessageBoxes boxes;
    StatsDialog dialog(record.store, boxes, RecordSheetOpener(runner));
    EXPECT_EQ(dialog.BalanceChart()->YLabels(),
              (QStringList{QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("400"),
                           QStringLiteral("600"), QStringLiteral("800"), QStringLiteral("1,000")}));
    // With no races the axis still runs to 10 in steps of 2. NiceScale given 0 to 0 yields just 0
    // to 1, as the cases of ChartScale show, so the empty chart must be working from a wider
    // range.
    EXPECT_DOUBLE_EQ(dialog.BalanceChart()->XScale().High, 10);
    EXPECT_DOUBLE_EQ(dialog.BalanceChart()->XScale().Step, 2);
}

TEST(ChartScale, TicksAreWholeEvenStepsOfOneTwoOrFive)
{
    // The fields are the range, the most steps allowed, whether steps must be whole, and the scale
    // expected. For 0 to 121 in at most 8 steps, 121 / 8 is about 15.1, the next step of the 1, 2,
    // 5 kind is 20, and the top rounds up to 140. For -12340 to 5600 in 6, 17940 / 6 = 2990 gives
    // 5000, and the ends move outwards to -15000 and 10000.
    const struct {
        double low, high;
        int most;
        bool whole;
        AxisScale scale;
    } cases[] = {
        {0, 6, 6, true, {0, 6, 1}}, // not 0 1 3 4 6
        {0, 7, 6, true, {0, 8, 2}},
        {0, 0, 6, true, {0, 1, 1}}, // nothing yet
        {0, 120, 8, true, {0, 120, 20}},
        {0, 121, 8, true, {0, 140, 20}},
        {-12340, 5600, 6, true, {-15000, 10000, 5000}},
        {-800, 0, 6, true, {-800, 0, 200}},
        {0, 0.3, 6, false, {0, 0.3, 0.05}},
        {5600, -12340, 6, true, {-15000, 10000, 5000}}, // either way round
    };
    for (const auto& c : cases) {
        const AxisScale s = NiceScale(c.low, c.high, c.most, c.whole);
        SCOPED_TRACE(::testing::Message() << c.low << ".." << c.high);
        EXPECT_DOUBLE_EQ(s.Low, c.scale.Low);
        EXPECT_DOUBLE_EQ(s.High, c.scale.High);
        EXPECT_DOUBLE_EQ(s.Step, c.scale.Step);
        const std::vector<double> ticks = s.Ticks();
        // Steps are one fewer than ticks: -15000 to 10000 by 5000 has 6 ticks and 5 steps, within
        // the 6 allowed.
        EXPECT_LE(static_cast<int>(ticks.size()) - 1, c.most);
        EXPECT_DOUBLE_EQ(ticks.back(), c.scale.High);
    }
}

// 成績 fits a 1280×720 screen, its race list showing a good number of races.
TEST_F(StatsTest, FitsASmallScreenWithTheRaceListUsable)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    EXPECT_LE(dialog.width(), 1280);
    EXPECT_LE(dialog.height(), 690) << "720 less the title bar";
    EXPECT_LE(dialog.minimumSizeHint().height(), 690);
    // The sizes below are measured at this size and after showing, because Qt settles a dialog's
    // layout when it is shown and its events have run.
    dialog.resize(1264, 690);
    dialog.show();
    QApplication::processEvents();
    QTableView* races = dialog.RaceTable();
    // Whole rows only, from the integer division; the viewport leaves out the header, so a height
    // of 300 with rows of 30 makes 10.
    const int rowsSeen = races->viewport()->height() / races->verticalHeader()->defaultSectionSize();
    EXPECT_GE(rowsSeen, 10);
    EXPECT_GE(races->width(), 400);
    for (const Chart* chart : {dialog.BalanceChart(), dialog.HitRateChart()})
        EXPECT_GE(chart->height(), 180);
    EXPECT_EQ(dialog.KindTable()->height(), dialog.KindTable()->minimumHeight()) << "the kinds table whole";
}

// 成績 opens whole within the free area of its screen, however small (ctest runs this on a
// 1366×768 laptop's screen at 100, 125 and 150 % scaling too).
TEST_F(StatsTest, OpensWithinTheScreensFreeArea)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    CentreWhenShown(dialog);
    dialog.show();
    // The frame's geometry is dependable once the window is on the screen; before that the title
    // bar and borders may not be counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "×"
                                      << frame.height() << " on " << area.width() << "×" << area.height();
    // Fitting the screen must not be bought by squeezing the race list away: at least three rows
    // stay visible.
    EXPECT_GE(dialog.RaceTable()->viewport()->height(),
              3 * dialog.RaceTable()->verticalHeader()->defaultSectionSize())
        << "races to be seen";
}

// A period given back to front is turned round, said beside it, and counted.
TEST_F(StatsTest, APeriodBackToFrontIsTurnedRoundAndSaid)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    RecordFilter twoDays;
    twoDays.From = QDate(2026, 1, 3);
    twoDays.To = QDate(2026, 1, 4);
    // Counted with the dates in the right order, as the figure the dialog must reach from the
    // reversed ones. It has to be above 0, or an empty result for the reversed period would pass
    // too.
    const auto expected = static_cast<std::int64_t>(store.Judged(twoDays).size());
    ASSERT_GT(expected, 0);

    dialog.PeriodCheck()->setChecked(true);
    dialog.FromEdit()->setDate(QDate(2026, 1, 4));
    dialog.ToEdit()->setDate(QDate(2026, 1, 3));
    dialog.Recount();
    EXPECT_EQ(dialog.FromEdit()->date(), QDate(2026, 1, 3));
    EXPECT_EQ(dialog.ToEdit()->date(), QDate(2026, 1, 4));
    EXPECT_EQ(dialog.Figures().Totals.Races, expected);
    EXPECT_EQ(dialog.PeriodNote()->text(), QStringLiteral("開始日と終了日を入れ替えました"));

    // The first recount has already exchanged the dates in the fields, so this one finds them in
    // order and must take the note away.
    dialog.Recount();
    EXPECT_TRUE(dialog.PeriodNote()->text().isEmpty()) << "said for the recount that turned it";
}

TEST_F(StatsTest, ARaceOpensItsSheetWithTheHitsMarked)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    const std::vector<JudgedRow> rows = store.Judged();
    int row = 0;
    // Steps to the first race with two hits or more, so that marking a single pair would not be
    // enough to pass. The loop ends on such a race alone, so the season has to contain one.
    while (JudgeRace(BetsOfSheet(rows[static_cast<std::size_t>(row)].Picks),
                     rows[static_cast<std::size_t>(row)].Outcome)
               .Hits
           < 2)
        ++row;
    const RaceJudgement judged = JudgeRace(BetsOfSheet(rows[static_cast<std::size_t>(row)].Picks),
                                           rows[static_cast<std::size_t>(row)].Outcome);
    // Starts at -1 so that a sheet that was never run differs from one that ran and marked
    // nothing.
    int marked = -1;
    runner.onRun = [&marked](QDialog& sheet) {
        marked = 0;
        // The comparison adds 1 for each label whose tooltip is 的中 and 0 for the others.
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            marked += label->toolTip() == QStringLiteral("的中");
    };
    // The row found in store.Judged() is used as the row of the dialog's list, so both must keep
    // the same order.
    dialog.OpenRace(row);
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].title, QStringLiteral("大予想結果発表！！！"));
    EXPECT_EQ(marked, judged.Hits);
}

// 成績's race list mends the record too: the figures count again without the race or its result.
TEST_F(StatsTest, ARaceInTheListIsDeletedOrLosesItsResultAfterTheQuestion)
{
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    const std::int64_t races = dialog.Figures().Totals.Races;
    dialog.RaceTable()->selectRow(0);
    dialog.DeleteButton()->click(); // Cancel
    dialog.ClearButton()->click();  // Cancel
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(dialog.Figures().Totals.Races, races);

    // Row 0 is selected, and the id is taken before the click because the race cannot be looked up
    // by position once it is gone.
    const qint64 first = store.Judged()[0].Id;
    boxes.answers = {MessageBoxes::Answer::Ok};
    dialog.DeleteButton()->click();
    EXPECT_FALSE(store.Load(first));
    EXPECT_EQ(dialog.Figures().Totals.Races, races - 1);

    // Selected anew, because the figures and the list were counted again after the deletion and
    // row 0 is now another race.
    dialog.RaceTable()->selectRow(0);
    const qint64 second = store.Judged()[0].Id;
    boxes.answers = {MessageBoxes::Answer::Ok};
    dialog.ClearButton()->click();
    ASSERT_TRUE(store.Load(second));
    EXPECT_FALSE(store.Load(second)->Outcome);
    // One race was deleted and one lost its result. The second is still in the record, but without
    // a result it is not judged, so both leave the count.
    EXPECT_EQ(dialog.Figures().Totals.Races, races - 2);
    EXPECT_EQ(dialog.RaceTable()->model()->rowCount(), races - 2);
}

TEST(RecordMenu, RecordMenuStandsBeforeHelpAndOpensItsWindows)
{
    MainWindowHarness h;
    TempRecord record;
    // Built after the window already has its menu bar, so 記録 has to be put in before ヘルプ; simply
    // added, it would stand last.
    RecordMenu menu(*h.window, *h.window->menuBar(), record.store, h.boxes, h.dialogs,
                    RecordSheetOpener(h.dialogs));
    QStringList titles;
    for (const QAction* action : h.window->menuBar()->actions())
        titles << action->text();
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles[titles.size() - 2], QStringLiteral("記録"));
    EXPECT_EQ(titles.last(), QStringLiteral("ヘルプ"));
    EXPECT_EQ(menu.ResultEntryAction()->text(), QStringLiteral("結果入力"));
    EXPECT_EQ(menu.StatsAction()->text(), QStringLiteral("成績"));

    // The fake runner records the dialog and returns, so neither trigger waits for a user to close
    // a window.
    menu.ResultEntryAction()->trigger();
    menu.StatsAction()->trigger();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_EQ(h.dialogs.shown[0].title, QStringLiteral("結果入力"));
    EXPECT_EQ(h.dialogs.shown[1].title, QStringLiteral("成績"));
}

TEST_F(StatsTest, ARecordThatCannotBeReadIsSaidNotCountedAsNoRaces)
{
    // Spoils one result out of 120, that of the lowest race id.
    ASSERT_EQ(DamageRecord(store.Path(), QStringLiteral("UPDATE results SET wide = 'x' WHERE race_id = "
                                                        "(SELECT MIN(race_id) FROM results)")),
              QString());
    StatsDialog dialog(store, boxes, RecordSheetOpener(runner));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.contains(
        QStringLiteral("の結果が読めません（ワイド「x」: 1文字目の「x」が読めません）")))
        << boxes.shown[0].text.toStdString();
    // Zero, not 119: one unreadable result stops the whole count, and the warning and the text in
    // the window keep that 0 from passing for an empty record.
    EXPECT_EQ(dialog.Figures().Totals.Races, 0);
    bool said = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        said = said || label->text().contains(QStringLiteral("の結果が読めません"));
    EXPECT_TRUE(said); // in the window where the figures would be
    // The long message wraps within the totals' width: the layout stays as it was.
    dialog.show();
    QApplication::processEvents();
    EXPECT_LE(dialog.MethodTotals()->width(), dialog.width() / 4);
}

// What was bought is not shown in 結果入力: a stored purchase that cannot be read leaves the list whole
// and its race can be selected to mend.
TEST_F(ResultEntryTest, APurchaseThatCannotBeReadLeavesEveryRaceListed)
{
    const qint64 id = store.List()[0].Id;
    // A purchase is stored properly first and its pairs are then spoiled by SQL. The UPDATE has no
    // WHERE, which is enough here because the record holds this one purchase.
    Purchase bought;
    bought.Pairs.push_back(BoughtPair{1, 4, 300, 0, 0});
    ASSERT_TRUE(store.SetPurchase(id, bought, KeptForecast::Keep).Done());
    ASSERT_EQ(DamageRecord(store.Path(), QStringLiteral("UPDATE purchases SET pairs = 'x'")), QString());
    ResultEntryDialog dialog(store, boxes);
    // The text after << is evaluated only if the check fails, so shown[0] is not read when the
    // list is empty.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.toStdString();
    QTableView* list = dialog.RaceList();
    ASSERT_EQ(Rows(list), 2);
    EXPECT_EQ(CellText(list, 0, 0), QStringLiteral("2026/12/13"));
    EXPECT_EQ(CellText(list, 1, 0), QStringLiteral("2026/12/06"));
    list->selectRow(0);
    EXPECT_TRUE(dialog.DeleteButton()->isEnabled());
}

TEST_F(ResultEntryTest, ARecordThatCannotBeReadIsSaidNotListedAsEmpty)
{
    // With the whole table gone the list itself cannot be read, unlike a single damaged result,
    // which leaves its race listed and selectable.
    ASSERT_EQ(DamageRecord(store.Path(), QStringLiteral("DROP TABLE results")), QString());
    ResultEntryDialog dialog(store, boxes);
    // An empty list alone would look like a record without races; the warning is what tells the
    // two apart.
    EXPECT_EQ(Rows(dialog.RaceList()), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("記録を読めませんでした（")))
        << boxes.shown[0].text.toStdString();
}

} // namespace
} // namespace perumoa::test
