#pragma once
// What the start-up and the settings dialog ask of the main window, and nothing more. The real
// link (app/MainWindowLinkTo.h) is made in app/, the one place that knows both sides.
#include "engine/RaceCard.h"

class QWidget;

namespace perumoa {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // The window that the settings dialog and the about box open over.
    virtual QWidget* Window() = 0;
    // Runner count 8 and every figure cell enabled.
    virtual void PrepareInitialGrid() = 0;
    // DataFolder scanned; the venue buttons follow what was found.
    virtual void ScanDataFolder() = 0;
    // The figure headings and the figure-clear button in the wording of `kind`.
    virtual void ApplyFigureKindCaptions(FigureKind kind) = 0;
};

} // namespace perumoa
