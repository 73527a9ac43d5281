#include "tests/ui_main/MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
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

QString MainWindowHarness::CardSnapshot() const
{
    QStringList s;
    for (int horse = 1; horse <= MaxRunners; ++horse)
        for (int column = 1; column <= 5; ++column) {
            const QLineEdit* cell = Cell(column, horse);
            s << cell->text() << QString::number(cell->isEnabled())
              << cell->palette().color(QPalette::Disabled, QPalette::Base).name()
              << cell->palette().color(QPalette::Active, QPalette::Base).name();
        }
    for (const char* label : {"Label1", "Label8", "Label7", "Label12", "Label17", "Label18", "Label22"})
        s << LabelText(QString::fromLatin1(label));
    s << QString::number(Find<QComboBox>(QStringLiteral("Combo1"))->currentIndex());
    for (const char* depth : {"Option13", "Option14", "Option15"})
        s << QString::number(Find<QAbstractButton>(QString::fromLatin1(depth))->isChecked());
    s << QString::number(state.Card.RunnerCount) << QString::fromStdString(state.Heading.Venue)
      << QString::number(state.Heading.RaceNumber) << QString::fromStdString(state.Heading.Title);
    return s.join(QLatin1Char('|'));
}

void MainWindowHarness::Answer(std::initializer_list<MessageBoxes::Answer> answers)
{
    boxes.answers.insert(boxes.answers.end(), answers.begin(), answers.end());
}

} // namespace perumoa::test
