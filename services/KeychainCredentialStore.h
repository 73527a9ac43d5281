#pragma once
// The system's credential store through QtKeychain: the Secret Service (libsecret) on Linux,
// the Credential Manager on Windows, the Keychain on macOS. Never falls back to a plain file.
#include <chrono>

#include "services/CredentialStore.h"

namespace perumoa {

class KeychainCredentialStore final : public CredentialStore {
public:
    static constexpr const char* DefaultService = "perumoa";
    static constexpr std::chrono::milliseconds DefaultLimit{5000};

    // service: the name the entries are filed under; limit: how long one call may take before
    // the store counts as unavailable.
    explicit KeychainCredentialStore(QString service = QString::fromLatin1(DefaultService),
                                     std::chrono::milliseconds limit = DefaultLimit);

    Result Read(const QString& key) override;
    Result Write(const QString& key, const QString& value) override;
    Result Remove(const QString& key) override;

private:
    QString m_service;
    std::chrono::milliseconds m_limit;
};

} // namespace perumoa
