#pragma once
// The settings file "dezezuv.ini" beside the program: one key per access, never cached.
#include <QString>

namespace perumoa {

struct SettingsWriteResult {
    bool Ok = true;
    QString Error;   // the reason, in Japanese, when !Ok
    explicit operator bool() const { return Ok; }
};

class SettingsFile {
public:
    static constexpr const char* FileName = "dezezuv.ini";

    // folder: the program's folder (tests pass a temporary one).
    explicit SettingsFile(QString folder);

    QString Path() const;

    // The value, or "" when the file, section or key is missing. Names match without regard to
    // case; a value longer than 1023 bytes (in CP932) comes back cut at a character boundary.
    QString ReadSetting(const QString& section, const QString& key) const;

    // Creates or replaces one key; every other line of the file stays byte for byte. Atomic.
    SettingsWriteResult WriteSetting(const QString& section, const QString& key, const QString& value);

    // Removes one key (nothing to do when it is not there).
    SettingsWriteResult RemoveSetting(const QString& section, const QString& key);

private:
    QString m_folder;
};

} // namespace perumoa
