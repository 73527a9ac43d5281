/*
 * Checks the reader of place odds files against files built in memory, written to a temporary
 * folder and then often cut short or altered. A file holds the race title from byte 49, the runner
 * count in bytes 141 and 142, and after that the odds, 18 bytes to a horse, which are read only
 * for nine runners or more. ReadFile and ReadFolder return the refusal together with the data, so
 * a test can also check that a refused read left the data untouched. Refusals are recognised by a
 * part of their message.
 */
#include <utility>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "pat98/PlaceOddsReader.h"
#include "tests/common/OddsFileFixture.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

using test::MakeOddsFile;
using test::OddsFixture;
using test::StandardFixture;
using test::WriteOddsFile;

// What a read gives: the race, or the refusal and the race left as it was (empty here).
struct OddsReading {
    // Empty after a successful read, so tests check it before they look at Data.
    MaybeRefusal Refused;
    PlaceOddsData Data;
    // False after a successful read as well, so a test for a refusal fails properly when nothing
    // was refused.
    bool Says(const char* text) const
    {
        return Refused && Refused->Message.contains(QString::fromUtf8(text));
    }
};

// The locale only shapes the text of the file time. Tests that compare that text pass one
// explicitly, as the system's differs between machines.
OddsReading ReadFile(const QString& path, const QLocale& locale = QLocale::system())
{
    OddsReading reading;
    reading.Refused = ReadPlaceOddsFile(path, reading.Data, locale);
    return reading;
}

// Looks the file up by venue and race code first, so a refusal can come from the search as well as
// from the reading.
OddsReading ReadFolder(const QString& folder, QChar venue, QChar race)
{
    OddsReading reading;
    reading.Refused = ReadPlaceOdds(folder, venue, race, reading.Data);
    return reading;
}

// The refusals, told apart by what they say.
constexpr const char* NoFile = "が見つかりません";
constexpr const char* Unreadable = "を開けません";
constexpr const char* TooShort = "が途中で終わっています";
// Stops at the opening quote, before the refused value, so it fits whatever the field contained.
constexpr const char* RunnerCountOutOfRange = "の出走頭数「";

class PlaceOddsReaderTest : public ::testing::Test {
protected:
    // Each test gets its own folder, removed with its files when the test ends.
    QTemporaryDir dir;

    // With the default name, a further call in the same test overwrites the earlier file, which
    // the loops over many contents rely on.
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("ZO-51B.JRA"))
    {
        QString path = dir.filePath(name);
        EXPECT_TRUE(WriteOddsFile(path, bytes));
        return path;
    }
    OddsReading Read(const OddsFixture& fixture)
    {
        return ReadFile(Write(MakeOddsFile(fixture)), QLocale(QLocale::Japanese, QLocale::Japan));
    }
};

TEST_F(PlaceOddsReaderTest, FullFieldOfEighteen)
{
    const OddsReading result = Read(StandardFixture(18, QStringLiteral("ジャパンカップ")));
    ASSERT_EQ(result.Refused, std::nullopt);
    const PlaceOddsData& data = result.Data;
    EXPECT_EQ(data.RunnerCount, 18);
    EXPECT_TRUE(data.HasOdds);
    EXPECT_EQ(data.RaceTitle, QStringLiteral("ジャパンカップ"));
    // The doubles are compared exactly: the odds must be the same value the compiler makes of the
    // literal, so a result built up with rounding errors would fail.
    EXPECT_EQ(data.OddsLow[1], 1.1);
    EXPECT_EQ(data.OddsHigh[1], 2.1);
    EXPECT_EQ(data.OddsLow[10], 10.1);
    EXPECT_EQ(data.OddsLowText[10], "10.1");
    // "18.18" takes all five characters of its field, so a reader that stopped one short would
    // give 18.1.
    EXPECT_EQ(data.OddsLow[18], 18.18);
    EXPECT_EQ(data.OddsHigh[18], 19.18);
    EXPECT_EQ(data.OddsHighText[18], "19.18");
}

TEST_F(PlaceOddsReaderTest, RunnerCountsAroundTheWideLimit)
{
    for (int runners : {7, 8, 9, 18}) {
        SCOPED_TRACE(runners);
        const OddsReading result = Read(StandardFixture(runners));
        ASSERT_EQ(result.Refused, std::nullopt);
        EXPECT_EQ(result.Data.RunnerCount, runners);
        // Eight runners or fewer is a valid file without odds, not a refusal.
        EXPECT_EQ(result.Data.HasOdds, runners >= 9);
        // Runs to 18 whatever the field size, so places beyond the last runner are checked for
        // being empty too. With 9 runners horses 1 to 9 have odds and 10 to 18 none; with 8 no
        // horse has any.
        for (int h = 1; h <= 18; ++h) {
            const bool filled = runners >= 9 && h <= runners;
            EXPECT_EQ(result.Data.OddsLow[h] != 0.0, filled) << h;
            EXPECT_EQ(result.Data.OddsLowText[h].isEmpty(), !filled) << h;
        }
    }
}

