#include "tests/ui_main/MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace perumoa::test {

int RecordingDialogRunner::Run(QDialog& dialog)
{
    ShownDialog seen{dialog.objectName(), dialog.windowTitle(), {}};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            seen.labels[label->objectName()] = label->text();
    shown.push_back(seen);
    if (onRun)
        onRun(dialog);
    return QDialog::Accepted;
}

MainWindowHarness::MainWindowHarness() : window(std::make_unique<MainWindow>(state, boxes))
{
    window->SetDialogRunner(dialogs);
    window->SetProgramEnd([this] { ++programEnds; });
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
}

MainWindowHarness::~MainWindowHarness() = default;

QLineEdit* MainWindowHarness::Cell(int column, int horse) const
{
    return Find<QLineEdit>(QStringLiteral("Text%1_%2").arg(column).arg(horse));
}

QString MainWindowHarness::Text(int column, int horse) const { return Cell(column, horse)->text(); }

QString MainWindowHarness::LabelText(const QString& name) const { return Find<QLabel>(name)->text(); }

void MainWindowHarness::Click(const QString& buttonName)
{
    auto* button = Find<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowHarness::Type(int column, int horse, const QString& text)
{
    QLineEdit* cell = Cell(column, horse);
    ASSERT_TRUE(cell->isEnabled());
    cell->setFocus();
    QTest::keyClicks(cell, text);
}

void MainWindowHarness::Answer(std::initializer_list<MessageBoxes::Answer> answers)
{
    boxes.answers.insert(boxes.answers.end(), answers.begin(), answers.end());
}

} // namespace perumoa::test
