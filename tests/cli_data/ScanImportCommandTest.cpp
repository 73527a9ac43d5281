/*
 * Runs the command-line program on temporary folders of odds files and checks its status, its JSON
 * or text, and its error lines. One fixture writes the odds files, and a second one built on it
 * adds a card for the forecasts. Venue and race are taken from the file names throughout, so the
 * names chosen in each test decide what is found. A refused command leaves standard output empty
 * and explains itself on standard error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/common/CliRunner.h"
#include "tests/common/OddsFileFixture.h"

namespace {

using perumoa::test::MakeOddsFile;
using perumoa::test::StandardFixture;
using perumoa::test::WriteOddsFile;

// In the Japanese locale, as the folder's user runs it.
perumoa::test::CliResult Cli(const QStringList& args)
{
    // Starts from the tester's environment so that the program still finds what it needs to run.
    // LC_ALL overrides the other locale variables, so setting this one is enough.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "ja_JP.UTF-8");
    return perumoa::test::RunCli(args, {}, env);
}

class DataFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Writes an odds file and returns its full path. It uses EXPECT because ASSERT cannot be used
    // in a function that returns a value; the test goes on after a failed write.
    QString Add(const QString& name, int runners, const QString& title = QStringLiteral("テストステークス"),
                const QString& nextLine = {})
    {
        QString path = dir.filePath(name);
        perumoa::test::OddsFixture fixture = StandardFixture(runners, title);
        fixture.NextLine = nextLine;
        EXPECT_TRUE(WriteOddsFile(path, MakeOddsFile(fixture)));
        return path;
    }
};

TEST_F(DataFolder, ScanListsVenuesAndRacesInTableOrder)
{
    // ZO-5X3 is venue 5, race 3, and zo-a1a is venue 10, race 10. ZO-A10 has race code 0, so it
    // marks its venue but no race. README.TXT has valid odds inside and is still passed over,
    // because its name does not fit.
    Add("ZO-5X3.JRA", 9);
    Add("zo-a1a.jra", 12);
    Add("ZO-A10.JRA", 12);
    Add("README.TXT", 9);
    // The folder with and without a closing slash must give the same result.
    for (const QString& folder : {dir.path(), dir.path() + u'/'}) {
        const perumoa::test::CliResult run = Cli({"scan", folder});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QJsonObject json = run.Json();
        const QJsonArray venues = json["VenuePresent"].toArray();
        ASSERT_EQ(venues.size(), 10);
        // The tables count from 0 and the command line from 1, so index 4 is venue 5 and index 9
        // is venue 10.
        for (int v = 0; v < 10; ++v)
            EXPECT_EQ(venues[v].toInt(), v == 4 || v == 9 ? 1 : 0) << v;
        const QJsonArray races = json["RacePresent"].toArray();
        ASSERT_EQ(races.size(), 10);
        for (int v = 0; v < 10; ++v) {
            ASSERT_EQ(races[v].toArray().size(), 12);
            for (int r = 0; r < 12; ++r) {
                // Race 3 stands at index 2 and race 10 at index 9.
                const bool expected = (v == 4 && r == 2) || (v == 9 && r == 9);
                EXPECT_EQ(races[v].toArray()[r].toInt(), expected ? 1 : 0) << v << ' ' << r;
            }
        }
        const QJsonArray found = json["Found"].toArray();
        ASSERT_EQ(found.size(), 2);
        // Venues and races as numbered on the command line: 東京 is venue 5, ZO-5X3 its race 3.
        const struct {
            const char* Venue;
            int Index;
            const char* File;
            int Race;
            const char* RaceFile;
        } expected[] = {
            {"東京", 5, "ZO-5X3.JRA", 3, "ZO-5X3.JRA"},
            {"小倉", 10, nullptr, 10, "zo-a1a.jra"}, // the venue's file: whichever is listed first
        };
        for (int i = 0; i < 2; ++i) {
            const QJsonObject venue = found[i].toObject();
            const auto& e = expected[i];
            EXPECT_EQ(venue["Venue"].toString(), QString::fromUtf8(e.Venue));
            EXPECT_EQ(venue["VenueIndex"].toInt(), e.Index);
            if (e.File) {
                EXPECT_EQ(venue["File"].toString(), QString::fromUtf8(e.File));
            }
            const QJsonArray venueRaces = venue["Races"].toArray();
            // Holds for 小倉 too, although two files name it: one of them has no race.
            ASSERT_EQ(venueRaces.size(), 1);
            EXPECT_EQ(venueRaces[0].toObject()["Race"].toInt(), e.Race);
            EXPECT_EQ(venueRaces[0].toObject()["File"].toString(), QString::fromUtf8(e.RaceFile));
        }
    }
}

TEST_F(DataFolder, ScanOfAMissingFolderIsRefused)
{
    const perumoa::test::CliResult run = Cli({"scan", dir.filePath("missing")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.Err).contains(QStringLiteral("missing: フォルダがありません")))
        << run.Err.toStdString();
}

TEST_F(DataFolder, ImportByVenueAndRaceAndByFile)
{
    // The title's line is followed by another, which a read of 50 characters reaches.
    const QString path = Add("ZO-5XB.JRA", 10, QStringLiteral("ジャパンカップ　"),
                             QStringLiteral("発走１５：４０"));
    // The first form finds the file from the numbers, 11 being B in its name. The second reads the
    // numbers back from the name. Both must print the same.
    for (const QStringList& args : {QStringList{"import", dir.path(), "5", "11"}, QStringList{"import", path}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const perumoa::test::CliResult run = Cli(args);
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QJsonObject json = run.Json();
        EXPECT_EQ(json["File"].toString(), path);
        EXPECT_TRUE(json["FileTime"].toString().endsWith(QStringLiteral("    現在")));
        // The wide blank at the end of the title is cut, and nothing of the following line is
        // taken in.
        EXPECT_EQ(json["RaceTitle"].toString(), QStringLiteral("ジャパンカップ"));
        EXPECT_EQ(json["RunnerCount"].toInt(), 10);
        EXPECT_EQ(json["Venue"].toString(), QStringLiteral("東京"));
        EXPECT_EQ(json["Race"].toInt(), 11);
        ASSERT_EQ(json["OddsLow"].toArray().size(), 10);
        // Index 9 is runner 10. The comparison is exact, so the value has to be printed as 10.1;
        // one widened from a float would read 10.1000003815 and fail.
        EXPECT_EQ(json["OddsLow"].toArray()[9].toDouble(), 10.1);
        EXPECT_EQ(json["OddsHigh"].toArray()[0].toDouble(), 2.1);
        EXPECT_EQ(json["OddsLowText"].toArray()[9].toString(), QStringLiteral("10.1"));
        EXPECT_EQ(json["OddsHighText"].toArray()[8].toString(), QStringLiteral("10.9"));
    }
}

TEST_F(DataFolder, ImportOfFewerThanNineRunnersGivesNoOdds)
{
    // Venue 1, race 8. Too few runners is no error for import, which still ends with status 0 and
    // reports the count; forecast ends with status 3 for the same number.
    const perumoa::test::CliResult run = Cli({"import", Add("ZO-118.JRA", 8)});
    ASSERT_EQ(run.Status, 0);
    EXPECT_EQ(run.Json()["RunnerCount"].toInt(), 8);
    EXPECT_FALSE(run.Json()["HasOdds"].toBool());
    EXPECT_TRUE(run.Json()["OddsLow"].toArray().isEmpty());
}

TEST_F(DataFolder, RefusedCommandLinesEndWithStatusTwoAndNothingOnStandardOutput)
{
    QByteArray bad = MakeOddsFile(StandardFixture(12));
    // The runner count stands in these two bytes. 19 is one more than the 18 rows of a card. The
    // replacement has the same length, so everything after it keeps its place.
    bad.replace(140, 2, "19");
    ASSERT_TRUE(WriteOddsFile(dir.filePath("ZO-21C.JRA"), bad));
    // The first 200 bytes still include the runner count at offset 140, so the file is refused for
    // what is cut off after it.
    ASSERT_TRUE(WriteOddsFile(dir.filePath("ZO-31C.JRA"), MakeOddsFile(StandardFixture(12)).first(200)));
    // Refused input gives one line on standard error, a command line without a known command too
    // (what was wrong and where the help is).
    const QStringList cases[] = {
        {"import", dir.path(), "5", "11"}, // no file
        {"import", dir.path(), "11", "1"}, // venue out of range
        {"import", dir.path(), "1", "0"},  // race out of range
        {"import", dir.path(), "x", "1"},
        {"import", dir.filePath("ZO-21C.JRA")}, // 19 runners
        {"import", dir.filePath("ZO-31C.JRA")}, // cut short
        {"import", dir.filePath("nothing.JRA")},
        {"import", dir.path()}, // a folder
        {"import"},
        {"scan"},
        {},
        {"frobnicate", dir.path()},
    };
    // The folder holds only the two spoilt files, for venues 2 and 3, so the first case looks for
    // a file that is not there.
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const perumoa::test::CliResult run = Cli(args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        // Exactly one line: the reason is given without the whole usage text after it.
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    }
}

} // namespace

namespace {

// Inherits the folder and Add, so the card and the odds file lie side by side and are removed
// together after the test.
class ForecastWithOdds : public DataFolder {
protected:
    // The card disagrees with the odds files of the tests in venue, race, title and odds, so each
    // value in the output shows where it came from. Only three of its eight rows are given, and
    // the third has no odds.
    QString Card()
    {
        QString path = dir.filePath("card.json");
        // Closed and flushed when the function returns, which is before the program that reads it
        // is started.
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
    const QString odds = Add("ZO-5XB.JRA", 12, QStringLiteral("ジャパンカップ（ＧⅠ）"),
                             QStringLiteral("発走１５：４０"));
    const perumoa::test::CliResult text = Cli({"forecast", "--odds", odds, Card()});
    ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
    const QString printed = QString::fromUtf8(text.Out);
    // The line ends on both sides make this a match of the whole line, so nothing may follow the
    // title.
    EXPECT_TRUE(printed.contains(QStringLiteral("\n東京  第11レース  ジャパンカップ（ＧⅠ）\n")))
        << text.Out.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("発走"))) << text.Out.toStdString();

    const perumoa::test::CliResult run = Cli({"forecast", "--json", "--odds", odds, Card()});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QJsonObject json = run.Json();
    // The file's 12 replaces the card's 8. Runners beyond the card's three rows are listed as
    // well, with the odds from the file.
    EXPECT_EQ(json["RunnerCount"].toInt(), 12);
    const QJsonArray runners = json["Runners"].toArray();
    ASSERT_EQ(runners.size(), 12);
    EXPECT_EQ(runners[0].toObject()["OddsLow"].toDouble(), 1.1);
    // Runner 12's upper odds have two decimals, and both must survive.
    EXPECT_EQ(runners[11].toObject()["OddsHigh"].toDouble(), 13.12);
    EXPECT_EQ(runners[0].toObject()["Figure1"].toInt(), 1); // figures from the card
    const QJsonObject sheet = json["Sheet"].toObject();
    EXPECT_EQ(sheet["Venue"].toString(), QStringLiteral("東京"));
    EXPECT_EQ(sheet["RaceNumber"].toString(), QStringLiteral("第11レース"));
    EXPECT_EQ(sheet["RaceTitle"].toString(), QStringLiteral("ジャパンカップ（ＧⅠ）"));
}

TEST_F(ForecastWithOdds, FewerThanNineRunnersAndUnreadableFiles)
{
    // Eight runners are one too few for this kind of bet, which has a status of its own, 3, apart
    // from the 2 for a file that cannot be read. No forecast is printed from the card's own odds
    // instead.
    const perumoa::test::CliResult noWide = Cli({"forecast", "--odds", Add("ZO-5XB.JRA", 8), Card()});
    EXPECT_EQ(noWide.Status, 3);
    EXPECT_TRUE(QString::fromUtf8(noWide.Err).contains(QStringLiteral("ワイド発売はありません！")));
    EXPECT_TRUE(noWide.Out.isEmpty());
    // No file of this name is ever made, so the run ends with one line on standard error.
    const perumoa::test::CliResult missing = Cli({"forecast", "--odds", dir.filePath("ZO-000.JRA"), Card()});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err.count('\n'), 1);
}

} // namespace
