#pragma once
// A session with the user's mail service, step by step, so the inquiry can be driven and tested
// without one. Every step returns the error it met, or nothing.
#include <optional>

#include <QString>

namespace perumoa {

struct MailError {
    int Number = 0;
    QString Description;
};

class MailSession {
public:
    using Outcome = std::optional<MailError>;

    virtual ~MailSession() = default;
    virtual Outcome SignOn() = 0;
    // Starts a new, empty message in the session signed on to.
    virtual Outcome Compose() = 0;
    virtual Outcome SetRecipient(const QString& address) = 0;
    virtual Outcome SetSubject(const QString& subject) = 0;
    // Hands the message to the user's mail program, which shows it for writing and sending.
    virtual Outcome Send() = 0;
    virtual Outcome SignOff() = 0;
};

} // namespace perumoa
