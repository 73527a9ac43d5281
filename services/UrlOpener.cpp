/*
 * Passes the link to Qt's desktop services and returns their answer unchanged.
 */
#include "services/UrlOpener.h"

#include <QDesktopServices>

namespace perumoa {

bool DesktopUrlOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace perumoa
