#pragma once
// Waiting for a modal dialog in window tests, with a deadline instead of a hang.
#include <chrono>
#include <functional>

#include <QString>

class QWidget;

namespace perumoa::test {

// Runs `action` on the modal dialog whose objectName is `objectName` ("" for any) once it is up.
// The wait goes through the event loop, so it works while another dialog's exec() is running.
// When no such dialog is up by `deadline`, the test fails naming the dialog it waited for and the
// one that is up instead, and every modal dialog still up is closed, so exec() returns and the test
// ends rather than hanging until CTest's timeout.
void OnModal(const QString& objectName, std::function<void(QWidget*)> action,
             std::chrono::milliseconds deadline = std::chrono::seconds(10));

} // namespace perumoa::test
