#pragma once
// Test programs draw on Qt's offscreen platform, so they run without a display; QT_QPA_PLATFORM
// set by the caller (xcb under Xvfb, for example) wins. Call before the application is made.
#include <QtGlobal>

namespace perumoa::test {

inline void UseOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace perumoa::test
