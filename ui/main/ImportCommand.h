#pragma once
// The import loadho: the place odds, runner count and heading of the selected race, read from
// its PAT98 file in the data folder and put into the grid and the race card.
#include <functional>

#include <QString>

class QWidget;

namespace perumoa {

struct PlaceOddsResult;
struct SharedState;
class MessageBoxes;
class DialogRunner;
class VenueRaceSelector;
class RunnerControls;
class RaceGrid;

class ImportCommand {
public:
    ImportCommand(QWidget& window, SharedState& state, MessageBoxes& boxes, VenueRaceSelector& selector,
                  RunnerControls& runners, RaceGrid& grid, std::function<DialogRunner&()> dialogs);

    // Asks first; reads the whole file before anything changes, and on a fault of the file shows a
    // warning and changes nothing.
    void Run();

    // The same for a file dropped on the window or given on the command line, the venue and race
    // taken from its name "ZO-" venue ? race ".JRA".
    void RunFile(const QString& path);
    static bool IsOddsFileName(const QString& fileName);

private:
    void Apply(const PlaceOddsResult& read, int venue, int race);

    QWidget& m_window;
    SharedState& m_state;
    MessageBoxes& m_boxes;
    VenueRaceSelector& m_selector;
    RunnerControls& m_runners;
    RaceGrid& m_grid;
    std::function<DialogRunner&()> m_dialogs;
};

} // namespace perumoa
