#pragma once
// The 買い目 window: the sheet's pairs with their wide odds, chance, value, stake and payout, the
// budget and its split, and the wide odds taken by paste, by a dropped file or from a saved page.
#include <QDialog>

#include <optional>
#include <vector>

#include "engine/Forecast.h"
#include "engine/Judging.h"
#include "engine/RaceHeading.h"
#include "engine/Stakes.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace perumoa {

class BudgetBox;
class FileDialogs;
class MessageBoxes;

// The objectNames the window's controls are made with, named here once.
namespace BetsNames {
inline constexpr const char* Dialog = "FormBets";
inline constexpr const char* Heading = "BetsHeading";
inline constexpr const char* OddsTime = "BetsOddsTime";
inline constexpr const char* Table = "BetsTable";
inline constexpr const char* Budget = "BetsBudget";
inline constexpr const char* BudgetSource = "BetsBudgetSource";
inline constexpr const char* Split = "BetsSplit";
inline constexpr const char* Total = "BetsTotal";
inline constexpr const char* Note = "BetsNote";
inline constexpr const char* DeadHeat = "BetsDeadHeat";
inline constexpr const char* Trigami = "BetsTrigami";
inline constexpr const char* Bought = "BetsBought";
inline constexpr const char* Paste = "BetsPaste";
inline constexpr const char* Pages = "BetsPages";
inline constexpr const char* Record = "BetsRecord";
inline constexpr const char* Close = "BetsClose";
} // namespace BetsNames

// The race the window prices: its forecast, heading and the wide odds the card keeps.
struct BetsRace {
    RaceForecast Forecast;
    RaceHeading Heading;
    WideOddsTable Odds;
    QString OddsTime;
};

// What was bought for the race, to be shown again: the pairs with their stakes and the wide odds
// they were bought at, the odds' time, and the budget and split it was made with.
struct BetsBought {
    std::vector<BoughtPair> Pairs;
    QString OddsTime;
    int Budget = 0;                  // 0: not known (a purchase recorded before they were kept)
    std::optional<StakeSplit> Split; // none: not known
};

class BetsWindow final : public QDialog {
    Q_OBJECT
public:
    // `budget` in yen (the settings' one); the split starts at 均等. The services must outlive it.
    BetsWindow(const BetsRace& race, int budget, MessageBoxes& boxes, FileDialogs& files,
               QWidget* parent = nullptr);

    // What the window shows now: the lines with the pairs chosen, their stakes and the odds shown,
    // the budget and the split; and the odds' time.
    const BetPlan& Plan() const { return m_plan; }
    const WideOddsTable& WideOdds() const { return m_odds; }
    QString OddsTime() const { return m_oddsTime; }

    // Wide odds as pasted text, or in files dropped or chosen (lines, or the race site's odds
    // JSON); a refusal is told in a message box and nothing changes. True when taken. Odds of
    // another race than the window's (another race named, another day, a horse above the runner
    // count) are refused naming both.
    bool TakeWideOddsText(const QString& text);
    bool TakeWideOddsFiles(const QStringList& paths);

    // Starts the budget at `yen` (not a budget the user chose: the settings' one stays) and says in
    // `source` where it came from (the day's budget); the split and lines stay.
    void StartBudgetAt(int yen, const QString& source);
    QString BudgetSource() const;

    // Shows the purchase as it was bought, and says so: its pairs chosen with their stakes and odds
    // (the others left out), its budget and split. The stakes stay as bought until the user
    // changes the lines, the budget, the split or the odds; the plan is then made again.
    void ShowBought(const BetsBought& bought);
    // Whether the plan shown is still the purchase ShowBought showed.
    bool ShowsBought() const { return m_asBought; }

    // 記録: disabled here; whoever keeps what was bought enables and connects it.
    QPushButton* RecordButton() const { return m_record; }

signals:
    // New wide odds were taken: the card keeps them.
    void WideOddsTaken(const perumoa::WideOddsTable& odds, const QString& time);
    // The user set another budget: the settings keep it.
    void BudgetChosen(int yen);
    // The lines, stakes or odds changed.
    void PlanChanged();

private:
    void Recompute();
    void Show();
    void TakeOdds(const WideOddsTable& odds, const QString& time);

    MessageBoxes& m_boxes;
    FileDialogs& m_files;
    RaceForecast m_forecast;
    RaceHeading m_heading;
    PairChances m_chances;
    WideOddsTable m_odds;
    QString m_oddsTime;
    LeftOutRows m_leftOut{};
    BetPlan m_plan;
    bool m_asBought = false;

    QLabel* m_time = nullptr;
    QTableWidget* m_table = nullptr;
    BudgetBox* m_budget = nullptr;
    QLabel* m_budgetSource = nullptr;
    QComboBox* m_split = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_trigami = nullptr;
    QLabel* m_bought = nullptr;
    QPushButton* m_record = nullptr;
};

} // namespace perumoa
