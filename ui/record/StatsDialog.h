#pragma once
// 成績: the method judged on the recorded races with results, for all of them or a period and a
// venue, and apart from it what was bought: totals of each, figures per pair kind, the running balance and
// the hit rate of each kind as charts, and the races themselves; a race opens its result sheet with the hits
// marked, and a wrong one can be deleted or its result taken out.
#include <array>
#include <functional>

#include <QDialog>

#include "record/RecordFigures.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace perumoa {

class BalanceView;
class Chart;
class ReliabilityChart;
class MessageBoxes;
class RecordStore;
class JudgedRaceModel;
struct RaceHeading;

// Shows a recorded race's result sheet with the rows that hit marked (0 to 8 the nine pairs, 9 to
// 12 the ◎× rows). The sheet is the main window's; app/ joins the two.
using SheetOpener = std::function<void(QWidget* parent, const PredictionResult& picks,
                                       const RaceHeading& heading, const std::array<bool, 13>& hitRows)>;

class StatsDialog final : public QDialog {
    Q_OBJECT
public:
    StatsDialog(RecordStore& store, MessageBoxes& boxes, SheetOpener openSheet, QWidget* parent = nullptr);
    ~StatsDialog() override;

    // Counts again for the period and venue chosen; a period whose start is after its end is
    // turned round first, and the note beside it says so.
    void Recount();
    const RecordFigures& Figures() const { return m_figures; }

    QCheckBox* PeriodCheck() const { return m_period; }
    QDateEdit* FromEdit() const { return m_from; }
    QDateEdit* ToEdit() const { return m_to; }
    QComboBox* VenueCombo() const { return m_venue; }
    QTableWidget* KindTable() const { return m_kinds; }
    QTableView* RaceTable() const { return m_races; }
    QLabel* PeriodNote() const { return m_periodNote; }
    // The method's totals (予想（各100円）) and, apart, what was bought (購入).
    QLabel* MethodTotals() const { return m_totals; }
    QLabel* BoughtTotals() const { return m_boughtTotals; }
    Chart* BalanceChart() const { return m_balanceChart; }
    Chart* HitRateChart() const { return m_hitRateChart; }
    // The pair chances against the results, with its one line.
    ReliabilityChart* Reliability() const { return m_reliability; }
    // The balance by day, month or year, on a page of its own: counted when its page is first shown
    // after the figures were (or when asked for here).
    BalanceView* Balance();

    QPushButton* ClearButton() const { return m_clearButton; }
    QPushButton* DeleteButton() const { return m_deleteButton; }

    // Opens the result sheet of the race in this row of the race table, hits marked.
    void OpenRace(int row);
    // Mending the race selected in the race table, each after a question; the figures count again.
    bool ClearResult();
    bool DeleteRace();

private:
    void ShowTotals();
    void ShowCharts();
    void ShowBalance();

    RecordStore& m_store;
    MessageBoxes& m_boxes;
    SheetOpener m_openSheet;
    RecordFigures m_figures;
    std::vector<JudgedRow> m_rows;
    QCheckBox* m_period = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_venue = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_boughtTotals = nullptr;
    QTableWidget* m_kinds = nullptr;
    QTableView* m_races = nullptr;
    JudgedRaceModel* m_model = nullptr;
    QLabel* m_periodNote = nullptr;
    Chart* m_balanceChart = nullptr;
    Chart* m_hitRateChart = nullptr;
    ReliabilityChart* m_reliability = nullptr;
    BalanceView* m_balance = nullptr;
    bool m_balanceShown = false; // the balance page shows the figures as they are
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_deleteButton = nullptr;

    // The race selected in the race table mended one way; the figures count again.
    using MendRace = bool (*)(QWidget*, RecordStore&, MessageBoxes&, qint64, const QString&);
    bool MendSelected(MendRace mend);
};

} // namespace perumoa
