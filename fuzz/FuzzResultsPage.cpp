// The results page of a race and the 払戻一覧 page of a day: any bytes are read or refused; a
// result read is sound for its runner count (placed horses and wide pairs in range, payouts of 100
// yen or more, the horses that did not run in order) and makes no card; a day's payout list is
// never read as one race, and read whole it has its day, its venue and each race once.
#include <cstdint>
#include <string_view>

#include "formats/DayPayoutPage.h"
#include "formats/DayResultsPage.h"
#include "formats/ResultsPage.h"
#include "fuzz/PageChecks.h"

using perumoa::fuzz::Check;

namespace {

void CheckDay(std::string_view bytes)
{
    perumoa::DayResultsPage day;
    if (perumoa::ReadDayResultsPage(bytes, day))
        return;
    Check(day.Date.size() == 10 && day.Venue >= 1 && day.Venue <= 10 && !day.Races.empty());
    for (std::size_t i = 0; i < day.Races.size(); ++i) {
        const perumoa::DayResultsRace& race = day.Races[i];
        Check(race.Race >= 1 && race.Race <= 12 && !perumoa::CheckOutcome(race.Outcome, race.RunnerCount));
        for (std::size_t j = 0; j < i; ++j)
            Check(day.Races[j].Race != race.Race);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    perumoa::ResultsPage page;
    perumoa::HtmlPage html;
    if (!html.Parse(bytes) && perumoa::IsDayPayoutPage(html)) {
        const perumoa::DayPayoutHeading day = perumoa::ReadDayPayoutHeading(html);
        Check((day.Date.empty() || day.Date.size() == 10) && day.Venue >= 0 && day.Venue <= 10
              && day.Races >= 0);
        Check(perumoa::ReadResultsPage(bytes, page).has_value());
        CheckDay(bytes);
        return 0;
    }
    if (perumoa::ReadResultsPage(bytes, page))
        return 0;
    Check(!perumoa::CheckOutcome(page.Outcome, page.RunnerCount));
    for (const perumoa::WidePayout& pay : page.Outcome.Wide)
        Check(pay.A < pay.B && pay.Yen >= perumoa::MinWideYen);
    for (std::size_t i = 0; i < page.Scratched.size(); ++i)
        Check(page.Scratched[i] >= 1 && page.Scratched[i] <= page.RunnerCount
              && (i == 0 || page.Scratched[i - 1] < page.Scratched[i]));
    perumoa::fuzz::CheckHeading(page.Heading);
    perumoa::RacePage any;
    Check(perumoa::ReadRacePage(bytes, any).has_value() || any.index() == 2);
    return 0;
}
