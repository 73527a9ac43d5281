#pragma once
// The Windows Credential Manager: each secret a generic credential of the user's, kept on this
// machine ("perumoa/<key>" in the control panel's Windows credentials).
#include "services/CredentialStore.h"

namespace perumoa {

class WindowsCredentialStore final : public CredentialStore {
public:
    static constexpr const char* DefaultService = "perumoa";

    // service: the first part of each credential's name.
    explicit WindowsCredentialStore(QString service = QString::fromLatin1(DefaultService));

    Result Read(const QString& key) override;
    Result Write(const QString& key, const QString& value) override;
    Result Remove(const QString& key) override;

    // The credential's name for a key.
    QString TargetName(const QString& key) const;

private:
    QString m_service;
};

} // namespace perumoa
