// The past-performance page (5走): any bytes are read or refused with a message; a page read has
// its runners 1..18 once each, figures 0..99, and makes a card that the card file takes back.
#include <cstdint>
#include <string_view>

#include "formats/PastPerformancePage.h"
#include "fuzz/PageChecks.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    perumoa::PastPerformancePage page;
    if (perumoa::ReadPastPerformancePage(bytes, page)) {
        Check(page.Runners.empty());
        return 0;
    }
    Check(!page.Runners.empty() && page.RunnerCount >= 1 && page.RunnerCount <= perumoa::MaxRunners);
    for (const auto& runner : page.Runners) {
        Check(runner.Horse >= 1 && runner.Horse <= page.RunnerCount);
        for (const auto& run : runner.Runs)
            Check(run.Position >= 0 && run.Position <= 99 && run.Popularity >= 0 && run.Popularity <= 99);
    }
    perumoa::fuzz::CheckHeading(page.Heading);
    perumoa::fuzz::CheckCardOfPage(page);
    return 0;
}
