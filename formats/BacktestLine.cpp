/*
 * Reads one race of a backtest, its date, card, result and optional wide odds, from a single JSON
 * line, and writes a race back in the same shape. ReadBacktestLine resets the race, then Members
 * walks the object and passes each value to the reader for its key; the first refusal ends the
 * reading. The card is tried on a quick path and, if that gives up, read again by the JSON card
 * reader. Wide odds wait until the end because their horse numbers are checked against the card's
 * runner count, whatever order the members come in.
 */
#include "formats/BacktestLine.h"

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <optional>

#include <simdjson.h>

#include "engine/RaceCard.h"
#include "formats/CardJson.h"
#include "formats/CardRules.h"

namespace perumoa {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Takes a number without a fraction, written as an integer or not, so 11 and 11.0 both pass and
// 11.5 does not. The limit of a thousand million either way lets callers narrow the result to int.
// On false the content of out means nothing.
bool WholeNumber(const element& value, long long& out)
{
    switch (value.type()) {
    case element_type::INT64:
        out = value.get_int64().value_unsafe();
        return out >= -1'000'000'000 && out <= 1'000'000'000;
    // The parser reports this type only for values too large for a signed 64-bit integer.
    case element_type::UINT64:
        return false; // beyond any count
    case element_type::DOUBLE: {
        const double d = value.get_double().value_unsafe();
        if (d != std::trunc(d) || std::fabs(d) > 1e9)
            return false;
        out = static_cast<long long>(d);
        return true;
    }
    default:
        return false;
    }
}

// Prepares a key from the input for a message: at most 40 bytes, with control characters such as
// line feeds replaced so that the message stays on one line.
std::string Shown(std::string_view key)
{
    std::string text(key.substr(0, 40));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return text;
}

// Every member must be one of `known`; each found is handed to `take`.
template <class Take>
MaybeRefusal Members(const object& members, const std::string& prefix,
                     std::initializer_list<std::string_view> known, Take take)
{
    // A key that occurs twice is handed over twice; noticing that is left to the callback.
    // Required members are the caller's task too, since only keys that are present are seen here.
    for (const auto field : members) {
        bool found = false;
        for (const std::string_view name : known)
            found = found || field.key == name;
        if (!found)
            return Refusal(prefix + Shown(field.key) + ": 知らない項目です");
        if (MaybeRefusal refused = take(field.key, field.value))
            return refused;
    }
    return {};
}

// The card of a line as the forecast's JSON card reader takes it. The common card (RunnerCount,
// Cells of texts, RaceHeading) is read here at simdjson's speed; anything else (numbers for texts,
// the window's fields, a fault) goes to the card file's reader, whose rules and messages are the
// ones `forecast` gives.
bool ReadCellsFast(const element& value, BacktestRace& race)
{
    // False means only that this path gives up, not that the card is wrong, and the race may then
    // be partly filled; ReadCard clears it. The get calls answer an error code, so a true
    // condition is a failure.
    simdjson::dom::array rows;
    // The size is checked before anything is stored, because the rows go to Cells[1] up to
    // Cells[MaxRunners].
    if (value.get_array().get(rows) || rows.size() > static_cast<std::size_t>(MaxRunners))
        return false;
    std::size_t r = 0;
    for (const element row : rows) {
        simdjson::dom::array cells;
        if (row.get_array().get(cells) || cells.size() > static_cast<std::size_t>(CellsPerRow))
            return false;
        // Cells is indexed by horse number, so the first row belongs to index 1.
        RunnerCells& out = race.Cells[r + 1];
        int c = 0;
        for (const element cell : cells) {
            std::string_view text;
            // A cell that is not a text, or one that TakeCell objects to, sends the whole card to
            // the slower reader, which words the refusal.
            if (cell.get_string().get(text) || TakeCell(out, c, text))
                return false;
            ++c;
        }
        ++r;
    }
    // The number of rows stands as the runner count unless the card names one itself.
    race.RunnerCount = static_cast<int>(r);
    return true;
}

bool ReadHeadingFast(const element& value, RaceHeading& out)
{
    // As with the cells, false asks for the slower reader and may leave some members already set.
    object heading;
    if (value.get_object().get(heading))
        return false;
    for (const auto field : heading) {
        if (field.key == "Race") {
            long long race = 0;
            if (!WholeNumber(field.value, race) || RaceNumberRefusal(race))
                return false;
            out.RaceNumber = static_cast<std::int16_t>(race);
            continue;
        }
        std::string_view text;
        // Rejects unknown keys as well as values that are not texts, so past this line the key is
        // Venue or Title.
        if ((field.key != "Venue" && field.key != "Title") || field.value.get_string().get(text))
            return false;
        if (field.key == "Venue") {
            if (LineRefusal(text))
                return false;
            out.Venue.assign(text);
        } else {
            if (TitleRefusal(text))
                return false;
            out.Title = CutTitle(text);
        }
    }
    return true;
}

bool ReadCardFast(const object& card, BacktestRace& race)
{
    // Held apart until the loop ends, so that a RunnerCount ahead of Cells is not overwritten by
    // the number of rows. -1 stands for none read.
    long long runners = -1;
    for (const auto field : card) {
        if (field.key == "Cells") {
            if (!ReadCellsFast(field.value, race))
                return false;
        } else if (field.key == "RaceHeading") {
            if (!ReadHeadingFast(field.value, race.Heading))
                return false;
        } else if (field.key != "RunnerCount" || !WholeNumber(field.value, runners)) {
            return false;
        }
    }
    if (runners >= 0)
        race.RunnerCount = static_cast<int>(runners);
    // A count outside the limits is not refused here; giving up leads to the reader that has a
    // message for it.
    return race.RunnerCount >= MinImportedRunners && race.RunnerCount <= MaxRunners;
}

MaybeRefusal ReadCard(const element& value, BacktestRace& race)
{
    object fields;
    if (value.get_object().get(fields))
        return Refusal("Card: レースカードのオブジェクト { … } で書いて下さい");
    if (ReadCardFast(fields, race))
        return {};
    // Drops what the quick path stored before it gave up, so that no cell or heading of the
    // half-read card survives.
    race.Cells = {};
    race.Heading = {};
    // The card reader takes bytes, so the parsed value is turned back into JSON text. The view
    // passed below only borrows this string, which must therefore live through the call.
    const std::string text = simdjson::to_string(value);
    CardDocument card;
    MaybeRefusal refused = ParseJsonCard(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                         card);
    // The count is judged only when the card itself was read, so a fault in the card is reported
    // first.
    if (!refused)
        refused = RunnerCountRefusal(card.RunnerCount);
    if (refused)
        return refused->Inside(QStringLiteral("Card"));
    race.RunnerCount = card.RunnerCount;
    race.Cells = card.Cells;
    race.Heading = card.Heading;
    return {};
}

// Takes 0 to 99, which fits the 16-bit field; whether such a horse runs is not decided here.
// ReadWideOdds compares with the runner count itself, and the numbers of a result go to
// CheckOutcome together with that count.
bool HorseNumber(const element& value, std::int16_t& horse)
{
    long long n = 0;
    if (!WholeNumber(value, n) || n < 0 || n > 99)
        return false;
    horse = static_cast<std::int16_t>(n);
    return true;
}

MaybeRefusal ReadWide(const element& value, RaceOutcome& outcome)
{
    simdjson::dom::array wide;
    if (value.get_array().get(wide))
        return Refusal("Result.Wide: {\"Pair\": [A, B], \"Yen\": N} のリストで書いて下さい");
    std::size_t i = 0;
    for (const element item : wide) {
        // Entries are counted from 1 in messages.
        const std::string field = "Result.Wide " + std::to_string(++i) + "つ目";
        object pay;
        if (item.get_object().get(pay))
            return Refusal(field + ": {\"Pair\": [A, B], \"Yen\": N} で書いて下さい");
        WidePayout payout;
        // Flags rather than the payout's values tell whether a member was present, since a payout
        // of 0 yen could also have been written.
        bool havePair = false;
        bool haveYen = false;
        MaybeRefusal refused = Members(pay, field + " ", {"Pair", "Yen"},
                                       [&](std::string_view key, const element& v) -> MaybeRefusal {
                                           if (key == "Yen") {
                                               long long yen = 0;
                                               if (!WholeNumber(v, yen))
                                                   return Refusal(field + " Yen: 円の整数で書いて下さい");
                                               payout.Yen = static_cast<int>(yen);
                                               haveYen = true;
                                               return {};
                                           }
                                           simdjson::dom::array pair;
                                           // The length is tested first, and the conditions stop
                                           // at the first failure, so both elements exist when
                                           // they are taken without an error check.
                                           if (v.get_array().get(pair) || pair.size() != 2
                                               || !HorseNumber(pair.at(0).value_unsafe(), payout.A)
                                               || !HorseNumber(pair.at(1).value_unsafe(), payout.B))
                                               return Refusal(field + " Pair: 馬番2つで書いて下さい");
                                           havePair = true;
                                           return {};
                                       });
        if (refused)
            return refused;
        // Names the member that is missing, Pair first when both are.
        if (!havePair || !haveYen)
            return Refusal(field + (havePair ? " Yen" : " Pair") + ": ありません");
        outcome.Wide.push_back(payout);
    }
    return {};
}

// A list of horse numbers: the placed horses, or those that did not run.
MaybeRefusal ReadHorses(const element& value, const std::string& field, std::vector<std::int16_t>& horses)
{
    // The numbers are appended in the order of the list. One bad entry refuses the whole list.
    simdjson::dom::array list;
    if (value.get_array().get(list))
        return Refusal(field + ": 馬番のリストで書いて下さい");
    for (const element horse : list) {
        std::int16_t n = 0;
        if (!HorseNumber(horse, n))
            return Refusal(field + ": 馬番のリストで書いて下さい");
        horses.push_back(n);
    }
    return {};
}

MaybeRefusal ReadResult(const element& value, RaceOutcome& outcome)
{
    object result;
    if (value.get_object().get(result))
        return Refusal("Result: オブジェクトで書いて下さい");
    bool havePlaced = false;
    bool haveWide = false;
    MaybeRefusal refused = Members(result, "Result.", {"Placed", "Wide", "Scratched"},
                                   [&](std::string_view key, const element& v) -> MaybeRefusal {
                                       if (key == "Wide") {
                                           haveWide = true;
                                           return ReadWide(v, outcome);
                                       }
                                       // Scratched sets no flag because it may be absent; Placed
                                       // and Wide are both required below.
                                       const bool scratched = key == "Scratched";
                                       if (!scratched)
                                           havePlaced = true;
                                       return ReadHorses(v, scratched ? "Result.Scratched" : "Result.Placed",
                                                         scratched ? outcome.Scratched : outcome.Placed);
                                   });
    // Looked at only when the members themselves were accepted, so a faulty list is reported
    // before a missing one. When both are missing, Placed is named.
    if (!refused && (!havePlaced || !haveWide))
        refused = Refusal(havePlaced ? "Result.Wide: ありません" : "Result.Placed: ありません");
    return refused;
}

// One odds of a WideOdds entry: a text as the card file writes it ("5.1"), or the number 5.1.
std::optional<int> WideTenths(const element& value)
{
    std::string_view text;
    if (!value.get_string().get(text))
        return WideOddsTenths(text);
    // A number written without a fraction, such as 12, is converted here as well.
    double number = 0;
    if (value.get_double().get(number))
        return std::nullopt;
    // Only one decimal is allowed: 5.1 scales to 51 within the tolerance, while 5.15 gives 51.5,
    // half a unit from its rounded value, and is refused. The tolerance absorbs the inexact binary
    // form of decimals. The lower bound of 10 tenths is odds of 1.0.
    const double scaled = std::round(number * 10.0);
    if (std::fabs(number * 10.0 - scaled) > 1e-6 || scaled < 10.0 || scaled > MaxWideTenths)
        return std::nullopt;
    return static_cast<int>(scaled);
}

MaybeRefusal ReadWideOdds(const element& value, BacktestRace& race)
{
    // Needs race.RunnerCount to be set already, since each horse number is checked against it.
    simdjson::dom::array entries;
    if (value.get_array().get(entries))
        return Refusal("WideOdds: [[1, 4, \"5.1\", \"5.6\"], …] のリストで書いて下さい");
    std::size_t i = 0;
    for (const element entry : entries) {
        const std::string where = "WideOdds " + std::to_string(++i) + "つ目: ";
        simdjson::dom::array item;
        std::int16_t a = 0;
        std::int16_t b = 0;
        // The order of the tests matters: the length of 4 is settled before any element is taken
        // without an error check, here and for the two odds below.
        if (entry.get_array().get(item) || item.size() != 4 || !HorseNumber(item.at(0).value_unsafe(), a)
            || !HorseNumber(item.at(1).value_unsafe(), b) || a < 1 || b < 1 || a > race.RunnerCount
            || b > race.RunnerCount || a == b)
            return Refusal(where + "[1, 4, \"5.1\", \"5.6\"] の形で、馬番は1から"
                           + std::to_string(race.RunnerCount) + "までです");
        const std::optional<int> low = WideTenths(item.at(2).value_unsafe());
        const std::optional<int> high = WideTenths(item.at(3).value_unsafe());
        // Equal ends are allowed; only a low above the high is refused.
        if (!low || !high || *low > *high)
            return Refusal(where + "オッズは 1.0 以上の下限と上限で書いて下さい");
        // Must come before Set, which would make the pair look sold. The table ignores the order
        // of the horses, so [4, 1] after [1, 4] counts as the same pair.
        if (race.WideOdds.Of(a, b).Sold())
            return Refusal(where + "同じ組が二度あります");
        race.WideOdds.Set(a, b, {*low, *high});
    }
    // Set for an empty list too, so odds given without any pair stay distinct from no odds given.
    race.HasWideOdds = true;
    return {};
}

void AppendJsonText(std::string& out, std::string_view text)
{
    // Escapes just what JSON demands inside a string: the quote, the backslash and bytes below
    // 0x20. Bytes of UTF-8 characters are all 0x80 or higher and pass unchanged.
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr std::string_view Hex = "0123456789abcdef";
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

bool IsDate(std::string_view text)
{
    // yyyy-MM-dd of a real day.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7)
            continue; // the two dashes, checked above
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        // Positions 0 to 3 belong to the year, 5 and 6 to the month, 8 and 9 to the day.
        int& part = parts[i < 4 ? 0 : i < 7 ? 1 : 2];
        part = part * 10 + (c - '0');
    }
    using namespace std::chrono;
    // The calendar check refuses what the digits alone let through, such as 2026-02-30 or month
    // 00, and knows leap years.
    return year_month_day{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                          day{static_cast<unsigned>(parts[2])}}
        .ok();
}

} // namespace

