#pragma once
// A main window as the card-file tests use it: the grid prepared as at start, file dialogs answered
// by the test.
#include <QAction>
#include <QString>

#include "tests/common/FakeFileDialogs.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/common/MainMenu.h"

namespace perumoa::test {

struct CardWindow {
    MainWindowHarness h;
    FakeFileDialogs files;

    CardWindow()
    {
        h.window->PrepareInitialGrid();
        h.window->SetFileDialogs(files);
    }
    void Menu(QAction* MainMenuActions::*item) { (h.window->Menu().*item)->trigger(); }
    QString StatusName() const { return h.LabelText(QStringLiteral("CardName")); }
};

} // namespace perumoa::test
