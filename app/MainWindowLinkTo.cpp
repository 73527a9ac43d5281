/*
 * Passes each call of the start-up link straight to the main window, which it refers to but does
 * not own.
 */
#include "app/MainWindowLinkTo.h"

#include "ui/main/MainWindow.h"

namespace perumoa {

QWidget* MainWindowLinkTo::Window() { return &m_window; }
void MainWindowLinkTo::PrepareInitialGrid() { m_window.PrepareInitialGrid(); }
void MainWindowLinkTo::ScanDataFolder() { m_window.ScanDataFolder(); }
void MainWindowLinkTo::ApplyFigureKindCaptions(FigureKind kind) { m_window.ApplyFigureKindCaptions(kind); }

} // namespace perumoa
