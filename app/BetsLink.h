#pragma once
// 買い目 in the main window's ファイル menu (and B on the result sheet) opens the 買い目 window on
// the card the main window holds: its forecast, heading and wide odds. The wide odds the window
// takes go into the card; the budget set there into the settings.
#include <QObject>

namespace perumoa {

class BetsWindow;
class DialogRunner;
class FileDialogs;
class MainWindow;
class MessageBoxes;
class ProgramSettings;

class BetsLink final : public QObject {
    Q_OBJECT
public:
    // Everything must outlive the link.
    BetsLink(MainWindow& window, ProgramSettings& settings, MessageBoxes& boxes, DialogRunner& dialogs,
             FileDialogs& files);

    // Forecasts the card as it stands and shows the window through the dialog runner; a card that
    // cannot be forecast is told in a message box.
    void Open();

    ProgramSettings& Settings() const { return m_settings; }

signals:
    // The window is made and about to be shown (whoever records what was bought connects here).
    void Opening(perumoa::BetsWindow& window);
    // The window was closed: what it shows last is the race's plan.
    void Closed(perumoa::BetsWindow& window);

private:
    MainWindow& m_window;
    ProgramSettings& m_settings;
    MessageBoxes& m_boxes;
    DialogRunner& m_dialogs;
    FileDialogs& m_files;
};

} // namespace perumoa
