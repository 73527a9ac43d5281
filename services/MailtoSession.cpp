/*
 * Collects a recipient and subject in memory and turns them into a mailto: link when the message
 * is sent. Two flags enforce the order: Compose needs a sign-on, and the later steps need a
 * composed message. A step out of order returns an error and changes nothing.
 */
#include "services/MailtoSession.h"

#include "services/UrlOpener.h"

namespace perumoa {
namespace {

constexpr int NotSignedOnNumber = 32050;
constexpr int NoMessageNumber = 32051;

MailError NotSignedOn()
{
    return {NotSignedOnNumber, QStringLiteral("メールサービスにサインオンしていません。")};
}

MailError NoMessage() { return {NoMessageNumber, QStringLiteral("作成中のメッセージがありません。")}; }

} // namespace

MailtoSession::MailtoSession(UrlOpener& opener) : m_opener(opener) {}

MailSession::Outcome MailtoSession::SignOn()
{
    m_signedOn = true;
    return {};
}

MailSession::Outcome MailtoSession::Compose()
{
    if (!m_signedOn)
        return NotSignedOn();
    m_composing = true;
    // Nothing from an earlier message may reach the new link.
    m_recipient.clear();
    m_subject.clear();
    return {};
}

MailSession::Outcome MailtoSession::SetRecipient(const QString& address)
{
    if (!m_composing)
        return NoMessage();
    m_recipient = address;
    return {};
}

MailSession::Outcome MailtoSession::SetSubject(const QString& subject)
{
    if (!m_composing)
        return NoMessage();
    m_subject = subject;
    return {};
}

MailSession::Outcome MailtoSession::Send()
{
    if (!m_composing)
        return NoMessage();
    // When opening fails, the message stays in composition, so Send can be called again.
    if (!m_opener.Open(Link()))
        return MailError{OpenFailedNumber,
                         QStringLiteral("メールソフトを起動できませんでした。"
                                        "既定のメールソフトが設定されているか確認して下さい。")};
    m_composing = false;
    return {};
}

MailSession::Outcome MailtoSession::SignOff()
{
    m_signedOn = false;
    m_composing = false;
    return {};
}

QUrl MailtoSession::Link() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode: "?" or "#" in the address stay part of the address.
    url.setPath(m_recipient, QUrl::DecodedMode);
    // The subject is encoded first, so that an '&' in it becomes %26 instead of starting another
    // mail field. StrictMode then takes the query as already encoded.
    if (!m_subject.isEmpty())
        url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(m_subject)),
                     QUrl::StrictMode);
    return url;
}

} // namespace perumoa
