#pragma once
// The ten JRA venues, in the order of the venue buttons and of the JRA's own venue numbers
// (01 札幌 … 10 小倉), and the twelve races of a meeting day.
#include <string_view>

#include "engine/CardLimits.h" // RaceCount

namespace perumoa {

inline constexpr int VenueCount = 10;

// The venue's name in UTF-8, "東京" for 5; "" outside 1..10.
std::string_view VenueNameOf(int venue);

// The venue (1..10) whose name is `name`, 0 for any other text.
int VenueOfName(std::string_view name);

} // namespace perumoa
