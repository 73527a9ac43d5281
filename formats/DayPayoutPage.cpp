/*
 * Recognises a day's payout list and reads its day, venue and number of race blocks. The page's
 * own addresses are asked first, and the title fills in only what they leave missing. The refusal
 * is worded from the same heading, so it can name the day, the venue, both or neither.
 */
#include "formats/DayPayoutPage.h"

#include <cstdio>
#include <vector>

#include <libxml/tree.h>

#include "engine/Venues.h"
#include "formats/RaceTitleBlock.h"

namespace perumoa {
namespace {

const std::string RaceBlockXPath = "//p[" + HasClassTest("AllResultRaceTitle") + "]";

// The page's own addresses: canonical and og:url.
std::vector<std::string> OwnAddresses(const HtmlPage& page)
{
    std::vector<std::string> addresses;
    // The query selects only link and meta elements, so the first letter of the name is enough to
    // choose the attribute that holds the address.
    for (const HtmlNode node : page.Select("//link[@rel='canonical'] | //meta[@property='og:url']"))
        addresses.push_back(Attribute(node, node->name[0] == 'm' ? "content" : "href"));
    return addresses;
}

// The digits of `name=` in an address, at most `count` of them, or "".
std::string Parameter(const std::string& address, std::string_view name, std::size_t count)
{
    const std::string mark = std::string(name) + "=";
    for (std::size_t at = address.find(mark); at != std::string::npos; at = address.find(mark, at + 1)) {
        // The name must open the address or follow ? or &; a longer parameter name that merely
        // ends the same way is passed over and the search goes on.
        if (at > 0 && address[at - 1] != '?' && address[at - 1] != '&')
            continue;
        // A value cut short by the end of the address or broken by another character is skipped,
        // and of a longer run of digits the first count are taken.
        std::string digits = address.substr(at + mark.size(), count);
        if (digits.size() == count && digits.find_first_not_of("0123456789") == std::string::npos)
            return digits;
    }
    return {};
}

std::string DateOfDigits(const std::string& digits)
{
    // 20200315 splits into 20200315 / 10000 = 2020, 202003 % 100 = 3 and 20200315 % 100 = 15.
    const int value = LeadingNumber(digits);
    const int year = value / 10000, month = value / 100 % 100, day = value % 100;
    if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

} // namespace

bool IsDayPayoutPage(const HtmlPage& page)
{
    for (const std::string& address : OwnAddresses(page))
        if (address.find("payback_list") != std::string::npos)
            return true;
    return page.First(RaceBlockXPath) != nullptr;
}

DayPayoutHeading ReadDayPayoutHeading(const HtmlPage& page)
{
    DayPayoutHeading heading;
    for (const std::string& address : OwnAddresses(page)) {
        // The first address that yields a value wins, separately for day and venue, so the two may
        // come from different addresses.
        if (heading.Date.empty())
            heading.Date = DateOfDigits(Parameter(address, "kaisai_date", 8));
        if (const std::string id = Parameter(address, "kaisai_id", 10); heading.Venue == 0 && !id.empty()) {
            // In 2020060206 the two digits from index 4 are 06, venue 6. A code outside
            // 1..VenueCount leaves 0, so a later address or the title can still supply the venue.
            const int venue = LeadingNumber(std::string_view(id).substr(4, 2));
            heading.Venue = venue >= 1 && venue <= VenueCount ? venue : 0;
        }
    }
    // A page saved without its address: the day and venue its title names ("2020年3月15日 中山
    // 6日目"), never a link's.
    const std::string title = Text(page.First("//title"));
    if (heading.Date.empty())
        heading.Date = JapaneseDate(title);
    if (heading.Venue == 0)
        heading.Venue = VenueInText(title);
    heading.Races = static_cast<int>(page.Select(RaceBlockXPath).size());
    return heading;
}

Refusal DayPayoutRefusal(const HtmlPage& page)
{
    const DayPayoutHeading heading = ReadDayPayoutHeading(page);
    std::string day = heading.Date;
    if (heading.Venue != 0)
        day += (day.empty() ? "" : " ") + std::string(VenueNameOf(heading.Venue));
    return Refusal("1日分の払戻一覧のページです" + (day.empty() ? std::string() : "（" + day + "）")
                   + "。1レースの結果のページを保存してください。");
}

} // namespace perumoa
