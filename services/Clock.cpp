/*
 * Implements the clock with Qt's elapsed timer, thread sleep and current date.
 */
#include "services/Clock.h"

#include <QThread>

namespace perumoa {

SystemClock::SystemClock() { m_timer.start(); }

std::chrono::milliseconds SystemClock::Elapsed() const
{
    return std::chrono::milliseconds(m_timer.elapsed());
}

void SystemClock::Sleep(std::chrono::milliseconds duration)
{
    // Cast to unsigned long, a negative count would become a huge wait.
    if (duration.count() > 0)
        QThread::msleep(static_cast<unsigned long>(duration.count()));
}

QDate SystemClock::Today() const { return QDate::currentDate(); }

} // namespace perumoa
