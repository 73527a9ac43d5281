/*
 * Works out the date, venue, race number and title of a page's race along two separate paths.
 * ReadRaceTitleBlock starts from a twelve-digit race id found in the page's addresses and turns to
 * the page's text for what the id does not give; ReadRaceHeader reads Japanese heading lines and
 * merges several places field by field. In both, 0 or an empty string means "not found yet", and a
 * later source fills a field only while that holds. Numbers out of range are turned into 0, so a
 * bad source counts as a missing one. SameRace and HeadingName rely on the same convention.
 */
#include "formats/RaceTitleBlock.h"

#include <array>
#include <cstdio>

#include <libxml/tree.h>

#include "engine/Venues.h"
#include "formats/CardRules.h"

namespace perumoa {
namespace {

constexpr int RaceIdDigits = 12;

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The twelve digits after "race_id=" (or the past races' "/race/") in an address, or "".
std::string RaceIdIn(std::string_view address)
{
    // "race_id=" is tried before "/race/" wherever the two stand, and only the first place of each
    // is looked at. An address that ends early gives a shorter slice, which the size test refuses.
    for (const std::string_view mark : {std::string_view("race_id="), std::string_view("/race/")}) {
        const std::size_t at = address.find(mark);
        if (at == std::string_view::npos)
            continue;
        const std::string_view id = address.substr(at + mark.size(), RaceIdDigits);
        if (id.size() == RaceIdDigits && AllDigits(id))
            return std::string(id);
    }
    return {};
}

std::string FindRaceId(const HtmlPage& page)
{
    // The page's own addresses come before its links, since a link may lead to another race; among
    // links the first in the document with an id wins.
    for (const char* xpath : {"//link[@rel='canonical']", "//meta[@property='og:url']", "//a[@href]"}) {
        for (const HtmlNode node : page.Select(xpath)) {
            // Of the three elements selected only meta starts with 'm', and it keeps its address
            // in content rather than href.
            std::string id = RaceIdIn(Attribute(node, node->name[0] == 'm' ? "content" : "href"));
            if (!id.empty())
                return id;
        }
    }
    // A form field holds the bare id with no address around it, so the whole value must be twelve
    // digits.
    for (const HtmlNode input : page.Select("//input[@name='race_id']")) {
        std::string value = Attribute(input, "value");
        if (value.size() == RaceIdDigits && AllDigits(value))
            return value;
    }
    return {};
}

std::string IsoDate(int year, int month, int day)
{
    // These ranges also keep the text to ten characters, so it fits the buffer below with its
    // ending zero.
    if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// "中山 11レース" or "中山11R": the venue and the race number.
PageHeading HeadingInHeader(const std::string& text)
{
    PageHeading heading;
    heading.Venue = VenueInText(text);
    heading.Date = JapaneseDate(text);
    // "レース" goes first; "R" is tried only while no number in range has been found.
    for (const std::string_view mark : {std::string_view("レース"), std::string_view("R")}) {
        const std::size_t at = text.find(mark);
        if (at == std::string::npos || heading.Race)
            continue;
        // Walks back over the digits that touch the mark, so "5回中山4日 11レース" gives 11 and not the 5
        // or the 4 before it.
        std::size_t start = at;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
            --start;
        const int race = LeadingNumber(std::string_view(text).substr(start, at - start));
        heading.Race = race >= 1 && race <= RaceCount ? race : 0;
    }
    return heading;
}

} // namespace

std::string JapaneseDate(std::string_view text)
{
    static constexpr std::string_view Year = "年", Month = "月", Day = "日";
    // Positions are bytes of UTF-8. A 年 without four digits right before it is passed over and the
    // search goes on behind it; testing at < 4 first keeps the subtraction from wrapping round.
    for (std::size_t at = text.find(Year); at != std::string_view::npos; at = text.find(Year, at + 1)) {
        if (at < 4 || !AllDigits(text.substr(at - 4, 4)))
            continue;
        const int year = LeadingNumber(text.substr(at - 4));
        const std::string_view rest = text.substr(at + Year.size());
        const int month = LeadingNumber(rest);
        const std::size_t monthEnd = rest.find(Month);
        // At most two bytes may stand before 月, room for "1" to "12" but not for a Japanese
        // character, which takes three. The day is held to the same limit.
        if (month < 0 || monthEnd == std::string_view::npos || monthEnd > 2)
            continue;
        const std::string_view dayText = rest.substr(monthEnd + Month.size());
        const int day = LeadingNumber(dayText);
        const std::size_t dayEnd = dayText.find(Day);
        if (day < 0 || dayEnd == std::string_view::npos || dayEnd > 2)
            continue;
        return IsoDate(year, month, day);
    }
    return {};
}

namespace {

std::string LinkedDate(const HtmlPage& page)
{
    for (const HtmlNode link : page.Select("//a[contains(@href, 'kaisai_date=')]")) {
        const std::string href = Attribute(link, "href");
        // The XPath has picked only links that contain the mark, so find succeeds; 12 is the
        // length of "kaisai_date=".
        const std::string_view digits = std::string_view(href).substr(href.find("kaisai_date=") + 12, 8);
        if (digits.size() == 8 && AllDigits(digits)) {
            const int value = LeadingNumber(digits);
            // 20261213 splits into 2026, then 202612 % 100 = 12, then 13.
            return IsoDate(value / 10000, value / 100 % 100, value % 100);
        }
    }
    return {};
}

} // namespace

bool SameRace(const PageHeading& a, const PageHeading& b)
{
    // A field missing on either side counts as agreeing, so two headings that know nothing are
    // also "the same": true means no contradiction, not proof.
    const auto agree = [](const auto& x, const auto& y, const auto& none) {
        return x == none || y == none || x == y;
    };
    return agree(a.Venue, b.Venue, 0) && agree(a.Race, b.Race, 0) && agree(a.Date, b.Date, std::string());
}

std::string HeadingName(const PageHeading& heading)
{
    std::string name = heading.Date;
    // Skips empty parts and puts a space only between parts that are there. Venue and number are
    // joined beforehand as one part, so "中山11R" has no space inside.
    const auto add = [&name](const std::string& part) {
        if (!part.empty())
            name += (name.empty() ? "" : " ") + part;
    };
    std::string race(VenueNameOf(heading.Venue));
    if (heading.Race)
        race += std::to_string(heading.Race) + "R";
    add(race);
    add(heading.Title);
    return name.empty() ? "レース不明" : name;
}

PageHeading ReadRaceTitleBlock(const HtmlPage& page)
{
    PageHeading heading;
    const std::string id = FindRaceId(page);
    if (!id.empty()) {
        // FindRaceId gives twelve digits or nothing, so both slices exist: "202606050811" has
        // venue "06" and race "11", that is 6 and 11.
        const int venue = LeadingNumber(std::string_view(id).substr(4, 2));
        const int race = LeadingNumber(std::string_view(id).substr(10, 2));
        heading.Venue = venue >= 1 && venue <= VenueCount ? venue : 0;
        heading.Race = race >= 1 && race <= RaceCount ? race : 0;
    }
    // Venue and race fall back separately, so an id with only one of them in range still supplies
    // that one.
    if (heading.Race == 0) {
        const int race = LeadingNumber(Text(page.First("//*[" + HasClassTest("RaceNum") + "]")));
        heading.Race = race >= 1 && race <= RaceCount ? race : 0;
    }
    if (heading.Venue == 0)
        heading.Venue = VenueInText(Text(page.First("//*[" + HasClassTest("RaceData02") + "]")));
    heading.Title = Text(page.First("//*[" + HasClassTest("RaceName") + "]"));
    // The page's title is preferred because a link's date may belong to another day.
    heading.Date = JapaneseDate(Text(page.First("//title")));
    if (heading.Date.empty())
        heading.Date = LinkedDate(page);
    return heading;
}

PageHeading ReadRaceHeader(const HtmlPage& page)
{
    // The page heading's own line, else the header block's text: the day, the venue, the race.
    PageHeading heading = HeadingInHeader(Text(page.First("//h1//*[" + HasClassTest("opt") + "]")));
    const PageHeading header = HeadingInHeader(Text(page.First("//*[" + HasClassTest("race_header") + "]")));
    if (heading.Date.empty())
        heading.Date = header.Date;
    if (heading.Venue == 0)
        heading.Venue = header.Venue;
    if (heading.Race == 0)
        heading.Race = header.Race;
    // The race title block: the race's number as its image says it ("11レース"), and its name. The
    // race menu before it shows every race of the day the same way, so only the block is read.
    const HtmlNode block = page.First("//*[" + HasClassTest("race_title") + "]");
    if (heading.Race == 0 && block) {
        const HtmlNode number = page.First(".//*[" + HasClassTest("race_number") + "]", block);
        const HtmlNode image = number ? page.First(".//img[@alt]", number) : nullptr;
        // The same parser reads the image's text, but only its Race is taken; without an image the
        // element's own text is read.
        heading.Race = HeadingInHeader(image ? Attribute(image, "alt") : Text(number)).Race;
    }
    const std::string nameTest = "//*[" + HasClassTest("race_name") + "]";
    // The leading "." keeps the search inside the block; a bare "//" would start from the
    // document's root.
    HtmlNode name = block ? page.First("." + nameTest, block) : nullptr;
    if (!name)
        name = page.First("//*[" + HasClassTest("race_header") + "]" + nameTest);
    heading.Title = Text(name);
    if (HasControlCharacters(heading.Title)) // a name garbled beyond reading is no name
        heading.Title.clear();
    return heading;
}

} // namespace perumoa
