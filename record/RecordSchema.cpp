#include "record/RecordStorePrivate.h"

// The schema of the record and its migrations.
namespace perumoa {
namespace recordstore {

// The schema, one step per version; user_version holds the steps done. A later version appends a
// step here and never changes an earlier one.
const std::vector<std::vector<const char*>>& Migrations()
{
    static const std::vector<std::vector<const char*>> steps{
        {
            "CREATE TABLE races ("
            " id INTEGER PRIMARY KEY,"
            " date TEXT NOT NULL,"      // yyyy-MM-dd
            " venue TEXT NOT NULL,"     // '' for a race without a heading
            " race INTEGER NOT NULL,"   // 0 for a race without a heading
            " seq INTEGER NOT NULL,"    // 0 with a heading; 1, 2, ... within the date without
            " marks TEXT NOT NULL,"     // ◎,○,▲,△,△ horse numbers, 0 = none
            " longshots TEXT NOT NULL," // × slots as the sheet shows them, 0 = empty
            " title TEXT NOT NULL,"
            " runners INTEGER NOT NULL,"
            " recorded TEXT NOT NULL,"
            " pairs TEXT NOT NULL," // the thirteen pair captions, tab-separated
            " cells TEXT NOT NULL," // JSON: per horse the five cell texts; last, being long
            " UNIQUE (date, venue, race, seq))",
            "CREATE TABLE results ("
            " race_id INTEGER PRIMARY KEY REFERENCES races(id) ON DELETE CASCADE,"
            " placed TEXT NOT NULL," // 3,7,12
            " wide TEXT NOT NULL,"   // 3-7:230,3-12:450,7-12:1020
            " entered TEXT NOT NULL)",
        },
        {
            // The identity of the card a forecast came from ('' for races recorded before).
            "ALTER TABLE races ADD COLUMN card TEXT NOT NULL DEFAULT ''",
            "CREATE INDEX races_card ON races (date, card)",
        },
        {
            // The horses that did not run (4,9; '' for none and for results entered before).
            "ALTER TABLE results ADD COLUMN scratched TEXT NOT NULL DEFAULT ''",
            // What was bought for a race: formats/BoughtText.h.
            "CREATE TABLE purchases ("
            " race_id INTEGER PRIMARY KEY REFERENCES races(id) ON DELETE CASCADE,"
            " pairs TEXT NOT NULL,"     // 1-4:300:5.1-5.6,1-2:200
            " odds_time TEXT NOT NULL," // when the odds were read, as shown; '' when not known
            " recorded TEXT NOT NULL)",
        },
        {
            // The split (its name, "均等") and the budget in yen a purchase was made with; '' and 0
            // for purchases recorded before, whose split and budget are not known.
            "ALTER TABLE purchases ADD COLUMN split TEXT NOT NULL DEFAULT ''",
            "ALTER TABLE purchases ADD COLUMN budget INTEGER NOT NULL DEFAULT 0",
        },
        {
            // A race's plan, the 買い目 as last set for it: formats/RacePlan.h.
            "CREATE TABLE plans ("
            " race_id INTEGER PRIMARY KEY REFERENCES races(id) ON DELETE CASCADE,"
            " pairs TEXT NOT NULL,"     // as purchases.pairs
            " odds_time TEXT NOT NULL," // when the odds were read, as shown; '' when not known
            " split TEXT NOT NULL,"     // 均等, 払戻均等, 期待値; '' when typed
            " budget INTEGER NOT NULL," // yen
            " recorded TEXT NOT NULL)",
        },
        {
            // The columns 結果入力's list and 成績's figures read, each in its order: a read of every
            // race goes through these alone, never through the rows with their long cells.
            "CREATE INDEX races_judged ON races (date, venue, race, seq, marks, longshots)",
            "CREATE INDEX races_listed ON races (date DESC, race DESC, venue, seq DESC, runners, marks, "
            "title)",
            // The venues, each found at once (成績's choice of venue).
            "CREATE INDEX races_venue ON races (venue)",
        },
    };
    return steps;
}

} // namespace recordstore

using namespace recordstore;

bool RecordStore::Private::ReadVersion(QSqlError& error)
{
    QSqlQuery q(Db());
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        error = q.lastError();
        return false;
    }
    version = q.value(0).toInt();
    return true;
}

bool RecordStore::Private::Migrate(QSqlError& error)
{
    const int latest = static_cast<int>(Migrations().size());
    if (!ReadVersion(error))
        return false;
    if (version == latest)
        return true;
    if (version > latest) {
        error = QSqlError(QStringLiteral("新しい版のペルモアが作った記録です"), {}, QSqlError::UnknownError);
        return false;
    }
    if (!Begin(error))
        return false;
    if (!ReadVersion(error)) { // another program may have migrated meanwhile
        Rollback();
        return false;
    }
    QSqlQuery q(Db());
    for (int step = version; step < latest; ++step) {
        for (const char* sql : Migrations()[static_cast<std::size_t>(step)])
            if (!q.exec(QString::fromUtf8(sql))) {
                error = q.lastError();
                Rollback();
                return false;
            }
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version=%1").arg(latest))) {
        error = q.lastError();
        Rollback();
        return false;
    }
    if (!Commit(error))
        return false;
    version = latest;
    return true;
}

} // namespace perumoa