TEST_F(PlaceOddsReaderTest, OddsFieldsWithBlanksAndMissingOdds)
{
    OddsFixture fixture = StandardFixture(9);
    // The fixture counts horses from 0 and the result from 1, so this entry is checked below as
    // horse 1.
    fixture.Odds[0] = {QStringLiteral(" 12.0"), QStringLiteral("  1.5")};
    // A blank field reads as 0 and is shown as "0", not as an empty text; the empty text is kept
    // for horses that have no odds read.
    fixture.Odds[1] = {QStringLiteral("     "), QStringLiteral("  3.0")}; // no low odds
    fixture.Odds[2] = {QStringLiteral("    0"), QStringLiteral(" 4.50")};
    fixture.Odds[3] = {QStringLiteral("1 2.5"), QStringLiteral("2.0  ")}; // blanks inside are skipped
    fixture.Odds[4] = {QStringLiteral("１．５"), QStringLiteral("abc  ")}; // full-width digits (two bytes each)
    const OddsReading result = Read(fixture);
    ASSERT_EQ(result.Refused, std::nullopt);
    const PlaceOddsData& d = result.Data;
    // Horse 6 keeps its standard odds and shows that the fields after horse 5's two-byte digits
    // are still read from their right places.
    const struct {
        int horse;
        double low;
        const char* lowText;
        double high;
        const char* highText;
    } rows[] = {
        {1, 12.0, "12", 1.5, "1.5"}, {2, 0.0, "0", 3.0, "3"},     {3, 0.0, "0", 4.5, "4.5"},
        {4, 12.5, "12.5", 2.0, "2"}, {6, 6.6, "6.6", 7.6, "7.6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.horse);
        EXPECT_EQ(d.OddsLow[row.horse], row.low);
        EXPECT_EQ(d.OddsLowText[row.horse], row.lowText);
        EXPECT_EQ(d.OddsHigh[row.horse], row.high);
        EXPECT_EQ(d.OddsHighText[row.horse], row.highText);
    }
}

TEST_F(PlaceOddsReaderTest, TitleOfFiftyCharactersIsMoreThanFiftyBytes)
{
    // 30 double-byte characters and 20 blanks: 80 bytes from byte 49, so the title ends at byte
    // 128; the runner count at byte 141 is still found.
    const QString title = QString(30, QChar(u'競'));
    const OddsReading result = Read(StandardFixture(9, title));
    ASSERT_EQ(result.Refused, std::nullopt);
    // The blanks that fill up the field are gone, as the title equals the 30 characters exactly.
    EXPECT_EQ(result.Data.RaceTitle, title);
    EXPECT_EQ(result.Data.RunnerCount, 9);
}

// A title of double-byte characters on a line of its own: the 50 characters read run over the
// line break into the next line, and the title is the text before the break, trailing half-width
// blanks and ideographic spaces cut.
TEST_F(PlaceOddsReaderTest, TitleEndsAtTheLineBreak)
{
    struct Case {
        QString Title, NextLine, Expected;
    };
    // Blanks are cut at the end only, so the one inside "ｻﾝﾌﾟﾙ 特別" stays. A title of nothing but
    // blanks becomes empty and does not refuse the file.
    const Case cases[] = {
        {QStringLiteral("ジャパンカップ（ＧⅠ）"), QStringLiteral("発走１５：４０"),
         QStringLiteral("ジャパンカップ（ＧⅠ）")},
        {QStringLiteral("有馬記念　　"), QStringLiteral("2026"), QStringLiteral("有馬記念")},
        {QStringLiteral("ｻﾝﾌﾟﾙ 特別　 　"), QStringLiteral("X"), QStringLiteral("ｻﾝﾌﾟﾙ 特別")},
        {QStringLiteral("　 "), QStringLiteral("次の行"), QString()},
    };
    for (const Case& c : cases) {
        OddsFixture fixture = StandardFixture(9, c.Title);
        fixture.NextLine = c.NextLine;
        const OddsReading result = Read(fixture);
        ASSERT_EQ(result.Refused, std::nullopt);
        EXPECT_EQ(result.Data.RaceTitle, c.Expected);
        EXPECT_EQ(result.Data.RunnerCount, 9);
        // Horse 9 is the last one here, so its odds show that neither the title nor the line after
        // it shifted what follows.
        EXPECT_EQ(result.Data.OddsLow[9], 9.9);
    }
}

TEST(RaceTitleOf, CutsAtTheFirstLineBreakAndTrimsBlanksAtTheEnd)
{
    // Either \r or \n ends the title, whichever comes first: "菊花賞\rnext\n" is cut at the \r.
    // Blanks at the front are kept, ideographic ones included, and a field of 50 blanks gives an
    // empty title.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ジャパンカップ  \r\nnext"), QStringLiteral("ジャパンカップ")},
        {QStringLiteral("菊花賞\n\r"), QStringLiteral("菊花賞")},
        {QStringLiteral("菊花賞\rnext\n"), QStringLiteral("菊花賞")},
        {QStringLiteral("\r\nA\n"), QString()},
        {QStringLiteral("　天皇賞（秋）　 \t"), QStringLiteral("　天皇賞（秋）　 \t")}, // a tab is no blank
        {QStringLiteral("  blanks inside  kept \u3000"), QStringLiteral("  blanks inside  kept")},
        {QString(50, u' '), QString()},
    };
    for (const auto& [field, title] : cases)
        EXPECT_EQ(RaceTitleOf(field), title) << field.toStdString();
}

