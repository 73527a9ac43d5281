// The record: forecasts kept and replaced, results checked before they are stored, the races
// judged by period and venue, schema migrations, and what happens to a damaged or busy database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "formats/ResultColumns.h"
#include "record/RecordFigures.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

// Each test drives a RecordStore over a SQLite file at the fixture's Path(). SetUp opens the
// store, Record writes the new Id back into the race it is given, and that Id is what Load and
// SetOutcome are then called with. The damage tests go round the store and change the file or its
// tables directly, then check that reads come back with Failed set instead of an empty answer.
// Tests that need the file in a certain state before Open use plain TEST and build their own
// fixture and store.
class RecordStoreTest : public ::testing::Test, public RecordFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a store
        // that did not open.
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<RecordStore>(Path());
        const RecordStore::OpenReport report = store->Open();
        // Said turns a refusal into its text, "" when there is none, so a failing test prints the
        // reason and not just false.
        ASSERT_EQ(Said(report.Failed), "");
        ASSERT_EQ(report.Notice, QString());
    }
    // Held by pointer so that a test can close the database with reset() before it replaces the
    // file. As a member of the derived class it is destroyed before the inherited dir, so the
    // connection ends before the directory goes.
    std::unique_ptr<RecordStore> store;
};

TEST_F(RecordStoreTest, AForecastIsKeptWithEverythingTheSheetShowed)
{
    RecordedRace race = ExampleRace();
    ASSERT_EQ(Said(store->Record(race)), "");
    // Record takes the race by reference and fills in the Id of its row; the Load below depends on
    // it.
    EXPECT_GT(race.Id, 0);
    EXPECT_EQ(store->SchemaVersion(), RecordStore::LatestSchemaVersion());

    const std::optional<RecordedRace> back = store->Load(race.Id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Key.Date, QDate(2026, 12, 13));
    EXPECT_EQ(back->Key.Venue, QStringLiteral("東京"));
    EXPECT_EQ(back->Key.Race, 11);
    EXPECT_EQ(back->Title, QStringLiteral("ジャパンカップ"));
    EXPECT_EQ(back->RunnerCount, 8);
    // Cells are indexed by horse number, not from zero: with 8 runners the last card is Cells[8].
    EXPECT_EQ(back->Cells[8].Figure3, "8");
    EXPECT_EQ(back->Cells[3].OddsHigh, "2.0");
    EXPECT_EQ(back->Picks.MarkedHorses, (std::array<std::int16_t, 5>{1, 4, 2, 6, 5}));
    EXPECT_EQ(back->Picks.LongShots, (std::array<std::int16_t, 4>{0, 0, 0, 7})); // as the sheet showed them
    EXPECT_EQ(back->Pairs.size(), 13);
    EXPECT_EQ(back->Pairs.first(), QStringLiteral("1 - 4"));
    // Thirteen slots are kept, but this forecast bets ten pairs: index 9 holds the last one, and
    // from index 10 the sheet's dash is stored as it stood.
    EXPECT_EQ(back->Pairs[9], QStringLiteral("1 - 7"));
    EXPECT_EQ(back->Pairs[10], QStringLiteral("-"));
    EXPECT_FALSE(back->Outcome);
}

// Date, venue and race number make it the same race; the title plays no part, which is why the
// second forecast can change it.
TEST_F(RecordStoreTest, TheSameRaceForecastAgainWhenAskedReplacesTheForecastAndKeepsTheResult)
{
    RecordedRace first = ExampleRace();
    ASSERT_EQ(Said(store->Record(first)), "");
    ASSERT_EQ(Said(store->SetOutcome(first.Id, ExampleOutcome())), "");

    RecordedRace again = ExampleRace();
    again.Title = QStringLiteral("ジャパンカップ（再）");
    again.Picks.MarkedHorses = {4, 1, 2, 6, 5};
    ASSERT_TRUE(store->Record(again, KeptForecast::Replace).Done());
    // The Id must stay the same because results are tied to their race by race_id; a new row would
    // leave the result behind.
    EXPECT_EQ(again.Id, first.Id);

    const std::vector<RecordSummary> list = store->List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Title, QStringLiteral("ジャパンカップ（再）"));
    // The first two marks were swapped, so 4 in front proves that the picks were replaced along
    // with the title.
    EXPECT_EQ(list[0].Marks[0], 4);
    EXPECT_TRUE(list[0].HasOutcome);
}

