// What was bought, as the record stores it and the command line takes it: "1-4:300:5.1-5.6,1-2:200".
#include <gtest/gtest.h>

#include <vector>

#include "formats/BoughtText.h"

namespace perumoa {
namespace {

// Order counts, and the odds are compared exactly: a text of 5.1 has to give the very double that
// the literal 5.1 does. The sizes come first because the loop indexes both lists.
bool Same(const std::vector<BoughtPair>& x, const std::vector<BoughtPair>& y)
{
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].A != y[i].A || x[i].B != y[i].B || x[i].Stake != y[i].Stake || x[i].WideLow != y[i].WideLow
            || x[i].WideHigh != y[i].WideHigh)
            return false;
    return true;
}

TEST(BoughtText, ReadsPairsStakesAndOddsWithBlanksAroundEach)
{
    struct Case {
        const char* Text;
        std::vector<BoughtPair> Pairs;
    };
    // A pair without odds must equal one whose odds were never set. Pairs keep the order typed
    // (18-1 stays 18-1), odds may lack the decimal, and low may equal high.
    const std::vector<Case> cases{
        {"1-4:300,1-2:200", {{1, 4, 300}, {1, 2, 200}}},
        {"1-4:300, 1-2:200", {{1, 4, 300}, {1, 2, 200}}},
        {" 1-4:300 ,\t1-2:200 ", {{1, 4, 300}, {1, 2, 200}}},
        {"1-4:300:5.1-5.6", {{1, 4, 300, 5.1, 5.6}}},
        {"18-1:99999900:1141.1-12000", {{18, 1, 99'999'900, 1141.1, 12000.0}}},
        {"1-4:300:3.0-3.0, 2-5:100", {{1, 4, 300, 3.0, 3.0}, {2, 5, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<BoughtPair> pairs;
        const MaybeRefusal refused = ParseBoughtText(QString::fromUtf8(c.Text), pairs);
        // The message is streamed only on failure, so the refusal is not dereferenced when there
        // is none.
        EXPECT_FALSE(refused) << refused->Message.toStdString();
        EXPECT_TRUE(Same(pairs, c.Pairs));
    }
}

TEST(BoughtText, RefusesAnythingElseNamingThePairAndKeepsWhatItHad)
{
    struct Case {
        const char* Text;
        const char* Message; // part of the refusal
    };
    // The quoted part is the pair without the blanks around it; a comma with nothing after it
    // leaves an empty pair, quoted as 「」.
    const Case cases[] = {
        {"", "買った組がありません"},
        {"  ", "買った組がありません"},
        {"1-4", "「1-4」が読めません"},
        {"1-4:300,", "「」が読めません"},
        {"1-4:300,,1-2:200", "「」が読めません"},
        {"1-4:300 1-2:200", "「1-4:300 1-2:200」"},
        {"1-4:300, 123-2:200", "「123-2:200」"},
        {"1-4:1234567890", "「1-4:1234567890」"},
        {"1-4:-300", "「1-4:-300」"},
        {"1-4:300:5.15-5.6", "「1-4:300:5.15-5.6」"},
        {"1-4:300:5.1", "「1-4:300:5.1」"},
        {"1-4:300:123456.0-5.6", "「1-4:300:123456.0-5.6」"},
        {"1－4:300", "「1－4:300」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Filled beforehand to show that a refusal leaves the list alone, even where a good pair
        // comes before the bad one, as in "1-4:300, 123-2:200".
        std::vector<BoughtPair> pairs{{2, 3, 500}};
        const MaybeRefusal refused = ParseBoughtText(QString::fromUtf8(c.Text), pairs);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->Message.toStdString().find(c.Message), std::string::npos)
            << refused->Message.toStdString();
        EXPECT_TRUE(Same(pairs, {{2, 3, 500}}));
    }
}

TEST(BoughtText, WritesWhatItReadsBack)
{
    // The pair without odds ends after its stake, and 1200.0 keeps its decimal in the text.
    const std::vector<BoughtPair> pairs{{1, 4, 300, 5.1, 5.6}, {1, 2, 200}, {8, 18, 99'999'900, 1141.1, 1200.0}};
    const QString text = BoughtText(pairs);
    EXPECT_EQ(text.toStdString(), "1-4:300:5.1-5.6,1-2:200,8-18:99999900:1141.1-1200.0");
    std::vector<BoughtPair> back;
    EXPECT_FALSE(ParseBoughtText(text, back));
    EXPECT_TRUE(Same(back, pairs));
}

} // namespace
} // namespace perumoa
