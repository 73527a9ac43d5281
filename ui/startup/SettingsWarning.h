#pragma once
// The warning shown when a setting could not be written to the settings file.
#include <QString>

class QWidget;

namespace perumoa {

class MessageBoxes;
class SettingsFile;
struct SettingsWriteResult;

// Writes one key; when that fails, warns with the file's path and the reason. The caller goes on
// with the value chosen, which then holds for this run only. Returns whether the write succeeded.
bool WriteSettingOrWarn(SettingsFile& settings, MessageBoxes& boxes, QWidget* parent,
                        const QString& section, const QString& key,
                        const QString& value);

} // namespace perumoa
