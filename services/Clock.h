#pragma once
// The clock, behind an interface so tests need not wait.
#include <chrono>

#include <QDate>
#include <QElapsedTimer>

namespace perumoa {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary start; unaffected by midnight or clock changes.
    virtual std::chrono::milliseconds Elapsed() const = 0;
    // Blocks for about `duration` without burning a core (the real clock sleeps).
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
    virtual QDate Today() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    std::chrono::milliseconds Elapsed() const override;
    void Sleep(std::chrono::milliseconds duration) override;
    QDate Today() const override;

private:
    QElapsedTimer m_timer;
};

} // namespace perumoa
