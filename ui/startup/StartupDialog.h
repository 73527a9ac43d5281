#pragma once
// The start-up dialog "PATデータ確認": whether PAT98 data is to be used, and its folder.
#include <QDialog>

#include "ui/settings/DialogContext.h"

class QLabel;
class QPushButton;
class QCalendarWidget;

namespace perumoa {

class Clock;

class StartupDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended.
    enum class Outcome {
        UseData, // "PATデータ　有": PatDataMode 1
        NoData,  // "PATデータ　無": PatDataMode 0
        Closed,  // the close box: PatDataMode as it was
        Quit,    // "キャンセル", Esc, or Enter away from the buttons: the program ends
    };

    StartupDialog(DialogContext context, Clock& clock, QWidget* parent = nullptr);

    Outcome Result() const { return m_outcome; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish(Outcome outcome);
    void ChangeFolder();

    DialogContext m_context;
    Outcome m_outcome = Outcome::Closed;
    QPushButton* m_cancel = nullptr;
    QLabel* m_folder = nullptr;
};

} // namespace perumoa
