// Which forecast the record keeps: a card's own forecast replaced, another card's and a judged one
// kept unless replacing is asked for; mending a race; a named record opened only when it is one;
// records of the earlier schema brought forward.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

const QString CardA = QStringLiteral("11111111-1111-4111-8111-111111111111");
const QString CardB = QStringLiteral("22222222-2222-4222-8222-222222222222");

RecordedRace CardRace(const QString& card, const QString& venue = QStringLiteral("東京"), int race = 11,
                      std::int16_t firstMark = 1)
{
    RecordedRace r = ExampleRace(QStringLiteral("2026-12-13"), venue, race);
    r.Card = card;
    r.Picks.MarkedHorses[0] = firstMark;
    return r;
}

class RecordRuleTest : public ::testing::Test, public RecordFixture {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open().Ok()); }
    std::vector<RecordSummary> List() const { return store.List(); }
    RecordStore store{Path()};
};

TEST_F(RecordRuleTest, ACardForecastAgainReplacesItsOwnRecordAndNoOtherCards)
{
    // Without a heading: the same card twice is one record, another card another.
    RecordedRace first = CardRace(CardA, QString(), 0, 1);
    ASSERT_TRUE(store.Record(first, KeptForecast::Keep).Done());
    RecordedRace again = CardRace(CardA, QString(), 0, 3);
    ASSERT_TRUE(store.Record(again, KeptForecast::Keep).Done());
    EXPECT_EQ(again.Id, first.Id);
    EXPECT_EQ(again.Key.Sequence, first.Key.Sequence);
    RecordedRace other = CardRace(CardB, QString(), 0, 5);
    ASSERT_TRUE(store.Record(other, KeptForecast::Keep).Done());
    EXPECT_NE(other.Id, first.Id);
    ASSERT_EQ(List().size(), 2u);
    EXPECT_EQ(store.Load(first.Id)->Picks.MarkedHorses[0], 3);
    EXPECT_EQ(store.Load(first.Id)->Card, CardA);

    // Given its heading, card A's forecast moves under it; nothing is left behind.
    RecordedRace headed = CardRace(CardA, QStringLiteral("東京"), 10, 2);
    ASSERT_TRUE(store.Record(headed, KeptForecast::Keep).Done());
    EXPECT_EQ(headed.Id, first.Id);
    EXPECT_EQ(RaceName(store.Load(first.Id)->Key), QStringLiteral("東京 第10レース"));
    EXPECT_EQ(List().size(), 2u);

    // Card B under the same heading does not take card A's record without being asked to.
    RecordedRace taking = CardRace(CardB, QStringLiteral("東京"), 10, 7);
    const Recording held = store.Record(taking, KeptForecast::Keep);
    EXPECT_FALSE(held.Done());
    EXPECT_TRUE(held.Held.contains(QStringLiteral("別のカード"))) << held.Held.toStdString();
    EXPECT_EQ(store.Load(first.Id)->Picks.MarkedHorses[0], 2);
    EXPECT_EQ(List().size(), 2u);
    ASSERT_TRUE(store.Record(taking, KeptForecast::Replace).Done());
    EXPECT_EQ(taking.Id, first.Id);
    EXPECT_EQ(store.Load(first.Id)->Picks.MarkedHorses[0], 7);
}

