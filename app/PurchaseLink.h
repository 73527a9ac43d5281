#pragma once
// 記録 in the 買い目 window keeps what was bought for the race the record keeps for the last sheet
// (its forecast recorded, or the recorded one the user kept in its place), while the card of that
// sheet is the one in front: the chosen pairs with a stake, their wide
// odds and the odds' time, the split and the budget. A card not yet forecast is told to be forecast
// first. 買い目 of a race with a purchase recorded opens on that purchase.
//
// With a day's budget set, 買い目 starts at what its race may stake (engine/DayPlan.h): the smaller
// of the cap and what is left of the race's date after what is recorded as bought for the date's
// other races, and says so. When the window closes, what it shows last is kept as the recorded
// race's plan (no stake clears it), for the day view and the slip.
#include <QObject>
#include <QString>

namespace perumoa {

class BetsLink;
class BetsWindow;
class ForecastRecorder;
class MainWindow;
class MessageBoxes;
class RecordStore;
struct BetPlan;
struct BetsBought;
struct Purchase;
struct RacePlan;

// The pairs of the plan that are chosen and staked, with the wide odds shown beside them, and the
// plan's split and budget.
Purchase PurchaseOfPlan(const BetPlan& plan, const QString& oddsTime);
// The same as the record keeps a race's plan.
RacePlan RacePlanOfPlan(const BetPlan& plan, const QString& oddsTime);
// A recorded purchase as the 買い目 window shows it again.
BetsBought BoughtOfPurchase(const Purchase& purchase);

class PurchaseLink final : public QObject {
    Q_OBJECT
public:
    // Made before the recorder is linked to the window, so it sees each sheet before the recorder
    // records it. Everything must outlive the link.
    PurchaseLink(MainWindow& window, ForecastRecorder& recorder, BetsLink& bets, RecordStore& store,
                 MessageBoxes& boxes);

private:
    // The recorded race of the card in front: the one the record keeps for its last sheet, or for
    // a card forecast in an earlier run the one its heading names where the record keeps this
    // card's forecast; 0 for none.
    qint64 RaceOfCard() const;
    void Enable(BetsWindow& bets);
    void Record(BetsWindow& bets);
    // Starts the budget at what the day leaves the race `raceId` (0: not recorded) of the card.
    void StartAtTheDay(BetsWindow& bets, qint64 raceId);
    void KeepPlan(BetsWindow& bets);

    MainWindow& m_window;
    BetsLink& m_bets;
    RecordStore& m_store;
    MessageBoxes& m_boxes;
    QString m_card;    // the identity of the card of the last sheet
    qint64 m_race = 0; // the race the record took its forecast as; 0 when it took none
};

} // namespace perumoa
