// The charsets of saved pages: every one read to the same text on every system, the page's own
// declaration deciding, and bytes that are no character marked rather than dropped.
#include <gtest/gtest.h>

#include <QString>

#include "formats/HtmlPage.h"
#include "formats/PageCharset.h"
#include "tests/common/RefusalText.h"

namespace perumoa::formats {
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
        {"NEC-selected IBM extension", "\xF9\xA1", Utf16(u"\u7E8A")},
        {"half-width katakana", "\x8E\xB5\x8E\xAF\x8E\xBD\x8E\xDE", QStringLiteral("ｵｯｽﾞ")},
        {"JIS X 0212 is not in code page 932", "a\x8F\xB0\xA1z", Utf16(u"a\uFFFDz")},
        {"a row code page 932 leaves empty", "\xAE\xA1", Utf16(u"\uFFFD")},
        {"stray bytes", "\x80\x8E\x41\xA1", Utf16(u"\uFFFD\uFFFDA\uFFFD")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeEucJp(c.Bytes), c.Text) << c.Name;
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
} // namespace perumoa::formats
