#pragma once
// The start-up windows' link to the real main window.
#include "ui/settings/MainWindowLink.h"

namespace perumoa {

class MainWindow;

class MainWindowLinkTo final : public MainWindowLink {
public:
    explicit MainWindowLinkTo(MainWindow& window) : m_window(window) {}
    QWidget* Window() override;
    void PrepareInitialGrid() override;
    void ScanDataFolder() override;
    void ApplyFigureKindCaptions(FigureKind kind) override;

private:
    MainWindow& m_window;
};

} // namespace perumoa
