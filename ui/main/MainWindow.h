#pragma once
// The main window Form1: venue and race selection, runner count, race depth, the race card grid,
// the forecast button and the menu bar.
#include <QMainWindow>

#include "engine/RaceCard.h"

class QAction;

namespace perumoa {

struct SharedState;
class MessageBoxes;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SharedState& state, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up, after the data folder is known: Combo1 at its first entry ("8", RunnerCount 8)
    // and, while Option13 is selected, every figure cell of rows 1 to 18 enabled.
    void PrepareInitialGrid();

    // Scans state.DataFolder into state.Availability and enables the venue buttons that have files.
    void ScanDataFolder();

    // Label7, Label12 and Command2 in the wording of the figure kind.
    void ApplyFigureKindCaptions(FigureKind kind);

    // The menu items by objectName ("fin", "loadho", "settei", "dlcnlg", "update", "dlkaiin",
    // "lnfhome", "mailinquiry", "ver"); other windows connect their own handlers to them.
    QAction* MenuAction(const QString& objectName) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Private;
    Private* d;
};

} // namespace perumoa