MaybeRefusal ReadBacktestLine(simdjson::dom::parser& parser, std::string_view line, BacktestRace& race)
{
    // The readers below append to the lists of the outcome, so a race object used for an earlier
    // line must start empty.
    race = BacktestRace{};
    element document;
    // The parsed elements live in the parser's own memory and hold only until its next parse.
    // Everything kept in the race is therefore copied out before this function returns.
    if (const auto error = parser.parse(line.data(), line.size()).get(document))
        return Refusal(std::string("JSON として読めません（") + simdjson::error_message(error) + "）");
    object top;
    if (document.get_object().get(top))
        return Refusal("JSON のオブジェクト { … } ではありません");
    // In the order Date, Card, Result, the same as names further down.
    bool have[3] = {false, false, false};
    const element* wideOdds = nullptr; // read once the runner count is known
    element wideOddsValue;
    MaybeRefusal refused = Members(top, "", {"Date", "Card", "Result", "WideOdds"},
                                   [&](std::string_view key, const element& v) -> MaybeRefusal {
                                       if (key == "WideOdds") {
                                           if (wideOdds != nullptr)
                                               return Refusal("WideOdds: 二度あります");
                                           // The element is copied because v refers to something
                                           // that ends with the walk over the members. The copy is
                                           // a light handle into the parser's document, not the
                                           // odds themselves.
                                           wideOddsValue = v;
                                           wideOdds = &wideOddsValue;
                                           return {};
                                       }
                                       if (key == "Date") {
                                           have[0] = true;
                                           std::string_view date;
                                           if (v.get_string().get(date) || !IsDate(date))
                                               return Refusal(
                                                   "Date: \"2026-12-13\" のような日付で書いて下さい");
                                           race.Date.assign(date);
                                           return {};
                                       }
                                       if (key == "Card") {
                                           have[1] = true;
                                           return ReadCard(v, race);
                                       }
                                       have[2] = true;
                                       return ReadResult(v, race.Outcome);
                                   });
    if (refused)
        return refused;
    const char* const names[3] = {"Date", "Card", "Result"};
    for (int i = 0; i < 3; ++i)
        if (!have[i])
            return Refusal(std::string(names[i]) + ": ありません");
    // Runs after all members are read, since Result may stand ahead of Card and the check needs
    // the runner count. The check sees the normalised outcome, which is also what the caller
    // receives.
    NormaliseOutcome(race.Outcome);
    if (const std::optional<std::string> problem = CheckOutcome(race.Outcome, race.RunnerCount))
        return Refusal("Result: " + *problem);
    // The card has been accepted by now, so the runner count is final.
    if (wideOdds != nullptr)
        return ReadWideOdds(*wideOdds, race);
    return {};
}

