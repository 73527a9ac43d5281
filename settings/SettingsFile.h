#pragma once
// The settings file "dezezuv.ini" beside the program: one key per access, never cached.
#include <functional>

#include <QString>

#include "formats/Refusal.h"

namespace perumoa {

class SettingsFile {
public:
    static constexpr const char* FileName = "dezezuv.ini";
    static constexpr int MaxValueBytes = 1023; // a longer value reads back cut to this

    // folder: the program's folder (tests pass a temporary one).
    explicit SettingsFile(QString folder);

    QString Path() const;

    // The value, or "" when the file, section or key is missing. Names match without regard to
    // case; a value longer than 1023 bytes (in CP932) comes back cut at a character boundary.
    QString ReadSetting(const QString& section, const QString& key) const;

    // Creates or replaces one key; every other line of the file stays byte for byte. Atomic.
    // Nothing when written; otherwise why not (in Japanese), and the file is as it was.
    MaybeRefusal WriteSetting(const QString& section, const QString& key, const QString& value);

    // Removes one key (nothing to do when it is not there).
    MaybeRefusal RemoveSetting(const QString& section, const QString& key);

    // Called after the new contents are in the temporary file and before it replaces the old one
    // (tests use it to stand for a crash at that moment).
    void SetBeforeCommitHook(std::function<void()> hook) { m_beforeCommit = std::move(hook); }

private:
    MaybeRefusal Rewrite(const QString& section, const QString& key, const QString* value);

    QString m_folder;
    std::function<void()> m_beforeCommit;
};

} // namespace perumoa
