// perumoa-cli day over a folder of cards and a PAT98 folder: race order, odds from the files,
// a missing file warned about, the three outputs.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "formats/CardFile.h"
#include "tests/common/CliRunner.h"
#include "tests/common/OddsFileFixture.h"

namespace {

using namespace perumoa;

test::CliResult Day(const QStringList& args)
{
    return test::RunCli(QStringList{QStringLiteral("day")} + args);
}

// Every runner h gets the figures h and 10 - h and an empty third one, so runner 3 has 3, 7 and
// nothing. The odds are the same for all nine, unlike those of the odds files.
CardDocument Card(const char* venue, int race)
{
    CardDocument card;
    card.RunnerCount = 9;
    for (int h = 1; h <= 9; ++h)
        card.Cells[h] = {std::to_string(h), std::to_string(10 - h), "", "1.1", "1.2"};
    card.Heading = {venue, static_cast<std::int16_t>(race), "R"};
    return card;
}

// Four cards, three with a heading and one without, and an odds file for just one of them.
// WriteCardFile returns a refusal or nothing, so ASSERT_FALSE means that the card was written.
struct DayTest : ::testing::Test {
    QTemporaryDir cards, odds;
    void SetUp() override
    {
        // Written out of order; 小倉 (code A) comes after 阪神 (code 9), race 2 before race 10.
        ASSERT_FALSE(WriteCardFile(cards.filePath("a.json"), Card("小倉", 1)));
        ASSERT_FALSE(WriteCardFile(cards.filePath("b.json"), Card("阪神", 10)));
        ASSERT_FALSE(WriteCardFile(cards.filePath("c.json"), Card("阪神", 2)));
        QFile csv(cards.filePath("d.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // Nine equal rows and nothing about the race, so this card has no heading.
        csv.write(QByteArray("1,1,1,1.5,2.5\n").repeated(9));
        csv.close();
        // The name stands for venue 9 and race A, which is 10, so it belongs to b.json alone. It
        // has 12 runners where the card has nine.
        ASSERT_TRUE(
            test::WriteOddsFile(odds.filePath("ZO-9XA.JRA"), test::MakeOddsFile(test::StandardFixture(12))));
    }
};

TEST_F(DayTest, CsvLinesInRaceOrderWithTheOddsOfThePat98Files)
{
    const test::CliResult run = Day({cards.path(), "--odds", odds.path(), "--csv"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // For spreadsheets: a byte order mark, CR LF line ends.
    ASSERT_TRUE(run.Out.startsWith("\xEF\xBB\xBF"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(run.Out.count('\n'), run.Out.count("\r\n"));
    // The three bytes of the mark are cut first, or the header would not start with "date".
    // Trimming drops the last line end, which would otherwise give a sixth, empty line. The inner
    // lines keep their carriage return, which does not disturb the checks below.
    const QList<QByteArray> lines = run.Out.sliced(3).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("date,venue,race,title,◎,○,▲,△1,△2,×1,×2,×3,×4,◎○,"));
    // The sum is 26 columns, hence 25 commas. The first four are date, venue, race and title, and
    // the next nine are the marks from ◎ to ×4.
    EXPECT_EQ(lines[0].count(','), 4 + 5 + 4 + 9 + 4 - 1);
    EXPECT_TRUE(lines[1].contains(",阪神,2,")) << lines[1].constData();
    EXPECT_TRUE(lines[2].contains(",阪神,10,テストステークス,"))
        << "the odds file's title came with its odds";
    EXPECT_TRUE(lines[3].contains(",小倉,1,"));
    // Venue and race are empty and the title is the file's name without its extension, which gives
    // three commas in a row before the d.
    EXPECT_TRUE(lines[4].startsWith(QDate::currentDate().toString(Qt::ISODate).toUtf8() + ",,,d,"))
        << "no heading: last, named by its file";
    for (const QByteArray& line : lines)
        EXPECT_EQ(line.count(','), lines[0].count(',')) << line.constData();
    // Three cards have no PAT98 file: their own odds, and a warning each.
    EXPECT_EQ(run.ErrText().count(QStringLiteral("オッズファイルがないので")), 3) << run.Err.toStdString();
}

TEST_F(DayTest, TextSheetsAndJsonAndRefusals)
{
    // No odds folder is named here, so the cards' own odds are used without a warning and standard
    // error stays empty.
    const test::CliResult text = Day({cards.path()});
    ASSERT_EQ(text.Status, 0);
    EXPECT_EQ(text.Out.count("大予想結果発表！！！"), 4);
    EXPECT_TRUE(text.Err.isEmpty());

    const test::CliResult json = Day({cards.path(), "--json"});
    ASSERT_EQ(json.Status, 0);
    const QJsonArray all = QJsonDocument::fromJson(json.Out).array();
    ASSERT_EQ(all.size(), 4);
    // c.json holds race 2 at 阪神 and so comes first, although its file name sorts third.
    EXPECT_EQ(all[0].toObject()["Card"].toString(), "c.json");

    // Each of these is refused as a whole: a folder that does not exist, no folder at all, and two
    // output formats at once.
    EXPECT_EQ(Day({cards.filePath("missing")}).Status, 2);
    EXPECT_EQ(Day({}).Status, 2);
    EXPECT_EQ(Day({cards.path(), "--json", "--csv"}).Status, 2);

    // A card that is refused is named and left out; the others are forecast.
    QFile bad(cards.filePath("e.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{");
    bad.close();
    // The status tells of the refused card even though the four good sheets are still printed, so
    // a caller must not take status 2 to mean that there is no output.
    const test::CliResult withBad = Day({cards.path()});
    EXPECT_EQ(withBad.Status, 2) << "not every card was forecast";
    EXPECT_EQ(withBad.Out.count("大予想結果発表！！！"), 4);
    EXPECT_TRUE(withBad.ErrText().contains(QStringLiteral("perumoa-cli: e.json: ")))
        << withBad.Err.toStdString();
    EXPECT_TRUE(withBad.Err.contains("JSON として読めません")) << withBad.Err.toStdString();
}

TEST_F(DayTest, ACardWithRowsBelowItsRunnerCountIsRefusedWithItsRows)
{
    // Row 9 is filled but lies below a count of 8. Writing such a card succeeds; it is reading it
    // back that refuses it and names the row.
    CardDocument card = Card("東京", 3); // nine filled rows
    card.RunnerCount = 8;
    ASSERT_FALSE(WriteCardFile(cards.filePath("f.json"), card));
    const test::CliResult run = Day({cards.path()});
    EXPECT_EQ(run.Out.count("大予想結果発表！！！"), 4) << "the others are forecast";
    EXPECT_TRUE(run.ErrText().contains(
        QStringLiteral("f.json: Cells 9行目: RunnerCount 8 より下の行に入力があります")))
        << run.Err.toStdString();
    EXPECT_EQ(run.Status, 2) << "not every card was forecast";
}

TEST_F(DayTest, ACardWithoutHeadingIsNamedByItsFile)
{
    const test::CliResult text = Day({cards.path()});
    ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
    const QString out = QString::fromUtf8(text.Out);
    // The line for the race holds the file's name only. A heading that is not there has no race
    // number, and it must not be printed as race 0.
    EXPECT_TRUE(out.contains(QStringLiteral("\n大予想結果発表！！！\nd\n\n予想結果！！！\n")))
        << qPrintable(out);
    EXPECT_FALSE(out.contains(QStringLiteral("第0レース"))) << qPrintable(out);

    const QJsonArray all = QJsonDocument::fromJson(Day({cards.path(), "--json"}).Out).array();
    ASSERT_EQ(all.size(), 4);
    // Index 3 is the last of the four: a card without a heading is sorted after those that have
    // one.
    const QJsonObject sheet = all[3].toObject()["Sheet"].toObject();
    EXPECT_EQ(sheet["RaceTitle"].toString(), "d");
    EXPECT_EQ(sheet["RaceNumber"].toString(), "");
}

// A card without a day is filed under the day of its odds (the next day for odds of 17:00 or
// later), and one without timed odds under its file's day (its last change), never today's, by day
// --csv and forecast --csv alike; a card with a day of its own keeps it.
TEST_F(DayTest, ACardWithoutADayIsFiledUnderItsOddsDayOrItsFilesDay)
{
    CardDocument dated = Card("東京", 5);
    dated.Heading.Date = "2026-12-13";
    dated.OddsFileTime = QStringLiteral("2026/12/10 15:00:00    現在");
    ASSERT_FALSE(WriteCardFile(cards.filePath("g.json"), dated));
    CardDocument evening = Card("東京", 6);
    evening.OddsFileTime = QStringLiteral("2026/12/12 18:05:00    現在");
    ASSERT_FALSE(WriteCardFile(cards.filePath("h.json"), evening));
    CardDocument morning = Card("東京", 7);
    morning.OddsFileTime = QStringLiteral("2026/12/13 09:30:00    現在");
    ASSERT_FALSE(WriteCardFile(cards.filePath("i.json"), morning));
    const QDateTime changed(QDate(2026, 1, 2), QTime(12, 0));
    for (const char* name : {"a.json", "b.json", "c.json", "d.csv", "g.json", "h.json", "i.json"}) {
        QFile file(cards.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    const test::CliResult run = Day({cards.path(), "--csv"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QList<QByteArray> lines = run.Out.sliced(3).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 8);
    int ofTheFile = 0;
    for (const QByteArray& line : lines.sliced(1)) {
        if (line.contains(",東京,5,") || line.contains(",東京,6,") || line.contains(",東京,7,")) {
            EXPECT_TRUE(line.startsWith("2026-12-13,")) << line.constData();
        } else {
            EXPECT_TRUE(line.startsWith("2026-01-02,")) << line.constData();
            ++ofTheFile;
        }
    }
    EXPECT_EQ(ofTheFile, 4);

    for (const auto& [name, day] : {std::pair{"a.json", "2026-01-02,"}, std::pair{"d.csv", "2026-01-02,"},
                                    std::pair{"g.json", "2026-12-13,"}, std::pair{"h.json", "2026-12-13,"},
                                    std::pair{"i.json", "2026-12-13,"}}) {
        const test::CliResult forecast = test::RunCli(
            {QStringLiteral("forecast"), QStringLiteral("--csv"), cards.filePath(QString::fromLatin1(name))});
        ASSERT_EQ(forecast.Status, 0) << forecast.Err.toStdString();
        const QList<QByteArray> csv = forecast.Out.sliced(3).trimmed().split('\n');
        ASSERT_EQ(csv.size(), 2);
        EXPECT_TRUE(csv[1].startsWith(day)) << name << ": " << csv[1].constData();
    }
}

// The window saves a CSV card as a JSON card beside it: "d.perumoa" now, "d.perumoa.json" by an
// earlier version. Either is that one race, and the JSON is read.
TEST_F(DayTest, ACsvCardAndItsSavedJsonCardAreOneRace)
{
    for (const char* name : {"d.perumoa", "d.perumoa.json"}) {
        CardDocument saved = Card("東京", 5);
        saved.Heading.Title = "保存したカード";
        ASSERT_FALSE(WriteCardFile(cards.filePath(name), saved));
        const test::CliResult csv = Day({cards.path(), "--csv"});
        ASSERT_EQ(csv.Status, 0) << name << csv.Err.toStdString();
        const QList<QByteArray> lines = csv.Out.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 5) << name << csv.Out.constData();
        EXPECT_TRUE(lines[1].contains(",東京,5,保存したカード,")) << name << ": the JSON, not the CSV";
        EXPECT_FALSE(csv.Out.contains(",,,d,")) << name;
        ASSERT_TRUE(QFile::remove(cards.filePath(name)));
    }
}

// A folder without cards is refused: tests/cli_regress/day.test.

} // namespace
