#pragma once
// Shows a link in the user's browser or mail program, behind an interface so tests can catch it.
#include <QUrl>

namespace perumoa {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the desktop took the link; a failure leaves everything as it was.
    virtual bool Open(const QUrl& url) = 0;
};

// The real one: QDesktopServices::openUrl.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const QUrl& url) override;
};

} // namespace perumoa