TEST_F(RecordRuleTest, AForecastOfARaceWithItsResultInIsKeptUnlessReplacingIsAsked)
{
    const struct {
        const char* what;
        QString venue;
        int race;
    } cases[] = {{"headed", QStringLiteral("東京"), 11}, {"without a heading", QString(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRace before = CardRace(CardA, c.venue, c.race, 1);
        ASSERT_TRUE(store.Record(before, KeptForecast::Keep).Done());
        ASSERT_EQ(Said(store.SetOutcome(before.Id, ExampleOutcome())), "");

        RecordedRace after = CardRace(CardA, c.venue, c.race, 4);
        const Recording held = store.Record(after, KeptForecast::Keep);
        EXPECT_EQ(held.Held,
                  QStringLiteral("このレースは結果が入っています。記録した予想を置き換えますか？"));
        EXPECT_EQ(held.HeldReason, QStringLiteral("結果が入っています"));
        EXPECT_EQ(Said(store.Record(after)), held.Held.toStdString()); // the short form says the same
        EXPECT_EQ(store.Load(before.Id)->Picks.MarkedHorses[0], 1);    // what was bet before the race

        ASSERT_TRUE(store.Record(after, KeptForecast::Replace).Done());
        EXPECT_EQ(after.Id, before.Id);
        const std::optional<RecordedRace> replaced = store.Load(before.Id);
        EXPECT_EQ(replaced->Picks.MarkedHorses[0], 4);
        EXPECT_TRUE(replaced->Outcome); // the result stays
    }
    EXPECT_EQ(List().size(), 2u);
}

TEST_F(RecordRuleTest, ARaceIsDeletedWithItsResultOrLosesOnlyItsResult)
{
    RecordedRace kept = CardRace(CardA, QStringLiteral("東京"), 10);
    RecordedRace gone = CardRace(CardB, QStringLiteral("東京"), 11);
    ASSERT_TRUE(store.Record(kept, KeptForecast::Keep).Done());
    ASSERT_TRUE(store.Record(gone, KeptForecast::Keep).Done());
    ASSERT_EQ(Said(store.SetOutcome(kept.Id, ExampleOutcome())), "");
    ASSERT_EQ(Said(store.SetOutcome(gone.Id, ExampleOutcome())), "");

    ASSERT_EQ(Said(store.Delete(gone.Id)), "");
    // A race not recorded is a read that fails, saying so: no caller takes it for an empty race.
    const auto read = store.Load(gone.Id);
    EXPECT_FALSE(read);
    EXPECT_EQ(Said(read.Failed), "その予想は記録にありません。");
    // No result of the deleted race is left in the file, and the race recorded next (SQLite may give
    // it the same id) starts without one.
    EXPECT_EQ(
        CountInRecord(Path(), QStringLiteral("SELECT COUNT(*) FROM results WHERE race_id = %1").arg(gone.Id)),
        0);
    RecordedRace next = CardRace(CardB, QStringLiteral("東京"), 12);
    ASSERT_TRUE(store.Record(next, KeptForecast::Keep).Done());
    EXPECT_FALSE(store.Load(next.Id)->Outcome);
    EXPECT_EQ(store.Judged().size(), 1u);
    ASSERT_EQ(Said(store.Delete(next.Id)), "");
    ASSERT_EQ(Said(store.ClearOutcome(kept.Id)), "");
    const std::optional<RecordedRace> left = store.Load(kept.Id);
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->Outcome);
    EXPECT_TRUE(store.Judged().empty());

    // With its result gone, the race takes a new forecast without a question.
    RecordedRace again = CardRace(CardA, QStringLiteral("東京"), 10, 6);
    EXPECT_TRUE(store.Record(again, KeptForecast::Keep).Done());
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(RecordRuleTest, AJudgedForecastWithoutAHeadingStaysWhenItsCardIsGivenOne)
{
    // Card A's forecast without a heading has its result in; the card then gets the heading of a
    // race that is (or is not yet) recorded under it. The judged forecast is what was bet: it stays,
    // result and all, and the headed forecast is a record of its own.
    const struct {
        const char* what;
        bool headedBefore;
    } cases[] = {{"the race already recorded under its heading", true},
                 {"the race not yet recorded under its heading", false}};
    int day = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString date = QStringLiteral("2026-12-%1").arg(day++);
        const auto race = [&](const QString& venue, int number, std::int16_t mark) {
            RecordedRace r = CardRace(CardA, venue, number, mark);
            r.Key.Date = QDate::fromString(date, Qt::ISODate);
            return r;
        };
        if (c.headedBefore) {
            RecordedRace headed = race(QStringLiteral("東京"), 10, 2);
            ASSERT_TRUE(store.Record(headed, KeptForecast::Keep).Done());
        }
        RecordedRace judged = race(QString(), 0, 1);
        ASSERT_TRUE(store.Record(judged, KeptForecast::Keep).Done());
        ASSERT_EQ(Said(store.SetOutcome(judged.Id, ExampleOutcome())), "");

        RecordedRace given = race(QStringLiteral("東京"), 10, 3);
        ASSERT_TRUE(store.Record(given, KeptForecast::Keep).Done());
        EXPECT_NE(given.Id, judged.Id);
        const std::optional<RecordedRace> kept = store.Load(judged.Id);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->Outcome);
        EXPECT_EQ(kept->Picks.MarkedHorses[0], 1);
        EXPECT_EQ(store.Load(given.Id)->Picks.MarkedHorses[0], 3);
        RecordFilter that;
        that.From = that.To = judged.Key.Date;
        EXPECT_EQ(store.Judged(that).size(), 1u);
    }
    EXPECT_EQ(List().size(), 4u);
}

