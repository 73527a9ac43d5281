/*
 * Checks a helper that starts a job and waits for its signal or a time limit, returning whether
 * the signal came.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include "services/TimedWait.h"

namespace perumoa {
namespace {

using namespace std::chrono_literals;

class Job : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void Finished();

public:
    void FinishNow() { Q_EMIT Finished(); }
    void FinishLater() { QTimer::singleShot(0, this, &Job::FinishNow); }
};

TEST(StartAndWait, JobThatEndsWhileStartingNeedsNoWait)
{
    // With a limit of 0 ms, success shows that a signal sent during the start counts, so the
    // helper must connect before starting.
    Job job;
    EXPECT_TRUE(StartAndWait(
        &job, &Job::Finished, [&] { job.FinishNow(); }, 0ms));
}

TEST(StartAndWait, JobThatEndsInTheEventLoopEndsTheWait)
{
    // The 60 s are only a ceiling; the zero timer fires as soon as the event loop runs.
    Job job;
    EXPECT_TRUE(StartAndWait(
        &job, &Job::Finished, [&] { job.FinishLater(); }, 60s));
}

TEST(StartAndWait, JobWithoutAnswerTimesOutAndItsLateEndReachesNothing)
{
    Job job;
    EXPECT_FALSE(StartAndWait(
        &job, &Job::Finished, [] {}, 0ms));
    job.FinishLater(); // the wait is over; its loop and flag are gone
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace perumoa

#include "TimedWaitTest.moc"
