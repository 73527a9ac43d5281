/*
 * Shows a real main window, clicks and types in it through QTest, and turns what it shows into
 * text that tests can compare. Venues, races, depths and headings are translated to an objectName,
 * and the control is then looked up below the window. Answers to questions must be queued before
 * the click that leads to them, since the click returns only when its work is done. Dialogs do not
 * wait for anyone: their labels are recorded, and ReadSheet sorts the record of a result sheet
 * into its parts.
 */
#include "tests/ui_main/MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace perumoa::test {

int RecordingDialogRunner::Run(QDialog& dialog)
{
    ShownDialog seen{dialog.objectName(), dialog.windowTitle(), {}};
    // Labels without an objectName are left out, as they would all share the empty key and
    // overwrite one another.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            seen.labels[label->objectName()] = label->text();
    // Recorded before onRun is called, so the entry holds the dialog as it was first shown and a
    // dialog opened from onRun comes after it.
    shown.push_back(seen);
    // A new QDialog has the result Rejected, so without this a dialog nobody touched would count
    // as refused.
    dialog.setResult(QDialog::Accepted);
    if (onRun)
        onRun(dialog);
    // Reduces other results to the two codes: after done(2) in onRun the caller gets Accepted,
    // which is 1.
    return dialog.result() == QDialog::Rejected ? QDialog::Rejected : QDialog::Accepted;
}

SheetTexts ReadSheet(const ShownDialog& sheet)
{
    SheetTexts texts;
    auto read = [&sheet](const char* name) {
        const auto found = sheet.labels.find(QString::fromLatin1(name));
        EXPECT_NE(found, sheet.labels.end()) << "no label " << name << " on " << sheet.name.toStdString();
        // The expectation above only records the failure, so a missing label gives an empty text
        // and the remaining labels are still read.
        return found == sheet.labels.end() ? QString() : found->second;
    };
    for (std::size_t i = 0; i < texts.marks.size(); ++i)
        texts.marks[i] = read(SheetNames::Marks[i]);
    for (std::size_t i = 0; i < texts.pairs.size(); ++i)
        texts.pairs[i] = read(SheetNames::Pairs[i]);
    for (std::size_t i = 0; i < texts.longShots.size(); ++i) {
        texts.longShots[i] = read(SheetNames::LongShotRows[i]);
        texts.honmeiPairs[i] = read(SheetNames::HonmeiPairs[i]);
    }
    texts.venue = read(SheetNames::Venue);
    texts.raceNumber = read(SheetNames::RaceNumber);
    texts.raceTitle = read(SheetNames::RaceTitle);
    return texts;
}

// The window is built on the harness's own state and boxes. Both are declared before it, so they
// exist first and outlive it.
MainWindowHarness::MainWindowHarness() : window(std::make_unique<MainWindow>(state, boxes))
{
    window->SetDialogRunner(dialogs);
    // Counts the requests to end the program, so a test can check them while its process runs on.
    window->SetProgramEnd([this] { ++programEnds; });
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
}

MainWindowHarness::~MainWindowHarness() = default;

QLineEdit* MainWindowHarness::Cell(int column, int horse) const
{
    return Find<QLineEdit>(GridNames::Cell(column, horse));
}

// The cell must exist, which means columns 1 to 5 and horses 1 to 18.
QString MainWindowHarness::Text(int column, int horse) const { return Cell(column, horse)->text(); }

QString MainWindowHarness::LabelText(const QString& name) const
{
    const auto* label = Find<QLabel>(name);
    // An expectation and not an assertion, because an assertion can only leave a function that
    // returns nothing.
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label ? label->text() : QString();
}

QPushButton* MainWindowHarness::VenueButton(Venue venue) const
{
    return Find<QPushButton>(ObjectName::VenueButton(venue));
}

QPushButton* MainWindowHarness::RaceButton(int race) const
{
    return Find<QPushButton>(ObjectName::RaceButton(race));
}

QPushButton* MainWindowHarness::DepthButton(Depth depth) const
{
    return Find<QPushButton>(ObjectName::DepthButton(depth));
}

QPushButton* MainWindowHarness::Button(MainButton button) const
{
    return Find<QPushButton>(ObjectName::Button(button));
}

