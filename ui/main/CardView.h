#pragma once
// The race card as the main window holds it, taken out as a card document and put back.
#include <optional>

#include <QString>

#include "formats/CardDocument.h"

namespace perumoa {

struct SharedState;
class RaceGrid;
class RunnerControls;

// The texts of every row, the runner count, the heading, the depth, the file-time line, the
// figure cells' enabled states and colours, and the card's identity.
CardDocument TakeCard(const SharedState& state, const RaceGrid& grid, const RunnerControls& runners,
                      std::optional<FigureKind> kind);

// The race as a short name: "東京11R", "東京" without a race, "11R" without a venue; "" for neither.
QString RaceShortName(const RaceHeading& heading);

// What tells the card apart from others: its race ("東京11R ジャパンカップ"), else its file's name,
// else "" (a new card with no heading).
QString CardTitle(const RaceHeading& heading, const QString& path);

// The heading strip as `heading` says: the venue, the race ("第11レース", nothing for race 0) and the
// title, after the day ("2026/12/13　") when the heading has one.
void ShowHeading(const RaceHeading& heading, RaceGrid& grid);

// The grid exactly as the card says, `race` being the race card the window made of it. The runner
// count goes through the runner-count list (seven runners select no entry); the heading goes into
// the heading strip. A card made elsewhere, without figure-cell states, gets the figure cells its
// depth enables, in the window colour. The figure kind is the caller's.
void ShowCard(const CardDocument& card, const RaceCard& race, RaceGrid& grid, RunnerControls& runners);

} // namespace perumoa
