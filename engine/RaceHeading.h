#pragma once
// Which race a card holds: venue, number, title and day.
#include <cstdint>
#include <string>

namespace perumoa {

struct RaceHeading {
    std::string Venue; // e.g. "東京"; empty until a race is imported
    std::int16_t RaceNumber = 0;
    std::string Title;  // 50 characters as read, blanks included
    std::string Date{}; // the race's day, "2026-12-13"; empty when not given
};

} // namespace perumoa
