/*
 * Turns place odds from an HTML page, or place and wide odds from a JSON reply, into one
 * PlaceOddsPage. Both sources pass each horse through StoreRunner, which checks the number,
 * refuses duplicates, decides scratching and keeps the runner count. The JSON path first flattens
 * each bet type into JsonEntry records, so that its two ways of keying look alike to the code
 * after it. Place entries must be read before wide ones, because the runner count they leave
 * bounds the wide pairs. Results are built in a local page and moved out at the end, so a refusal
 * leaves the caller's page as it was.
 */
#include "formats/PlaceOddsPage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <tuple>

#include <simdjson.h>

#include "engine/CardLimits.h"
#include "engine/RaceCard.h"

namespace perumoa {
namespace {

const char* const PageName = "複勝オッズ";
// Matches rows with the odds cell as a direct child, so an outer layout row whose cell merely
// contains the odds table is not taken for a horse.
const std::string RowXPath = "//tr[td[" + HasClassTest("odds_fuku") + "]]";

// "3.1" as it is when it is a number of odds that fits the grid's cell; "" otherwise.
std::string OddsText(std::string_view text)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "3.1x" fails. The range test is written as a negation so
    // that a NaN, which from_chars can parse, is refused as well.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 1.0 && value < 10000.0))
        return {};
    if (text.size() <= OddsCellLength)
        return std::string(text);
    char shorter[32];
    std::snprintf(shorter, sizeof shorter, "%.1f", value);
    const std::string rounded = shorter;
    // Text too long for the cell loses precision in steps: "1234.56" becomes "1234.6", and if that
    // is still too long, "1234", cut and not rounded.
    return rounded.size() <= OddsCellLength ? rounded : std::to_string(static_cast<int>(value));
}

// Counts as scratched: the two words, empty text, text of dashes and dots alone such as "---.-",
// and a number of zero or less. Other unreadable text gives false, so that StoreRunner refuses it
// instead of quietly dropping the horse.
bool IsScratchedOdds(std::string_view text)
{
    if (text == "取消" || text == "除外" || text.empty()
        || text.find_first_not_of("-.") == std::string_view::npos)
        return true;
    double value = 1.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value <= 0.0;
}

// Stores one horse's odds texts, or its scratching. `where` names the entry in messages.
MaybeRefusal StoreRunner(PlaceOddsPage& page, std::array<bool, MaxRunners + 1>& seen, int horse,
                         std::string_view low, std::string_view high, bool scratched,
                         const std::string& where = {})
{
    const std::string name = std::to_string(horse) + "番";
    // This range check has to come before `seen` is indexed, as the array has slots for 0 to
    // MaxRunners.
    if (horse < 1 || horse > MaxRunners)
        return Refusal(std::string(PageName) + ": " + where + "馬番が見つかりません（1～18）");
    if (seen[horse])
        return Refusal(std::string(PageName) + ": " + where + name + "が2度あります");
    seen[horse] = true;
    PlaceOddsRunner runner;
    runner.Horse = horse;
    // One scratched side is enough: a low of "2.1" with a high of "---.-" stores the horse without
    // odds.
    runner.Scratched = scratched || IsScratchedOdds(low) || IsScratchedOdds(high);
    if (!runner.Scratched) {
        runner.Low = OddsText(low);
        runner.High = OddsText(high);
        if (runner.Low.empty() || runner.High.empty())
            return Refusal(std::string(PageName) + ": " + where + name + "のオッズ「"
                           + std::string(low.substr(0, 20)) + "」「" + std::string(high.substr(0, 20))
                           + "」が読めません");
    }
    // Scratched horses count too, and gaps do not matter: horses 1, 2 and 5 give a count of 5.
    page.RunnerCount = std::max(page.RunnerCount, horse);
    page.Runners.push_back(runner);
    return {};
}

// Brings strings and numbers to one text form, so the number 9999 and the string "9999" compare
// equal later, and 3.1 reads as "3.1". Other types become "?", which the odds readers cannot parse
// as a number.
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

const char* const JsonName = "オッズのJSON";

// One entry of a bet type's object: its key and its values, [low, high, popularity] when keyed by
// horse or pair, [low, high, popularity, horse or pair] when keyed by popularity.
struct JsonEntry {
    // At most the first 20 bytes of the key, which bounds what a refusal quotes; a cut key of
    // digits is still too long to pass as a horse or pair.
    std::string Key;
    std::vector<std::string> Values;
    std::string Number; // the horse or pair digits ("17", "1117"), "" when the entry carries none
};

// Whether the entries are keyed by popularity: then each carries its horse (or pair) last.
bool KeyedByPopularity(const std::vector<JsonEntry>& entries)
{
    // One entry with four values settles it for the whole object. An entry with fewer then has no
    // number and is refused by the callers, so its popularity key is not mistaken for a horse.
    return std::any_of(entries.begin(), entries.end(), [](const JsonEntry& e) { return e.Values.size() >= 4; });
}

// The horse or pair digits of the entry ("17", "1117"): the last value when keyed by popularity,
// else the key; "" when the entry carries none.
std::string EntryNumber(const JsonEntry& entry, bool byPopularity)
{
    // The conditional yields a temporary string, whose life the reference extends to the end of
    // the function.
    const std::string& number = byPopularity ? (entry.Values.size() >= 4 ? entry.Values[3] : std::string())
                                             : entry.Key;
    const bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    return digits ? number : std::string();
}

// Each entry is sure to have at least two values afterwards, so callers may index Values[0] and
// Values[1] freely; the third and fourth need a size check.
MaybeRefusal ReadEntries(const simdjson::dom::object& object, const std::string& bet,
                         std::vector<JsonEntry>& entries)
{
    for (const auto field : object) {
        simdjson::dom::array values;
        JsonEntry entry{std::string(field.key.substr(0, 20)), {}};
        if (field.value.get(values) != simdjson::SUCCESS || values.size() < 2)
            return Refusal(std::string(JsonName) + ": " + bet + "の \"" + entry.Key
                           + "\" のオッズが [下限, 上限, 人気] ではありません");
        for (const simdjson::dom::element value : values)
            entry.Values.push_back(Element(value));
        entries.push_back(std::move(entry));
    }
    // Needs a second pass, since the way of keying is known once all the entries have been seen.
    const bool byPopularity = KeyedByPopularity(entries);
    for (JsonEntry& entry : entries)
        entry.Number = EntryNumber(entry, byPopularity);
    return {};
}

std::string EntryName(const std::string& bet, const JsonEntry& entry)
{
    return bet + "の \"" + entry.Key + "\" ";
}

MaybeRefusal ReadPlaceEntries(const simdjson::dom::object& place, PlaceOddsPage& read)
{
    const std::string bet = "複勝";
    std::vector<JsonEntry> entries;
    if (auto refused = ReadEntries(place, bet, entries))
        return refused;
    std::array<bool, MaxRunners + 1> seen{};
    for (const JsonEntry& entry : entries) {
        const std::string& number = entry.Number;
        const std::string where = "\"" + entry.Key + "\" の";
        // At most two digits, so a pair such as "0102" among the place odds is refused and not cut
        // down to a horse.
        if (number.empty() || number.size() > 2)
            return Refusal(std::string(JsonName) + ": " + EntryName(bet, entry) + "に馬番がありません");
        const int horse = LeadingNumber(number);
        if (horse < 1 || horse > MaxRunners)
            return Refusal(std::string(JsonName) + ": " + EntryName(bet, entry) + "の馬番「" + number
                           + "」は1～18ではありません");
        // A popularity of 9999 marks a scratched horse, whatever its odds say.
        const bool scratched = entry.Values.size() >= 3 && entry.Values[2] == "9999";
        if (auto refused = StoreRunner(read, seen, horse, entry.Values[0], entry.Values[1], scratched, where))
            return refused;
    }
    return {};
}

// A wide entry's odds as the JSON gives them, thousands commas removed; "" when the pair is not
// sold ("---.-", "9999.9", "") or holds a scratched horse (negative odds); nullopt when unreadable.
std::optional<std::string> WideOddsText(std::string text)
{
    // Works on the function's own copy, so the caller can still quote the original text with its
    // commas: "1,234.5" is parsed as "1234.5".
    std::erase(text, ',');
    if (text.empty() || text.find_first_not_of("-.") == std::string::npos)
        return std::string();
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.size() > 12)
        return std::nullopt;
    if (value < 0.0 || value >= 9999.9)
        return std::string();
    // What is left from 0 up to but not including 1 is no odds at all, and the caller refuses the
    // reply for it.
    return value >= 1.0 ? std::optional<std::string>(text) : std::nullopt;
}

