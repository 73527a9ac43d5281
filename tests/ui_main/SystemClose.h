#pragma once
// A close request as the window system delivers it (the close box, Alt+F4, the window manager):
// handed to Qt's window-system interface, it reaches the widget as a spontaneous close event.
class QWindow;

class QWindowSystemInterface {
public:
    struct SynchronousDelivery;
    template <typename Delivery>
    static bool handleCloseEvent(QWindow* window);
};

namespace perumoa::test {

// True when the window accepted the close.
inline bool CloseFromWindowSystem(QWindow* window)
{
    return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
}

} // namespace perumoa::test
