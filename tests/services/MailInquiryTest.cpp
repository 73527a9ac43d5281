/*
 * Checks the order of steps in a mail inquiry, then the session that turns those steps into a
 * mailto link. In the first tests the fake session and the report callback write to one log, so a
 * single list shows what ran, what was reported and in which order. The mailto tests look at the
 * links a fake opener received, and there the log holds reports only. A step returns an error or
 * nothing, so EXPECT_FALSE on a step means that it succeeded.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QUrlQuery>

#include "services/MailInquiry.h"
#include "services/MailtoSession.h"
#include "services/MakerAddresses.h"
#include "tests/services/QStringPrinter.h"
#include "tests/services/ServiceFakes.h"

namespace perumoa {
namespace {

using test::FakeMailSession;
using test::FakeUrlOpener;
using Log = std::vector<QString>;

// Runs the inquiry on `session`, writing each report into the same log as the session's steps.
void Inquire(MailSession& session, Log& log, const QString& address = QStringLiteral("desk@example.org"))
{
    RunMailInquiry(session, address,
                   [&log](const MailError& error) { log.push_back("report " + MailErrorText(error)); });
}

TEST(MailInquiry, WithoutErrorsRunsEveryStepAndReportsNothing)
{
    Log log;
    FakeMailSession session(log);
    Inquire(session, log);
    // The test passes in only the address; the subject comes from RunMailInquiry itself.
    EXPECT_EQ(log, (Log{"SignOn", "Compose", "SetRecipient desk@example.org", "SetSubject 御問合せ", "Send",
                        "SignOff"}));
}

TEST(MailInquiry, FailingStepEndsTheStepsIsReportedThenSignsOff)
{
    const Log steps{"SignOn", "Compose", "SetRecipient desk@example.org", "SetSubject 御問合せ", "Send"};
    // Keys for failAt, which knows steps by bare name, while `steps` holds them as logged, with
    // arguments. Both lists must keep the same order, since one index serves both.
    const char* const names[] = {"SignOn", "Compose", "SetRecipient", "SetSubject", "Send"};
    for (std::size_t failing = 0; failing < std::size(names); ++failing) {
        SCOPED_TRACE(names[failing]);
        Log log;
        FakeMailSession session(log);
        session.failAt[QString::fromLatin1(names[failing])] = {32003,
                                                               QStringLiteral("ログオンに失敗しました")};
        Inquire(session, log);

        // Keeps the steps up to and including the failing one. With failing = 2 that is SignOn,
        // Compose and SetRecipient, then the report, then SignOff. SignOff is expected even when
        // SignOn itself failed.
        Log expected(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(failing) + 1);
        expected.push_back(QStringLiteral("report 32003\nログオンに失敗しました"));
        expected.push_back(QStringLiteral("SignOff"));
        EXPECT_EQ(log, expected);
    }
}

TEST(MailInquiry, FailingSignOffIsNotReported)
{
    // A failing SignOff alone gives no report; together with a failing SignOn it gives one, for
    // SignOn. SignOff comes last in both cases.
    for (bool signOnFails : {false, true}) {
        Log log;
        FakeMailSession session(log);
        session.failAt[QStringLiteral("SignOff")] = {32050, QStringLiteral("x")};
        if (signOnFails)
            session.failAt[QStringLiteral("SignOn")] = {32003, QStringLiteral("y")};
        Inquire(session, log);
        EXPECT_EQ(log.back(), "SignOff");
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const QString& l) { return l.startsWith("report"); }),
                  signOnFails ? 1 : 0);
    }
}

TEST(MailInquiry, ErrorTextIsNumberLineBreakDescription)
{
    // The number is written in signed decimal, so a negative one keeps its minus sign.
    EXPECT_EQ(MailErrorText({-2147221231, QStringLiteral("送信できません")}),
              QStringLiteral("-2147221231\n送信できません"));
}

TEST(MailtoSession, OpensMailtoLinkWithAddressAndSubject)
{
    FakeUrlOpener opener;
    MailtoSession session(opener);
    Log log;
    Inquire(session, log, InquiryAddress());

    // MailtoSession does not write to this log, so an empty log means that no step reported an
    // error.
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl& link = opener.opened.front();
    // The subject travels as percent-encoded UTF-8: 御 becomes %E5%BE%A1. The query check further
    // down decodes it back.
    EXPECT_EQ(link.toString(QUrl::FullyEncoded),
              "mailto:" + InquiryAddress() + "?subject=%E5%BE%A1%E5%95%8F%E5%90%88%E3%81%9B");
    EXPECT_EQ(link.path(), InquiryAddress());
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("御問合せ"));
}

TEST(MailtoSession, AddressAndSubjectCannotAddFieldsToTheLink)
{
    FakeUrlOpener opener;
    MailtoSession session(opener);
    // Calls the steps directly because RunMailInquiry would set its own subject.
    ASSERT_FALSE(session.SignOn());
    ASSERT_FALSE(session.Compose());
    ASSERT_FALSE(session.SetRecipient(QStringLiteral("a?cc=evil@x.example#b@desk.example")));
    ASSERT_FALSE(session.SetSubject(QStringLiteral("q&body=spam=1#?")));
    ASSERT_FALSE(session.Send());

    // Parses the link again from its text, as a receiving mail program would. Left unescaped, the
    // "?" in the address would start the query early, "&body=" would add a second field and "#"
    // would cut the rest off as a fragment.
    const QUrl parsed(opener.opened.at(0).toString(QUrl::FullyEncoded), QUrl::StrictMode);
    EXPECT_EQ(parsed.path(QUrl::FullyDecoded), QStringLiteral("a?cc=evil@x.example#b@desk.example"));
    const QUrlQuery query(parsed);
    EXPECT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("q&body=spam=1#?"));
    EXPECT_FALSE(parsed.hasFragment());
}

TEST(MailtoSession, LinkThatCannotBeOpenedIsTheSendStepsError)
{
    FakeUrlOpener opener;
    // The opener still records the link but answers false. Exactly one report may follow, carrying
    // the session's own error number.
    opener.succeed = false;
    MailtoSession session(opener);
    Log log;
    Inquire(session, log);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].startsWith("report " + QString::number(MailtoSession::OpenFailedNumber) + "\n"));
    EXPECT_TRUE(log[0].contains(QStringLiteral("メールソフト")));
}

TEST(MailtoSession, StepsOutOfOrderFailInsteadOfSending)
{
    FakeUrlOpener opener;
    MailtoSession session(opener);
    // EXPECT_TRUE here means that the step returned an error. The refused calls must not spoil the
    // session: SignOn still succeeds after them, and no link is opened at any point.
    EXPECT_TRUE(session.Compose()); // not signed on
    EXPECT_TRUE(session.SetRecipient(QStringLiteral("a@b")));
    EXPECT_TRUE(session.Send());
    ASSERT_FALSE(session.SignOn());
    EXPECT_FALSE(session.SignOff());
    EXPECT_FALSE(session.SignOff()); // twice is harmless
    EXPECT_TRUE(opener.opened.empty());
}

} // namespace
} // namespace perumoa