// The wide pairs of the reply: of horses up to the place odds' runner count, or of the eighteen
// a race can have when the reply holds the wide odds alone.
MaybeRefusal ReadWideEntries(const simdjson::dom::object& wide, PlaceOddsPage& read)
{
    // With place odds for horses up to 16, a pair holding 17 is refused below; without place odds
    // the bound is MaxRunners.
    const int field = read.Runners.empty() ? MaxRunners : read.RunnerCount;
    const std::string bet = "ワイド";
    std::vector<JsonEntry> entries;
    if (auto refused = ReadEntries(wide, bet, entries))
        return refused;
    std::vector<WideOddsEntry> pairs;
    for (const JsonEntry& entry : entries) {
        std::string number = entry.Number;
        if (number.size() == 3)
            number.insert(0, "0"); // a pair written as a number: 102 is 01 and 02
        if (number.size() != 4)
            return Refusal(std::string(JsonName) + ": " + EntryName(bet, entry)
                           + "に組番（2頭の馬番）がありません");
        int a = LeadingNumber(number.substr(0, 2));
        int b = LeadingNumber(number.substr(2));
        // Every stored pair has A below B. The range check relies on it, testing the lower horse
        // against 1 and the higher against the field, and so do the duplicate search and
        // HighestHorse.
        if (a > b)
            std::swap(a, b);
        if (a < 1 || a == b || b > field)
            return Refusal(std::string(JsonName) + ": " + EntryName(bet, entry) + "の組番「" + number
                           + "」は1～" + std::to_string(field) + "番の2頭ではありません");
        const std::optional<std::string> low = WideOddsText(entry.Values[0]);
        const std::optional<std::string> high = WideOddsText(entry.Values[1]);
        if (!low || !high)
            return Refusal(std::string(JsonName) + ": " + EntryName(bet, entry) + "のオッズ「"
                           + entry.Values[0].substr(0, 20) + "」「" + entry.Values[1].substr(0, 20)
                           + "」が読めません");
        WideOddsEntry pair{a, b, *low, *high, 0};
        const int popularity = entry.Values.size() >= 3 ? LeadingNumber(entry.Values[2]) : 0;
        // A pair without usable odds stays in the list, with both texts empty and popularity 0, so
        // one missing side never leaves half a range.
        if (low->empty() || high->empty() || popularity >= 9999) {
            pair.Low.clear();
            pair.High.clear();
        } else {
            pair.Popularity = std::max(popularity, 0);
        }
        pairs.push_back(pair);
    }
    // Sorting puts equal pairs side by side for adjacent_find. As the horses were put in order
    // before, "0102" and "0201" both count as 1-2 and are caught as a duplicate.
    std::sort(pairs.begin(), pairs.end(), [](const WideOddsEntry& x, const WideOddsEntry& y) {
        return std::tie(x.A, x.B) < std::tie(y.A, y.B);
    });
    const auto twice = std::adjacent_find(
        pairs.begin(), pairs.end(),
        [](const WideOddsEntry& x, const WideOddsEntry& y) { return x.A == y.A && x.B == y.B; });
    if (twice != pairs.end())
        return Refusal(std::string(JsonName) + ": ワイドの " + std::to_string(twice->A) + "-"
                       + std::to_string(twice->B) + " が2度あります");
    read.Wide = std::move(pairs);
    return {};
}