TEST_F(PlaceOddsReaderTest, LineBreaksCountAsCharacters)
{
    // A line break inside the 50 characters still counts as characters of the read: the runner
    // count and the odds are where they always are.
    QByteArray bytes = MakeOddsFile(StandardFixture(9));
    // Index 48 is byte 49, where the title starts. Four bytes replace four, so everything behind
    // keeps its place, and since the field now begins with a break the title is empty.
    bytes.replace(48, 4, "\r\nA\n");
    const OddsReading result = ReadFile(Write(bytes));
    ASSERT_EQ(result.Refused, std::nullopt);
    EXPECT_EQ(result.Data.RaceTitle, QString());
    EXPECT_EQ(result.Data.RunnerCount, 9);
}

TEST_F(PlaceOddsReaderTest, RunnerCountOutsideSevenToEighteenIsRefused)
{
    // " 6" and "19" lie just outside the limits on either side; a blank or non-numeric field is
    // refused with the same message as a number out of range.
    for (const char* field : {" 6", "19", "  ", "ab", "-9", "99"}) {
        SCOPED_TRACE(field);
        OddsFixture fixture = StandardFixture(18);
        fixture.RunnerCountField = QString::fromLatin1(field);
        const OddsReading result = Read(fixture);
        EXPECT_TRUE(result.Says(RunnerCountOutOfRange)) << Said(result.Refused);
        EXPECT_EQ(result.Data.RunnerCount, 0);
    }
    OddsFixture blankTen = StandardFixture(18);
    blankTen.RunnerCountField = QStringLiteral("1 "); // one digit and a blank: one runner
    EXPECT_TRUE(Read(blankTen).Says(RunnerCountOutOfRange));
}

TEST_F(PlaceOddsReaderTest, TruncatedFilesAtEveryLength)
{
    for (int runners : {8, 9, 18}) {
        const QByteArray whole = MakeOddsFile(StandardFixture(runners));
        // The last byte needed: the runner count's for fewer than nine, else horse n's high odds.
        const qsizetype needed = runners < 9 ? 142 : 160 + 18 * (runners - 1);
        // The limit is 142 bytes for 8 runners, 160 + 18 × 8 = 304 for 9 and 160 + 18 × 17 = 466
        // for 18. A file of exactly that length is read, while one byte less is refused, down to
        // the empty file.
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            SCOPED_TRACE(testing::Message() << runners << " runners, " << length << " bytes");
            const OddsReading result = ReadFile(Write(whole.first(length)));
            if (length >= needed) {
                EXPECT_EQ(result.Refused, std::nullopt);
            } else {
                EXPECT_TRUE(result.Says(TooShort)) << Said(result.Refused);
                EXPECT_EQ(result.Data.RunnerCount, 0);
            }
        }
    }
}

TEST_F(PlaceOddsReaderTest, DoubleByteCharacterCutByTheEndOfTheFile)
{
    QByteArray bytes = MakeOddsFile(StandardFixture(9));
    // 303 bytes and the one added make 304, just what nine runners need. The length alone would
    // pass, but the last character lacks its second byte, so the file must still count as cut
    // short.
    bytes.truncate(303);
    bytes.append('\x93'); // a lead byte as the file's last byte, inside horse 9's high odds
    EXPECT_TRUE(ReadFile(Write(bytes)).Says(TooShort));
}

