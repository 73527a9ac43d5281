#pragma once
// What the controls of the main window, its result sheet and its notice are, and the objectName
// each is made with: the one place the tests turn "the 東京 venue button" into a control name.
// Names the window takes from a table (venues, grid, sheet) come from that table.
#include <array>

#include <QString>

#include "pat98/VenueCodes.h"
#include "tests/common/ObjectNames.h"
#include "ui/main/RaceGrid.h"
#include "ui/main/ResultSheetWindow.h"
#include "ui/main/VenueRaceSelector.h"

namespace perumoa::test {

// The ten venues, numbered as the venue table counts them.
enum class Venue {
    Sapporo = 1,
    Hakodate,
    Fukushima,
    Niigata,
    Tokyo,
    Nakayama,
    Chukyo,
    Kyoto,
    Hanshin,
    Kokura
};
inline constexpr Venue AllVenues[VenueCount] = {
    Venue::Sapporo,  Venue::Hakodate, Venue::Fukushima, Venue::Niigata, Venue::Tokyo,
    Venue::Nakayama, Venue::Chukyo,   Venue::Kyoto,     Venue::Hanshin, Venue::Kokura};

// The push buttons under the grid.
enum class MainButton { Forecast, ClearFigures, ClearOdds };

// How many earlier races of each horse are entered: 前3走, 前2走 or 前1走.
enum class Depth { ThreeRaces, TwoRaces, OneRace };

// The race heading strip above the grid, and at the top of the result sheet.
enum class Heading { Venue, RaceNumber, Title };

// The left (horses 1..9) and the right (10..18) block of the grid.
enum class Block { Left, Right };

namespace ObjectName {

inline QString VenueButton(Venue venue) { return VenueButtonName(static_cast<int>(venue)); }

inline QString RaceButton(int race) { return RaceButtonName(race); }

inline QString DepthButton(Depth depth)
{
    return NameOf(depth, std::array{"Option13", "Option14", "Option15"});
}
inline QString Button(MainButton button)
{
    return NameOf(button, std::array{"Command1", "Command2", "Command3"});
}
inline QString RunnerCountList() { return QStringLiteral("Combo1"); }
inline QString ProgressBar() { return QStringLiteral("ProgressBar1"); }

inline QString GridHeading(Heading part)
{
    return NameOf(part, std::array{GridNames::Venue, GridNames::RaceNumber, GridNames::Title});
}

inline const GridNames::Block& GridBlock(Block block)
{
    return GridNames::Blocks[block == Block::Left ? 0 : 1];
}
inline QString FileTime(Block block) { return QString::fromLatin1(GridBlock(block).fileTime); }
inline QString FigureHeading(Block block) { return QString::fromLatin1(GridBlock(block).figureHeading); }

// The result sheet.
inline QString SheetDialog() { return QStringLiteral("Form2"); }
inline QString SheetCloseButton() { return QString::fromLatin1(SheetNames::CloseButton); }
inline QString SheetHeading(Heading part)
{
    return NameOf(part, std::array{SheetNames::Venue, SheetNames::RaceNumber, SheetNames::RaceTitle});
}

// The notice "お知らせ" and its message.
inline QString NoticeDialog() { return QStringLiteral("Form6"); }
inline QString NoticeMessage() { return QStringLiteral("Label1"); }

} // namespace ObjectName
} // namespace perumoa::test
