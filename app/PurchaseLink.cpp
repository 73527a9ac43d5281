/*
 * Ties the bets window's record button to the race last recorded. Each opening sheet stores its
 * card identity and clears the race number, and the recorder's signal then fills the number in.
 * When a bets window opens, its button is enabled and connected, and a click checks that state
 * before the plan is turned into a purchase and stored.
 */
#include "app/PurchaseLink.h"

#include <QPushButton>

#include "app/BetsLink.h"
#include "engine/Stakes.h"
#include "formats/RecordedRace.h"
#include "ui/bets/BetsWindow.h"
#include "ui/common/MessageBoxes.h"
#include "ui/main/MainWindow.h"
#include "ui/record/ForecastRecorder.h"
#include "ui/record/PurchaseRecording.h"

namespace perumoa {

Purchase PurchaseOfPlan(const BetPlan& plan, const QString& oddsTime)
{
    Purchase purchase;
    purchase.OddsTime = oddsTime;
    for (const BetLine& line : plan.Lines) {
        // A pair needs both the tick and a positive stake; a chosen pair with stake 0 is left out.
        if (!line.Chosen || line.Stake <= 0)
            continue;
        BoughtPair pair;
        pair.A = line.Pair.A;
        pair.B = line.Pair.B;
        pair.Stake = line.Stake;
        if (line.Odds.Sold()) {
            // Odds are held in tenths, so a Low of 25 becomes 2.5. An unsold pair keeps the
            // default wide odds of BoughtPair.
            pair.WideLow = line.Odds.Low / 10.0;
            pair.WideHigh = line.Odds.High / 10.0;
        }
        purchase.Pairs.push_back(pair);
    }
    return purchase;
}

PurchaseLink::PurchaseLink(MainWindow& window, ForecastRecorder& recorder, BetsLink& bets, RecordStore& store,
                           MessageBoxes& boxes)
    : QObject(&window), m_window(window), m_store(store), m_boxes(boxes)
{
    connect(&window, &MainWindow::SheetOpening, this,
            [this](const CardCells&, const RaceHeading&, const RaceForecast&, const QString& card) {
                m_card = card;
                // Zero marks the new sheet as not yet recorded, so a failed recording cannot leave
                // the previous race's number in force. Slots run in the order they were connected,
                // so this one must be connected before the recorder's or it would wipe the number
                // just given.
                m_race = 0;
            });
    connect(&recorder, &ForecastRecorder::Recorded, this, [this](qint64 race) { m_race = race; });
    connect(&bets, &BetsLink::Opening, this, &PurchaseLink::Enable);
}

void PurchaseLink::Enable(BetsWindow& bets)
{
    QPushButton* button = bets.RecordButton();
    button->setEnabled(true);
    // With the window as context object the connection ends with it, so the captured reference
    // does not outlive the window.
    connect(button, &QPushButton::clicked, &bets, [this, &bets] { Record(bets); });
}

void PurchaseLink::Record(BetsWindow& bets)
{
    const QString title = QStringLiteral("買い目");
    // The identity is compared again at the click, as the main window may hold another card than
    // the one forecast.
    if (m_race == 0 || m_window.CurrentCard().Identity != m_card) {
        m_boxes.Warning(&bets,
                        QStringLiteral("このカードの予想がまだ記録されていません。"
                                       "予想（ペルモア！！！ CLICK！！！）をしてから記録して下さい。"),
                        title);
        return;
    }
    const Purchase purchase = PurchaseOfPlan(bets.Plan(), bets.OddsTime());
    if (purchase.Pairs.empty()) {
        m_boxes.Warning(&bets, QStringLiteral("金額の入った組がありません。"), title);
        return;
    }
    if (RecordPurchase(&bets, m_store, m_boxes, m_race, purchase, title))
        m_boxes.Plain(&bets, QStringLiteral("買い目を記録しました。"), title);
}

} // namespace perumoa