QComboBox* MainWindowHarness::RunnerCountList() const
{
    return Find<QComboBox>(ObjectName::RunnerCountList());
}

QString MainWindowHarness::HeadingText(Heading part) const
{
    return LabelText(ObjectName::GridHeading(part));
}

QString MainWindowHarness::FileTimeText(Block block) const { return LabelText(ObjectName::FileTime(block)); }

QString MainWindowHarness::FigureHeadingText(Block block) const
{
    return LabelText(ObjectName::FigureHeading(block));
}

QString MainWindowHarness::HorseNumberText(int horse) const
{
    return LabelText(GridNames::HorseNumber(horse));
}

bool MainWindowHarness::DepthLineShown(Depth depth, Block block) const
{
    if (depth == Depth::ThreeRaces)
        return false;
    const GridNames::Block& names = ObjectName::GridBlock(block);
    const auto* line = Find<QWidget>(
        QString::fromLatin1(depth == Depth::TwoRaces ? names.depth2Line : names.depth1Line));
    EXPECT_NE(line, nullptr);
    // isHidden() tells whether the line itself was hidden, whatever the state of the window around
    // it.
    return line && !line->isHidden();
}

void MainWindowHarness::ChooseVenue(Venue venue) { Click(ObjectName::VenueButton(venue)); }

void MainWindowHarness::ChooseRace(int race) { Click(ObjectName::RaceButton(race)); }

void MainWindowHarness::ChooseRace(Venue venue, int race)
{
    // The venue goes first, since its click decides which race buttons are enabled.
    ChooseVenue(venue);
    ChooseRace(race);
}

void MainWindowHarness::ChooseDepth(Depth depth) { Click(ObjectName::DepthButton(depth)); }

void MainWindowHarness::Press(MainButton button) { Click(ObjectName::Button(button)); }

void MainWindowHarness::Click(const QString& buttonName)
{
    auto* button = Find<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    // Sent as a mouse event and not by calling click(), so the button has to take it as it would
    // from the user.
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowHarness::Type(int column, int horse, const QString& text)
{
    QLineEdit* cell = Cell(column, horse);
    ASSERT_TRUE(cell->isEnabled());
    cell->setFocus();
    // The keys go in at the cursor; nothing here empties the cell beforehand.
    QTest::keyClicks(cell, text);
}

QString MainWindowHarness::CardSnapshot() const
{
    // The cells give 360 entries, 18 rows of 5 with four each. Both the disabled and the active
    // ground colour are taken, so a colour shows whether or not its cell is enabled at the moment.
    QStringList s;
    for (int horse = 1; horse <= MaxRunners; ++horse)
        for (int column = 1; column <= 5; ++column) {
            const QLineEdit* cell = Cell(column, horse);
            s << cell->text() << QString::number(cell->isEnabled())
              << cell->palette().color(QPalette::Disabled, QPalette::Base).name()
              << cell->palette().color(QPalette::Active, QPalette::Base).name();
        }
    for (const Block block : {Block::Left, Block::Right})
        s << FileTimeText(block);
    for (const Block block : {Block::Left, Block::Right})
        s << FigureHeadingText(block);
    for (const Heading part : {Heading::Title, Heading::RaceNumber, Heading::Venue})
        s << HeadingText(part);
    s << QString::number(RunnerCountList()->currentIndex());
    for (const Depth depth : {Depth::ThreeRaces, Depth::TwoRaces, Depth::OneRace})
        s << QString::number(DepthButton(depth)->isChecked());
    s << QString::number(state.Card.RunnerCount) << QString::fromStdString(state.Heading.Venue)
      << QString::number(state.Heading.RaceNumber) << QString::fromStdString(state.Heading.Title)
      << QString::fromStdString(state.Heading.Date);
    return s.join(QLatin1Char('|'));
}

void MainWindowHarness::Answer(std::initializer_list<MessageBoxes::Answer> answers)
{
    // Added at the end, so answers still waiting from an earlier call keep their place before
    // these.
    boxes.answers.insert(boxes.answers.end(), answers.begin(), answers.end());
}

} // namespace perumoa::test
