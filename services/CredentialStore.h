#pragma once
// Where secrets (the download-corner password) are kept: the system's credential store in the
// program, an in-memory fake in tests. Nothing here logs or prints a secret.
#include <QString>

namespace perumoa {

class CredentialStore {
public:
    enum class Status {
        Ok,          // done; for Read, `value` holds the secret
        NotFound,    // Read or Remove of a key that holds nothing
        Unavailable, // no store, access refused, or no answer in time
    };
    struct Result {
        Status status = Status::Ok;
        QString value;
    };

    virtual ~CredentialStore() = default;
    virtual Result Read(const QString& key) = 0;
    virtual Result Write(const QString& key, const QString& value) = 0;
    virtual Result Remove(const QString& key) = 0;
};

} // namespace perumoa
