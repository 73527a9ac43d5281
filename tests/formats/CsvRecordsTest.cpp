// CSV cells as the program writes them read back by its CSV reader as the same text.
#include <gtest/gtest.h>

#include "formats/CsvRecords.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

TEST(CsvField, QuotesOnlyWhatNeedsItAndReadsBackTheSame)
{
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"東京", "東京"},
        {"", ""},
        {"有馬記念(G1)", "有馬記念(G1)"},
        {"ステイヤーズS, 3600m", "\"ステイヤーズS, 3600m\""},
        {"\"優駿\"牝馬", "\"\"\"優駿\"\"牝馬\""},
        {"一行目\n二行目", "\"一行目\n二行目\""},
        {"末尾\r", "\"末尾\r\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const QString cell = QString::fromUtf8(c.cell);
        const QString written = CsvField(cell);
        EXPECT_EQ(written, QString::fromUtf8(c.written));
        std::vector<QStringList> records;
        ASSERT_EQ(Said(SplitCsv(written + QStringLiteral(",x\n"), records)), "");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0], (QStringList{cell, QStringLiteral("x")}));
    }
}

} // namespace
} // namespace perumoa
