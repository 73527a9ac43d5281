#include "formats/BacktestLine.h"

#include <chrono>
#include <cmath>
#include <initializer_list>

#include <simdjson.h>

#include "engine/RaceCard.h"
#include "formats/CardFile.h"

namespace perumoa::cli {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// The same limits as the forecast's card reader: what the grid's cells hold.
constexpr std::size_t CellsPerRow = 5;
constexpr std::size_t FigureCellLength = 2;
constexpr std::size_t OddsCellLength = 5;
constexpr int MaxRaceNumber = 12;
constexpr std::size_t MaxHeadingLength = 100;

bool WholeNumber(const element& value, long long& out)
{
    switch (value.type()) {
    case element_type::INT64:
        out = value.get_int64().value_unsafe();
        return out >= -1'000'000'000 && out <= 1'000'000'000;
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

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool HasControlCharacters(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true; // U+0080..U+009F
    }
    return false;
}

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
    for (const auto field : members) {
        bool found = false;
        for (const std::string_view name : known)
            found = found || field.key == name;
        if (!found)
            return prefix + Shown(field.key) + ": 知らない項目です";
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
    simdjson::dom::array rows;
    if (value.get_array().get(rows) || rows.size() > static_cast<std::size_t>(MaxRunners))
        return false;
    std::size_t r = 0;
    for (const element row : rows) {
        simdjson::dom::array cells;
        if (row.get_array().get(cells) || cells.size() > CellsPerRow)
            return false;
        RunnerCells& out = race.Cells[r + 1];
        std::string* const columns[CellsPerRow] = {&out.Figure3, &out.Figure2, &out.Figure1, &out.OddsLow,
                                                   &out.OddsHigh};
        std::size_t c = 0;
        for (const element cell : cells) {
            std::string_view text;
            if (cell.get_string().get(text) || CodePoints(text) > (c < 3 ? FigureCellLength : OddsCellLength))
                return false;
            columns[c]->assign(text);
            ++c;
        }
        ++r;
    }
    race.RunnerCount = static_cast<int>(r);
    return true;
}

bool ReadHeadingFast(const element& value)
{
    object heading;
    if (value.get_object().get(heading))
        return false;
    for (const auto field : heading) {
        if (field.key == "Race") {
            long long race = 0;
            if (!WholeNumber(field.value, race) || race < 0 || race > MaxRaceNumber)
                return false;
            continue;
        }
        std::string_view text;
        if ((field.key != "Venue" && field.key != "Title") || field.value.get_string().get(text)
            || HasControlCharacters(text) || CodePoints(text) > MaxHeadingLength)
            return false;
    }
    return true;
}

bool ReadCardFast(const object& card, BacktestRace& race)
{
    long long runners = -1;
    for (const auto field : card) {
        if (field.key == "Cells") {
            if (!ReadCellsFast(field.value, race))
                return false;
        } else if (field.key == "RaceHeading") {
            if (!ReadHeadingFast(field.value))
                return false;
        } else if (field.key != "RunnerCount" || !WholeNumber(field.value, runners)) {
            return false;
        }
    }
    if (runners >= 0)
        race.RunnerCount = static_cast<int>(runners);
    return race.RunnerCount >= MinImportedRunners && race.RunnerCount <= MaxRunners;
}

MaybeRefusal ReadCard(const element& value, BacktestRace& race)
{
    object fields;
    if (value.get_object().get(fields))
        return "Card: レースカードのオブジェクト { … } で書いて下さい";
    if (ReadCardFast(fields, race))
        return {};
    race.Cells = {};
    const std::string text = simdjson::to_string(value);
    CardDocument card;
    MaybeRefusal refused = ParseJsonCard(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                         card);
    if (!refused)
        refused = RunnerCountRefusal(card.RunnerCount);
    if (refused)
        return refused->Inside(QStringLiteral("Card"));
    race.RunnerCount = card.RunnerCount;
    race.Cells = card.Cells;
    return {};
}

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
        return "Result.Wide: {\"Pair\": [A, B], \"Yen\": N} のリストで書いて下さい";
    std::size_t i = 0;
    for (const element item : wide) {
        const std::string field = "Result.Wide " + std::to_string(++i) + "つ目";
        object pay;
        if (item.get_object().get(pay))
            return field + ": {\"Pair\": [A, B], \"Yen\": N} で書いて下さい";
        WidePayout payout;
        bool havePair = false;
        bool haveYen = false;
        MaybeRefusal refused = Members(pay, field + " ", {"Pair", "Yen"},
                                       [&](std::string_view key, const element& v) -> MaybeRefusal {
                                           if (key == "Yen") {
                                               long long yen = 0;
                                               if (!WholeNumber(v, yen))
                                                   return field + " Yen: 円の整数で書いて下さい";
                                               payout.Yen = static_cast<int>(yen);
                                               haveYen = true;
                                               return {};
                                           }
                                           simdjson::dom::array pair;
                                           if (v.get_array().get(pair) || pair.size() != 2
                                               || !HorseNumber(pair.at(0).value_unsafe(), payout.A)
                                               || !HorseNumber(pair.at(1).value_unsafe(), payout.B))
                                               return field + " Pair: 馬番2つで書いて下さい";
                                           havePair = true;
                                           return {};
                                       });
        if (refused)
            return refused;
        if (!havePair || !haveYen)
            return field + (havePair ? " Yen" : " Pair") + ": ありません";
        outcome.Wide.push_back(payout);
    }
    return {};
}

MaybeRefusal ReadResult(const element& value, RaceOutcome& outcome)
{
    object result;
    if (value.get_object().get(result))
        return "Result: オブジェクトで書いて下さい";
    bool havePlaced = false;
    bool haveWide = false;
    MaybeRefusal refused = Members(result, "Result.", {"Placed", "Wide"},
                                   [&](std::string_view key, const element& v) -> MaybeRefusal {
                                       if (key == "Wide") {
                                           haveWide = true;
                                           return ReadWide(v, outcome);
                                       }
                                       simdjson::dom::array placed;
                                       if (v.get_array().get(placed))
                                           return "Result.Placed: 馬番のリストで書いて下さい";
                                       for (const element horse : placed) {
                                           std::int16_t n = 0;
                                           if (!HorseNumber(horse, n))
                                               return "Result.Placed: 馬番のリストで書いて下さい";
                                           outcome.Placed.push_back(n);
                                       }
                                       havePlaced = true;
                                       return {};
                                   });
    if (!refused && (!havePlaced || !haveWide))
        refused = Refusal(havePlaced ? "Result.Wide: ありません" : "Result.Placed: ありません");
    return refused;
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
        int& part = parts[i < 4 ? 0 : i < 7 ? 1 : 2];
        part = part * 10 + (c - '0');
    }
    using namespace std::chrono;
    return year_month_day{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                          day{static_cast<unsigned>(parts[2])}}
        .ok();
}

} // namespace

MaybeRefusal ReadBacktestLine(simdjson::dom::parser& parser, std::string_view line, BacktestRace& race)
{
    race = BacktestRace{};
    element document;
    if (const auto error = parser.parse(line.data(), line.size()).get(document))
        return std::string("JSON として読めません（") + simdjson::error_message(error) + "）";
    object top;
    if (document.get_object().get(top))
        return "JSON のオブジェクト { … } ではありません";
    bool have[3] = {false, false, false};
    MaybeRefusal refused = Members(top, "", {"Date", "Card", "Result"},
                                   [&](std::string_view key, const element& v) -> MaybeRefusal {
                                       if (key == "Date") {
                                           have[0] = true;
                                           std::string_view date;
                                           if (v.get_string().get(date) || !IsDate(date))
                                               return "Date: \"2026-12-13\" のような日付で書いて下さい";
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
            return std::string(names[i]) + ": ありません";
    NormaliseOutcome(race.Outcome);
    if (const std::optional<std::string> problem = CheckOutcome(race.Outcome, race.RunnerCount))
        return "Result: " + *problem;
    return {};
}

} // namespace perumoa::cli
