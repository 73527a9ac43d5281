#pragma once
// 1日の買い目: every race of one day that the record holds, with its forecast's marks, its planned
// stakes, its purchase and its result, and the day's totals (planned, bought, returned, balance and,
// under a day budget, what is left of it) — the figures perumoa-cli's `record day` prints. A race
// opens on its recorded sheet (double-click or Enter); 購入票 shows the day's plans (or the chosen
// race's) as bet slips; 購入済みにする records each race's plan as its purchase, asking where a race
// was bought otherwise or its result is in.
#include <vector>

#include <QDialog>

#include "engine/DayPlan.h"
#include "record/RecordPlans.h"
#include "ui/record/StatsDialog.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace perumoa {

class DialogRunner;
class FileDialogs;
class MessageBoxes;
class RecordStore;

class DayView final : public QDialog {
    Q_OBJECT
public:
    DayView(RecordStore& store, MessageBoxes& boxes, DialogRunner& runner, FileDialogs& files,
            SheetOpener openSheet, const DayBudget& budget, const QDate& day, QWidget* parent = nullptr);

    // Reads the day again (after the date changed or something was recorded).
    void ShowDay(const QDate& day);
    const std::vector<DayRecordRace>& Races() const { return m_races; }

    // The slips of the day's plans (`race` below 0) or of the race at that row, shown in 購入票;
    // said and not shown when there is nothing planned.
    void ShowSlips(int race);
    // 購入済みにする; false when nothing was planned or the record could not be read.
    bool BuyPlanned();
    void OpenRace(int row);

    static constexpr int ColumnCount = 8;

private:
    void Fill();
    bool AskReplace(const DayRecordRace& race);

    RecordStore& m_store;
    MessageBoxes& m_boxes;
    DialogRunner& m_runner;
    FileDialogs& m_files;
    SheetOpener m_openSheet;
    DayBudget m_budget;
    std::vector<DayRecordRace> m_races;
    QDateEdit* m_date = nullptr;
    QLabel* m_heading = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_totals = nullptr;
    QPushButton* m_raceSlip = nullptr;
};

} // namespace perumoa
