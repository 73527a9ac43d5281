// Wide payouts and placed horses read from typed or pasted text.
#include <gtest/gtest.h>

#include "formats/ResultColumns.h"
#include "formats/ResultText.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// The pairs and the refusal of one read side by side, so a test can check both. Wide starts empty,
// so anything in it after a refusal was put there by the reader.
struct Reading {
    std::vector<WidePayout> Wide;
    MaybeRefusal Refused;
};

Reading Read(const QString& text)
{
    Reading reading;
    reading.Refused = ReadWideText(text, reading.Wide);
    return reading;
}

// Flattens each payout to {A, B, Yen} in the order read, so comparing with an expected list also
// checks the order of the pairs and that there are no extra ones.
std::vector<std::array<int, 3>> Pairs(const Reading& reading)
{
    std::vector<std::array<int, 3>> pairs;
    for (const WidePayout& pay : reading.Wide)
        pairs.push_back({pay.A, pay.B, pay.Yen});
    return pairs;
}

TEST(ReadWideText, TypedAndPastedFormsGiveTheSamePairs)
{
    // The smaller horse number comes first whichever way the text has it: "12 - 7  1020" in the
    // second text must come out as {7, 12, 1020}.
    const std::vector<std::array<int, 3>> expected{{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}};
    // A results page: the other bets' lines are passed over, the ワイド rows that follow are read.
    const char* const page =
        "払戻金\n単勝 3 280円 1番人気\n複勝 3 120円\n7 150円\n12 300円\n枠連 2-5 700円\n"
        "馬連 3-7 980円 2番人気\n"
        "ワイド 3-7 230円 2番人気\n3-12 450円 5番人気\n7-12 1,020円 11番人気\n馬単 3-7 1,800円\n"
        "3連複 3-7-12 3,210円\n3連単 3-7-12 12,340円";
    // A dead heat for second copied as the page's table: every other bet first, each with a line
    // of its own for the second pair, 三連複 and 三連単 written in kanji, the ワイド rows last.
    const char* const deadHeatForSecond =
        "単勝\t3\t410円\t2番人気\n複勝\t3\t150円\t2番人気\n\t7\t180円\t3番人気\n\t12\t420円\t7番人気\n"
        "枠連\t2 - 5\t640円\t3番人気\n\t2 - 6\t1,150円\t5番人気\n"
        "馬連\t3 - 7\t1,210円\t4番人気\n\t3 - 12\t2,380円\t9番人気\n"
        "馬単\t3 - 7\t2,020円\t6番人気\n\t3 - 12\t3,950円\t14番人気\n"
        "三連複\t3 - 7 - 12\t4,470円\t13番人気\n"
        "三連単\t3 - 7 - 12\t12,930円\t40番人気\n\t3 - 12 - 7\t15,160円\t52番人気\n"
        "ワイド\t3 - 7\t230円\t2番人気\n\t3 - 12\t450円\t5番人気\n\t7 - 12\t1,020円\t11番人気\n";
    // The forms differ in separators, digit width, line ends and whether ワイド is repeated, written
    // once or left out. The comma in "1,020円" groups digits and must not end the number, or the
    // payout would be 1.
    const char* const texts[] = {
        "ワイド 3-7 230円\nワイド 3-12 450円\nワイド 7-12 1,020円",
        "3 - 7  230\n3 - 12  450\n12 - 7  1020\n",
        "ワイド　３－７　２３０円\r\n　　　　３－１２　４５０円\r\n　　　　７－１２　１，０２０円",
        "3-7:230\n3-12:450\n7-12:1020",
        "ワイド 3-7 230円 3-12 450円 7-12 1,020円",
        page,
        deadHeatForSecond,
        // A trio's chain is no pair, with or without blanks, with no bet name before it.
        "3-7-12 1,230円\nワイド 3-7 230円\n3-12 450円\n7-12 1,020円\n3 - 7 - 12 1230",
        "3 - 7 - 12 1230\n3-7 230\n3 - 12 450 3-7-12 1,230円 7-12 1020",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Reading reading = Read(QString::fromUtf8(text));
        EXPECT_EQ(reading.Refused, std::nullopt);
        EXPECT_EQ(Pairs(reading), expected);
    }
}

