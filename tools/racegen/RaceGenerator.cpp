/*
 * Builds one race for each call of Next. The running index alone fixes date, venue and race
 * number, while title, field size, figures, odds, finish and payouts draw on one pseudo-random
 * stream. A strength from 0 to 99 for each horse ties these together: it shapes figures and odds,
 * then the finish, then the payouts. Because the draws share one state, adding, dropping or
 * reordering a draw changes what follows for the same seed.
 */
#include "tools/racegen/RaceGenerator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "engine/CardLimits.h"

namespace perumoa {
namespace {

constexpr std::array<const char*, 6> Venues{"中山", "阪神", "中京", "東京", "京都", "小倉"};
constexpr std::array<const char*, 8> Titles{"未勝利",     "新馬",     "１勝クラス",     "２勝クラス",
                                            "３勝クラス", "オープン", "ハンデキャップ", "特別"};
constexpr int VenuesPerDay = 3;
constexpr int RacesPerVenue = RaceCount; // every race of the meeting day

std::string DateOfDay(long day)
{
    using namespace std::chrono;
    // Race days are Saturdays and Sundays from the first weekend of 2026.
    const sys_days first = sys_days{year{2026} / January / 3};
    // Two race days make a week: day 5 is 2 * 7 + 1 = 15 days after 3 January, Sunday 18 January.
    const sys_days date = first + days{(day / 2) * 7 + day % 2};
    const year_month_day ymd{date};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

// Integer tenths avoid rounding: 105 becomes "10.5".
std::string OddsText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

} // namespace

// n must not be 0, as the result is a remainder by n. Each call moves the state on by one step.
std::uint32_t RaceGenerator::Below(std::uint32_t n)
{
    // splitmix64: small, fast and the same on every platform.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z % n);
}

GeneratedRace RaceGenerator::Next()
{
    GeneratedRace race;
    const long perDay = static_cast<long>(VenuesPerDay) * RacesPerVenue;
    const long day = m_index / perDay;
    // With twelve races a venue, index 40 is day 1, first venue, race 5.
    const int venueOfDay = static_cast<int>(m_index % perDay) / RacesPerVenue;
    race.Date = DateOfDay(day);
    // The three venues change after eight race days: days 0 to 7 use entries 0 to 2, days 8 to 15
    // entries 3 to 5, then the first three return.
    race.Heading.Venue = Venues[static_cast<std::size_t>((day / 8 * VenuesPerDay + venueOfDay) % Venues.size())];
    race.Heading.RaceNumber = static_cast<std::int16_t>(m_index % RacesPerVenue + 1);
    race.Heading.Title = Titles[Below(Titles.size())];
    ++m_index;

    const int n = 8 + static_cast<int>(Below(11)); // 8 to 18 runners
    race.RunnerCount = n;
    // Each horse has a strength; its figures and odds scatter around it.
    std::array<int, MaxRunners + 1> strength{};
    for (int h = 1; h <= n; ++h)
        strength[static_cast<std::size_t>(h)] = static_cast<int>(Below(100));
    for (int h = 1; h <= n; ++h) {
        const int s = strength[static_cast<std::size_t>(h)];
        RunnerCells& cells = race.Cells[static_cast<std::size_t>(h)];
        auto figure = [&]() -> std::string {
            if (Below(12) == 0)
                return {}; // no race run then
            // A stronger horse gets a lower rank: with s = 80 and n = 16 the middle is 20 * 16 /
            // 100 = 3, the scatter makes it 1 to 5, and the rank is 2 to 6. The clamp keeps it
            // within 1 to n.
            const int rank = 1 + std::clamp((100 - s) * n / 100 + static_cast<int>(Below(5)) - 2, 0, n - 1);
            return std::to_string(rank);
        };
        cells.Figure3 = figure();
        cells.Figure2 = figure();
        cells.Figure1 = figure();
        // In tenths: s = 60 gives 71 to 80, so 7.1 to 8.0. The high odds lie at least 0.3 above;
        // for low = 71 they are 7.4 to 10.9.
        const int low = 11 + (100 - s) * 3 / 2 + static_cast<int>(Below(10));
        cells.OddsLow = OddsText(low);
        cells.OddsHigh = OddsText(low + 3 + static_cast<int>(Below(low / 2 + 1)));
    }

    // The finish: the stronger horse more often ahead.
    std::array<int, MaxRunners> order{};
    for (int h = 1; h <= n; ++h)
        order[static_cast<std::size_t>(h - 1)] = h;
    std::array<int, MaxRunners + 1> run{};
    for (int h = 1; h <= n; ++h)
        run[static_cast<std::size_t>(h)] = strength[static_cast<std::size_t>(h)] + static_cast<int>(Below(120));
    // Sorts just the first n entries; the rest are 0, which is no horse number, and must stay
    // behind the runners.
    std::sort(order.begin(), order.begin() + n, [&](int a, int b) {
        return run[static_cast<std::size_t>(a)] > run[static_cast<std::size_t>(b)];
    });
    const bool deadHeat = Below(40) == 0; // a dead heat for third now and then
    const int placed = deadHeat ? 4 : 3;
    for (int i = 0; i < placed; ++i)
        race.Outcome.Placed.push_back(static_cast<std::int16_t>(order[static_cast<std::size_t>(i)]));
    // Weaker pairs pay more: strengths 90 and 70 give weak = 40, so 110 + 200 plus 0 to 409, cut
    // down to a multiple of ten, 310 to 710. Strengths end at 99, so weak is at least 2 and the
    // range for Below stays positive.
    auto payout = [&](int a, int b) {
        const int weak = 200 - strength[static_cast<std::size_t>(a)] - strength[static_cast<std::size_t>(b)];
        const int yen = 110 + weak * weak / 8
                        + static_cast<int>(Below(static_cast<std::uint32_t>(weak * 10 + 10)));
        return yen / 10 * 10;
    };
    for (int i = 0; i < placed; ++i)
        for (int j = i + 1; j < placed; ++j) {
            // Leaves five of the six pairs in a dead heat; otherwise three horses make three
            // pairs.
            if (deadHeat && i == 2 && j == 3)
                continue; // the two third-placed horses make no pair
            const int a = order[static_cast<std::size_t>(i)];
            const int b = order[static_cast<std::size_t>(j)];
            race.Outcome.Wide.push_back(WidePayout{static_cast<std::int16_t>(std::min(a, b)),
                                                   static_cast<std::int16_t>(std::max(a, b)), payout(a, b)});
        }
    return race;
}

} // namespace perumoa
