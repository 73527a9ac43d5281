#pragma once
// The menu 記録 of the main window: 結果入力, 成績 and 1日の買い目, shown before ヘルプ.
#include <functional>

#include <QDate>
#include <QObject>
#include <QStringList>

#include "engine/DayPlan.h"
#include "ui/common/FileDialogs.h"
#include "ui/record/StatsDialog.h"

class QAction;
class QMenuBar;
class QWidget;

namespace perumoa {

class DialogRunner;
class MessageBoxes;
class RecordStore;

class RecordMenu final : public QObject {
    Q_OBJECT
public:
    RecordMenu(QWidget& window, QMenuBar& bar, RecordStore& store, MessageBoxes& boxes, DialogRunner& runner,
               SheetOpener openSheet);

    QAction* ResultEntryAction() const { return m_resultEntry; }
    QAction* StatsAction() const { return m_stats; }
    QAction* DayAction() const { return m_day; }

    // 結果入力, with saved results pages read first as it reads them dropped on it (the race of a
    // single page chosen); false when the record is not open.
    bool OpenResultEntry(const QStringList& pages);
    // The file dialogs 結果入力 uses from now on (the program's, sharing the page folder); by
    // default its own.
    void SetFileDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }
    // 1日の買い目 opens on the day `raceDay` gives (the start-up calendar's; today when it gives none)
    // and counts against the budget `budget` gives (the settings'); by default today, and no budget.
    void SetDay(std::function<QDate()> raceDay, std::function<DayBudget()> budget)
    {
        m_raceDay = std::move(raceDay);
        m_budget = std::move(budget);
    }
    // 1日の買い目; false when the record is not open.
    bool OpenDayView();

private:
    bool RecordOpen();

    QWidget& m_window;
    RecordStore& m_store;
    MessageBoxes& m_boxes;
    DialogRunner& m_runner;
    SheetOpener m_openSheet;
    FileDialogs* m_dialogs = nullptr;
    QtFileDialogs m_ownDialogs;
    std::function<QDate()> m_raceDay;
    std::function<DayBudget()> m_budget;
    QAction* m_resultEntry = nullptr;
    QAction* m_stats = nullptr;
    QAction* m_day = nullptr;
};

} // namespace perumoa