// Files named as a record that are none, each left exactly as it was.
TEST(RecordOpening, ANamedFileThatIsNoRecordIsRefusedUntouched)
{
    RecordFixture fixture;
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    {
        QSqlDatabase other = QSqlDatabase::database(QStringLiteral("other"));
        other.setDatabaseName(fixture.dir.filePath(QStringLiteral("other.sqlite")));
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const struct {
        const char* name;
        QByteArray bytes; // empty: the file other.sqlite made above
        const char* what; // what the file is not
    } cases[] = {
        {"東京01R.json", R"({"RunnerCount": 8, "RaceHeading": {"Venue": "東京", "Race": 1}})",
         "（SQLite のデータベースではありません）"},
        {"empty.sqlite", "", "（SQLite のデータベースではありません）"},
        {"text.sqlite", QByteArray("not a database\n").repeated(300), "（SQLite のデータベースではありません）"},
        {"other.sqlite", {}, "（ペルモアの記録ではありません）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fixture.dir.filePath(QString::fromUtf8(c.name));
        if (!QFile::exists(path)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QStringList filesBefore = QDir(fixture.dir.path()).entryList(QDir::Files);
        for (const RecordOpening how : {RecordOpening::Existing, RecordOpening::Named}) {
            RecordStore store(path);
            const RecordStore::OpenReport report = store.Open(how);
            ASSERT_TRUE(report.Failed);
            EXPECT_FALSE(store.IsOpen());
            EXPECT_TRUE(report.Failed->Message.contains(QString::fromUtf8(c.name))) << Said(report.Failed);
            EXPECT_TRUE(report.Failed->Message.contains(QString::fromUtf8(c.what))) << Said(report.Failed);
            EXPECT_TRUE(report.MovedAsideTo.isEmpty());
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        EXPECT_EQ(QDir(fixture.dir.path()).entryList(QDir::Files), filesBefore);
    }
}

TEST(RecordOpening, ANamedRecordIsMadeOnlyToWriteAndOnlyWhereItsFolderIs)
{
    RecordFixture fixture;
    const QString missing = fixture.dir.filePath(QStringLiteral("new.sqlite"));
    {
        RecordStore reading(missing);
        const RecordStore::OpenReport report = reading.Open(RecordOpening::Existing);
        ASSERT_TRUE(report.Failed);
        EXPECT_TRUE(report.Failed->Message.contains(QStringLiteral("ありません"))) << Said(report.Failed);
        EXPECT_FALSE(QFile::exists(missing));
    }
    const QString nowhere = fixture.dir.filePath(QStringLiteral("no/such/dir/x.sqlite"));
    {
        RecordStore writing(nowhere);
        EXPECT_FALSE(writing.Open(RecordOpening::Named).Ok());
        EXPECT_FALSE(QDir(fixture.dir.filePath(QStringLiteral("no"))).exists());
    }
    {
        RecordStore writing(missing);
        ASSERT_TRUE(writing.Open(RecordOpening::Named).Ok());
        RecordedRace race = ExampleRace();
        ASSERT_EQ(Said(writing.Record(race)), "");
    }
    RecordStore reading(missing);
    ASSERT_TRUE(reading.Open(RecordOpening::Existing).Ok());
    EXPECT_EQ(reading.List().size(), 1u);
}

// A record of the first schema (no card identities) is brought forward; its races are adopted by
// the first card that forecasts them.
TEST(RecordMigration, ARecordOfTheFirstSchemaKeepsItsRacesAndTakesCards)
{
    RecordFixture fixture;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        old.setDatabaseName(fixture.Path());
        ASSERT_TRUE(old.open());
        QSqlQuery q(old);
        for (const char* sql :
             {"CREATE TABLE races (id INTEGER PRIMARY KEY, date TEXT NOT NULL, venue TEXT NOT NULL, race "
              "INTEGER "
              "NOT NULL, seq INTEGER NOT NULL, marks TEXT NOT NULL, longshots TEXT NOT NULL, title TEXT NOT "
              "NULL, "
              "runners INTEGER NOT NULL, recorded TEXT NOT NULL, pairs TEXT NOT NULL, cells TEXT NOT NULL, "
              "UNIQUE (date, venue, race, seq))",
              "CREATE TABLE results (race_id INTEGER PRIMARY KEY REFERENCES races(id) ON DELETE CASCADE, "
              "placed "
              "TEXT NOT NULL, wide TEXT NOT NULL, entered TEXT NOT NULL)",
              "INSERT INTO races VALUES (1, '2026-12-13', '東京', 11, 0, '1,4,2,6,5', '0,0,0,7', "
              "'ジャパンカップ', 8, "
              "'2026-12-13T10:00:00', '', "
              // the five cell texts of each of the eight horses, as the first schema wrote them
              "'[[\"1\",\"2\",\"1\",\"1.2\",\"1.5\"],[\"3\",\"5\",\"4\",\"2.0\",\"2.8\"],"
              "[\"2\",\"1\",\"3\",\"1.6\",\"2.2\"],[\"6\",\"4\",\"5\",\"3.1\",\"4.5\"],"
              "[\"5\",\"3\",\"2\",\"2.4\",\"3.3\"],[\"4\",\"6\",\"6\",\"4.0\",\"6.1\"],"
              "[\"8\",\"7\",\"8\",\"7.5\",\"11.2\"],[\"7\",\"8\",\"7\",\"5.2\",\"8.0\"]]')",
              "PRAGMA user_version=1"})
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
        old.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));

    RecordStore store(fixture.Path());
    ASSERT_TRUE(store.Open(RecordOpening::Existing).Ok());
    EXPECT_EQ(store.SchemaVersion(), RecordStore::LatestSchemaVersion());
    const std::optional<RecordedRace> old = store.Load(1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Card, QString());
    EXPECT_EQ(old->Title, QStringLiteral("ジャパンカップ"));
    EXPECT_EQ(old->Cells[8].OddsHigh, "8.0");

    RecordedRace race = CardRace(CardA, QStringLiteral("東京"), 11, 4);
    ASSERT_TRUE(store.Record(race, KeptForecast::Keep).Done());
    EXPECT_EQ(race.Id, 1);
    EXPECT_EQ(store.Load(1)->Card, CardA);
}

} // namespace
} // namespace perumoa::test
