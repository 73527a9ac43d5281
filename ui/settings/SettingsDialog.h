#pragma once
// The settings dialog "設定": the data folder, the kind of figure entered, and a race day's budget
// with the most one race of it may stake (each empty when not set).

#include <QDialog>

#include <optional>
#include <utility>

#include "engine/RaceCard.h"
#include "ui/settings/DialogContext.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace perumoa {

class MainWindowLink;

// The objectNames of the day budget's boxes.
namespace SettingsNames {
inline constexpr const char* DayBudget = "SettingsDayBudget";
inline constexpr const char* RaceCap = "SettingsRaceCap";
} // namespace SettingsNames

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(DialogContext context, MainWindowLink& window, QWidget* parent = nullptr);

private:
    void Choose(FigureKind kind);
    void ChangeFolder();
    void Store();
    // The day budget and the cap as typed, in yen (0 for an empty box); a box that holds no budget
    // is told in a message box, gets the focus, and nothing is returned.
    std::optional<std::pair<int, int>> TypedDayBudget();

    DialogContext m_context;
    MainWindowLink& m_window;
    QLabel* m_folder = nullptr;
    QRadioButton* m_popularity = nullptr;
    QRadioButton* m_finishing = nullptr;
    QLineEdit* m_dayBudget = nullptr;
    QLineEdit* m_raceCap = nullptr;
};

} // namespace perumoa