std::string WriteBacktestLine(const BacktestRace& race)
{
    std::string out = "{\"Date\": ";
    AppendJsonText(out, race.Date);
    out += ", \"Card\": {\"RunnerCount\": " + std::to_string(race.RunnerCount) + ", \"Cells\": [";
    // Rows are written from horse 1, as the reader stores them. Index 0 of Cells is not written.
    for (int h = 1; h <= race.RunnerCount; ++h) {
        out += h > 1 ? ", [" : "[";
        // Every column is written, empty ones included, because the reader knows a cell only by
        // its position in the row.
        for (int column = 0; column < CellsPerRow; ++column) {
            if (column > 0)
                out += ", ";
            AppendJsonText(out, CellOf(race.Cells[static_cast<std::size_t>(h)], column));
        }
        out += ']';
    }
    out += "], \"RaceHeading\": {\"Venue\": ";
    AppendJsonText(out, race.Heading.Venue);
    out += ", \"Race\": " + std::to_string(race.Heading.RaceNumber) + ", \"Title\": ";
    AppendJsonText(out, race.Heading.Title);
    out += "}}, \"Result\": " + BacktestResultJson(race.Outcome);
    // Asks the flag rather than the number of pairs, so an empty table given as [] is written as
    // [] again.
    if (race.HasWideOdds) {
        out += ", \"WideOdds\": [";
        bool first = true;
        // With b always above a, each pair appears once, smaller horse first; the reader would
        // refuse a second mention. Pairs without odds are skipped.
        for (int a = 1; a <= MaxRunners; ++a)
            for (int b = a + 1; b <= MaxRunners; ++b)
                if (const WideRange range = race.WideOdds.Of(a, b); range.Sold()) {
                    out += first ? "[" : ", [";
                    // Cleared at the first pair written, not at the first one visited, so skipped
                    // pairs leave no stray comma.
                    first = false;
                    out += std::to_string(a) + ", " + std::to_string(b) + ", ";
                    AppendJsonText(out, WideOddsText(range.Low));
                    out += ", ";
                    AppendJsonText(out, WideOddsText(range.High));
                    out += ']';
                }
        out += ']';
    }
    out += '}';
    return out;
}

