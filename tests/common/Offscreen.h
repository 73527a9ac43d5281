#pragma once
// Test programs draw on Qt's offscreen platform, so they run without a display; QT_QPA_PLATFORM
// set by the caller (xcb under Xvfb, for example) wins. Call before the application is made. On
// Windows the program's own platform, windows, draws without a display too (under Wine, on its
// null driver): the static Qt there carries no other.
#include <QtGlobal>

namespace perumoa::test {

inline void UseOffscreenUnlessAsked()
{
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

} // namespace perumoa::test