// Each other bet, dead heat lines and all, whether a page starts with it or it follows the ワイド lines.
TEST(ReadWideText, EveryOtherBetIsPassedOverBeforeAndAfterTheWideLines)
{
    // Only the first line names its bet. A line without a name belongs to the last bet named, so
    // "3-12 450円" counts as ワイド here, while "2-6 1,150円" under 枠連 must not.
    const char* const wide = "ワイド 3-7 230円\n3-12 450円\n7-12 1,020円\n";
    // The two-horse pairs here, such as 2-6 and 3-8, are absent from the expected list, so a line
    // wrongly taken for ワイド shows up as an extra pair.
    const char* const bets[] = {
        "単勝 3 280円\n12 1,020円\n",
        "複勝 3 120円\n7 150円\n12 300円\n",
        "枠連 2-5 700円\n2-6 1,150円\n",
        "枠単 2-5 1,400円\n5-2 2,210円\n",
        "馬連 3-8 980円\n8-12 2,380円\n",
        "馬単 3-8 1,800円\n8-3 3,950円\n",
        "3連複 3-7-12 3,210円\n1-3-7 2,980円\n",
        "3連単 3-7-12 12,340円\n3-12-7 15,160円\n",
        "三連複 3 - 7 - 12 3,210円\n",
        "三連単 3 - 7 - 12 12,340円\n",
    };
    const std::vector<std::array<int, 3>> expected{{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}};
    for (const char* bet : bets) {
        // With the other bet first, the name ワイド has to end the skipping; with ワイド first, the
        // other bet's name has to end the reading of pairs.
        for (const QString& page : {QString::fromUtf8(bet) + QString::fromUtf8(wide),
                                    QString::fromUtf8(wide) + QString::fromUtf8(bet)}) {
            SCOPED_TRACE(page.toStdString());
            const Reading reading = Read(page);
            EXPECT_EQ(reading.Refused, std::nullopt);
            EXPECT_EQ(Pairs(reading), expected);
        }
    }
}

TEST(ReadWideText, ADeadHeatForThirdGivesItsFivePairsAndNoneOfTheOtherBets)
{
    // Horses 1 and 12 share third place, so 3-12, 7-12, 1-3 and 1-7 pay beside 3-7, but 1-12 does
    // not. The 馬連 line repeats the pair 3-7 at 980円, which must neither replace the 230円 nor add a
    // sixth entry.
    const char* const page = "単勝 3 280円 1番人気\n複勝 3 120円 1番人気\n7 150円 2番人気\n12 300円 6番人気\n"
                             "1 260円 5番人気\n枠連 2-5 700円 2番人気\n馬連 3-7 980円 2番人気\n"
                             "ワイド 3-7 230円 2番人気\n3-12 450円 5番人気\n7-12 1,020円 11番人気\n"
                             "1-3 300円 3番人気\n1-7 900円 9番人気\n馬単 3-7 1,800円 3番人気\n"
                             "三連複 3-7-12 3,210円 8番人気\n1-3-7 2,980円 6番人気\n"
                             "3連単 3-7-12 12,340円 30番人気\n3-7-1 11,020円 25番人気\n";
    const Reading reading = Read(QString::fromUtf8(page));
    EXPECT_EQ(reading.Refused, std::nullopt);
    // The pairs stay in the page's order: 1-3 comes after 7-12 and is not sorted to the front.
    EXPECT_EQ(Pairs(reading), (std::vector<std::array<int, 3>>{
                                  {3, 7, 230}, {3, 12, 450}, {7, 12, 1020}, {1, 3, 300}, {1, 7, 900}}));
}

