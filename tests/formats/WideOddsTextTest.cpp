// Wide odds pasted, kept in a spreadsheet, and kept in the card.
#include <gtest/gtest.h>

#include "formats/CardJson.h"
#include "formats/Cp932.h"
#include "formats/WideOddsText.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// Feeds wide odds through the text reader, the file readers, the page entry setter and the card's
// JSON, and reads them back from a WideOddsTable or a CardDocument. Odds are held in tenths, so
// 5.1 becomes 51, and a pair is found with its horses in either order. A read that succeeds
// replaces the table, while a refused one leaves it as it was, which is why some tests fill the
// table first.
TEST(WideOddsText, PastedLinesAndSpreadsheetColumns)
{
    WideOddsTable odds;
    // Heading lines without a pair are skipped. Several kinds of dash, tabs, full-width digits and
    // thousands commas are taken, and a number after the two odds is left out: 2-3 at 1,141.1 and
    // 1,300.0 becomes 11411 to 13000, with the 153 dropped.
    ASSERT_EQ(ReadWideOddsText(QStringLiteral("ワイド オッズ\n"
                                              "組 オッズ\n"
                                              "1-4 5.1-5.6\n"
                                              "1 - 5　6.1～6.6\n"
                                              "１－６　７．１～７．６\n"
                                              "2\t3\t1,141.1\t1,300.0\t153\n"
                                              "2-4 3.6 - 3.9 1\n"
                                              "2-5\t---.-\t---.-\n"
                                              "2-6 9999.9 9999.9\n"
                                              "2-7\n"
                                              "3-4 -1.0 -1.0 9999\n"
                                              "3-5 取消\r\n"
                                              "8-9 12〜15.5\r\n"),
                               9, odds),
              std::nullopt);
    EXPECT_EQ(odds.Of(1, 4), (WideRange{51, 56}));
    EXPECT_EQ(odds.Of(5, 1), (WideRange{61, 66}));
    EXPECT_EQ(odds.Of(1, 6), (WideRange{71, 76}));
    EXPECT_EQ(odds.Of(2, 3), (WideRange{11411, 13000}));
    EXPECT_EQ(odds.Of(2, 4), (WideRange{36, 39}));
    EXPECT_EQ(odds.Of(8, 9), (WideRange{120, 155}));
    // These lines name a pair but give dashes, 9999.9, nothing, negative odds or 取消; the reader
    // accepts them and leaves the pair unsold.
    for (const auto& [a, b] : {std::pair{2, 5}, {2, 6}, {2, 7}, {3, 4}, {3, 5}})
        EXPECT_FALSE(odds.Of(a, b).Sold()) << a << "-" << b;
    EXPECT_EQ(odds.Count(), 6);
}

