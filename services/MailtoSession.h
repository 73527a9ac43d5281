#pragma once
// The mail session on every platform: the message becomes a mailto: link (address and subject,
// percent-encoded) that the desktop opens in the user's mail program, where the user writes the
// text and sends or discards it.
#include <QString>
#include <QUrl>

#include "services/MailSession.h"

namespace perumoa {

class UrlOpener;

class MailtoSession final : public MailSession {
public:
    // Reported when the desktop cannot open the link (no mail program).
    static constexpr int OpenFailedNumber = 32002;

    explicit MailtoSession(UrlOpener& opener);

    Outcome SignOn() override;
    Outcome Compose() override;
    Outcome SetRecipient(const QString& address) override;
    Outcome SetSubject(const QString& subject) override;
    Outcome Send() override;
    Outcome SignOff() override;

    // The link for the message composed so far.
    QUrl Link() const;

private:
    UrlOpener& m_opener;
    bool m_signedOn = false;
    bool m_composing = false;
    QString m_recipient;
    QString m_subject;
};

} // namespace perumoa
