#pragma once
// The warning shown when a setting could not be written to the settings file.
#include <QString>

#include "formats/Refusal.h"

class QWidget;

namespace perumoa {

class MessageBoxes;
class ProgramSettings;

// When a setting was not written (`refused` holds why), warns with the file's path and the reason.
// The caller goes on with the value chosen, which then holds for this run only. Returns whether
// the write succeeded.
bool WarnIfNotWritten(const MaybeRefusal& refused, const ProgramSettings& settings, MessageBoxes& boxes,
                      QWidget* parent);

} // namespace perumoa
