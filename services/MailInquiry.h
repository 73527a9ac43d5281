#pragma once
// The mail inquiry: a message to the inquiry address with the subject "御問合せ", written and sent
// by the user in their own mail program.
#include <functional>

#include <QString>

#include "services/MailSession.h"

namespace perumoa {

QString InquirySubject();

// "<number>\n<description>", the text of the message box that reports a failed step: the number
// on one line, the description on the next (a lone CR would show as no break at all).
QString MailErrorText(const MailError& error);

// Signs on, composes, sets recipient and subject, and sends. The first step that fails ends
// these steps and is handed to `report`. Sign-off follows in every case, after the report; its
// own failure is ignored.
void RunMailInquiry(MailSession& session, const QString& address,
                    const std::function<void(const MailError&)>& report);

} // namespace perumoa
