// The place-odds page (HTML) and the odds JSON: any bytes are read or refused; odds read are
// texts of at most five characters, none for a scratched horse, and make a card the card file
// takes back, alone or put onto a typed card; wide pairs are of the field (any of eighteen in a
// reply of wide odds alone), in order, their odds both or neither.
#include <cstdint>
#include <string_view>

#include "formats/PlaceOddsPage.h"
#include "fuzz/PageChecks.h"

using perumoa::fuzz::Check;

namespace {

void CheckOdds(const perumoa::PlaceOddsPage& page)
{
    // Place odds of a field, or a reply of wide odds alone (no runners, some pairs).
    Check(page.Runners.empty() ? page.RunnerCount == 0 && !page.Wide.empty()
                               : page.RunnerCount >= 1 && page.RunnerCount <= perumoa::MaxRunners);
    const int field = page.HasPlaceOdds() ? page.RunnerCount : perumoa::MaxRunners;
    for (const auto& runner : page.Runners) {
        Check(runner.Horse >= 1 && runner.Horse <= page.RunnerCount);
        Check(runner.Scratched == runner.Low.empty() && runner.Scratched == runner.High.empty());
        Check(runner.Low.size() <= 5 && runner.High.size() <= 5);
    }
    for (std::size_t i = 0; i < page.Wide.size(); ++i) {
        const auto& pair = page.Wide[i];
        Check(pair.A >= 1 && pair.A < pair.B && pair.B <= field);
        Check(pair.Low.empty() == pair.High.empty() && (!pair.Low.empty() || pair.Popularity == 0));
        Check(i == 0 || page.Wide[i - 1].A < pair.A
              || (page.Wide[i - 1].A == pair.A && page.Wide[i - 1].B < pair.B));
    }
    perumoa::fuzz::CheckHeading(page.Heading);
    perumoa::fuzz::CheckCardOfPage(page);
    perumoa::fuzz::CheckOddsOntoCard(page);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    perumoa::PlaceOddsPage html, json;
    if (!perumoa::ReadPlaceOddsPage(bytes, html))
        CheckOdds(html);
    if (!perumoa::ReadPlaceOddsJson(bytes, json))
        CheckOdds(json);
    return 0;
}
