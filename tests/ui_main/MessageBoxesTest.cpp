// The real message boxes, looked at and answered by a timer that finds the open box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/common/ModalDialog.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;
using Std = QMessageBox::StandardButton;

// Copied out while the box is open, so a test can compare it after the call has returned. If the
// callback never got as far as a message box, shown stays false and the other fields keep these
// defaults.
struct Seen {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QList<Std> buttons;
    QStringList buttonTexts;
    Std defaultButton = QMessageBox::NoButton;
};

// Enter and Escape are keys, so their result depends on the box's default and escape buttons. Ok
// and Discard click that very button, so the box must have it: QMessageBox::button() gives null
// for one it lacks.
enum class Press { Enter, Escape, Ok, Discard };

// Records the next modal box once it is up and answers it.
void AnswerNextBox(Seen& seen, Press press)
{
    // Arm this before the call that opens the box, as that call returns only once the box is
    // answered. The callback runs after this function has returned: press is therefore copied,
    // while seen is a reference and must outlive the box.
    test::OnModal(QString(), [&seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed ASSERT leaves this lambda, not the test; shown is then still false, which is
        // what the tests' own check of it catches.
        ASSERT_NE(box, nullptr);
        seen.shown = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        // Both lists grow in the same pass, so an index means the same button in each. They are
        // appended to, so every box needs a fresh Seen.
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << box->standardButton(b);
            seen.buttonTexts << b->text();
        }
        // A box without a default button returns null here, and the field keeps NoButton.
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        switch (press) {
        case Press::Enter:
            // Sent to the box and not to a button: the dialog's key handling then clicks whichever
            // button is the default.
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Press::Escape:
            // Takes the box's escape button: Cancel where there is one, or the single button of a
            // box that has no other.
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Press::Ok:
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case Press::Discard:
            QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
            break;
        }
    });
}

// Also used as the suffix of parameterized test names, so each result must be unique within a
// suite and made of letters and digits.
std::string PressName(Press press)
{
    switch (press) {
    case Press::Enter:
        return "Enter";
    case Press::Escape:
        return "Escape";
    case Press::Ok:
        return "Ok";
    case Press::Discard:
        return "Discard";
    }
    // Reached only with a value that is none of the enumerators.
    return {};
}

struct QuestionCase {
    Press press;
    Answer answer;
};

class QtQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QtQuestion, OkAndCancelWithQuestionIconAndCancelTheDefault)
{
    QtMessageBoxes boxes;
    Seen seen;
    // Armed first, because Question below opens the box and waits inside the EXPECT_EQ.
    AnswerNextBox(seen, GetParam().press);
    EXPECT_EQ(boxes.Question(nullptr, QStringLiteral("消去してよろしいですか？"), ConfirmTitle()),
              GetParam().answer);
    // An ASSERT, since without a box the comparisons below would merely report the defaults of
    // Seen.
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.title, "終了確認");
    EXPECT_EQ(seen.text, "消去してよろしいですか？");
    // Compares the order as well as the set: OK comes before Cancel.
    EXPECT_EQ(seen.buttons, (QList<Std>{QMessageBox::Ok, QMessageBox::Cancel}));
    EXPECT_EQ(seen.defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(seen.buttonTexts, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
}

// Enter and Escape both expect Cancel but by different ways, the default button and the escape
// button. OK has to be clicked to be the answer.
INSTANTIATE_TEST_SUITE_P(Presses, QtQuestion,
                         ::testing::Values(QuestionCase{Press::Enter, Answer::Cancel},
                                           QuestionCase{Press::Escape, Answer::Cancel},
                                           QuestionCase{Press::Ok, Answer::Ok}),
                         [](const auto& info) { return PressName(info.param.press); });

// A question that keeps something (the restore of the last input) has OK the default.
TEST(QtMessageBoxes, QuestionWithOkTheDefaultTakesOkOnEnter)
{
    QtMessageBoxes boxes;
    for (const Press press : {Press::Enter, Press::Escape}) {
        Seen seen;
        AnswerNextBox(seen, press);
        const Answer answer = boxes.Question(nullptr, QStringLiteral("前回の入力を復元しますか？"),
                                             QStringLiteral("入力の復元"), Answer::Ok);
        // The fourth argument moves the default only: Enter now gives OK, while Escape still gives
        // Cancel.
        EXPECT_EQ(answer, press == Press::Enter ? Answer::Ok : Answer::Cancel) << PressName(press);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
        EXPECT_EQ(seen.buttons, (QList<Std>{QMessageBox::Ok, QMessageBox::Cancel}));
    }
}

TEST(QtMessageBoxes, SaveQuestionOffersSaveDiscardAndCancelWithSaveTheDefault)
{
    using Save = MessageBoxes::SaveAnswer;
    const struct {
        Press press;
        Save answer;
    } cases[] = {{Press::Enter, Save::Save}, {Press::Discard, Save::Discard}, {Press::Escape, Save::Cancel}};
    QtMessageBoxes boxes;
    for (const auto& c : cases) {
        Seen seen;
        AnswerNextBox(seen, c.press);
        EXPECT_EQ(boxes.SaveQuestion(nullptr, QStringLiteral("保存しますか？"), ConfirmTitle()), c.answer)
            << PressName(c.press);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.title, "終了確認");
        EXPECT_EQ(seen.text, "保存しますか？");
        // Three captions in total, with three different ones each found, means exactly these, in
        // whatever order the style lays the buttons out.
        EXPECT_EQ(seen.buttonTexts.size(), 3);
        for (const char* caption : {"保存", "保存しない", "キャンセル"})
            EXPECT_TRUE(seen.buttonTexts.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_EQ(seen.defaultButton, QMessageBox::Save);
    }
}

TEST(QtMessageBoxes, WarningAndPlainHaveOkOnlyAndTheApplicationTitleWhenNoneIsGiven)
{
    QtMessageBoxes boxes;
    const struct {
        // Wraps the two calls in one signature so that the loop can run both kinds with both
        // titles, four boxes in all.
        std::function<void(const QString&)> show;
        QMessageBox::Icon icon;
    } kinds[] = {
        {[&](const QString& title) { boxes.Warning(nullptr, QStringLiteral("警告"), title); },
         QMessageBox::Warning},
        {[&](const QString& title) { boxes.Plain(nullptr, QStringLiteral("警告"), title); },
         QMessageBox::NoIcon},
    };
    for (const auto& kind : kinds) {
        for (const QString& title : {QString(), QStringLiteral("読込みデータ確認")}) {
            Seen seen;
            AnswerNextBox(seen, Press::Enter);
            kind.show(title);
            ASSERT_TRUE(seen.shown);
            EXPECT_EQ(seen.icon, kind.icon);
            // An empty title is expected to come out as the application's own, a given one
            // unchanged.
            EXPECT_EQ(seen.title, title.isEmpty() ? AppTitle() : title);
            EXPECT_EQ(seen.buttons, QList<Std>{QMessageBox::Ok});
        }
    }
}

// Windows open wholly on the screen, the first in its middle and each further one a step down and
// to the right; a box stands over the middle of the window it is asked for, or of the active window.
TEST(WindowPlacement, WindowsOpenWholeOnTheScreenAndBoxesStandOverThem)
{
    const int step = Tw(480);
    // Keeps the windows open for the whole test; the boxes below are asked over the second and
    // third.
    std::vector<std::unique_ptr<QWidget>> windows;
    // 1 to 3 check the middle and the steps. 40 checks only that the window is still whole on the
    // screen, where 39 plain steps from the middle could lead off it.
    for (int number : {1, 2, 3, 40}) {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(300, 200);
        PlaceMainWindow(*window, number);
        window->show();
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << number;
        if (number == 1) {
            EXPECT_LE((frame.center() - area.center()).manhattanLength(), 8); // within the frame
        } else if (number <= 3) {
            // The window just made is not in the list yet, so back() is the one before it: for
            // number 2, window 1.
            EXPECT_EQ(frame.topLeft() - windows.back()->frameGeometry().topLeft(), QPoint(step, step))
                << number;
        }
        windows.push_back(std::move(window));
    }

    QtMessageBoxes boxes;
    const struct {
        QWidget* parent;
        const QWidget* under; // the window the box should stand over
    } cases[] = {{windows[1].get(), windows[1].get()}, {nullptr, windows[2].get()}};
    for (const auto& c : cases) {
        // Window 40 was shown last, so the third is activated explicitly, and waited for because
        // activation is asynchronous.
        if (!c.parent) {
            windows[2]->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(windows[2].get()));
        }
        QPoint middle;
        test::OnModal(QString(), [&middle](QWidget* box) {
            // Read before the key is sent, while the box still stands where it was placed.
            middle = box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        boxes.Question(c.parent, QStringLiteral("前回の入力を復元しますか？"), QStringLiteral("入力の復元"));
        // The length is |dx| + |dy|: an offset of (2, 2) passes, (3, 2) does not.
        EXPECT_LE((middle - c.under->frameGeometry().center()).manhattanLength(), 4)
            << (c.parent ? "its own window" : "the active window");
    }

    // Over a small window in the screen's corner the box keeps whole on the screen.
    QWidget corner;
    corner.setFixedSize(80, 40);
    const QRect area = corner.screen()->availableGeometry();
    // The window's middle lies about 80 pixels from the right and bottom edges (120 - 40 and 100 -
    // 20), so a box centred there would cross an edge once wider or taller than about 160.
    corner.move(area.bottomRight() - QPoint(120, 100));
    corner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&corner));
    // Starts as a null rectangle, which contains() rejects, so the check below also fails if no
    // box came up.
    QRect box;
    test::OnModal(QString(), [&box](QWidget* shown) {
        box = shown->frameGeometry();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    boxes.Warning(&corner, QStringLiteral("ファイルが見つかりません。"), QString());
    EXPECT_TRUE(area.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

// A box of a dialog not shown yet (結果入力 reading the pages it was opened with) stands over the
// window the dialog belongs to, not in the screen's corner.
TEST(WindowPlacement, ABoxOfADialogNotYetShownStandsOverItsWindow)
{
    QWidget window;
    window.setFixedSize(400, 300);
    PlaceMainWindow(window, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    // The case depends on this: the parent passed below is a dialog that has never been on the
    // screen.
    ASSERT_FALSE(dialog.isVisible());
    QPoint middle;
    test::OnModal(QString(), [&middle](QWidget* box) {
        middle = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtMessageBoxes().Warning(&dialog, QStringLiteral("結果のページを読み込めませんでした。"),
                             QStringLiteral("結果入力"));
    EXPECT_LE((middle - window.frameGeometry().center()).manhattanLength(), 4)
        << middle.x() << "," << middle.y();
}

// A dialog opens over the middle of its parent's window, or of the screen when it has none; one
// the program placed itself stays where it was put.
TEST(WindowPlacement, DialogsOpenOverTheirWindowOrTheScreensMiddle)
{
    QWidget owner;
    owner.setFixedSize(420, 320);
    const QRect area = owner.screen()->availableGeometry();
    // Away from the middle of the screen on purpose: the owner's middle is about (250, 220) from
    // the area's corner, so centring over the wrong one shows on an ordinary screen.
    owner.move(area.topLeft() + QPoint(40, 60));
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    // Centring the 200 by 120 dialog over the owner would put its corner near (150, 160), so a
    // dialog found at (300, 200) was left alone.
    const QPoint placedAt = area.topLeft() + QPoint(300, 200);
    const struct {
        QWidget* parent;
        bool placed;
        const char* what;
    } cases[] = {
        {&owner, false, "over its window"}, {nullptr, false, "on the screen"}, {&owner, true, "placed"}};
    for (const auto& c : cases) {
        // A new dialog each round, so that a position from one case cannot carry over to the next.
        QDialog dialog(c.parent);
        dialog.setFixedSize(200, 120);
        if (c.placed)
            dialog.move(placedAt);
        QRect frame;
        test::OnModal(QString(), [&frame](QWidget* shown) {
            frame = shown->frameGeometry();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        ModalDialogRunner().Run(dialog);
        if (c.placed)
            EXPECT_EQ(frame.topLeft(), placedAt) << c.what;
        else
            EXPECT_LE((frame.center() - (c.parent ? owner.frameGeometry() : area).center()).manhattanLength(), 4)
                << c.what;
    }
}

} // namespace
} // namespace perumoa::test
