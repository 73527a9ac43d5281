#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include "ui/common/Look.h"
#include "ui/common/Texts.h"

namespace perumoa {
namespace {

QString TitleOrApp(const QString& title) { return title.isEmpty() ? AppTitle() : title; }

// The window a box stands over, centred: its own, or the active one when it names none.
QWidget* Owner(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

// A message box that stands over the middle of its window with its real frame: Qt's own placement
// guesses the frame (40 px of title bar), which puts a box higher than the middle on Windows.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // takes its final size here
        if (event->spontaneous())      // shown again by the window system, where the user left it
            return;
        // A window not shown yet (a dialog still reading what it was opened with) lends its box
        // to the window it belongs to, so the box stands over what the user sees.
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        while (owner && !owner->isVisible())
            owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
        if (owner)
            CentreOver(*this, *owner);
        else if (parentWidget())
            CentreOnScreen(this);
    }
};

} // namespace

MessageBoxes::Answer QtMessageBoxes::Question(QWidget* parent, const QString& text, const QString& title,
                                              Answer byDefault)
{
    Box box(QMessageBox::Question, TitleOrApp(title), text, QMessageBox::NoButton, Owner(parent));
    box.setObjectName(QStringLiteral("QuestionBox"));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QStringLiteral("キャンセル")); // as a Japanese system words it, whatever the locale
    box.setDefaultButton(byDefault == Answer::Ok ? ok : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

MessageBoxes::SaveAnswer QtMessageBoxes::SaveQuestion(QWidget* parent, const QString& text, const QString& title)
{
    Box box(QMessageBox::Question, TitleOrApp(title), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("SaveQuestionBox"));
    QPushButton* save = box.addButton(QMessageBox::Save);
    save->setText(QStringLiteral("保存"));
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    discard->setText(QStringLiteral("保存しない"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QStringLiteral("キャンセル"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

void QtMessageBoxes::Warning(QWidget* parent, const QString& text, const QString& title)
{
    Box box(QMessageBox::Warning, TitleOrApp(title), text, QMessageBox::Ok, Owner(parent));
    box.setObjectName(QStringLiteral("WarningBox"));
    box.exec();
}

void QtMessageBoxes::Plain(QWidget* parent, const QString& text, const QString& title)
{
    Box box(QMessageBox::NoIcon, TitleOrApp(title), text, QMessageBox::Ok, Owner(parent));
    box.setObjectName(QStringLiteral("PlainBox"));
    box.exec();
}

} // namespace perumoa