const char* const OddsNotSaved = "このページのオッズはブラウザで表示されたもので、保存されていません。"
                                 "オッズのJSON（またはJRAのオッズのページ）を保存してください。";

bool MentionsOdds(std::string_view attribute)
{
    return attribute.find("odds") != std::string_view::npos || attribute.find("Odds") != std::string_view::npos;
}

// Whether the page's odds are left for a script to draw: its odds cells (of a class or id that
// says odds) hold "---.-" and none a number, as the race site's odds page is saved.
bool OddsLeftToScript(const HtmlPage& page)
{
    bool dashes = false;
    const std::vector<HtmlNode> cells = page.Elements([](HtmlNode node) {
        return MentionsOdds(AttributeView(node, "class")) || MentionsOdds(AttributeView(node, "id"));
    });
    for (const HtmlNode cell : cells) {
        // A cell with a range has text that is no single number, so its low and high parts are
        // tested on their own.
        for (const HtmlNode span :
             page.Select(".//*[" + HasClassTest("min") + " or " + HasClassTest("max") + "]", cell))
            if (!OddsText(Text(span)).empty())
                return false;
        const std::string text = Text(cell);
        if (!OddsText(text).empty())
            return false;
        // Dashes in one cell are enough, provided no cell has a number; a page without odds cells
        // gives false.
        dashes = dashes || text == "---.-";
    }
    return dashes;
}

} // namespace

// Wide pairs matter here because a reply of the wide odds alone has a RunnerCount of 0. Looking at
// B is enough, being the higher horse of its pair.
int HighestHorse(const PlaceOddsPage& page)
{
    int highest = page.RunnerCount;
    for (const WideOddsEntry& pair : page.Wide)
        highest = std::max(highest, pair.B);
    return highest;
}

// A page whose odds were left to a script counts too, so that it can be recognised and refused
// with advice on what to save, although it holds no odds to read.
bool IsPlaceOddsPage(const HtmlPage& page)
{
    return page.First(RowXPath) != nullptr || OddsLeftToScript(page);
}

