#include "tests/common/ModalDialog.h"

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace perumoa::test {
namespace {

QString Named(const QString& objectName)
{
    return objectName.isEmpty() ? QStringLiteral("at all") : objectName;
}

// Closes every modal dialog that is up; returns the objectNames of those it closed.
QStringList CloseEveryModal()
{
    QStringList closed;
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        closed << modal->objectName();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
    return closed;
}

// One wait of OnModal, polled on the event loop.
struct Wait {
    QString objectName;
    std::function<void(QWidget*)> action;
    std::chrono::milliseconds deadline;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QElapsedTimer clock;
    bool missed = false;
};

void Poll(QTimer* poll, Wait& wait)
{
    const auto end = [poll] {
        poll->stop();
        poll->deleteLater();
    };
    // The test that waited is over (its event loop did not run again after it gave up waiting):
    // the wait must not act on, nor close, the dialogs of the tests after it.
    if (::testing::UnitTest::GetInstance()->current_test_info() != wait.test) {
        end();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!wait.missed) {
        if (modal && modal->isVisible()
            && (wait.objectName.isEmpty() || modal->objectName() == wait.objectName)) {
            end();
            wait.action(modal);
            return;
        }
        if (wait.clock.elapsed() < wait.deadline.count())
            return;
        wait.missed = true;
        ADD_FAILURE() << "no modal dialog " << qPrintable(Named(wait.objectName)) << " within "
                      << wait.deadline.count()
                      << " ms; up instead: " << (modal ? qPrintable(modal->objectName()) : "none");
    }
    // Past the deadline the test has failed. Every modal dialog up now, or coming up later in the
    // same test, is closed at once: no exec() is left waiting for an answer no one will give.
    if (!modal)
        return;
    const qint64 after = wait.clock.elapsed();
    const QStringList closed = CloseEveryModal();
    ADD_FAILURE() << "past the deadline of the wait for modal dialog " << qPrintable(Named(wait.objectName))
                  << ", closed unanswered after " << after
                  << " ms: " << qPrintable(closed.join(QStringLiteral(", ")));
}

} // namespace

void OnModal(const QString& objectName, std::function<void(QWidget*)> action, std::chrono::milliseconds deadline)
{
    auto* poll = new QTimer(
        QCoreApplication::instance()); // a wait left over at the end goes with the application
    poll->setInterval(1);
    auto wait = std::make_shared<Wait>();
    wait->objectName = objectName;
    wait->action = std::move(action);
    wait->deadline = deadline;
    wait->clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, wait] { Poll(poll, *wait); });
    poll->start();
}

} // namespace perumoa::test
