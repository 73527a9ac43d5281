#pragma once
// What the start-up dialogs share: the program-wide variables, the settings file, the boxes and
// the runner that shows every dialog they open.
namespace perumoa {

struct SharedState;
class SettingsFile;
class MessageBoxes;
class DialogRunner;

struct DialogContext {
    SharedState& State;
    SettingsFile& Settings;
    MessageBoxes& Boxes;
    DialogRunner& Dialogs;
};

} // namespace perumoa
