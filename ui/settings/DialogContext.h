#pragma once
// What the start-up and settings dialogs share: the race day set-up they fill, the settings file,
// the boxes and the runner that shows every dialog they open.
namespace perumoa {

struct RaceDaySetup;
class SettingsFile;
class MessageBoxes;
class DialogRunner;

struct DialogContext {
    RaceDaySetup& Setup;
    SettingsFile& Settings;
    MessageBoxes& Boxes;
    DialogRunner& Dialogs;
};

} // namespace perumoa
