#pragma once
// The download-corner member ID and password. The ID stays in the settings file
// (ProgramSettings::MemberId); the password lives in the system's credential store under the key "USER/PSWD" and
// is never written to the file. A clear-text PSWD left in the file by an earlier version is moved
// into the store and removed from the file the first time it is read. Without a credential store
// the password is kept for this run only, by this object.
#include <QString>
#include <QUrl>

namespace perumoa {

class CredentialStore;
class SettingsFile;

class MemberAccount {
public:
    // The credential store's key of the password.
    static constexpr const char* StoreKey = "USER/PSWD";

    struct SaveOutcome {
        enum class Kind {
            Saved,       // ID in the file, password in the credential store
            ThisRunOnly, // ID in the file, password kept until the program ends; `message` says so
            NotSaved,    // the ID could not be written; nothing changed; `message` says why
        };
        Kind kind = Kind::Saved;
        QString message; // Japanese, for the user
    };

    MemberAccount(SettingsFile& settings, CredentialStore& store);

    // The stored ID ("" when none).
    QString ReadId();

    // The stored password ("" when none), kept as this run's. Moves a clear-text
    // password out of the file first. Without a credential store: this run's password.
    QString ReadPassword();

    // Moves a clear-text PSWD out of the settings file into the credential store. Where the
    // store cannot take it, the file is left as it is (the password is not lost) and the value
    // is kept for this run. Returns the password found in the file, or "" when there was none.
    QString MigrateClearTextPassword();

    // Stores the ID in the file and the password in the credential store (an empty password
    // removes the stored one). The ID is written first; when that fails nothing else changes.
    SaveOutcome Save(const QString& id, const QString& password);

    // The download-corner link with the stored ID and password (the plain page without them).
    QUrl DownloadCornerLink();

private:
    SettingsFile& m_settings;
    CredentialStore& m_store;
    QString m_password; // as last read or saved: the one a run without a credential store has
};

// The messages shown when the credential store cannot be reached: a new password is kept for
// this run only; an empty one cannot remove the password stored before.
QString NoCredentialStoreMessage();
QString StoredPasswordNotRemovedMessage();

} // namespace perumoa
