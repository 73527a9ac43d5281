#pragma once
// From the launch to a main window ready for input: splash, the PAT98 question, the data folder,
// the start-up scan and the race card's first state.
#include "ui/settings/DialogContext.h"

namespace perumoa {

class Clock;
class MainWindowLink;

enum class StartupResult {
    Continue, // show the main window
    Quit,     // "キャンセル": end the program before anything else is shown
};

// Runs before the main window is shown. Nothing is written to the settings file unless the user
// stores a folder through the chooser.
StartupResult RunStartup(DialogContext context, Clock& clock, MainWindowLink& window);

} // namespace perumoa
