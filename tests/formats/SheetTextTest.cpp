// The result sheet as text, byte for byte: the form the command line prints and the sheet window copies.
#include <gtest/gtest.h>

#include "engine/SheetCaptions.h"
#include "formats/Cp932.h"
#include "formats/SheetText.h"

namespace perumoa {
namespace {

// Half-width katakana take one column as ASCII does; kanji, kana and the ideographic space take
// two. Each value is right-aligned: six columns for a horse, seven for a pair.
TEST(SheetText, HalfWidthKatakanaTakeOneColumnEach)
{
    SheetCaptions sheet;
    sheet.Venue = "東京";
    sheet.RaceNumber = "第11レース";
    sheet.RaceTitle = "ﾜｲﾄﾞｶｯﾌﾟ ｱｲｳ";
    sheet.Marks = {"1　番", "ｱｲｳ", "18　番", "ﾜｲﾄﾞ", "-"};
    sheet.LongShotRows = {"7　番", "ｱ", "-", "-"};
    sheet.Pairs = {"1 - 4", "ﾜｲﾄﾞ", "2 - 4", "12 - 18", "ｱｲｳ", "4 - 6", "4 - 5", "2 - 6", "2 - 5"};
    sheet.HonmeiPairs = {"1 - 7", "ｶﾅ", "-", "-"};

    const char* const golden = "大予想結果発表！！！\n"
                               "東京  第11レース  ﾜｲﾄﾞｶｯﾌﾟ ｱｲｳ\n"
                               "\n"
                               "予想結果！！！\n"
                               "  ◎   1　番\n"
                               "  ○     ｱｲｳ\n"
                               "  ▲  18　番\n"
                               "  △    ﾜｲﾄﾞ\n"
                               "  △       -\n"
                               "  ×   7　番\n"
                               "  ×       ｱ\n"
                               "  ×       -\n"
                               "  ×       -\n"
                               "\n"
                               "大予想！！！\n"
                               "  ◎○    1 - 4\n"
                               "  ◎▲     ﾜｲﾄﾞ\n"
                               "  ○▲    2 - 4\n"
                               "  ────────────\n"
                               "  ◎△  12 - 18\n"
                               "  ◎△      ｱｲｳ\n"
                               "  ○△    4 - 6\n"
                               "  ○△    4 - 5\n"
                               "  ▲△    2 - 6\n"
                               "  ▲△    2 - 5\n"
                               "\n"
                               "穴党大予想？？？\n"
                               "  ◎×    1 - 7\n"
                               "  ◎×       ｶﾅ\n"
                               "  ◎×        -\n"
                               "  ◎×        -\n"
                               "\n"
                               "Good Luck!!!\n";
    EXPECT_EQ(SheetText(sheet).toUtf8().toStdString(), std::string(golden));
    // Every character is one a Japanese Windows console (CP932) has, so none shows as a box there.
    EXPECT_TRUE(EncodeCp932(SheetText(sheet)).has_value());
}

} // namespace
} // namespace perumoa
