// Wide payouts and placed horses read from typed or pasted text.
#include <gtest/gtest.h>

#include "record/ResultText.h"

namespace perumoa {
namespace {

// Flattens a reading into {A, B, Yen} triples, keeping its order, so that one EXPECT_EQ compares
// pairs, payouts and sequence at once.
std::vector<std::array<int, 3>> Pairs(const ResultTextReading& reading)
{
    std::vector<std::array<int, 3>> pairs;
    for (const WidePayout& pay : reading.Wide)
        pairs.push_back({pay.A, pay.B, pay.Yen});
    return pairs;
}

TEST(ReadWideText, TypedAndPastedFormsGiveTheSamePairs)
{
    // The smaller horse number comes first in each pair, whatever the text says: "12 - 7  1020"
    // below must also give {7, 12, 1020}.
    const std::vector<std::array<int, 3>> expected{{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}};
    // A results page: the other bets' lines are passed over, the ワイド rows that follow are read.
    const char* const page =
        "払戻金\n単勝 3 280円 1番人気\n複勝 3 120円\n7 150円\n12 300円\n枠連 2-5 700円\n"
        "馬連 3-7 980円 2番人気\n"
        "ワイド 3-7 230円 2番人気\n3-12 450円 5番人気\n7-12 1,020円 11番人気\n馬単 3-7 1,800円\n"
        "3連複 3-7-12 3,210円\n3連単 3-7-12 12,340円";
    // In turn: the label on every line, no label, full-width characters with CRLF, colons,
    // everything on one line, and a whole page. On the page 枠連 2-5, 馬連 3-7 and 馬単 3-7 look like
    // pairs too, so only the label tells them from the three ワイド rows.
    const char* const texts[] = {
        "ワイド 3-7 230円\nワイド 3-12 450円\nワイド 7-12 1,020円",
        "3 - 7  230\n3 - 12  450\n12 - 7  1020\n",
        "ワイド　３－７　２３０円\r\n　　　　３－１２　４５０円\r\n　　　　７－１２　１，０２０円",
        "3-7:230\n3-12:450\n7-12:1020",
        "ワイド 3-7 230円 3-12 450円 7-12 1,020円",
        page,
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const ResultTextReading reading = ReadWideText(QString::fromUtf8(text));
        EXPECT_EQ(reading.Error, QString());
        EXPECT_EQ(Pairs(reading), expected);
    }
}

TEST(ReadWideText, APairWithoutAPayoutNamesItsLine)
{
    const ResultTextReading reading = ReadWideText(QStringLiteral("ワイド 3-7 230円\n3-12 円\n7-12 1020"));
    EXPECT_TRUE(reading.Wide.empty());
    EXPECT_TRUE(reading.Error.startsWith(QStringLiteral("2行目「3-12 円」"))) << reading.Error.toStdString();
    // Text with no pair in it, and no text at all, are errors too, not an empty success.
    EXPECT_FALSE(ReadWideText(QStringLiteral("今日は晴れ")).Error.isEmpty());
    EXPECT_FALSE(ReadWideText(QString()).Error.isEmpty());
}

TEST(ReadWideText, AHugePayoutIsKeptAboveTheLimitForTheCheckToRefuse)
{
    // Twenty nines exceed even an unsigned 64-bit integer (about 1.8e19), so the reader must
    // neither wrap round nor drop the pair.
    const ResultTextReading reading = ReadWideText(QStringLiteral("3-7 99999999999999999999"));
    ASSERT_EQ(reading.Wide.size(), 1u);
    EXPECT_GT(reading.Wide[0].Yen, MaxWideYen);
}

TEST(ReadPlacedText, NumbersWithCommasBlanksOrIdeographicCommas)
{
    for (const char* text : {"3,7,12", "3 7 12", "３、７、１２", " 3, 7 ,12 "}) {
        std::vector<std::int16_t> placed;
        QString error;
        SCOPED_TRACE(text);
        ASSERT_TRUE(ReadPlacedText(QString::fromUtf8(text), placed, error));
        EXPECT_EQ(placed, (std::vector<std::int16_t>{3, 7, 12}));
    }
    // Starts non-empty so that a partial write would show: the 3 before the "x" is valid but must
    // not reach the caller's list.
    std::vector<std::int16_t> placed{1};
    QString error;
    EXPECT_FALSE(ReadPlacedText(QStringLiteral("3,x,12"), placed, error));
    EXPECT_EQ(error, QStringLiteral("着順の「x」は馬番ではありません。"));
    EXPECT_EQ(placed, std::vector<std::int16_t>{1}); // nothing changed
}

TEST(HorsesOfPairs, ThePlacedHorsesIncludingADeadHeat)
{
    // Horses come in order of first appearance, not sorted: 3-7 gives 3 and 7, 3-12 adds 12, 7-12
    // adds none, 1-3 adds 1 last.
    const std::vector<WidePayout> wide{{3, 7, 230}, {3, 12, 450}, {7, 12, 1020}, {1, 3, 300}, {1, 7, 900}};
    EXPECT_EQ(HorsesOfPairs(wide), (std::vector<std::int16_t>{3, 7, 12, 1}));
}

} // namespace
} // namespace perumoa
