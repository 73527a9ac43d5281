// The wait for a modal dialog that every window test rests on: a dialog that comes too late, or
// another one in its place, fails the test and is closed, so exec() returns instead of hanging.
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "tests/common/ModalDialog.h"

namespace perumoa {
namespace {

using namespace std::chrono_literals;

struct WaitCase {
    const char* name;
    const char* dialogName; // the dialog that comes up
    std::chrono::milliseconds comesAfter;
    bool answered;                     // the wait's action ran on it
    std::vector<const char*> failures; // each failure's telling words
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class ModalWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ModalWait, AnswersInTimeOrFailsAndClosesWhatComesUp)
{
    const WaitCase& c = GetParam();
    QDialog dialog;
    dialog.setObjectName(QString::fromLatin1(c.dialogName));
    // The test's own guard: should the wait leave the dialog up, it goes after 5 s and the
    // expectations below fail.
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(2); });

    bool answered = false;
    ::testing::TestPartResultArray failures;
    QElapsedTimer clock;
    int result = -1;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        test::OnModal(
            QStringLiteral("Wanted"),
            [&answered](QWidget* modal) {
                answered = true;
                static_cast<QDialog*>(modal)->accept();
            },
            200ms);
        QTest::qWait(static_cast<int>(c.comesAfter.count()));
        clock.start();
        result = dialog.exec();
    }
    EXPECT_EQ(answered, c.answered);
    EXPECT_EQ(result, c.answered ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), 1000) << "the dialog stayed up";
    ASSERT_EQ(failures.size(), static_cast<int>(c.failures.size()));
    for (int i = 0; i < failures.size(); ++i) {
        EXPECT_TRUE(failures.GetTestPartResult(i).nonfatally_failed());
        const std::string message = failures.GetTestPartResult(i).message();
        EXPECT_NE(message.find(c.failures[i]), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModalWait,
    ::testing::Values(WaitCase{"InTime", "Wanted", 0ms, true, {}},
                      WaitCase{"TooLate",
                               "Wanted",
                               400ms,
                               false,
                               {"no modal dialog Wanted within 200 ms; up instead: none",
                                "past the deadline of the wait for modal dialog Wanted, closed unanswered"}},
                      WaitCase{"AnotherInItsPlace",
                               "Other",
                               0ms,
                               false,
                               {"no modal dialog Wanted within 200 ms; up instead: Other",
                                "closed unanswered after"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace perumoa
