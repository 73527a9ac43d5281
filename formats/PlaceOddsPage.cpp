#include "formats/PlaceOddsPage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include <simdjson.h>

#include "engine/RaceCard.h"
#include "engine/Venues.h"

namespace perumoa::formats {
namespace {

const char* const PageName = "複勝オッズ";
const std::string RowXPath = "//tr[td[" + HasClassTest("odds_fuku") + "]]";
constexpr std::size_t OddsTextLength = 5; // the grid's odds cell

// "3.1" as it is when it is a number of odds that fits the grid's cell; "" otherwise.
std::string OddsText(std::string_view text)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 1.0 && value < 10000.0))
        return {};
    if (text.size() <= OddsTextLength)
        return std::string(text);
    char shorter[32];
    std::snprintf(shorter, sizeof shorter, "%.1f", value);
    const std::string rounded = shorter;
    return rounded.size() <= OddsTextLength ? rounded : std::to_string(static_cast<int>(value));
}

bool IsScratchedOdds(std::string_view text)
{
    if (text == "取消" || text == "除外" || text.empty()
        || text.find_first_not_of("-.") == std::string_view::npos)
        return true;
    double value = 1.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value == 0.0;
}

// Stores one horse's odds texts, or its scratching.
MaybeRefusal StoreRunner(PlaceOddsPage& page, std::array<bool, MaxRunners + 1>& seen, int horse,
                         std::string_view low, std::string_view high, bool scratched)
{
    const std::string name = std::to_string(horse) + "番";
    if (horse < 1 || horse > MaxRunners)
        return std::string(PageName) + ": 馬番が見つかりません（1～18）";
    if (seen[horse])
        return std::string(PageName) + ": " + name + "が2度あります";
    seen[horse] = true;
    PlaceOddsRunner runner;
    runner.Horse = horse;
    runner.Scratched = scratched || IsScratchedOdds(low) || IsScratchedOdds(high);
    if (!runner.Scratched) {
        runner.Low = OddsText(low);
        runner.High = OddsText(high);
        if (runner.Low.empty() || runner.High.empty())
            return std::string(PageName) + ": " + name + "のオッズ「" + std::string(low.substr(0, 20))
                   + "」「" + std::string(high.substr(0, 20)) + "」が読めません";
    }
    page.RunnerCount = std::max(page.RunnerCount, horse);
    page.Runners.push_back(runner);
    return {};
}

// "中山 11レース" or "中山11R": the venue and the race number.
PageHeading HeaderHeading(const std::string& text)
{
    PageHeading heading;
    heading.Venue = VenueInText(text);
    heading.Date = JapaneseDate(text);
    for (const std::string_view mark : {std::string_view("レース"), std::string_view("R")}) {
        const std::size_t at = text.find(mark);
        if (at == std::string::npos || heading.Race)
            continue;
        std::size_t start = at;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
            --start;
        const int race = LeadingNumber(std::string_view(text).substr(start, at - start));
        heading.Race = race >= 1 && race <= RaceCount ? race : 0;
    }
    return heading;
}

std::string Element(const simdjson::dom::element& value)
{
    if (value.is_string())
        return std::string(std::string_view(value.get_string().value_unsafe()));
    if (value.is_number()) {
        const double number = double(value.get_double().value_unsafe());
        char text[32];
        std::snprintf(text, sizeof text, "%g", number);
        return text;
    }
    return "?";
}

} // namespace

bool IsPlaceOddsPage(const HtmlPage& page) { return page.First(RowXPath) != nullptr; }

MaybeRefusal ReadPlaceOddsPage(const HtmlPage& page, PlaceOddsPage& out)
{
    const std::vector<HtmlNode> rows = page.Select(RowXPath);
    if (rows.empty())
        return std::string(PageName) + "の欄（td.odds_fuku）が見つかりません";
    PlaceOddsPage read;
    std::array<bool, MaxRunners + 1> seen{};
    for (const HtmlNode row : rows) {
        const HtmlNode number = page.First("./td[" + HasClassTest("num") + "]", row);
        const HtmlNode odds = page.First("./td[" + HasClassTest("odds_fuku") + "]", row);
        if (!number)
            return std::string(PageName) + ": 馬番の欄（td.num）が見つかりません";
        const std::string low = Text(page.First(".//*[" + HasClassTest("min") + "]", odds));
        const std::string high = Text(page.First(".//*[" + HasClassTest("max") + "]", odds));
        const std::string whole = Text(odds);
        const bool scratched = whole == "取消" || whole == "除外";
        if (auto refused = StoreRunner(read, seen, LeadingNumber(Text(number)), low, high, scratched))
            return refused;
    }
    read.Heading = HeaderHeading(Text(page.First("//*[" + HasClassTest("race_header") + "]")));
    out = std::move(read);
    return {};
}

MaybeRefusal ReadPlaceOddsPage(std::string_view bytes, PlaceOddsPage& out)
{
    HtmlPage page;
    if (MaybeRefusal refused = page.Parse(bytes))
        return refused->At(QString::fromUtf8(PageName));
    return ReadPlaceOddsPage(page, out);
}

bool LooksLikeJson(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '{';
}

MaybeRefusal ReadPlaceOddsJson(std::string_view bytes, PlaceOddsPage& out)
{
    const std::string name = "オッズのJSON";
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(bytes);
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS)
        return name + ": JSON として読めません";
    std::string_view status;
    if (root["status"].get(status) != simdjson::SUCCESS)
        return name + ": status が見つかりません";
    simdjson::dom::object data;
    if (root["data"].get(data) != simdjson::SUCCESS)
        return name + ": data が見つかりません";
    simdjson::dom::object odds;
    if (data["odds"].get(odds) != simdjson::SUCCESS)
        return name + ": data.odds が見つかりません";
    simdjson::dom::object place;
    if (odds["2"].get(place) != simdjson::SUCCESS)
        return status == "yoso" ? name + ": 複勝の発売前です（予想オッズしかありません）"
                                : name + ": 複勝オッズ（data.odds の \"2\"）が見つかりません";
    PlaceOddsPage read;
    std::array<bool, MaxRunners + 1> seen{};
    for (const auto field : place) {
        simdjson::dom::array values;
        const int horse = field.key.size() <= 2 ? LeadingNumber(field.key) : -1;
        if (field.value.get(values) != simdjson::SUCCESS || values.size() < 2)
            return name + ": \"" + std::string(field.key.substr(0, 20))
                   + "\" のオッズが [下限, 上限, 人気] ではありません";
        if (auto refused = StoreRunner(read, seen, horse, Element(values.at(0).value_unsafe()),
                                       Element(values.at(1).value_unsafe()), false))
            return refused;
    }
    if (read.Runners.empty())
        return name + ": 複勝オッズに馬がありません";
    std::string_view time;
    if (data["official_datetime"].get(time) == simdjson::SUCCESS)
        read.Time = std::string(time.substr(0, 40));
    out = std::move(read);
    return {};
}

} // namespace perumoa::formats
