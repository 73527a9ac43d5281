/*
 * Maps venue numbers to names and back through one fixed table, in which venue n sits at index n -
 * 1.
 */
#include "engine/Venues.h"

#include <array>

namespace perumoa {
namespace {

constexpr std::array<std::string_view, VenueCount> Names{"札幌", "函館", "福島", "新潟", "東京",
                                                         "中山", "中京", "京都", "阪神", "小倉"};

} // namespace

std::string_view VenueNameOf(int venue)
{
    // The range test comes first, so 0 never wraps round to a huge index.
    return venue >= 1 && venue <= VenueCount ? Names[static_cast<std::size_t>(venue - 1)] : std::string_view();
}

int VenueOfName(std::string_view name)
{
    for (int venue = 1; venue <= VenueCount; ++venue)
        if (!name.empty() && Names[static_cast<std::size_t>(venue - 1)] == name)
            return venue;
    return 0;
}

} // namespace perumoa