TEST_F(RecordStoreTest, RacesWithoutAHeadingAreNumberedWithinTheirDate)
{
    std::vector<int> sequences;
    for (const char* date : {"2026-12-13", "2026-12-13", "2026-12-14", "2026-12-13"}) {
        // No venue and race number 0 stand for a missing heading. Such races on one date would
        // share a key, so Record gives each a sequence number and writes it back into race.Key.
        RecordedRace race = ExampleRace(QString::fromLatin1(date), QString(), 0);
        ASSERT_EQ(Said(store->Record(race)), "");
        sequences.push_back(race.Key.Sequence);
    }
    // The third race has another date and starts again at 1; the fourth returns to the 13th and
    // goes on to 3, so the numbering does not depend on races being recorded in date order.
    EXPECT_EQ(sequences, (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(store->List().size(), 4u);
    EXPECT_TRUE(store->Find(RaceKey{QDate(2026, 12, 13), QString(), 0, 3}));
}

TEST_F(RecordStoreTest, ABadResultIsRefusedWithItsReasonAndNothingStored)
{
    RecordedRace race = ExampleRace();
    ASSERT_EQ(Said(store->Record(race)), "");
    // Horse 9 is both in the placing and in two payouts; the refusal names the placing.
    const RaceOutcome bad{{1, 4, 9}, {{1, 4, 230}, {1, 9, 450}, {4, 9, 1020}}}; // 8 runners
    EXPECT_EQ(Said(store->SetOutcome(race.Id, bad)), "着順の9番: 馬番は1から8までです。");
    EXPECT_FALSE(store->Load(race.Id)->Outcome);
    EXPECT_FALSE(store->List()[0].HasOutcome);

    // The same race then accepts a good result, so a refusal leaves nothing behind that blocks a
    // correction.
    ASSERT_EQ(Said(store->SetOutcome(race.Id, ExampleOutcome())), "");
    const std::optional<RecordedRace> back = store->Load(race.Id);
    ASSERT_TRUE(back->Outcome);
    // The placing keeps its finishing order, 4 before 1, while the wide pairs are written with the
    // lower number first.
    EXPECT_EQ(back->Outcome->Placed, (std::vector<std::int16_t>{4, 1, 7}));
    EXPECT_EQ(WideText(back->Outcome->Wide), QStringLiteral("1-4:230,1-7:1450,4-7:2010"));
}

TEST_F(RecordStoreTest, JudgedRacesByPeriodAndVenueInDateOrder)
{
    // Recorded out of date order on purpose, so that the order of Judged cannot come from the
    // order of insertion. The last race has no result and must be left out, which leaves three of
    // four.
    const struct {
        const char* date;
        const char* venue;
        bool result;
    } races[] = {{"2026-12-13", "東京", true},
                 {"2026-12-06", "中山", true},
                 {"2026-12-20", "東京", true},
                 {"2026-12-21", "東京", false}};
    for (const auto& r : races) {
        RecordedRace race = ExampleRace(QString::fromLatin1(r.date), QString::fromUtf8(r.venue));
        ASSERT_EQ(Said(store->Record(race)), "");
        if (r.result) {
            ASSERT_EQ(Said(store->SetOutcome(race.Id, ExampleOutcome())), "");
        }
    }
    const std::vector<JudgedRow> all = store->Judged();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Date, QDate(2026, 12, 6));
    EXPECT_EQ(all[2].Date, QDate(2026, 12, 20));

    RecordFilter tokyoFrom13;
    tokyoFrom13.From = QDate(2026, 12, 13);
    tokyoFrom13.Venue = QStringLiteral("東京");
    // Both ends of the period are inclusive: the race of the 13th counts under From here and under
    // To below.
    EXPECT_EQ(store->Judged(tokyoFrom13).size(), 2u);
    RecordFilter upTo13;
    upTo13.To = QDate(2026, 12, 13);
    EXPECT_EQ(store->Judged(upTo13).size(), 2u);

    const RecordFigures figures = FiguresOf(all);
    EXPECT_EQ(figures.Totals.Races, 3);
    EXPECT_EQ(figures.Totals.Stake, 3000);
    // The sheet bets 1-4 and 1-7 but not 4-7, so a race returns 230 + 1450 = 1680 on ten bets of
    // 100.
    EXPECT_EQ(figures.Totals.Return, 3 * 1680);
    // The balance is a running total: each race adds 1680 - 1000 = 680.
    EXPECT_EQ(figures.Balance, (std::vector<std::int64_t>{680, 1360, 2040}));
    // Tokyo was recorded three times but is listed once.
    EXPECT_EQ(store->Venues(), (QStringList{QStringLiteral("中山"), QStringLiteral("東京")}));
}

// A forecast that marked no horse, kept by earlier versions ("◎0 ○0 ▲0 △0 △0"), bet nothing: with
// its result in, it is neither a race nor a miss of the figures.
TEST_F(RecordStoreTest, AKeptForecastWithoutMarksIsNoRaceOfTheFigures)
{
    // Every paid pair contains 3 or 8, which the example forecast neither marks nor has as a long
    // shot, so none of its bets wins.
    const RaceOutcome miss{{3, 7, 8}, {{3, 7, 500}, {3, 8, 600}, {7, 8, 700}}};
    const struct {
        const char* date;
        bool marked;
        RaceOutcome outcome;
    } races[] = {
        {"2026-12-06", true, ExampleOutcome()}, {"2026-12-13", false, miss}, {"2026-12-20", true, miss}};
    for (const auto& r : races) {
        RecordedRace race = ExampleRace(QString::fromLatin1(r.date));
        if (!r.marked) {
            // A default PredictionResult has no marks; date, heading and cards stay those of the
            // example.
            race = MakeRecordedRace(race.Key.Date, RaceHeading{"東京", 11, "ジャパンカップ"}, 8, race.Cells,
                                    PredictionResult{});
        }
        ASSERT_EQ(Said(store->Record(race)), "");
        ASSERT_EQ(Said(store->SetOutcome(race.Id, r.outcome)), "");
    }
    const std::vector<JudgedRow> all = store->Judged();
    // Judged still returns the unmarked race; leaving it out is the work of FiguresOf.
    ASSERT_EQ(all.size(), 3u);
    const RecordFigures figures = FiguresOf(all);
    EXPECT_EQ(figures.Totals.Races, 2);
    EXPECT_EQ(figures.Totals.Bets, 20);
    EXPECT_EQ(figures.Totals.HitRaces, 1);
    // The unmarked race lies just before the miss in date order, so counting it as a miss would
    // give 2 here.
    EXPECT_EQ(figures.Totals.LongestMiss, 1);
    EXPECT_EQ(figures.Totals.Stake, 2000);
}

TEST_F(RecordStoreTest, AnEarlierSchemaIsMigratedAndALaterOneKeptAside)
{
    // Closes the connection before the file under it is removed.
    store.reset();
    // A database of no version (an empty file SQLite made) is brought to the current one.
    QFile::remove(Path());
    {
        QFile empty(Path());
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    {
        RecordStore migrated(Path());
        ASSERT_TRUE(migrated.Open().Ok());
        EXPECT_EQ(migrated.SchemaVersion(), RecordStore::LatestSchemaVersion());
    }
    // A record made by a later version of the program is not written over: it is kept aside.
    {
        // A connection of its own name, apart from the store's. The block ends the handle's life
        // before removeDatabase, since Qt warns when a connection is removed while still in use.
        QSqlDatabase later = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("later"));
        later.setDatabaseName(Path());
        ASSERT_TRUE(later.open());
        // SQLite keeps user_version in the file header for the application's use; 99 must stay
        // above LatestSchemaVersion() for this test to mean anything.
        QSqlQuery(later).exec(QStringLiteral("PRAGMA user_version=99"));
        later.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("later"));
    RecordStore reopened(Path());
    const RecordStore::OpenReport report = reopened.Open();
    EXPECT_EQ(Said(report.Failed), "");
    EXPECT_FALSE(report.MovedAsideTo.isEmpty());
    // The file with version 99 was moved away, so this is the version of the new record in its
    // place.
    EXPECT_EQ(reopened.SchemaVersion(), RecordStore::LatestSchemaVersion());
}

TEST(RecordStoreDamage, AFileThatIsNoDatabaseIsKeptAsideAndAFreshRecordBegun)
{
    // The bad file has to exist before the store opens, so the class's SetUp cannot be used.
    RecordFixture fixture;
    const QByteArray junk =
        QByteArray("this is not a database, just text that someone saved here\n").repeated(200);
    {
        QFile file(fixture.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    RecordStore store(fixture.Path());
    const RecordStore::OpenReport report = store.Open();
    ASSERT_EQ(Said(report.Failed), "");
    EXPECT_TRUE(report.Notice.contains(QStringLiteral("新しい記録を始めます"))) << report.Notice.toStdString();
    EXPECT_TRUE(report.Notice.contains(QDir::toNativeSeparators(report.MovedAsideTo)))
        << report.Notice.toStdString();
    // The check above would also pass for an empty path, because every string contains the empty
    // one; this rules that out.
    ASSERT_FALSE(report.MovedAsideTo.isEmpty());
    EXPECT_TRUE(report.MovedAsideTo.startsWith(fixture.Path() + QStringLiteral(".damaged-")));
    QFile aside(report.MovedAsideTo);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), junk); // kept as it was

    RecordedRace race = ExampleRace();
    EXPECT_EQ(Said(store.Record(race)), "");
    EXPECT_EQ(store.List().size(), 1u);
}

TEST(RecordStoreDamage, DamagedPagesAreFoundAtOpening)
{
    RecordFixture fixture;
    {
        RecordStore store(fixture.Path());
        ASSERT_TRUE(store.Open().Ok());
        std::vector<RecordedRace> races;
        std::vector<std::optional<RaceOutcome>> outcomes;
        for (int i = 0; i < 400; ++i) {
            // Each race gets its own date and so its own key; 400 of them make the file large
            // enough for the check on its size below.
            races.push_back(ExampleRace(QDate(2026, 1, 1).addDays(i).toString(Qt::ISODate)));
            outcomes.push_back(ExampleOutcome());
        }
        ASSERT_EQ(Said(store.RecordMany(races, outcomes)), "");
    }
    {
        QFile file(fixture.Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Makes sure that the bytes overwritten next lie well inside the file, not past its end.
        ASSERT_GT(file.size(), 4096 * 8);
        // Scribble over the second and third pages (the tables' roots).
        file.seek(4096);
        // Bytes 4096 to 12287 are pages two and three at a page size of 4096. Page one with the
        // SQLite header is left whole, so the file still looks like a database and the damage must
        // be found by looking further.
        file.write(QByteArray(8192, '\x5a'));
    }
    RecordStore store(fixture.Path());
    const RecordStore::OpenReport report = store.Open();
    EXPECT_EQ(Said(report.Failed), "");
    EXPECT_FALSE(report.MovedAsideTo.isEmpty()) << report.Notice.toStdString();
    EXPECT_TRUE(store.List().empty());
}

TEST(RecordStoreBusy, AWriteWaitsForAnotherHolderThenSaysSo)
{
    RecordFixture fixture;
    RecordStore store(fixture.Path());
    ASSERT_TRUE(store.Open().Ok());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(fixture.Path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        // An exclusive transaction keeps other connections from writing until the ROLLBACK below.
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        RecordedRace race = ExampleRace();
        const std::string message = Said(store.Record(race));
        EXPECT_NE(message.find("使用中"), std::string::npos) << message;

        ASSERT_TRUE(hold.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    RecordedRace race = ExampleRace();
    EXPECT_EQ(Said(store.Record(race)), ""); // free again
}

TEST(RecordStorePath, TheDefaultIsInTheUsersDataFolder)
{
    EXPECT_TRUE(RecordStore::DefaultPath().endsWith(QStringLiteral("/record.sqlite")));
    // Holds only because the test program's main turns on Qt's test mode, which puts "qttest" into
    // the standard paths.
    EXPECT_TRUE(RecordStore::DefaultPath().contains(QStringLiteral("qttest"))); // test mode
}

TEST_F(RecordStoreTest, AStoredResultThatCannotBeReadIsReportedNotSkipped)
{
    RecordedRace first = ExampleRace(QStringLiteral("2026-12-13"));
    RecordedRace second = ExampleRace(QStringLiteral("2026-12-14"), QStringLiteral("中山"), 10);
    // Both races get a good result, but only the second is damaged; the first shows that the
    // trouble stays with one race.
    for (RecordedRace* race : {&first, &second}) {
        ASSERT_EQ(Said(store->Record(*race)), "");
        ASSERT_EQ(Said(store->SetOutcome(race->Id, ExampleOutcome())), "");
    }
    // The message names the race, the column and what in it is not in the record's form.
    const struct {
        const char* column;
        const char* text;
        // Positions count characters from 1: in "1-4: 230" the space is the fifth, and the letter
        // O that ends "201O" is the 25th of its text.
        const char* named;
    } damages[] = {
        // read by one reader before, skipped by the other
        {"wide", "1-4: 230,1-7:1450,4-7:2010",
         "（ワイド「1-4: 230,1-7:1450,4-7:2010」: 5文字目の「 」が読めません）"},
        {"wide", "", "（ワイド「」: 空です）"},
        {"wide", "1-4:230,1-7:1450,4-7:201O",
         "（ワイド「1-4:230,1-7:1450,4-7:201O」: 25文字目の「O」が読めません）"},
        {"placed", "4,1,x", "（着順「4,1,x」: 「x」は馬番ではありません）"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.text);
        // The text goes between the quotes unescaped, so a new case must not contain an
        // apostrophe. An empty string from DamageRecord means that the statement ran.
        ASSERT_EQ(DamageRecord(Path(), QStringLiteral("UPDATE results SET %1 = '%2' WHERE race_id = %3")
                                           .arg(QLatin1StringView(damage.column), QLatin1StringView(damage.text))
                                           .arg(second.Id)),
                  QString());
        const QString named = QStringLiteral("2026/12/14 中山 第10レース");
        const RecordRead<std::optional<RecordedRace>> loaded = store->Load(second.Id);
        EXPECT_FALSE(loaded.Ok());
        // A race that is not recorded also gives no value; only Failed tells the two apart.
        EXPECT_FALSE(loaded.has_value());
        ASSERT_TRUE(loaded.Failed);
        EXPECT_TRUE(loaded.Failed->Message.contains(named)) << Said(loaded.Failed);
        EXPECT_TRUE(loaded.Failed->Message.contains(QString::fromUtf8(damage.named))) << Said(loaded.Failed);
        if (QByteArray(damage.column) == "wide") { // the figures read only the wide payouts
            const RecordRead<std::vector<JudgedRow>> judged = store->Judged();
            EXPECT_FALSE(judged.Ok());
            EXPECT_TRUE(judged.empty()); // never the figures of the races that could be read
            ASSERT_TRUE(judged.Failed);
            EXPECT_EQ(judged.Failed, loaded.Failed); // the same line, however the record is read
        }
        // The rest of the record reads as before.
        EXPECT_TRUE(store->Load(first.Id).Ok());
        EXPECT_TRUE(store->Load(first.Id)->Outcome);
        EXPECT_TRUE(store->List().Ok());
        EXPECT_EQ(store->List().size(), 2u);
        // Puts the good text back so that the next case starts with one damage only. The
        // string_view makes the comparison go by characters; two plain char pointers would be
        // compared by address.
        ASSERT_EQ(DamageRecord(Path(), QStringLiteral("UPDATE results SET %1 = '%2' WHERE race_id = %3")
                                           .arg(QLatin1StringView(damage.column),
                                                damage.column == std::string_view("wide")
                                                    ? WideText(ExampleOutcome().Wide)
                                                    : PlacedText(ExampleOutcome().Placed))
                                           .arg(second.Id)),
                  QString());
        // Confirms that the repair took; otherwise the next case could fail because of this one.
        EXPECT_TRUE(store->Judged().Ok());
        EXPECT_EQ(store->Judged().size(), 2u);
    }
}

TEST_F(RecordStoreTest, DamagedCellsAreReportedNamingTheRaceNotReadAsAnotherCard)
{
    RecordedRace race = ExampleRace(QStringLiteral("2026-12-14"), QStringLiteral("中山"), 10);
    ASSERT_EQ(Said(store->Record(race)), "");
    // Each refusal of formats/CellsColumn (its table of cases is in tests/formats) reaches the
    // reader of the record with the race's name in front.
    for (const char* cells : {"[[\"1\"]]", "not json", "[]"}) {
        SCOPED_TRACE(cells);
        ASSERT_EQ(DamageRecord(Path(), QStringLiteral("UPDATE races SET cells = '%1' WHERE id = %2")
                                           .arg(QLatin1StringView(cells))
                                           .arg(race.Id)),
                  QString());
        const RecordRead<std::optional<RecordedRace>> loaded = store->Load(race.Id);
        EXPECT_FALSE(loaded.has_value());
        ASSERT_TRUE(loaded.Failed);
        EXPECT_TRUE(loaded.Failed->Message.startsWith(
            QStringLiteral("記録の 2026/12/14 中山 第10レース のカードが読めません（")))
            << Said(loaded.Failed);
    }
}

TEST_F(RecordStoreTest, AReadThatFailsSaysSoRatherThanShowingNoRaces)
{
    RecordedRace race = ExampleRace();
    ASSERT_EQ(Said(store->Record(race)), "");
    ASSERT_EQ(Said(store->SetOutcome(race.Id, ExampleOutcome())), "");
    // The list, the judged races and a single race all need this table, so one drop makes three
    // different reads fail.
    ASSERT_EQ(DamageRecord(Path(), QStringLiteral("DROP TABLE results")), QString());
    const RecordRead<std::vector<RecordSummary>> list = store->List();
    const RecordRead<std::vector<JudgedRow>> judged = store->Judged();
    const RecordRead<std::optional<RecordedRace>> loaded = store->Load(race.Id);
    for (const MaybeRefusal& failed : {list.Failed, judged.Failed, loaded.Failed}) {
        const QString said = QString::fromStdString(Said(failed));
        EXPECT_TRUE(said.startsWith(QStringLiteral("記録を読めませんでした（"))) << said.toStdString();
        // The message has to name the missing table, so the cause can be found from it.
        EXPECT_TRUE(said.contains(QStringLiteral("results"))) << said.toStdString();
    }
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(judged.empty());
    EXPECT_FALSE(loaded.has_value());
    // Writing a result meets the same missing table and must give the same refusal as Load, since
    // the race itself is still there.
    EXPECT_EQ(store->SetOutcome(race.Id, ExampleOutcome()), loaded.Failed); // not "not recorded"

    // Finding a race by its heading fails as loudly: never taken for a race not recorded.
    const RaceKey key = race.Key;
    // Find still works without the results table, so the failure below can only come from the
    // renamed column.
    ASSERT_TRUE(store->Find(key).Ok());
    ASSERT_EQ(DamageRecord(Path(), QStringLiteral("ALTER TABLE races RENAME COLUMN seq TO sequence")),
              QString());
    const RecordRead<std::optional<qint64>> found = store->Find(key);
    EXPECT_FALSE(found.has_value());
    // rfind with position 0 looks for the text at the very start only, so this is a starts-with
    // test.
    EXPECT_EQ(Said(found.Failed).rfind("記録を読めませんでした（", 0), 0u) << Said(found.Failed);

    // Venues reads from races, so it has to fail and name that table; an empty list would pass for
    // a record with no venues.
    ASSERT_EQ(DamageRecord(Path(), QStringLiteral("DROP TABLE races")), QString());
    EXPECT_FALSE(store->Venues().Ok());
    EXPECT_NE(Said(store->Venues().Failed).find("races"), std::string::npos);
}

} // namespace
} // namespace perumoa::test
