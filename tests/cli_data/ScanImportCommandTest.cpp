#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/common/OddsFileFixture.h"

namespace {

using perumoa::test::MakeOddsFile;
using perumoa::test::StandardFixture;
using perumoa::test::WriteOddsFile;

struct CliRun {
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
    QJsonObject Json() const { return QJsonDocument::fromJson(Out).object(); }
};

CliRun Cli(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "ja_JP.UTF-8");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PERUMOA_CLI_PATH), args);
    EXPECT_TRUE(process.waitForFinished(20000));
    return CliRun{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class DataFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Add(const QString& name, int runners, const QString& title = QStringLiteral("テストステークス"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteOddsFile(path, MakeOddsFile(StandardFixture(runners, title))));
        return path;
    }
};

TEST_F(DataFolder, ScanListsVenuesAndRacesInTableOrder)
{
    Add("ZO-5X3.JRA", 9);
    Add("zo-a1a.jra", 12);
    Add("ZO-A10.JRA", 12);
    Add("README.TXT", 9);
    for (const QString& folder : {dir.path(), dir.path() + u'/'}) {
        const CliRun run = Cli({"scan", folder});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QJsonObject json = run.Json();
        const QJsonArray venues = json["VenuePresent"].toArray();
        ASSERT_EQ(venues.size(), 10);
        for (int v = 0; v < 10; ++v)
            EXPECT_EQ(venues[v].toInt(), v == 4 || v == 9 ? 1 : 0) << v;
        const QJsonArray races = json["RacePresent"].toArray();
        ASSERT_EQ(races.size(), 10);
        for (int v = 0; v < 10; ++v) {
            ASSERT_EQ(races[v].toArray().size(), 12);
            for (int r = 0; r < 12; ++r) {
                const bool expected = (v == 4 && r == 2) || (v == 9 && r == 9);
                EXPECT_EQ(races[v].toArray()[r].toInt(), expected ? 1 : 0) << v << ' ' << r;
            }
        }
        const QJsonArray found = json["Found"].toArray();
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(found[0].toObject()["Venue"].toString(), QStringLiteral("東京"));
        EXPECT_EQ(found[0].toObject()["File"].toString(), QStringLiteral("ZO-5X3.JRA"));
        EXPECT_EQ(found[1].toObject()["Venue"].toString(), QStringLiteral("小倉"));
        EXPECT_EQ(found[1].toObject()["Races"].toArray()[0].toObject()["File"].toString(), QStringLiteral("zo-a1a.jra"));
    }
}

TEST_F(DataFolder, ScanOfAMissingFolderIsRefused)
{
    const CliRun run = Cli({"scan", dir.filePath("missing")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.Err).contains(QStringLiteral("missing: フォルダがありません")))
        << run.Err.toStdString();
}

