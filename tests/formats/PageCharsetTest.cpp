// The charsets of saved pages: every one read to the same text on every system, the page's own
// declaration deciding, and bytes that are no character marked rather than dropped.
#include <gtest/gtest.h>

#include <QString>

#include "formats/Cp932.h"
#include "formats/HtmlPage.h"
#include "formats/PageCharset.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

QString Utf16(const char16_t* text) { return QString::fromUtf16(text); }

TEST(PageCharsetTest, EucJpReadsAsTheSitesWriteIt)
{
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {"ASCII", "11R 1,200m", QStringLiteral("11R 1,200m")},
        {"JIS X 0208", "\xC3\xE6\xBB\xB3\xB5\xAD\xC7\xB0", QStringLiteral("中山記念")},
        {"wave dash and minus as code page 932 has them", "\xA1\xC1\xA1\xDD", Utf16(u"\uFF5E\uFF0D")},
        {"NEC row 13", "\xAD\xA1\xAD\xF0", Utf16(u"\u2460\u2252")},
        // Either side of code page 932's gap at 0x7F in odd rows: cells 0x5F and 0x60.
        {"odd rows at cell 0x60", "\xA1\xDF\xA1\xE0\xDD\xDF\xDD\xE0", Utf16(u"\u00D7\u00F7\u6BEF\u9EBE")},
        // Row 0x5E, the last with a lead byte below 0xA0, and row 0x5F, the first from 0xE0.
        {"rows 0x5E and 0x5F", "\xDE\xA1\xDE\xFE\xDF\xA1", Utf16(u"\u6CBA\u6ECC\u6F3E")},
        {"NEC-selected IBM extension", "\xF9\xA1", Utf16(u"\u7E8A")},
        {"half-width katakana", "\x8E\xB5\x8E\xAF\x8E\xBD\x8E\xDE", QStringLiteral("ｵｯｽﾞ")},
        {"JIS X 0212 is not in code page 932", "a\x8F\xB0\xA1z", Utf16(u"a\uFFFDz")},
        {"a row code page 932 leaves empty", "\xAE\xA1", Utf16(u"\uFFFD")},
        {"stray bytes", "\x80\x8E\x41\xA1", Utf16(u"\uFFFD\uFFFDA\uFFFD")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeEucJp(c.Bytes), c.Text) << c.Name;
}

// Every row and cell of JIS X 0208 reads as the same text through EUC-JP as through the Shift_JIS
// pair that the standard's own mapping gives it (row and cell counted from 1 here).
TEST(PageCharsetTest, EveryEucJpRowAndCellReadsAsItsShiftJisPair)
{
    for (int row = 1; row <= 94; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            const char euc[] = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
            const int lead = (row + 1) / 2 + (row <= 62 ? 0x80 : 0xC0);
            const int trail = row % 2 == 1 ? cell + (cell <= 63 ? 0x3F : 0x40) : cell + 0x9E;
            const char sjis[] = {static_cast<char>(lead), static_cast<char>(trail)};
            ASSERT_EQ(DecodeEucJp(QByteArrayView(euc, 2)), DecodeCp932(QByteArrayView(sjis, 2)))
                << "row " << row << " cell " << cell;
        }
    }
}

std::string Page(std::string_view charset, std::string_view title)
{
    return "<!DOCTYPE html><html><head><meta charset=\"" + std::string(charset) + "\"><title>t</title></head>"
           + "<body><h1>" + std::string(title) + "</h1></body></html>";
}

TEST(PageCharsetTest, EveryDeclaredCharsetGivesTheSameText)
{
    // 中山①～ｵｯｽﾞ 髙 in each charset (EUC-JP has no 髙: a mark stands in its place).
    const std::string utf8Title = "中山①～ｵｯｽﾞ 髙";
    const std::string sjisTitle = "\x92\x86\x8E\x52\x87\x40\x81\x60\xB5\xAF\xBD\xDE \xFB\xFC";
    const std::string eucTitle =
        "\xC3\xE6\xBB\xB3\xAD\xA1\xA1\xC1\x8E\xB5\x8E\xAF\x8E\xBD\x8E\xDE \x8F\xEC\xB8";
    const struct {
        const char* Declared;
        std::string Title;
        const char* Charset;
        std::string Read;
    } cases[] = {
        {"UTF-8", utf8Title, "UTF-8", utf8Title},
        {"utf8", utf8Title, "UTF-8", utf8Title},
        {"Shift_JIS", sjisTitle, "CP932", utf8Title},
        {"Windows-31J", sjisTitle, "CP932", utf8Title},
        {"x-sjis", sjisTitle, "CP932", utf8Title},
        {"EUC-JP", eucTitle, "EUC-JP", "中山①～ｵｯｽﾞ \xEF\xBF\xBD"},
        {"x-euc-jp", eucTitle, "EUC-JP", "中山①～ｵｯｽﾞ \xEF\xBF\xBD"},
        // Saved in UTF-8 but declaring another charset, which cannot decode it cleanly.
        {"EUC-JP", utf8Title, "UTF-8", utf8Title},
        {"Shift_JIS", utf8Title, "UTF-8", utf8Title},
    };
    for (const auto& c : cases) {
        HtmlPage page;
        ASSERT_EQ(Said(page.Parse(Page(c.Declared, c.Title))), "") << c.Declared;
        EXPECT_EQ(page.Charset(), c.Charset) << c.Declared;
        EXPECT_EQ(Text(page.First("//h1")), c.Read) << c.Declared;
    }
}

TEST(PageCharsetTest, UndeclaredCharsetIsUtf8AndAnUnknownOneIsRefused)
{
    HtmlPage page;
    ASSERT_EQ(Said(page.Parse("<html><body><h1>中山</h1></body></html>")), "");
    EXPECT_EQ(page.Charset(), "UTF-8");
    EXPECT_EQ(Text(page.First("//h1")), "中山");
    EXPECT_NE(Said(page.Parse(Page("ISO-2022-JP", "x"))).find("文字コード「ISO-2022-JP」"), std::string::npos);
}

} // namespace
} // namespace perumoa
