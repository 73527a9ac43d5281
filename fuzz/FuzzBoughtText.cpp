// What was bought, as the record stores it and the command line takes it: the reading refuses with
// a message or takes pairs within the form's bounds, leaves the pairs as they were when it refuses,
// the check against a runner count takes whatever comes, and what passes it is written back to a
// text that reads the same.
#include <cstdint>
#include <cstdlib>

#include "formats/BoughtText.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

namespace {

bool Same(const std::vector<perumoa::BoughtPair>& x, const std::vector<perumoa::BoughtPair>& y)
{
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].A != y[i].A || x[i].B != y[i].B || x[i].Stake != y[i].Stake || x[i].WideLow != y[i].WideLow
            || x[i].WideHigh != y[i].WideHigh)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<perumoa::BoughtPair> before{{2, 3, 500, 5.1, 5.6}};
    std::vector<perumoa::BoughtPair> pairs = before;
    if (const perumoa::MaybeRefusal refused = perumoa::ParseBoughtText(text, pairs)) {
        Check(!refused->Message.isEmpty());
        Check(Same(pairs, before));
        return 0;
    }
    Check(!pairs.empty());
    for (const perumoa::BoughtPair& pair : pairs) {
        Check(pair.A >= 0 && pair.A <= 99 && pair.B >= 0 && pair.B <= 99);
        Check(pair.Stake >= 0 && pair.Stake <= 999'999'999);
        Check(pair.WideLow >= 0 && pair.WideLow < 100'000 && pair.WideHigh >= 0 && pair.WideHigh < 100'000);
    }
    for (const int runners : {2, 8, 18})
        (void)perumoa::CheckBought(pairs, runners);
    // What the record may keep (odds 0-3.0 are read, then refused by the check) reads back the same.
    if (perumoa::CheckBought(pairs, 99))
        return 0;
    std::vector<perumoa::BoughtPair> back;
    Check(!perumoa::ParseBoughtText(perumoa::BoughtText(pairs), back));
    Check(Same(back, pairs));
    return 0;
}
