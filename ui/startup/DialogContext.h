#pragma once
// What the start-up dialogs share: the program-wide variables, the settings file and the boxes.
namespace perumoa {

struct SharedState;
class SettingsFile;
class MessageBoxes;

struct DialogContext {
    SharedState& State;
    SettingsFile& Settings;
    MessageBoxes& Boxes;
};

} // namespace perumoa
