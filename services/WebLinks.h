#pragma once
// Links to the maker's web pages: the web scheme and host (MakerAddresses.h) and the page's path.
#include <QString>
#include <QUrl>

namespace perumoa {

namespace PagePaths {
inline constexpr const char* Home = "/index.htm";
inline constexpr const char* MemberRegistration = "/lnf-member.htm";
inline constexpr const char* DownloadCorner = "/dlcn/lnf-dlcn.shtml";
} // namespace PagePaths

// scheme + "://" + host + path; the scheme is "https" unless the build says otherwise.
QUrl PageLink(const char* path);

QUrl HomePageLink();
QUrl MemberRegistrationLink();

// The download-corner page. With both an ID and a password they go into the link's
// user-information part, percent-encoded, so that no character of either ("@", "/", ":", "#",
// "?", ...) can change the host or the path. With either one empty: the plain page.
QUrl DownloadCornerLink(const QString& id, const QString& password);

} // namespace perumoa
