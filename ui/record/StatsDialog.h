#pragma once
// 成績: the method judged on the recorded races with results, for all of them or a period and a
// venue: totals, figures per pair kind, the running balance and the hit rate of each kind as
// charts, and the races themselves; a race opens its result sheet with the hits marked.
#include <QDialog>

#include "record/RecordFigures.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;
class QTableWidget;
class QChartView;

namespace perumoa {

class DialogRunner;
class RecordStore;
class JudgedRaceModel;

class StatsDialog final : public QDialog {
    Q_OBJECT
public:
    StatsDialog(RecordStore& store, DialogRunner& runner, QWidget* parent = nullptr);
    ~StatsDialog() override;

    // Counts again for the period and venue chosen.
    void Recount();
    const RecordFigures& Figures() const { return m_figures; }

    QCheckBox* PeriodCheck() const { return m_period; }
    QDateEdit* FromEdit() const { return m_from; }
    QDateEdit* ToEdit() const { return m_to; }
    QComboBox* VenueCombo() const { return m_venue; }
    QTableWidget* KindTable() const { return m_kinds; }
    QTableView* RaceTable() const { return m_races; }
    QChartView* BalanceChart() const { return m_balanceChart; }
    QChartView* HitRateChart() const { return m_hitRateChart; }

    // Opens the result sheet of the race in this row of the race table, hits marked.
    void OpenRace(int row);

private:
    void ShowTotals();
    void ShowCharts();

    RecordStore& m_store;
    DialogRunner& m_runner;
    RecordFigures m_figures;
    std::vector<JudgedRow> m_rows;
    QCheckBox* m_period = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_venue = nullptr;
    QLabel* m_totals = nullptr;
    QTableWidget* m_kinds = nullptr;
    QTableView* m_races = nullptr;
    JudgedRaceModel* m_model = nullptr;
    QChartView* m_balanceChart = nullptr;
    QChartView* m_hitRateChart = nullptr;
};

} // namespace perumoa
