/*
 * Drives a mail session through its steps in order and formats the error a step may report.
 */
#include "services/MailInquiry.h"

namespace perumoa {

QString InquirySubject() { return QStringLiteral("御問合せ"); }

QString MailErrorText(const MailError& error)
{
    return QString::number(error.Number) + QLatin1Char('\n') + error.Description;
}

void RunMailInquiry(MailSession& session, const QString& address,
                    const std::function<void(const MailError&)>& report)
{
    // The steps only run in the loop below, so none is called after a failure.
    const std::function<MailSession::Outcome()> steps[] = {
        [&] { return session.SignOn(); },
        [&] { return session.Compose(); },
        [&] { return session.SetRecipient(address); },
        [&] { return session.SetSubject(InquirySubject()); },
        [&] { return session.Send(); },
    };
    for (const auto& step : steps) {
        if (const MailSession::Outcome error = step()) {
            report(*error);
            // Leaves the loop, not the function, so sign-off also follows a failed sign-on.
            break;
        }
    }
    session.SignOff();
}

} // namespace perumoa
