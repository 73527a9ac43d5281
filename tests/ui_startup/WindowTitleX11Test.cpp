// The titles the window system shows (_NET_WM_NAME under X11) are exactly the windows' captions:
// nothing is appended to them, also after the splash and the about box have loaded the
// application title. Run under Xvfb by the ui_startup.x11 test; skipped on other platforms.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/settings/AboutBox.h"
#include "ui/settings/FolderChooser.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/startup/SplashWindow.h"
#include "ui/startup/StartupDialog.h"

namespace perumoa::test {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's _NET_WM_NAME as the X server holds it.
std::optional<QString> NetWmName(const QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                         Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), 0, 1024),
        nullptr));
    if (!reply)
        return std::nullopt;
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

TEST(WindowTitlesOnX11, AreExactlyTheCaptions)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs the X11 platform";
    StartupWorld world;
    SplashWindow splash(world.clock); // loads the application title
    NoSystemInfo platform;
    AboutBox about(platform, world.boxes, world.settings.Path()); // loads it again
    StartupDialog question(world.Context(), world.clock);
    SettingsDialog settings(world.Context(), world.window);
    FolderChooser chooser(world.Context());

    const std::pair<QWidget*, QString> windows[] = {
        {&question, QStringLiteral("PATデータ確認")},
        {&settings, QStringLiteral("設定")},
        {&chooser, QStringLiteral("PAT98データフォルダー設定")},
        {&about, QStringLiteral("タルト君のペルモア！！！のﾊﾞｰｼﾞｮﾝ情報")},
    };
    for (const auto& [window, caption] : windows) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(NetWmName(*window).value_or(QStringLiteral("<none>")).toStdString(), caption.toStdString());
        window->hide();
    }
}

} // namespace
} // namespace perumoa::test
