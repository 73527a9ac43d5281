#pragma once
// A main window with fake message boxes and a dialog runner that reads each dialog instead of
// waiting on it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "patdata/SharedState.h"
#include "tests/common/FakeMessageBoxes.h"
#include "ui/common/DialogRunner.h"
#include "ui/main/MainWindow.h"

class QLineEdit;
class QLabel;

namespace perumoa::test {

// What a dialog showed when it was run: its objectName, caption and the texts of its labels.
struct ShownDialog {
    QString name;
    QString title;
    std::map<QString, QString> labels; // objectName -> text
};

class RecordingDialogRunner final : public DialogRunner {
public:
    std::vector<ShownDialog> shown;
    std::function<void(QDialog&)> onRun; // runs before the dialog "closes"

    int Run(QDialog& dialog) override;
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
    QString LabelText(const QString& name) const;

    void Click(const QString& buttonName);
    // Types into the cell through the keyboard (the cell must be enabled).
    void Type(int column, int horse, const QString& text);
    // What a card file keeps, as seen on the window: every cell's text, enabled state and colour,
    // the heading strip, the file-time labels, the figure heading, Combo1, the depth buttons, the
    // runner count and the race heading.
    QString CardSnapshot() const;

    // Answers the next questions in order.
    void Answer(std::initializer_list<MessageBoxes::Answer> answers);
};

} // namespace perumoa::test