TEST(ReadWideText, APairWithoutAPayoutNamesItsLine)
{
    const Reading reading = Read(QStringLiteral("ワイド 3-7 230円\n3-12 円\n7-12 1020"));
    EXPECT_TRUE(reading.Wide.empty());
    ASSERT_TRUE(reading.Refused);
    // The message starts with the line's number, counted from 1, and quotes the line as typed, so
    // the user can find it.
    EXPECT_TRUE(reading.Refused->Message.startsWith(QStringLiteral("2行目「3-12 円」")))
        << reading.Refused->Message.toStdString();
    EXPECT_TRUE(Read(QStringLiteral("今日は晴れ")).Refused);
    // Trios alone hold no wide pair, whatever the blanks.
    for (const char* trio : {"3-7-12 1,230円", "3 - 7 - 12 1230", "３－７－１２　１，２３０円"}) {
        const Reading reading = Read(QString::fromUtf8(trio));
        EXPECT_EQ(Pairs(reading), (std::vector<std::array<int, 3>>{})) << trio;
        // The refusal must exist before its Message is read on the next line, so this check ends
        // the test where an EXPECT would go on.
        ASSERT_TRUE(reading.Refused) << trio;
        EXPECT_EQ(reading.Refused->Message.toStdString(),
                  "ワイドの組番と払戻金（例: 3-7 230円）が見つかりません。")
            << trio;
    }
    // A null text is refused like a text without pairs, not taken as an empty but valid result.
    EXPECT_TRUE(Read(QString()).Refused);
}

TEST(ReadWideText, AHugePayoutIsKeptAboveTheLimitForTheCheckToRefuse)
{
    // The number is too large for a signed 64-bit integer. The reader must neither wrap it to a
    // small or negative payout nor refuse it itself: what it stores has to stay above MaxWideYen,
    // so that a later limit check still sees it as too large.
    const Reading reading = Read(QStringLiteral("3-7 99999999999999999999"));
    ASSERT_EQ(reading.Wide.size(), 1u);
    EXPECT_GT(reading.Wide[0].Yen, MaxWideYen);
}

TEST(ReadPlacedText, NumbersWithCommasBlanksOrIdeographicCommas)
{
    // Half-width and full-width commas, ideographic commas and blanks all separate the numbers,
    // and blanks around a comma add no empty entry.
    for (const char* text : {"3,7,12", "3 7 12", "３、７、１２", " 3, 7 ,12 "}) {
        std::vector<std::int16_t> placed;
        SCOPED_TRACE(text);
        ASSERT_EQ(ReadPlacedText(QString::fromUtf8(text), placed), std::nullopt);
        EXPECT_EQ(placed, (std::vector<std::int16_t>{3, 7, 12}));
    }
    // The vector starts with a horse in it, so one left alone can be told from one cleared. The 3
    // before the bad "x" is valid and still must not be stored.
    std::vector<std::int16_t> placed{1};
    const MaybeRefusal refused = ReadPlacedText(QStringLiteral("3,x,12"), placed);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Message, QStringLiteral("着順の「x」は馬番ではありません。"));
    EXPECT_EQ(placed, std::vector<std::int16_t>{1}); // nothing changed
}

TEST(HorsesOfPairs, ThePlacedHorsesIncludingADeadHeat)
{
    const std::vector<WidePayout> wide{{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}, {1, 3, 300}, {1, 7, 900}};
    // Each horse is listed once, where it first appears: 3 and 7 from the first pair, 12 from the
    // second, nothing new from 7-12, then 1 from 1-3.
    EXPECT_EQ(HorsesOfPairs(wide), (std::vector<std::int16_t>{3, 7, 12, 1}));
}

// A stored column's text and what its reader says of it.
struct StoredRefusal {
    const char* Text;
    const char* Said;
};

