#pragma once
// A record in a temporary folder and races to put in it.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "record/RecordStore.h"

namespace perumoa::test {

// A forecast of an eight-runner race: marks 1 4 2 6 5, long shot 7 (the worked example's picks).
inline RecordedRace ExampleRace(const QString& date = QStringLiteral("2026-12-13"),
                                const QString& venue = QStringLiteral("東京"), int race = 11)
{
    RaceHeading heading{venue.toStdString(), static_cast<std::int16_t>(race), "ジャパンカップ"};
    PredictionResult result;
    result.MarkedHorses = {1, 4, 2, 6, 5};
    result.LongShots = {2, 6, 5, 7};
    CardCells cells{};
    for (int h = 1; h <= 8; ++h)
        cells[static_cast<std::size_t>(h)] = {std::to_string(h), "2", "", "1.5", "2.0"};
    return MakeRecordedRace(QDate::fromString(date, Qt::ISODate), heading, 8, cells, result);
}

// ◎○ 1 - 4 and ◎× 1 - 7 hit: 230 + 1450 back on 1000 staked.
inline RaceOutcome ExampleOutcome()
{
    return RaceOutcome{{4, 1, 7}, {{1, 4, 230}, {1, 7, 1450}, {4, 7, 2010}}};
}

class RecordFixture {
public:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("record.sqlite")); }
};

// Damage done to a record from outside the program: raw SQL on its file through a connection of its
// own. Empty when done, else why not.
inline QString DamageRecord(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("damage");
    QString failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            failed = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                failed = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failed;
}

// The number a query of one figure gives on the record's file, read through a connection of its own
// (what the file holds, not what the store shows); -1 when the query fails.
inline qint64 CountInRecord(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("count");
    qint64 count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            count = q.value(0).toLongLong();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

} // namespace perumoa::test
