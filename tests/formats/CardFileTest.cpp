/*
 * Checks how a card becomes bytes and comes back: through a file on disk, through its JSON text
 * directly, and from CSV bytes in the shapes spreadsheets export. The round-trip tests push a
 * filled card or a short literal through writer and reader and compare the result, with ExpectSame
 * where the whole card matters. The refusal tests hold the wording of the message or, for a card
 * already filled, that nothing in it changed. No state is shared between tests; those that touch
 * the disk each work in a temporary folder of their own.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "formats/CardCsv.h"
#include "formats/CardFile.h"
#include "formats/CardJson.h"
#include "formats/CardRules.h"
#include "formats/Cp932.h"
#include "formats/FileProblem.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// Turns a literal into a std::string, so that it can be joined with + or compared with the card's
// text members; the bytes are taken over unchanged.
std::string S(const char* utf8) { return utf8; }

// A card with something in each part that ExpectSame compares, so a part lost on the way to the
// file or back shows up as a difference.
CardDocument WindowCard()
{
    CardDocument card;
    card.RunnerCount = 12;
    // The full-width digit and the leading blank must come back exactly as they stand: the card
    // file keeps what was typed and does not tidy it.
    card.Cells[1] = {"1", "２", " 3", "1.1", "1.30"};
    card.Cells[4] = {"", "", "", "0", "2.5"};
    card.Cells[18] = {"9", "", "", "", "x"}; // above the runner count, kept as typed
    // Seven characters and 43 blanks make a title of 50, the most a card keeps. The blanks at its
    // end must survive, and nothing may be cut.
    card.Heading = {S("東京"), 11, S("ジャパンカップ") + std::string(43, ' '), S("2026-11-29")};
    card.RaceDepth = 2;
    card.Kind = FigureKind::FinishingPosition;
    card.OddsFileTime = QStringLiteral("2026/11/29 15:01:02    現在");
    // One slot more than MaxRunners, so that a horse's number is its index; slot 0 stands for no
    // horse.
    std::array<FigureCellState, MaxRunners + 1> states{};
    // With a race depth of 2 the first of the three figure cells is off and the two later ones
    // stay on.
    states[1] = {{false, true, true}, CellGround::White};
    states[4] = {{false, false, false}, CellGround::Red};
    card.FigureCells = states;
    card.Identity = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    card.WideOdds.Set(1, 4, {51, 56});
    // Given with the higher number first, unlike the pair above, so the round trip covers both
    // orders.
    card.WideOdds.Set(12, 3, {11411, 13000});
    card.WideOddsTime = QStringLiteral("2026-11-29 15:20:00");
    return card;
}

// Compares member by member with EXPECT rather than ASSERT, so one run reports each part that
// differs, and a differing cell is reported with its horse number.
void ExpectSame(const CardDocument& a, const CardDocument& b)
{
    EXPECT_EQ(a.RunnerCount, b.RunnerCount);
    // Runs to MaxRunners and not to RunnerCount: row 18 of WindowCard lies above its 12 runners
    // and has to be kept as well.
    for (int h = 1; h <= MaxRunners; ++h) {
        EXPECT_EQ(a.Cells[h].Figure3, b.Cells[h].Figure3) << h;
        EXPECT_EQ(a.Cells[h].Figure2, b.Cells[h].Figure2) << h;
        EXPECT_EQ(a.Cells[h].Figure1, b.Cells[h].Figure1) << h;
        EXPECT_EQ(a.Cells[h].OddsLow, b.Cells[h].OddsLow) << h;
        EXPECT_EQ(a.Cells[h].OddsHigh, b.Cells[h].OddsHigh) << h;
    }
    EXPECT_EQ(a.Heading.Venue, b.Heading.Venue);
    EXPECT_EQ(a.Heading.RaceNumber, b.Heading.RaceNumber);
    EXPECT_EQ(a.Heading.Title, b.Heading.Title);
    EXPECT_EQ(a.Heading.Date, b.Heading.Date);
    EXPECT_EQ(a.RaceDepth, b.RaceDepth);
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.OddsFileTime, b.OddsFileTime);
    // Optional members are compared, so a card without figure cells does not equal one whose
    // states are all blank.
    EXPECT_EQ(a.FigureCells, b.FigureCells);
    EXPECT_EQ(a.Identity, b.Identity);
    EXPECT_EQ(a.WideOdds, b.WideOdds);
    EXPECT_EQ(a.WideOddsTime, b.WideOddsTime);
}

TEST(CardFile, WindowCardSurvivesWriteAndRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("東京11R.json"));
    const CardDocument card = WindowCard();
    // Writing and reading give nullopt on success and a refusal otherwise; ASSERT stops here,
    // before a card that was never filled is compared.
    ASSERT_EQ(WriteCardFile(path, card), std::nullopt);
    CardDocument back;
    ASSERT_EQ(ReadCardFile(path, back), std::nullopt);
    ExpectSame(card, back);

    // Overwriting keeps one whole card: never half of the old and half of the new.
    CardDocument second = card;
    second.Cells[1].Figure3 = "7";
    ASSERT_EQ(WriteCardFile(path, second), std::nullopt);
    ASSERT_EQ(ReadCardFile(path, back), std::nullopt);
    EXPECT_EQ(back.Cells[1].Figure3, "7");
    // A single file in the folder means that the second write replaced the first and left no
    // temporary file listed beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// A card keeps its identity in its file; a card file written without one (older cards, cards made
// by hand or in a spreadsheet) is given one of its own file, the same at every reading.
TEST(CardFile, EveryCardReadHasAnIdentityOfItsOwn)
{
    QTemporaryDir dir;
    const QString made = NewCardIdentity();
    // The length of a UUID's text without braces: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(made.size(), 36);
    EXPECT_NE(made, NewCardIdentity());

    const QByteArray old = R"({"RunnerCount": 8, "Cells": [["1", "2", "3", "1.1", "1.3"]]})";
    const QByteArray csv = "1,2,3,1.1,1.3\n";
    QStringList identities;
    // The first two files hold the same bytes, so their identities can differ only by something
    // other than content; the third is CSV, whose row has only the five cells and no identity.
    for (const auto& [name, bytes] :
         {std::pair{"a.json", old}, std::pair{"b.json", old}, std::pair{"c.csv", csv}}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Two fresh cards, so that equal identities come from the file and not from a value the
        // first reading left behind.
        CardDocument first;
        CardDocument again;
        ASSERT_EQ(ReadCardFile(file.fileName(), first), std::nullopt);
        ASSERT_EQ(ReadCardFile(file.fileName(), again), std::nullopt);
        EXPECT_EQ(first.Identity.size(), 36) << name;
        EXPECT_EQ(first.Identity, again.Identity) << name;
        identities << first.Identity;
        file.open(QIODevice::ReadOnly);
        EXPECT_EQ(file.readAll(), bytes) << name; // reading writes nothing
    }
    identities.removeDuplicates();
    EXPECT_EQ(identities.size(), 3); // the same text in two files is two cards

    // Saved, the identity is in the file; a bad one is refused by name.
    CardDocument card;
    card.Identity = made;
    EXPECT_TRUE(CardJson(card).contains(made.toLatin1()));
    CardDocument back;
    ASSERT_EQ(ParseJsonCard(CardJson(card), back), std::nullopt);
    EXPECT_EQ(back.Identity, made);
    const auto refused = ParseJsonCard(R"({"RunnerCount": 8, "Identity": "東京11R"})", back);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->Message.startsWith(QStringLiteral("Identity: "))) << Said(refused);
}

// The format by the name: the program's cards (.perumoa) and any .json are JSON, a .csv is CSV,
// whatever the bytes say; other names by their bytes.
TEST(CardFile, FormatIsTakenFromTheNameFirst)
{
    // The name "-" has no ending, which leaves the decision to the bytes: " {}" is JSON in spite
    // of its leading blank, and a row of figures is CSV. With an ending the bytes do not count, so
    // "{}" in a .csv is still CSV.
    const struct {
        const char* Name;
        QByteArray Bytes;
        CardFormat Format;
    } cases[] = {
        {"東京11R.perumoa", "", CardFormat::Json},
        {"東京11R.perumoa", "1,2,3,1.1,1.3", CardFormat::Json}, // damaged: refused as JSON
        {"東京11R.PERUMOA", "1,2,3,1.1,1.3", CardFormat::Json},
        {"東京11R.perumoa.json", "1,2,3,1.1,1.3", CardFormat::Json},
        {"a.json", "1,2,3,1.1,1.3", CardFormat::Json},
        {"a.csv", "{}", CardFormat::Csv},
        {"-", " {}", CardFormat::Json},
        {"-", "1,2,3,1.1,1.3", CardFormat::Csv},
        {"perumoa", "1,2,3,1.1,1.3", CardFormat::Csv}, // no ending, only the same letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardFormatFor(QString::fromUtf8(c.Name), c.Bytes), c.Format)
            << c.Name << " " << c.Bytes.constData();

    // A card saved by the window under its own ending reads back whole; the ending is one place.
    QTemporaryDir dir;
    // The path is built from CardFileEnding and the ending is then held to a literal. Without the
    // literal a changed ending would pass, since writer and reader would still agree with each
    // other.
    const QString path = dir.filePath(QStringLiteral("東京11R") + CardFileEnding());
    EXPECT_EQ(CardFileEnding(), QStringLiteral(".perumoa"));
    ASSERT_EQ(WriteCardFile(path, WindowCard()), std::nullopt);
    CardDocument back;
    ASSERT_EQ(ReadCardFile(path, back), std::nullopt);
    ExpectSame(back, WindowCard());
}

TEST(CardFile, RefusalLeavesTheCardAsItWasAndWriteFailureIsReported)
{
    CardDocument card = WindowCard();
    // The runner count of 9 comes before the bad cell and is valid in itself. A reader that filled
    // the card as it went would leave 9 where the card had 12, so the reader must take nothing
    // until the whole text has passed. The cell "123" is second in its row, hence 前2走 in the
    // message, and one character over the limit of two.
    const auto refused = ParseJsonCard(R"({"RunnerCount": 9, "Cells": [["1", "123"]]})", card);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Message, QStringLiteral("Cells 1行目（1番の前2走）: 2文字までです"));
    ExpectSame(card, WindowCard());

    QTemporaryDir dir;
    // The folder is missing and the writer does not create it: the failure comes back as a
    // refusal.
    const auto failed = WriteCardFile(dir.filePath(QStringLiteral("no/such/folder/card.json")), card);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->Message.contains(QStringLiteral("書き込めません")));
}

// Paths in messages are written as the system writes them: Qt's file dialogs give "C:/Users/…",
// which Windows shows as "C:\Users\…"; elsewhere they stay as they are.
TEST(CardFile, PathsInMessagesAreShownAsTheSystemWritesThem)
{
    // WindowsPath works on the text alone and gives the same result on every system, so it is
    // checked outside the #ifdef; a path with both kinds of separator ends up with backslashes
    // only.
    EXPECT_EQ(WindowsPath(QStringLiteral("C:/Users/競馬/Documents/card.json")),
              QStringLiteral("C:\\Users\\競馬\\Documents\\card.json"));
    EXPECT_EQ(WindowsPath(QStringLiteral("C:\\Users\\a/b")), QStringLiteral("C:\\Users\\a\\b"));

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/card.json"));
    CardDocument card = WindowCard();
    const auto failed = WriteCardFile(missing, card);
    QByteArray bytes;
    const auto unread = ReadCardBytes(missing, bytes);
    ASSERT_TRUE(failed && unread);
#ifdef Q_OS_WIN
    const QString shown = WindowsPath(missing);
#else
    const QString shown = missing;
#endif
    // ShownPath is the part that depends on the system. Both messages must open with its form of
    // the path and a colon; for the failed read, the words after the colon are not held.
    EXPECT_EQ(ShownPath(missing), shown);
    EXPECT_TRUE(failed->Message.startsWith(shown + QStringLiteral(": 書き込めません")))
        << failed->Message.toStdString();
    EXPECT_TRUE(unread->Message.startsWith(shown + QStringLiteral(": "))) << unread->Message.toStdString();
}

TEST(CardFile, JsonNumbersStandForTheirTextsAndRunnerCountDefaultsToTheRows)
{
    CardDocument card;
    // Nine rows and no RunnerCount: the eight empty rows count as runners too, which gives 9.
    ASSERT_EQ(ParseJsonCard(R"({"Cells": [[2, 1, 10, 1.5, 2], [], [], [], [], [], [], [], []]})", card),
              std::nullopt);
    EXPECT_EQ(card.RunnerCount, 9);
    EXPECT_EQ(card.Cells[1].Figure3, "2");
    EXPECT_EQ(card.Cells[1].Figure1, "10");
    EXPECT_EQ(card.Cells[1].OddsLow, "1.5");
    // The number 2 becomes "2" and not "2.0", just as 1.5 above stays "1.5".
    EXPECT_EQ(card.Cells[1].OddsHigh, "2");
    // What the JSON leaves out keeps its default: no figure cell states at all, and a race depth
    // of 3.
    EXPECT_FALSE(card.FigureCells.has_value());
    EXPECT_EQ(card.RaceDepth, 3);
}

TEST(CardFile, LongerTitleOfAnEarlierCardIsCutAndTheFileStillOpens)
{
    // Cards were written with titles of up to 100 characters; the card keeps 50, as the
    // race-information dialog and PAT98's file do, and a file with a longer one still opens.
    QString title;
    // Twenty different characters in turn, so a cut at the wrong end shows: the first 50 start at
    // offset 0, the last 50 at 30 % 20 = 10. Each takes three bytes in UTF-8, so a cut counted in
    // bytes would show as well.
    for (int i = 0; i < 80; ++i)
        title += QChar(u'ア' + i % 20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"RunnerCount": 8, "RaceHeading": {"Title": "%1"}})").arg(title).toUtf8());
    file.close();
    CardDocument card;
    // Said gives an empty text when nothing was refused, so a failure here prints the refusal's
    // own words.
    ASSERT_EQ(Said(ReadCardFile(path, card)), "");
    EXPECT_EQ(card.Heading.Title, title.left(static_cast<qsizetype>(TitleLength)).toStdString());

    // Saved again, it reads back as it is now.
    CardDocument back;
    ASSERT_EQ(Said(ParseJsonCard(CardJson(card), back)), "");
    EXPECT_EQ(back.Heading.Title, card.Heading.Title);
}

TEST(CardFile, HeadingLinesRefusedInOneWording)
{
    // One character over the limit of 100 for Venue and OddsFileTime. A title that is too long has
    // no case here, because it is cut and not refused.
    const std::string hundredAndOne(LineLength + 1, 'x');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"RaceHeading": {"Title": "a\u0001"}})", "RaceHeading.Title: 制御文字は使えません"},
        {R"({"RaceHeading": {"Venue": "東\u0085京"}})", "RaceHeading.Venue: 制御文字は使えません"},
        {R"({"RaceHeading": {"Title": "新馬\u007f戦"}})", "RaceHeading.Title: 制御文字は使えません"},
        {R"({"RaceHeading": {"Venue": "東京\u007f"}})", "RaceHeading.Venue: 制御文字は使えません"},
        {R"({"RaceHeading": {"Title": "\u001f"}})", "RaceHeading.Title: 制御文字は使えません"},
        {R"({"RaceHeading": {"Venue": "\u009f"}})", "RaceHeading.Venue: 制御文字は使えません"},
        {R"({"RaceHeading": {"Venue": ")" + hundredAndOne + R"("}})", "RaceHeading.Venue: 100文字までです"},
        {R"({"OddsFileTime": ")" + hundredAndOne + R"("})", "OddsFileTime: 100文字までです"},
        {R"({"RaceHeading": {"Race": 13}})", "RaceHeading.Race: 0～12 のレース番号で書いて下さい"},
        {R"({"RaceHeading": {"Race": 1.5}})", "RaceHeading.Race: 0～12 のレース番号で書いて下さい"},
    };
    for (const auto& [json, expected] : cases) {
        CardDocument card;
        EXPECT_EQ(Said(ParseJsonCard(QByteArray::fromStdString(json), card)), expected) << json;
    }
}

// One CSV text with the runner count it must give and the cells expected for one of its horses.
struct CsvCase {
    const char* What;
    QByteArray Bytes;
    int RunnerCount;
    int Horse; // a horse whose row is checked
    RunnerCells Cells;
};

TEST(CardFile, CsvCardsAsSpreadsheetsWriteThem)
{
    // Eight rows, not nine: the cases that use it add the row of horse 9 themselves.
    const QByteArray nine = QByteArray("1,1,1,1.1,1.2\n").repeated(8);
    // Every character of this heading exists in CP932, so the optional holds a value and may be
    // dereferenced.
    const QByteArray sjisHeading = *EncodeCp932(QStringLiteral("馬番,前3走,前2走,前1走,複勝下,複勝上\r\n"));
    // A row of five columns belongs to the horse of its position, and a heading row is not
    // counted. A row of six starts with the horse number, with or without a heading above it. The
    // runner count is then the highest number: rows for 10 and 2 alone give 10 runners, not 2. In
    // the last case 4 + 1 + 1 + 3 rows make 9, and the fifth starts with the second mark.
    const CsvCase cases[] = {
        {"plain rows", nine + "3,,12,1.5,2.5\n", 9, 9, {"3", "", "12", "1.5", "2.5"}},
        {"a heading row",
         "前3走,前2走,前1走,低,高\n" + nine + "3,,12,1.5,2.5\n",
         9,
         9,
         {"3", "", "12", "1.5", "2.5"}},
        {"horse numbers out of order",
         sjisHeading + "10,5,4,3,1.5,1.9\r\n2,1,,1,1.1,1.3\r\n",
         10,
         10,
         {"5", "4", "3", "1.5", "1.9"}},
        {"horse numbers in full-width digits",
         "１２,1,2,3,4.5,5.5\n1,,,,,\n",
         12,
         12,
         {"1", "2", "3", "4.5", "5.5"}},
        {"blanks around cells", "馬番,a,b,c,d,e\n 3 , 7 ,,, 1.5 ,\n", 3, 3, {"7", "", "", "1.5", ""}},
        {"a BOM and CR LF",
         "\xEF\xBB\xBF" + QByteArray("1,2,3,4,5\r\n").repeated(9),
         9,
         5,
         {"1", "2", "3", "4", "5"}},
        // Two exported files joined: the second's byte-order mark starts a line, or fills a cell.
        {"a second BOM at a line's start",
         "\xEF\xBB\xBF" + QByteArray("1,2,3,4,5\n").repeated(4) + "\xEF\xBB\xBF" + "7,8,9,4.5,5\n"
             + "\xEF\xBB\xBF\xEF\xBB\xBF,1,1,1.5,2\n" + QByteArray("1,2,3,4,5\n").repeated(3),
         9,
         5,
         {"7", "8", "9", "4.5", "5"}},
    };
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.What);
        CardDocument card;
        const auto refused = ParseCsvCard(c.Bytes, card);
        ASSERT_EQ(refused, std::nullopt);
        EXPECT_EQ(card.RunnerCount, c.RunnerCount);
        const RunnerCells& row = card.Cells[c.Horse];
        EXPECT_EQ(row.Figure3, c.Cells.Figure3);
        EXPECT_EQ(row.Figure2, c.Cells.Figure2);
        EXPECT_EQ(row.Figure1, c.Cells.Figure1);
        EXPECT_EQ(row.OddsLow, c.Cells.OddsLow);
        EXPECT_EQ(row.OddsHigh, c.Cells.OddsHigh);
        // The card file keeps what was read: its JSON reads back the same.
        const QByteArray json = CardJson(card);
        CardDocument back;
        ASSERT_EQ(ParseJsonCard(json, back), std::nullopt);
        EXPECT_EQ(CardJson(back), json);
        // Looks through all rows, not just the one of c.Horse. The bytes are those of U+FEFF in
        // UTF-8, which is invisible: a cell holding only that would look blank without being
        // empty.
        for (const RunnerCells& cells : card.Cells)
            for (int column = 0; column < CellsPerRow; ++column)
                EXPECT_EQ(CellOf(cells, column).find("\xEF\xBB\xBF"), std::string::npos);
    }
}

TEST(CardFile, CsvShiftJisTextIsDecoded)
{
    // Nothing tells the reader the encoding, so it has to find out from the bytes: "１" starts with
    // 0x82 in CP932, which cannot start a UTF-8 character.
    const QByteArray bytes = *EncodeCp932(QStringLiteral("１,２,３,1.5,2.5\n").repeated(9));
    CardDocument card;
    ASSERT_EQ(ParseCsvCard(bytes, card), std::nullopt);
    // A full-width figure stays full-width in its cell, although a full-width horse number is read
    // as a number.
    EXPECT_EQ(card.Cells[9].Figure3, S("１"));
    EXPECT_EQ(card.Cells[9].Figure1, S("３"));
}

} // namespace
} // namespace perumoa