TEST(StoredWidePayouts, OneReaderTakesWhatTheRecordWritesAndNothingElse)
{
    const std::vector<WidePayout> written{{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}};
    std::vector<WidePayout> read;
    ASSERT_EQ(ParseWideText(WideText(written), read), std::nullopt);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1].B, 12);
    EXPECT_EQ(read[2].Yen, 1020);
    // Two digits for a horse and nine for a payout are the longest numbers accepted; the cases
    // below go one digit further and are refused. The new pair takes the place of those read
    // before.
    EXPECT_EQ(ParseWideText(std::string_view("10-18:999999999"), read), std::nullopt);
    EXPECT_EQ(read[0].Yen, 999'999'999);

    // Each refusal names what is not in the record's form, the character counted from 1.
    const std::vector<WidePayout> before = read;
    // A wrong character is reported with its position, while a text that ends too early has none
    // to report. In "3-7:1234567890" the payout starts at character 5, so its tenth digit is
    // character 14. In "3-7:2,30" the comma ends a payout of 2, and the 30 after it begins a pair
    // that never gets its second horse.
    const StoredRefusal refused[] = {
        {"", "空です"},
        {"3-7: 230", "5文字目の「 」が読めません"},
        {" 3-7:230", "1文字目の「 」が読めません"},
        {"3-7:230,", "組が途中で終わっています"},
        {",3-7:230", "1文字目の「,」が読めません"},
        {"3-7:230,,1-2:100", "9文字目の「,」が読めません"},
        {"3-7", "組が途中で終わっています"},
        {"-7:230", "1文字目の「-」が読めません"},
        {"3-:230", "3文字目の「:」が読めません"},
        {"3-7:", "組が途中で終わっています"},
        {"123-7:230", "3文字目: 馬番は2桁までです"},
        {"3-123:230", "5文字目: 馬番は2桁までです"},
        {"3-7:1234567890", "14文字目: 払戻金は9桁までです"},
        {"3-7:230x", "8文字目の「x」が読めません"},
        {"3-7-9:230", "4文字目の「-」が読めません"},
        {"3:7-230", "2文字目の「:」が読めません"},
        {"3-7:2,30", "組が途中で終わっています"},
        {"３-7:230", "1文字目の「３」が読めません"},
        {"3-7:230,1-2:１00", "13文字目の「１」が読めません"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Text);
        // The byte form and the QString form must word the refusal alike. For "３-7:230" the byte
        // form has to quote the whole three-byte character, not its first byte.
        EXPECT_EQ(Said(ParseWideText(std::string_view(c.Text), read)), c.Said);
        EXPECT_EQ(Said(ParseWideText(QString::fromUtf8(c.Text), read)), c.Said);
        EXPECT_EQ(read.size(), before.size()); // nothing partial kept
    }
}

TEST(StoredPlacedHorses, ReadBackAsWrittenAndAnythingElseNamed)
{
    std::vector<std::int16_t> placed;
    // The order 4, 1, 7, 12 must survive writing and reading, so neither side may sort the horses.
    ASSERT_EQ(ParsePlacedText(PlacedText({4, 1, 7, 12}), placed), std::nullopt);
    EXPECT_EQ(placed, (std::vector<std::int16_t>{4, 1, 7, 12}));

    // The stored form is stricter than typed text: only commas separate, so "4 1 7" is one bad
    // entry, quoted whole. An empty entry is quoted as 「」, and "100" is too large for a horse
    // number.
    const StoredRefusal refused[] = {
        {"", "空です"},
        {"4,1,x", "「x」は馬番ではありません"},
        {"4,,7", "「」は馬番ではありません"},
        {"4,1,100", "「100」は馬番ではありません"},
        {"4,-1,7", "「-1」は馬番ではありません"},
        {"4 1 7", "「4 1 7」は馬番ではありません"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Said(ParsePlacedText(QString::fromUtf8(c.Text), placed)), c.Said);
        EXPECT_EQ(placed, (std::vector<std::int16_t>{4, 1, 7, 12})); // left as it was
    }
}

} // namespace
} // namespace perumoa
