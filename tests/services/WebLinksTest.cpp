#include <gtest/gtest.h>

#include <QRegularExpression>

#include "services/MakerAddresses.h"
#include "services/WebLinks.h"
#include "tests/services/QStringPrinter.h"

namespace perumoa {
namespace {

const QString DownloadPath = QStringLiteral("/dlcn/lnf-dlcn.shtml");

QString Encoded(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

// "https://" with the scheme this program was built with.
QString SchemePart() { return WebScheme() + QStringLiteral("://"); }

TEST(WebLinks, PagesAreSchemeHostAndPath)
{
    EXPECT_EQ(Encoded(HomePageLink()), SchemePart() + WebHost() + "/index.htm");
    EXPECT_EQ(Encoded(MemberRegistrationLink()), SchemePart() + WebHost() + "/lnf-member.htm");
    EXPECT_EQ(Encoded(DownloadCornerLink({}, {})), SchemePart() + WebHost() + DownloadPath);
}

// The update link carries the member ID and password: it, and every other link to the maker's
// pages, travels encrypted in the program as built by default (PERUMOA_WEB_SCHEME "https").
TEST(WebLinks, EveryLinkTravelsEncrypted)
{
    EXPECT_EQ(WebScheme(), QStringLiteral("https"));
    const QUrl links[] = {HomePageLink(), MemberRegistrationLink(), DownloadCornerLink({}, {}),
                          DownloadCornerLink(QStringLiteral("member01"), QStringLiteral("pa55word"))};
    for (const QUrl& link : links) {
        SCOPED_TRACE(Encoded(link).toStdString());
        EXPECT_EQ(link.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(Encoded(link).startsWith(QStringLiteral("https://")));
    }
}

TEST(WebLinks, DownloadCornerIsPlainUnlessBothIdAndPasswordAreGiven)
{
    const struct {
        const char* id;
        const char* password;
    } cases[] = {{"", ""}, {"member01", ""}, {"", "secret"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password);
        EXPECT_EQ(Encoded(DownloadCornerLink(QString::fromUtf8(c.id), QString::fromUtf8(c.password))),
                  SchemePart() + WebHost() + DownloadPath);
    }
}

TEST(WebLinks, DownloadCornerCarriesIdAndPasswordAsUserInformation)
{
    EXPECT_EQ(Encoded(DownloadCornerLink(QStringLiteral("member01"), QStringLiteral("pa55word"))),
              SchemePart() + "member01:pa55word@" + WebHost() + DownloadPath);
}

// Whatever the member typed, a browser must reach the maker's host and the download page, and
// the ID and password must arrive as typed.
TEST(WebLinks, HostileIdOrPasswordCannotChangeHostOrPath)
{
    const char* const hostile[] = {
        "a@evil.example/",        "x#", "y?z",        "日本語", ":",   "%41", "a b", "\\evil.example\\",
        "user:pass@evil.example", "@",  "/../../etc", "%2F",    "ﾊﾟｽ",
    };
    for (const char* idText : hostile) {
        for (const char* passwordText : {"plain", "p@ss/w:rd#?", ":", "%", "パス"}) {
            const QString id = QString::fromUtf8(idText);
            const QString password = QString::fromUtf8(passwordText);
            SCOPED_TRACE(std::string(idText) + " / " + passwordText);

            const QString link = Encoded(DownloadCornerLink(id, password));
            // As a browser would split the text: the authority runs to the first "/", "?" or "#",
            // and the host follows the last "@" in it.
            ASSERT_TRUE(link.startsWith(SchemePart()));
            const QString rest = link.mid(SchemePart().size());
            const qsizetype authorityEnd = rest.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
            ASSERT_GE(authorityEnd, 0);
            const QString authority = rest.left(authorityEnd);
            EXPECT_EQ(authority.count(QLatin1Char('@')), 1);
            EXPECT_EQ(authority.section(QLatin1Char('@'), -1), WebHost());
            EXPECT_EQ(authority.section(QLatin1Char('@'), 0, 0).count(QLatin1Char(':')), 1);
            EXPECT_EQ(rest.mid(authorityEnd), DownloadPath);

            const QUrl parsed(link, QUrl::StrictMode);
            ASSERT_TRUE(parsed.isValid()) << parsed.errorString().toStdString();
            EXPECT_EQ(parsed.host(), WebHost());
            EXPECT_EQ(parsed.path(), DownloadPath);
            EXPECT_FALSE(parsed.hasQuery());
            EXPECT_FALSE(parsed.hasFragment());
            EXPECT_EQ(parsed.userName(QUrl::FullyDecoded), id);
            EXPECT_EQ(parsed.password(QUrl::FullyDecoded), password);
        }
    }
}

} // namespace
} // namespace perumoa