TEST_F(DataFolder, ImportByVenueAndRaceAndByFile)
{
    const QString path = Add("ZO-5XB.JRA", 10, QStringLiteral("ジャパンカップ"));
    for (const QStringList& args : {QStringList{"import", dir.path(), "5", "11"}, QStringList{"import", path}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = Cli(args);
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QJsonObject json = run.Json();
        EXPECT_EQ(json["File"].toString(), path);
        EXPECT_TRUE(json["FileTime"].toString().endsWith(QStringLiteral("    現在")));
        EXPECT_EQ(json["RaceTitle"].toString(), QStringLiteral("ジャパンカップ") + QString(43, u' '));
        EXPECT_EQ(json["RunnerCount"].toInt(), 10);
        EXPECT_EQ(json["Venue"].toString(), QStringLiteral("東京"));
        EXPECT_EQ(json["Race"].toInt(), 11);
        ASSERT_EQ(json["OddsLow"].toArray().size(), 10);
        EXPECT_EQ(json["OddsLow"].toArray()[9].toDouble(), 10.1);
        EXPECT_EQ(json["OddsHigh"].toArray()[0].toDouble(), 2.1);
        EXPECT_EQ(json["OddsLowText"].toArray()[9].toString(), QStringLiteral("10.1"));
        EXPECT_EQ(json["OddsHighText"].toArray()[8].toString(), QStringLiteral("10.9"));
    }
}

TEST_F(DataFolder, ImportOfFewerThanNineRunnersGivesNoOdds)
{
    const CliRun run = Cli({"import", Add("ZO-118.JRA", 8)});
    ASSERT_EQ(run.Status, 0);
    EXPECT_EQ(run.Json()["RunnerCount"].toInt(), 8);
    EXPECT_FALSE(run.Json()["HasOdds"].toBool());
    EXPECT_TRUE(run.Json()["OddsLow"].toArray().isEmpty());
}

TEST_F(DataFolder, ImportErrorsEndWithStatusTwoAndOneLine)
{
    QByteArray bad = MakeOddsFile(StandardFixture(12));
    bad.replace(140, 2, "19");
    ASSERT_TRUE(WriteOddsFile(dir.filePath("ZO-21C.JRA"), bad));
    ASSERT_TRUE(WriteOddsFile(dir.filePath("ZO-31C.JRA"), MakeOddsFile(StandardFixture(12)).first(200)));
    const QStringList cases[] = {
        {"import", dir.path(), "5", "11"},               // no file
        {"import", dir.path(), "11", "1"},               // venue out of range
        {"import", dir.path(), "1", "0"},                // race out of range
        {"import", dir.path(), "x", "1"},
        {"import", dir.filePath("ZO-21C.JRA")},          // 19 runners
        {"import", dir.filePath("ZO-31C.JRA")},          // cut short
        {"import", dir.filePath("nothing.JRA")},
        {"import", dir.path()},                          // a folder
        {"import"},
        {"scan"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    }
}

} // namespace

namespace {

class ForecastWithOdds : public DataFolder {
protected:
    QString Card()
    {
        const QString path = dir.filePath("card.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"RunnerCount": 8,
          "Cells": [["1","2","1","9.9","9.9"], ["5","3","","9.9","9.9"], ["2","2","2","",""]],
          "RaceHeading": {"Venue": "中山", "Race": 3, "Title": "前のレース"}})");
        return path;
    }
};

TEST_F(ForecastWithOdds, OddsRunnerCountAndHeadingComeFromTheFile)
{
    const QString odds = Add("ZO-5XB.JRA", 12, QStringLiteral("ジャパンカップ"));
    const CliRun run = Cli({"forecast", "--json", "--odds", odds, Card()});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QJsonObject json = run.Json();
    EXPECT_EQ(json["RunnerCount"].toInt(), 12);
    const QJsonArray runners = json["Runners"].toArray();
    ASSERT_EQ(runners.size(), 12);
    EXPECT_EQ(runners[0].toObject()["OddsLow"].toDouble(), 1.1);
    EXPECT_EQ(runners[11].toObject()["OddsHigh"].toDouble(), 13.12);
    EXPECT_EQ(runners[0].toObject()["Figure1"].toInt(), 1);   // figures from the card
    const QJsonObject sheet = json["Sheet"].toObject();
    EXPECT_EQ(sheet["Venue"].toString(), QStringLiteral("東京"));
    EXPECT_EQ(sheet["RaceNumber"].toString(), QStringLiteral("第11レース"));
    EXPECT_EQ(sheet["RaceTitle"].toString(), QStringLiteral("ジャパンカップ") + QString(43, u' '));
}

TEST_F(ForecastWithOdds, FewerThanNineRunnersAndUnreadableFiles)
{
    const CliRun noWide = Cli({"forecast", "--odds", Add("ZO-5XB.JRA", 8), Card()});
    EXPECT_EQ(noWide.Status, 3);
    EXPECT_TRUE(QString::fromUtf8(noWide.Err).contains(QStringLiteral("ワイド発売はありません！")));
    EXPECT_TRUE(noWide.Out.isEmpty());
    const CliRun missing = Cli({"forecast", "--odds", dir.filePath("ZO-000.JRA"), Card()});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err.count('\n'), 1);
}

} // namespace
