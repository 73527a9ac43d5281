#pragma once
// Waits for a signal with a time limit, so a slow outside service never hangs a window.
#include <chrono>
#include <functional>

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace perumoa {

// Connects to `signal`, runs `start`, then runs a local event loop (user input held back, so
// no second command can start meanwhile) until `sender` emits `signal` or `limit` passes.
// Returns false on time-out. A signal that comes later reaches nothing.
template <typename Sender, typename Signal>
bool StartAndWait(Sender* sender, Signal signal, const std::function<void()>& start,
                  std::chrono::milliseconds limit)
{
    QEventLoop loop;
    bool done = false;
    QObject::connect(sender, signal, &loop, [&done, &loop] {
        done = true;
        loop.quit();
    });
    start();
    if (done)
        return true;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(limit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done;
}

} // namespace perumoa