TEST(WideOddsText, OnePairPerLineInEveryWayItIsTyped)
{
    struct Case {
        const char* Text;
        int A, B;
        WideRange Range;
    };
    const Case cases[] = {
        {"1ー4 5.1ー5.6", 1, 4, {51, 56}}, // the long-vowel mark Japanese input gives for a dash
        {"1-4 3.0-3.0", 1, 4, {30, 30}},   // a range of one figure
        {"18-1 5.1-5.6", 1, 18, {51, 56}}, // the last horse of a full field, named first
        {"17-18 12.5-14.0", 18, 17, {125, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        WideOddsTable odds;
        // MaxRunners is passed so that horses 17 and 18 are within the field.
        ASSERT_EQ(ReadWideOddsText(QString::fromUtf8(c.Text), MaxRunners, odds), std::nullopt);
        EXPECT_EQ(odds.Of(c.A, c.B), c.Range);
        EXPECT_EQ(odds.Of(c.B, c.A), c.Range);
        EXPECT_EQ(odds.Count(), 1);
    }
}

// Lines read from a file carry no time: never the time of the odds they replace. The odds JSON
// carries its own.
TEST(WideOddsText, OnlyTheOddsJsonGivesTheOddsATime)
{
    WideOddsTable odds;
    odds.Set(1, 2, {30, 40});
    QString time = QStringLiteral("2026-12-13 15:20:00");
    ASSERT_EQ(ReadWideOddsFile("1-4 5.1-5.6\n", MaxRunners, odds, time), std::nullopt);
    EXPECT_EQ(time, QString());
    EXPECT_EQ(odds.Of(1, 4), (WideRange{51, 56}));
    EXPECT_FALSE(odds.Of(1, 2).Sold()); // replaced whole

    time = QStringLiteral("10:00");
    // The pair comes from the key "0104" under "5", with the first two strings as its odds: 5.1
    // and 5.6 become 51 to 56.
    ASSERT_EQ(ReadWideOddsFile(R"({"status": "middle", "data": {"official_datetime": "2026-12-13 15:20:00", )"
                               R"("odds": {"2": {"01": ["1.2", "1.5", "1"], "02": ["3.1", "4.1", "2"], )"
                               R"("03": ["1.8", "2.4", "3"], "04": ["2.5", "3.3", "4"]}, )"
                               R"("5": {"0104": ["5.1", "5.6", "1"]}}}})",
                               MaxRunners, odds, time),
              std::nullopt);
    EXPECT_EQ(time, QStringLiteral("2026-12-13 15:20:00"));
    EXPECT_EQ(odds.Of(4, 1), (WideRange{51, 56}));

    // Refused: neither the odds nor their time change.
    ASSERT_TRUE(ReadWideOddsFile("1-4 5.6-5.1\n", MaxRunners, odds, time));
    EXPECT_EQ(time, QStringLiteral("2026-12-13 15:20:00"));
    EXPECT_EQ(odds.Of(1, 4), (WideRange{51, 56}));
}

TEST(WideOddsText, RefusalsNameTheLineAndChangeNothing)
{
    WideOddsTable odds;
    odds.Set(1, 2, {30, 40});
    const WideOddsTable before = odds;
    struct Case {
        const char* Text;
        int Runners;
        const char* Message;
    };
    const Case cases[] = {
        {"1-4 5.1-5.6\n1-19 3.0-4.0", 18, "ワイドオッズ 2行目: 1-19: 馬番は1から18までです"},
        {"1-4 5.1-5.6\n3-12 5.0-6.0", 9, "ワイドオッズ 2行目: 3-12: 馬番は1から9までです"},
        {"10-2 5.0-6.0", 9, "ワイドオッズ 1行目: 10-2: 馬番は1から9までです"},
        {"9-10 ---.- ---.-", 9, "ワイドオッズ 1行目: 9-10: 馬番は1から9までです"},
        {"4-4 3.0-4.0", 18, "ワイドオッズ 1行目: 4-4: 組は1～18の違う2頭の馬番で書いて下さい"},
        {"1-4 5.1-abc", 18, "ワイドオッズ 1行目: オッズ「abc」が読めません"},
        {"1-4 5.1", 18, "ワイドオッズ 1行目: 1-4: オッズは下限と上限の2つを書いて下さい（5.1-5.6）"},
        {"1-4 5.6-5.1", 18, "ワイドオッズ 1行目: 1-4: 下限が上限より大きくなっています"},
        {"1-2 99999.9-99999.9", 9, "ワイドオッズ 1行目: 1-2: オッズは9999.9までです"},
        {"1-2 5.0-10000.0", 9, "ワイドオッズ 1行目: 1-2: オッズは9999.9までです"},
        {"1-2 10,000.0-12,000.0", 9, "ワイドオッズ 1行目: 1-2: オッズは9999.9までです"},
        {"1-2 3.0-4.0\n3-4 5.0-6.0\n1-2 3.1-4.1", 9, "ワイドオッズ 3行目: 1-2: 同じ組が1行目にもあります"},
        {"1-2 3.0-4.0\n\n2-1 ---.- ---.-", 9, "ワイドオッズ 3行目: 2-1: 同じ組が1行目にもあります"},
        {"オッズ\n\n", 18, "ワイドオッズ: 組とオッズの行がありません（1行に1組、「1-4 5.1-5.6」の形で）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const MaybeRefusal refused = ReadWideOddsText(QString::fromUtf8(c.Text), c.Runners, odds);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Message, QString::fromUtf8(c.Message));
        // Several cases begin with sound lines, so a reader that stored pairs as it went would
        // fail here. The table is shared by the cases and must still hold only 1-2 at 30 to 40.
        EXPECT_EQ(odds, before);
        // A file of such lines is read by the same reader.
        QString time = QStringLiteral("before");
        const MaybeRefusal fromFile = ReadWideOddsFile(QByteArray(c.Text), c.Runners, odds, time);
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(fromFile->Message, refused->Message);
        EXPECT_EQ(odds, before);
    }
}

// The highest odds the tote shows and every horse of the field are taken; "9999.9" is not sold.
TEST(WideOddsText, TheFieldsLastHorseAndTheHighestOddsAreTaken)
{
    WideOddsTable odds;
    // 9999.8 is 99,998 tenths and still counts as sold; 9999.9, one tenth more, is accepted but
    // leaves 1-9 without odds, so two pairs remain.
    ASSERT_EQ(ReadWideOddsText(QStringLiteral("8-9 9999.8-9999.8\n1-9 9999.9-9999.9\n1-2 1.0-9,999.8"), 9, odds),
              std::nullopt);
    EXPECT_EQ(odds.Of(8, 9), (WideRange{99'998, 99'998}));
    EXPECT_EQ(odds.Of(1, 2), (WideRange{10, 99'998}));
    EXPECT_FALSE(odds.Of(1, 9).Sold());
    EXPECT_EQ(odds.Count(), 2);
}

TEST(WideOddsText, FilesInUtf8OrShiftJis)
{
    WideOddsTable odds;
    // The two horses stand in columns of their own, and the odds are in full-width digits. The
    // text has to be encodable in Shift JIS, because the encoder's result is dereferenced
    // unchecked below.
    const QString text = QStringLiteral("組\tオッズ下\tオッズ上\n3\t7\t１２．５\t１４．０\n");
    ASSERT_EQ(ReadWideOddsBytes(*EncodeCp932(text), 8, odds), std::nullopt);
    EXPECT_EQ(odds.Of(3, 7), (WideRange{125, 140}));
    // The byte order mark is a literal of its own because a hex escape runs on through the hex
    // digits after it: joined to the text, the 3 of 3-8 would become part of the last escape.
    ASSERT_EQ(ReadWideOddsBytes("\xEF\xBB\xBF"
                                "3-8 2.0-2.2",
                                8, odds),
              std::nullopt);
    EXPECT_EQ(odds.Of(3, 8), (WideRange{20, 22}));
    // 0xFF cannot occur in UTF-8, and the reader does not take these bytes as Shift JIS either, so
    // the file is refused.
    EXPECT_TRUE(ReadWideOddsBytes("3-8 \xFF\xFF", 8, odds));
}

TEST(WideOddsText, PageEntriesLeaveScratchedAndUnsoldPairsWithoutOdds)
{
    WideOddsTable odds;
    SetWideOdds(odds, 1, 2, "3.6", "3.9", 1);
    SetWideOdds(odds, 1, 3, "1,141.1", "1,300.0", 150);
    SetWideOdds(odds, 1, 4, "-3.0", "-3.0", 9999);
    // The figures are sound here; the 9999 in the last argument is enough to leave the pair
    // without odds.
    SetWideOdds(odds, 1, 5, "5.0", "6.0", 9999);
    SetWideOdds(odds, 1, 6, "---.-", "---.-", 0);
    SetWideOdds(odds, 1, 7, "", "", 0);
    EXPECT_EQ(odds.Of(1, 2), (WideRange{36, 39}));
    EXPECT_EQ(odds.Of(1, 3), (WideRange{11411, 13000}));
    EXPECT_EQ(odds.Count(), 2);
}

TEST(WideOddsText, CardWithoutWideOddsReadsAsBeforeAndBadOnesAreRefused)
{
    CardDocument card;
    ASSERT_EQ(ParseJsonCard(R"({"RunnerCount": 8})", card), std::nullopt);
    EXPECT_TRUE(card.WideOdds.Empty());
    // An empty table is left out when the card is written, so a card without wide odds gains no
    // key.
    EXPECT_FALSE(CardJson(card).contains("WideOdds"));

    ASSERT_EQ(
        ParseJsonCard(R"({"RunnerCount": 8, "WideOdds": {"Time": "15:20", "Pairs": [[4, 1, "5.1", "5.6"]]}})",
                      card),
        std::nullopt);
    EXPECT_EQ(card.WideOdds.Of(1, 4), (WideRange{51, 56}));
    EXPECT_EQ(card.WideOddsTime, QStringLiteral("15:20"));

    // A range of one figure, and the last horse of a full field named first.
    ASSERT_EQ(ParseJsonCard(R"({"RunnerCount": 18, "WideOdds": {"Pairs": [[1, 4, "3.0", "3.0"], )"
                            R"([18, 1, "5.1", "5.6"], [17, 18, "12.5", "14.0"]]}})",
                            card),
              std::nullopt);
    EXPECT_EQ(card.WideOdds.Of(1, 4), (WideRange{30, 30}));
    EXPECT_EQ(card.WideOdds.Of(1, 18), (WideRange{51, 56}));
    EXPECT_EQ(card.WideOdds.Of(18, 17), (WideRange{125, 140}));
    EXPECT_EQ(card.WideOdds.Count(), 3);
    EXPECT_EQ(card.WideOddsTime, QString()); // no time given, none kept
    // Read again because the card above left 1-4 at 30 to 30; the refusals below are checked
    // against 51 to 56.
    ASSERT_EQ(
        ParseJsonCard(R"({"RunnerCount": 8, "WideOdds": {"Time": "15:20", "Pairs": [[4, 1, "5.1", "5.6"]]}})",
                      card),
        std::nullopt);

    // The messages count entries from 1, so the bad [1, 19] after a sound pair is the second.
    // Dashes, which pasted text may carry for an unsold pair, are refused in a card, and a Time
    // given as a number is refused too.
    const char* bad[][2] = {
        {R"({"WideOdds": [1]})",
         "WideOdds: {\"Time\": \"…\", \"Pairs\": [[1, 4, \"5.1\", \"5.6\"], …]} の形で書いて下さい"},
        {R"({"WideOdds": {"Odds": []}})", "WideOdds.Odds: 知らない項目です"},
        {R"({"WideOdds": {"Pairs": [[1, 1, "5.1", "5.6"]]}})",
         "WideOdds.Pairs 1つ目: [1, 4, \"5.1\", \"5.6\"] の形で書いて下さい"},
        {R"({"WideOdds": {"Pairs": [[1, 2, "5.1", "5.6"], [1, 19, "5.1", "5.6"]]}})",
         "WideOdds.Pairs 2つ目: [1, 4, \"5.1\", \"5.6\"] の形で書いて下さい"},
        {R"({"WideOdds": {"Pairs": [[1, 2, "---.-", "5.6"]]}})",
         "WideOdds.Pairs 1つ目: オッズは 1.0 以上の下限と上限で書いて下さい"},
        {R"({"WideOdds": {"Time": 1520}})", "WideOdds.Time: 100文字までの文字列で書いて下さい"},
    };
    for (const auto& [json, message] : bad) {
        SCOPED_TRACE(json);
        const MaybeRefusal refused = ParseJsonCard(json, card);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Message, QString::fromUtf8(message));
        EXPECT_EQ(card.WideOdds.Of(1, 4), (WideRange{51, 56})); // the card as it was
    }
}

} // namespace
} // namespace perumoa
