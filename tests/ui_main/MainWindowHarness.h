#pragma once
// A main window with fake message boxes and a dialog runner that reads each dialog instead of
// waiting on it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "tests/common/FakeMessageBoxes.h"
#include "tests/ui_main/MainWindowControls.h"
#include "ui/common/DialogRunner.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SharedState.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace perumoa::test {

// What a dialog showed when it was run: its objectName, caption and the texts of its labels.
struct ShownDialog {
    QString name;
    QString title;
    std::map<QString, QString> labels; // objectName -> text
};

// The texts of a shown result sheet, by what each label shows.
struct SheetTexts {
    std::array<QString, 5> marks;       // ◎ ○ ▲ △ △
    std::array<QString, 9> pairs;       // the nine pairs of the marked horses
    std::array<QString, 4> longShots;   // ×
    std::array<QString, 4> honmeiPairs; // ◎ with each long shot
    QString venue;
    QString raceNumber;
    QString raceTitle;
};
// Fails the test when a label is missing.
SheetTexts ReadSheet(const ShownDialog& sheet);

class RecordingDialogRunner final : public DialogRunner {
public:
    std::vector<ShownDialog> shown;
    std::function<void(QDialog&)> onRun; // runs before the dialog "closes"
    bool printer = true;                 // whether the system has a printer

    // Accepted, unless onRun rejected the dialog.
    int Run(QDialog& dialog) override;
    bool HasPrinter() override { return printer; }
};

class MainWindowHarness {
public:
    MainWindowHarness();
    ~MainWindowHarness();

    SharedState state;
    FakeMessageBoxes boxes;
    RecordingDialogRunner dialogs;
    int programEnds = 0;
    std::unique_ptr<MainWindow> window;

    template <class T>
    T* Find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    QLineEdit* Cell(int column, int horse) const;
    QString Text(int column, int horse) const;

    QPushButton* VenueButton(Venue venue) const;
    QPushButton* RaceButton(int race) const;
    QPushButton* DepthButton(Depth depth) const;
    QPushButton* Button(MainButton button) const;
    QComboBox* RunnerCountList() const;

    QString HeadingText(Heading part) const;
    QString FileTimeText(Block block) const;
    QString FigureHeadingText(Block block) const;
    QString HorseNumberText(int horse) const;
    // The dotted line before the first cell a depth leaves enabled, in `block`; none for three races.
    bool DepthLineShown(Depth depth, Block block) const;

    // Clicks like the user: fails the test when the button is missing.
    void ChooseVenue(Venue venue);
    void ChooseRace(int race);
    void ChooseRace(Venue venue, int race);
    void ChooseDepth(Depth depth);
    void Press(MainButton button);
    // Types into the cell through the keyboard (the cell must be enabled).
    void Type(int column, int horse, const QString& text);
    // What a card file keeps, as seen on the window: every cell's text, enabled state and colour,
    // the heading strip, the file-time labels, the figure heading, the runner-count list, the depth
    // buttons, the runner count and the race heading.
    QString CardSnapshot() const;

    // Answers the next questions in order.
    void Answer(std::initializer_list<MessageBoxes::Answer> answers);

    // A label found by its objectName, for labels outside the designed controls.
    QString LabelText(const QString& name) const;

private:
    void Click(const QString& buttonName);
};

} // namespace perumoa::test
