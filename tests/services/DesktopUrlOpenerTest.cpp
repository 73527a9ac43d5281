// The real opener, once: QDesktopServices hands the link to a handler registered for its scheme.
#include <gtest/gtest.h>

#include <vector>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include "services/MakerAddresses.h"
#include "services/UrlOpener.h"
#include "services/WebLinks.h"
#include "tests/services/QStringPrinter.h"

namespace perumoa {
namespace {

// A QObject with a slot, because QDesktopServices calls its handler by method name; Q_OBJECT in a
// .cpp file needs the .moc include at the end.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> caught;
public Q_SLOTS:
    void Catch(const QUrl& url) { caught.push_back(url); }
};

TEST(DesktopUrlOpener, HandsTheLinkToTheDesktop)
{
    LinkCatcher catcher;
    // "Catch" is looked up at run time, so renaming the slot still compiles. The registration is
    // process-wide and is undone before the checks, where an ASSERT could return early.
    QDesktopServices::setUrlHandler(WebScheme(), &catcher, "Catch");
    DesktopUrlOpener opener;
    const bool opened = opener.Open(HomePageLink());
    QDesktopServices::unsetUrlHandler(WebScheme());

    EXPECT_TRUE(opened);
    ASSERT_EQ(catcher.caught.size(), 1u);
    EXPECT_EQ(catcher.caught.front(), HomePageLink());
}

} // namespace
} // namespace perumoa

#include "DesktopUrlOpenerTest.moc"