TEST_F(PlaceOddsReaderTest, MissingAndUnreadableFiles)
{
    EXPECT_TRUE(ReadFile(dir.filePath("ZO-000.JRA")).Says(NoFile));
    // The path exists, so it must not be reported as missing; it merely cannot be opened for
    // reading.
    EXPECT_TRUE(ReadFile(dir.path()).Says(Unreadable)); // a folder
    const OddsReading none = ReadFolder(dir.path() + u'/', u'5', u'B');
    EXPECT_TRUE(none.Says(NoFile));
    // The message gives the pattern searched for, with its question mark, since there is no single
    // file name to report.
    EXPECT_TRUE(none.Says("ZO-5?B.JRA"));
    // A null venue code finds nothing and is reported as a missing file.
    EXPECT_TRUE(ReadFolder(dir.path() + u'/', QChar(), u'B').Says(NoFile));
}

TEST_F(PlaceOddsReaderTest, FindsTheFileAsTheImportDoes)
{
    // The two files have different runner counts, so the 12 read at the end proves which of them
    // was opened. This name is in lower case and still has to be found by the codes A and A.
    Write(MakeOddsFile(StandardFixture(12)), QStringLiteral("zo-a7a.jra"));
    Write(MakeOddsFile(StandardFixture(10)), QStringLiteral("ZO-5XB.JRA"));
    const QString folder = dir.path();
    // The path carries the file's own spelling, not that of the pattern. A backslash after the
    // folder, tried below, comes back as a slash.
    EXPECT_EQ(FindPlaceOddsFile(folder + u'/', u'A', u'A'), folder + QStringLiteral("/zo-a7a.jra"));
    EXPECT_EQ(FindPlaceOddsFile(folder, u'5', u'B'),
              folder + QStringLiteral("/ZO-5XB.JRA")); // separator put in
    EXPECT_EQ(FindPlaceOddsFile(folder + u'\\', u'5', u'B'), folder + QStringLiteral("/ZO-5XB.JRA"));
    EXPECT_EQ(FindPlaceOddsFile(folder + u'/', u'5', u'A'), QString());
    // Without a race code no file is found, although venue 5 has one in the folder.
    EXPECT_EQ(FindPlaceOddsFile(folder + u'/', u'5', QChar()), QString());
    const OddsReading result = ReadFolder(folder + u'/', u'A', u'A');
    ASSERT_EQ(result.Refused, std::nullopt);
    EXPECT_EQ(result.Data.RunnerCount, 12);
    EXPECT_EQ(result.Data.FilePath, folder + QStringLiteral("/zo-a7a.jra"));
}

TEST_F(PlaceOddsReaderTest, FileTimeInTheGeneralFormatFollowedByGenzai)
{
    const QString path = Write(MakeOddsFile(StandardFixture(9)));
    const QDateTime when(QDate(2026, 12, 13), QTime(8, 17, 6));
    QFile file(path);
    // Setting the time needs an open file, and opening it for writing alone would empty it before
    // the read below.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    // Closed before the read, so that the time just set is what the reader finds.
    file.close();
    const OddsReading result = ReadFile(path, QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_EQ(result.Refused, std::nullopt);
    EXPECT_EQ(result.Data.Modified, when);
    // The hour has no leading zero, and four blanks stand between the time and 現在.
    EXPECT_EQ(result.Data.FileTime, QStringLiteral("2026/12/13 8:17:06    現在"));
    const QString american = FileTimeText(when, QLocale(QLocale::English, QLocale::UnitedStates));
    // The beginning and the end are checked apart because the blank before AM is an ordinary or a
    // narrow no-break one, depending on the locale data in use.
    EXPECT_TRUE(american.startsWith(QStringLiteral("12/13/26 8:17:06"))) << american.toStdString();
    EXPECT_TRUE(american.endsWith(QStringLiteral("AM    現在"))) << american.toStdString();
}

TEST(OddsCellText, PlainDecimalWithoutTrailingZeros)
{
    // No exponent is ever written here, not even for 1e20, and negative zero loses its sign. The
    // sum 0.1 + 0.2 shows all 17 digits, since fewer would read back as a different double, while
    // 1.1 needs only two.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.0, "2"},
        {1.5, "1.5"},
        {12.0, "12"},
        {0.0, "0"},
        {-0.0, "0"},
        {999.9, "999.9"},
        {0.0001, "0.0001"},
        {-1.5, "-1.5"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {99999.0, "99999"},
        {1.1, "1.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OddsCellText(c.value), c.text) << c.value;
}

} // namespace
} // namespace perumoa