MaybeRefusal ReadPlaceOddsPage(const HtmlPage& page, PlaceOddsPage& out)
{
    const std::vector<HtmlNode> rows = page.Select(RowXPath);
    if (rows.empty() && OddsLeftToScript(page))
        return Refusal(std::string(OddsNotSaved));
    if (rows.empty())
        return Refusal(std::string(PageName) + "の欄（td.odds_fuku）が見つかりません");
    PlaceOddsPage read;
    std::array<bool, MaxRunners + 1> seen{};
    for (const HtmlNode row : rows) {
        const HtmlNode number = page.First("./td[" + HasClassTest("num") + "]", row);
        // Not null here, since RowXPath picked the row for having this cell; the number cell has
        // no such guarantee and is checked.
        const HtmlNode odds = page.First("./td[" + HasClassTest("odds_fuku") + "]", row);
        if (!number)
            return Refusal(std::string(PageName) + ": 馬番の欄（td.num）が見つかりません");
        const std::string low = Text(page.First(".//*[" + HasClassTest("min") + "]", odds));
        const std::string high = Text(page.First(".//*[" + HasClassTest("max") + "]", odds));
        const std::string whole = Text(odds);
        const bool scratched = whole == "取消" || whole == "除外";
        if (auto refused = StoreRunner(read, seen, LeadingNumber(Text(number)), low, high, scratched))
            return refused;
    }
    // Dashes read as scratched, so odds cells left undrawn would otherwise pass as a race with the
    // whole field scratched. A page showing even one horse's odds gets past this.
    if (std::all_of(read.Runners.begin(), read.Runners.end(),
                    [](const PlaceOddsRunner& r) { return r.Scratched; })
        && OddsLeftToScript(page))
        return Refusal(std::string(OddsNotSaved));
    read.Heading = ReadRaceHeader(page);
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

// Looks at the first character after an optional byte order mark and white space, and parses
// nothing; broken JSON that starts with '{' is left for ReadPlaceOddsJson to refuse.
bool LooksLikeJson(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '{';
}

MaybeRefusal ReadPlaceOddsJson(std::string_view bytes, PlaceOddsPage& out)
{
    const std::string name = JsonName;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // The parser owns the parsed document, and the elements, objects and string views below point
    // into it, so it must live until the function ends. What is kept is copied into strings.
    simdjson::dom::parser parser;
    // simdjson may read past the end of its input, hence the padded copy.
    const simdjson::padded_string padded(bytes);
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS)
        return Refusal(name + ": JSON として読めません");
    std::string_view status;
    if (root["status"].get(status) != simdjson::SUCCESS)
        return Refusal(name + ": status が見つかりません");
    simdjson::dom::object data;
    if (root["data"].get(data) != simdjson::SUCCESS)
        return Refusal(name + ": data が見つかりません");
    simdjson::dom::object odds;
    if (data["odds"].get(odds) != simdjson::SUCCESS)
        return Refusal(name + ": data.odds が見つかりません");
    // The place odds ("2"), the wide odds ("5"), or both: a reply of the wide odds alone is read too.
    simdjson::dom::object place;
    simdjson::dom::object wide;
    const bool hasPlace = odds["2"].get(place) == simdjson::SUCCESS;
    const bool hasWide = odds["5"].get(wide) == simdjson::SUCCESS;
    // The status matters here just when place odds are absent: "yoso" is then refused even if wide
    // odds are there, while with another status the wide odds alone will do.
    if (!hasPlace && (status == "yoso" || !hasWide))
        return Refusal(status == "yoso" ? name + ": 複勝の発売前です（予想オッズしかありません）"
                                        : name + ": 複勝オッズ（data.odds の \"2\"）が見つかりません");
    PlaceOddsPage read;
    if (hasPlace) {
        if (auto refused = ReadPlaceEntries(place, read))
            return refused;
        if (read.Runners.empty())
            return Refusal(name + ": 複勝オッズに馬がありません");
    }
    if (hasWide)
        if (auto refused = ReadWideEntries(wide, read))
            return refused;
    // Wide odds standing alone must hold at least one pair; next to place odds an empty wide
    // object is accepted.
    if (!hasPlace && read.Wide.empty())
        return Refusal(name + ": ワイドオッズに組がありません");
    std::string_view time;
    // The time is optional: a reply without it is still read, and Time keeps its default.
    if (data["official_datetime"].get(time) == simdjson::SUCCESS)
        read.Time = std::string(time.substr(0, 40));
    read.Final = status == "result";
    out = std::move(read);
    return {};
}

} // namespace perumoa
