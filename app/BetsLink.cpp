/*
 * Runs the 買い目 window from the menu trigger to its closing. Open takes the card, turns it away if
 * its runner count is refused, then forecasts it and builds the window on the stack. Opening and
 * Closed are emitted on either side of the dialog's run, so a listener can prepare the window
 * first and read its last state afterwards.
 */
#include "app/BetsLink.h"

#include <QAction>
#include <QApplication>

#include "formats/CardRules.h"
#include "settings/ProgramSettings.h"
#include "ui/bets/BetsWindow.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MainMenu.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/MainWindow.h"

namespace perumoa {

BetsLink::BetsLink(MainWindow& window, ProgramSettings& settings, MessageBoxes& boxes, DialogRunner& dialogs,
                   FileDialogs& files)
    : QObject(&window), m_window(window), m_settings(settings), m_boxes(boxes), m_dialogs(dialogs),
      m_files(files)
{
    connect(window.Menu().Bets, &QAction::triggered, this, &BetsLink::Open);
}

void BetsLink::Open()
{
    // Over the result sheet when B was pressed on it, else over the main window.
    QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &m_window;
    const CardDocument card = m_window.CurrentCard();
    if (auto refused = CardRunnerCountRefusal(card)) {
        m_boxes.Warning(parent, refused->Message, AppTitle());
        return;
    }
    BetsRace race{ForecastRace(card.Cells, card.RunnerCount), card.Heading, card.WideOdds, card.WideOddsTime};
    BetsWindow bets(race, m_settings.Budget(), m_boxes, m_files, parent);
    connect(&bets, &BetsWindow::WideOddsTaken, &m_window, &MainWindow::SetWideOdds);
    connect(&bets, &BetsWindow::BudgetChosen, this, [this](int yen) { m_settings.SetBudget(yen); });
    emit Opening(bets);
    m_dialogs.Run(bets);
    // The window is destroyed when Open returns, so a listener must not keep the reference.
    emit Closed(bets);
}

} // namespace perumoa
