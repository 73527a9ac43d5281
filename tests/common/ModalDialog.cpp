#include "tests/common/ModalDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace perumoa::test {
namespace {

void CloseEveryModal()
{
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
}

} // namespace

void OnModal(const QString& objectName, std::function<void(QWidget*)> action, std::chrono::milliseconds deadline)
{
    auto* poll = new QTimer;
    poll->setInterval(1);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(
        poll, &QTimer::timeout, poll, [poll, objectName, action = std::move(action), clock, deadline] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && (objectName.isEmpty() || modal->objectName() == objectName)) {
                poll->stop();
                poll->deleteLater();
                action(modal);
                return;
            }
            if (clock->elapsed() < deadline.count())
                return;
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal dialog " << (objectName.isEmpty() ? "at all" : qPrintable(objectName))
                          << " within " << deadline.count()
                          << " ms; up instead: " << (modal ? qPrintable(modal->objectName()) : "none");
            CloseEveryModal();
        });
    poll->start();
}

} // namespace perumoa::test
