/*
 * Adds the record menu to the main window's bar and opens the window behind each of its actions.
 * Each opening first passes RecordOpen, then builds its dialog as a local and hands it to the
 * DialogRunner, so no dialog outlives its call. The day, the budget and the file dialogs come from
 * optional hooks that are looked up at each opening, so they may be set after construction.
 */
#include "ui/record/RecordMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "record/RecordStore.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/record/DayView.h"
#include "ui/record/ResultEntryDialog.h"
#include "ui/record/StatsDialog.h"

namespace perumoa {

RecordMenu::RecordMenu(QWidget& window, QMenuBar& bar, RecordStore& store, MessageBoxes& boxes,
                       DialogRunner& runner, SheetOpener openSheet)
    : QObject(&window), m_window(window), m_store(store), m_boxes(boxes), m_runner(runner),
      m_openSheet(std::move(openSheet))
{
    auto* menu = new QMenu(QStringLiteral("記録"), &bar);
    menu->setObjectName(QStringLiteral("recordMenu"));
    m_resultEntry = menu->addAction(QStringLiteral("結果入力"));
    m_resultEntry->setObjectName(QStringLiteral("resultEntry"));
    m_stats = menu->addAction(QStringLiteral("成績"));
    m_stats->setObjectName(QStringLiteral("stats"));
    m_day = menu->addAction(QStringLiteral("1日の買い目"));
    m_day->setObjectName(QStringLiteral("dayPlans"));
    // Before ヘルプ, which stays at the end of the bar.
    const QList<QAction*> items = bar.actions();
    // The last action on the bar at this moment is taken to be the help menu, so that menu must be
    // added before this object is built.
    if (items.isEmpty())
        bar.addMenu(menu);
    else
        bar.insertMenu(items.last(), menu);

    // An empty page list opens the dialog with nothing read in.
    connect(m_resultEntry, &QAction::triggered, this, [this] { OpenResultEntry({}); });
    connect(m_stats, &QAction::triggered, this, [this] {
        if (!RecordOpen())
            return;
        StatsDialog dialog(m_store, m_boxes, m_openSheet, &m_window);
        m_runner.Run(dialog);
    });
    connect(m_day, &QAction::triggered, this, [this] { OpenDayView(); });
}

bool RecordMenu::OpenDayView()
{
    if (!RecordOpen())
        return false;
    // Both a missing hook and an invalid date from it end in today's date; a missing budget hook
    // gives a default DayBudget.
    const QDate day = m_raceDay ? m_raceDay() : QDate();
    DayView view(m_store, m_boxes, m_runner, m_dialogs ? *m_dialogs : m_ownDialogs, m_openSheet,
                 m_budget ? m_budget() : DayBudget{}, day.isValid() ? day : QDate::currentDate(), &m_window);
    m_runner.Run(view);
    return true;
}

bool RecordMenu::RecordOpen()
{
    // Asked at each opening instead of disabling the actions, so a record opened later works
    // without touching the menu.
    if (m_store.IsOpen())
        return true;
    m_boxes.Warning(&m_window, QStringLiteral("記録のデータベースが開けないため、使えません。"), AppTitle());
    return false;
}

bool RecordMenu::OpenResultEntry(const QStringList& pages)
{
    if (!RecordOpen())
        return false;
    ResultEntryDialog dialog(m_store, m_boxes, &m_window);
    // Set before the pages are taken and the dialog runs, so the shared file dialogs are in place
    // from the start.
    if (m_dialogs)
        dialog.SetFileDialogs(*m_dialogs);
    // Read before Run, so the dialog already holds the pages when it is run.
    if (!pages.isEmpty())
        dialog.TakeResultsPages(pages);
    m_runner.Run(dialog);
    return true;
}

} // namespace perumoa
