#pragma once
// The place-odds import (複勝ｵｯｽﾞ読込): the place odds, runner count and heading of the selected
// race, read from its PAT98 file in the data folder, put into the grid and handed to the window.
#include <functional>

#include <QObject>
#include <QString>

#include "pat98/PlaceOddsReader.h"

class QWidget;

namespace perumoa {

class MessageBoxes;
class DialogRunner;
class VenueRaceSelector;
class RunnerControls;
class RaceGrid;

class ImportCommand final : public QObject {
    Q_OBJECT
public:
    // `dataFolder` is where the selected race's file is looked for.
    ImportCommand(QWidget& window, const QString& dataFolder, MessageBoxes& boxes, VenueRaceSelector& selector,
                  RunnerControls& runners, RaceGrid& grid, std::function<DialogRunner&()> dialogs);

    // Asks first; reads the whole file before anything changes, and on a fault of the file shows a
    // warning and changes nothing.
    void Run();

    // The same for a file dropped on the window or given on the command line, the venue and race
    // taken from its name "ZO-" venue ? race ".JRA".
    void RunFile(const QString& path);

signals:
    // A race's file was read whole, for the race card and its heading: its runner count and title
    // always, its odds only when it has them (a race without wide sale has none).
    void RaceRead(const perumoa::PlaceOddsData& data, int venue, int race);

private:
    // The race read, or the refusal warned of.
    void Apply(const MaybeRefusal& refused, const PlaceOddsData& data, int venue, int race);

    QWidget& m_window;
    const QString& m_dataFolder;
    MessageBoxes& m_boxes;
    VenueRaceSelector& m_selector;
    RunnerControls& m_runners;
    RaceGrid& m_grid;
    std::function<DialogRunner&()> m_dialogs;
};

} // namespace perumoa
