#include "services/WebLinks.h"

#include "services/MakerAddresses.h"

namespace perumoa {

QUrl PageLink(const char* path)
{
    QUrl url;
    url.setScheme(WebScheme());
    url.setHost(WebHost());
    url.setPath(QString::fromLatin1(path));
    return url;
}

QUrl HomePageLink() { return PageLink(PagePaths::Home); }

QUrl MemberRegistrationLink() { return PageLink(PagePaths::MemberRegistration); }

QUrl DownloadCornerLink(const QString& id, const QString& password)
{
    QUrl url = PageLink(PagePaths::DownloadCorner);
    if (id.isEmpty() || password.isEmpty())
        return url;
    // Everything but the unreserved characters is percent-encoded, ":" in the password too, so
    // the text can only ever be the user information, whatever parser reads the link.
    url.setUserName(QString::fromLatin1(QUrl::toPercentEncoding(id)), QUrl::StrictMode);
    url.setPassword(QString::fromLatin1(QUrl::toPercentEncoding(password)), QUrl::StrictMode);
    return url;
}

} // namespace perumoa
