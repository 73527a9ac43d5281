#pragma once
// Fakes for the member and support services: a credential store in memory, a URL opener that
// records, and a mail session that records its steps and fails where it is told to.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QUrl>

#include "services/CredentialStore.h"
#include "services/MailSession.h"
#include "services/UrlOpener.h"

namespace perumoa::test {

class FakeCredentialStore final : public CredentialStore {
public:
    bool available = true;
    std::map<QString, QString> entries;
    int calls = 0;

    Result Read(const QString& key) override
    {
        ++calls;
        if (!available)
            return {Status::Unavailable, {}};
        const auto it = entries.find(key);
        if (it == entries.end())
            return {Status::NotFound, {}};
        return {Status::Ok, it->second};
    }
    Result Write(const QString& key, const QString& value) override
    {
        ++calls;
        if (!available)
            return {Status::Unavailable, {}};
        entries[key] = value;
        return {};
    }
    Result Remove(const QString& key) override
    {
        ++calls;
        if (!available)
            return {Status::Unavailable, {}};
        return entries.erase(key) ? Result{} : Result{Status::NotFound, {}};
    }
};

class FakeUrlOpener final : public UrlOpener {
public:
    bool succeed = true;
    std::vector<QUrl> opened;

    bool Open(const QUrl& url) override
    {
        opened.push_back(url);
        return succeed;
    }
};

// Records "SignOn", "Compose", "SetRecipient <address>", "SetSubject <subject>", "Send",
// "SignOff" into `log` (shared with whoever else writes there, e.g. a report callback).
class FakeMailSession final : public MailSession {
public:
    explicit FakeMailSession(std::vector<QString>& log) : m_log(log) {}

    std::map<QString, MailError> failAt; // step name -> the error it raises

    Outcome SignOn() override { return Step(QStringLiteral("SignOn")); }
    Outcome Compose() override { return Step(QStringLiteral("Compose")); }
    Outcome SetRecipient(const QString& address) override
    {
        return Step(QStringLiteral("SetRecipient"), address);
    }
    Outcome SetSubject(const QString& subject) override
    {
        return Step(QStringLiteral("SetSubject"), subject);
    }
    Outcome Send() override { return Step(QStringLiteral("Send")); }
    Outcome SignOff() override { return Step(QStringLiteral("SignOff")); }

private:
    Outcome Step(const QString& name, const QString& argument = {})
    {
        m_log.push_back(argument.isEmpty() ? name : name + QLatin1Char(' ') + argument);
        if (const auto it = failAt.find(name); it != failAt.end())
            return it->second;
        return std::nullopt;
    }
    std::vector<QString>& m_log;
};

} // namespace perumoa::test
