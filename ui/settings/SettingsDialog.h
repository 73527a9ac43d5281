#pragma once
// The settings dialog "設定": the data folder and the kind of figure entered.

#include <QDialog>

#include "engine/RaceCard.h"
#include "ui/settings/DialogContext.h"

class QLabel;
class QRadioButton;

namespace perumoa {

class MainWindowLink;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(DialogContext context, MainWindowLink& window, QWidget* parent = nullptr);

private:
    void Choose(FigureKind kind);
    void ChangeFolder();
    void Store();

    DialogContext m_context;
    MainWindowLink& m_window;
    QLabel* m_folder = nullptr;
    QRadioButton* m_popularity = nullptr;
    QRadioButton* m_finishing = nullptr;
};

} // namespace perumoa