std::string BacktestResultJson(const RaceOutcome& outcome)
{
    // Builds the Result object by itself; WriteBacktestLine places it into the full line. It holds
    // numbers and fixed keys only, so nothing needs escaping.
    std::string out = "{\"Placed\": [";
    for (std::size_t i = 0; i < outcome.Placed.size(); ++i)
        out += (i ? ", " : "") + std::to_string(outcome.Placed[i]);
    out += "], \"Wide\": [";
    for (std::size_t i = 0; i < outcome.Wide.size(); ++i) {
        const WidePayout& w = outcome.Wide[i];
        // The conversion to std::string is needed because two plain character pointers cannot be
        // added.
        out += (i ? ", " : "") + std::string("{\"Pair\": [") + std::to_string(w.A) + ", "
               + std::to_string(w.B) + "], \"Yen\": " + std::to_string(w.Yen) + "}";
    }
    out += "]";
    // Left out when empty, which ReadResult accepts, whereas Placed and Wide are written even as
    // empty lists because it requires both.
    if (!outcome.Scratched.empty()) {
        out += ", \"Scratched\": [";
        for (std::size_t i = 0; i < outcome.Scratched.size(); ++i)
            out += (i ? ", " : "") + std::to_string(outcome.Scratched[i]);
        out += "]";
    }
    out += "}";
    return out;
}

} // namespace perumoa
