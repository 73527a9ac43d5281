/*
 * Ties the 買い目 window to the record through BetsLink's two signals: Enable prepares the window as
 * it opens, Record answers its button, and KeepPlan stores the plan after it closes. Each of them
 * starts from RaceOfCard, which relies on m_card and m_race, set by the sheet's opening and the
 * recorder's answer. The free functions convert between the window's plan and the forms the record
 * keeps.
 */
#include "app/PurchaseLink.h"

#include <QPushButton>

#include "app/BetsLink.h"
#include "engine/DayPlan.h"
#include "engine/Stakes.h"
#include "formats/DayText.h"
#include "formats/RecordedRace.h"
#include "record/RecordPlans.h"
#include "record/RecordStore.h"
#include "settings/ProgramSettings.h"
#include "ui/bets/BetsTable.h"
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
    // The enum value indexes the name table, so the two must stay in the same order;
    // BoughtOfPurchase turns the stored name back into the split.
    purchase.Split = QString::fromUtf8(StakeSplitNames[static_cast<std::size_t>(plan.Split)]);
    purchase.Budget = plan.Budget;
    for (const BetLine& line : plan.Lines) {
        // Dropping unstaked lines here is what lets KeepPlan and Record take empty Pairs to mean
        // that nothing is bought.
        if (!line.Chosen || line.Stake <= 0)
            continue;
        BoughtPair pair;
        pair.A = line.Pair.A;
        pair.B = line.Pair.B;
        pair.Stake = line.Stake;
        if (line.Odds.Sold()) {
            // Odds are held in tenths: a Low of 23 becomes 2.3. A pair without sold odds keeps its
            // default values.
            pair.WideLow = line.Odds.Low / 10.0;
            pair.WideHigh = line.Odds.High / 10.0;
        }
        purchase.Pairs.push_back(pair);
    }
    return purchase;
}

RacePlan RacePlanOfPlan(const BetPlan& plan, const QString& oddsTime)
{
    // Built from the purchase, so a plan and a purchase pick their pairs by the same rule.
    Purchase purchase = PurchaseOfPlan(plan, oddsTime);
    RacePlan kept;
    kept.Pairs = std::move(purchase.Pairs);
    kept.OddsTime = purchase.OddsTime;
    kept.Split = purchase.Split;
    kept.Budget = purchase.Budget;
    return kept;
}

PurchaseLink::PurchaseLink(MainWindow& window, ForecastRecorder& recorder, BetsLink& bets, RecordStore& store,
                           MessageBoxes& boxes)
    : QObject(&window), m_window(window), m_bets(bets), m_store(store), m_boxes(boxes)
{
    // Clearing m_race keeps the previous sheet's race from being taken for this card when its
    // forecast is not recorded. Run after the recorder, this would wipe the id just received.
    connect(&window, &MainWindow::SheetOpening, this,
            [this](const CardCells&, const RaceHeading&, const RaceForecast&, const QString& card) {
                m_card = card;
                m_race = 0;
            });
    connect(&recorder, &ForecastRecorder::Recorded, this, [this](qint64 race) { m_race = race; });
    connect(&bets, &BetsLink::Opening, this, &PurchaseLink::Enable);
    connect(&bets, &BetsLink::Closed, this, &PurchaseLink::KeepPlan);
}

BetsBought BoughtOfPurchase(const Purchase& purchase)
{
    return BetsBought{purchase.Pairs, purchase.OddsTime, purchase.Budget,
                      StakeSplitNamed(purchase.Split.toStdString())};
}

qint64 PurchaseLink::RaceOfCard() const
{
    const CardDocument card = m_window.CurrentCard();
    if (m_race != 0 && card.Identity == m_card)
        return m_race;
    // A card forecast in an earlier run: the race its heading names, when the record keeps this
    // card's forecast there.
    const QDate day = CardRaceDay(card.Heading, card.OddsFileTime, QDate());
    // An incomplete key names no race, and an empty identity could match a stored race that has
    // none either.
    if (!day.isValid() || card.Heading.Venue.empty() || card.Heading.RaceNumber == 0 || card.Identity.isEmpty())
        return 0;
    const RecordRead<std::optional<qint64>> found = m_store.Find(
        RaceKey{day, QString::fromStdString(card.Heading.Venue), card.Heading.RaceNumber, 0});
    if (!found.Ok() || !found.has_value())
        return 0;
    const RecordRead<std::optional<RecordedRace>> race = m_store.Load(*found);
    // The same date, venue and number may hold the forecast of another card, so the identity must
    // agree too.
    return race.Ok() && race.has_value() && race->Card == card.Identity ? *found : 0;
}

void PurchaseLink::Enable(BetsWindow& bets)
{
    QPushButton* button = bets.RecordButton();
    button->setEnabled(true);
    // With the window as context, the connection ends with it and the captured reference is not
    // used afterwards.
    connect(button, &QPushButton::clicked, &bets, [this, &bets] { Record(bets); });
    const qint64 id = RaceOfCard();
    // Done before ShowBought, so that a recorded purchase is applied after the day's budget.
    StartAtTheDay(bets, id);
    // A race with a purchase recorded opens on that purchase.
    if (id != 0) {
        const RecordRead<std::optional<RecordedRace>> race = m_store.Load(id);
        if (race.Ok() && race.has_value() && race->Bought)
            bets.ShowBought(BoughtOfPurchase(*race->Bought));
    }
}

// With a day's budget of 10000, a cap of 3000 and 8000 bought on other races, 2000 is left and the
// race starts at 2000; with 5000 bought elsewhere the cap holds it to 3000. Without a day's budget
// the window is left as it is.
void PurchaseLink::StartAtTheDay(BetsWindow& bets, qint64 raceId)
{
    const ProgramSettings& settings = m_bets.Settings();
    const DayBudget budget{settings.DayBudgetYen(), settings.RaceCapYen()};
    if (!budget.Set())
        return;
    // The budget the window opened with, put back with a reason when the day or its records cannot
    // be had.
    const int remembered = bets.Plan().Budget;
    // The race's date, which a 前日発売 purchase counts for too.
    QDate day;
    if (raceId != 0) {
        const RecordRead<std::optional<RecordedRace>> race = m_store.Load(raceId);
        if (race.Ok() && race.has_value())
            day = race->Key.Date;
    }
    // Reached with no valid day when the race is not recorded or could not be loaded; the card's
    // own heading and odds time then decide.
    if (!day.isValid()) {
        const CardDocument card = m_window.CurrentCard();
        day = CardRaceDay(card.Heading, card.OddsFileTime, QDate());
    }
    if (!day.isValid()) {
        bets.StartBudgetAt(remembered, QStringLiteral("日付のないカードなので1日の予算は使っていません"));
        return;
    }
    const RecordRead<std::vector<DayRecordRace>> races = RacesOfDay(m_store, day);
    if (!races.Ok()) {
        bets.StartBudgetAt(
            remembered,
            QStringLiteral("記録を読めないので1日の予算は使っていません（%1）").arg(races.Failed->Message));
        return;
    }
    std::int64_t others = 0;
    // This race's own purchase is left out, or opening it again would count its stakes against
    // itself.
    for (const DayRecordRace& race : races)
        if (race.Race.Id != raceId && race.Race.Bought)
            others += StakeOf(race.Race.Bought->Pairs);
    const std::int64_t left = RaceBudgetOfDay(budget, others).value_or(0);
    // An overspent day is shown as 0 left: 12000 bought against 10000 gives 0, not -2000.
    QString source = QStringLiteral("1日の予算 %1円のうち残り %2円")
                         .arg(YenText(budget.Day), YenText(std::max<std::int64_t>(0, budget.Day - others)));
    if (budget.Cap > 0)
        source += QStringLiteral("（1レース上限 %1円）").arg(YenText(budget.Cap));
    // Less than one stake unit cannot be staked, so the budget starts at that unit and the text
    // says why.
    if (left < StakeUnit) {
        source += QStringLiteral("：残りがないので予算は最低の %1円です").arg(YenText(StakeUnit));
        bets.StartBudgetAt(StakeUnit, source);
        return;
    }
    // Limited to MaxBudget while still 64 bits wide, before narrowing to int.
    bets.StartBudgetAt(static_cast<int>(std::min<std::int64_t>(left, MaxBudget)), source);
}

// A card without a recorded race is passed over silently, since closing the window asks for
// nothing to be saved; Record tells the user instead.
void PurchaseLink::KeepPlan(BetsWindow& bets)
{
    const qint64 raceId = RaceOfCard();
    if (raceId == 0)
        return;
    const RacePlan plan = RacePlanOfPlan(bets.Plan(), bets.OddsTime());
    // Clearing matters when the user has removed the stakes, as the plan kept earlier would
    // otherwise remain.
    const MaybeRefusal refused = plan.Pairs.empty() ? m_store.ClearPlan(raceId) : m_store.SetPlan(raceId, plan);
    if (refused)
        m_boxes.Warning(&m_window,
                        QStringLiteral("買い目を予定として記録できませんでした。\n%1").arg(refused->Message),
                        QStringLiteral("買い目"));
}

void PurchaseLink::Record(BetsWindow& bets)
{
    const QString title = QStringLiteral("買い目");
    const qint64 raceId = RaceOfCard();
    if (raceId == 0) {
        m_boxes.Warning(&bets,
                        QStringLiteral("このカードの予想がまだ記録されていません。"
                                       "予想（ペルモア！！！ CLICK！！！）をしてから記録して下さい。"),
                        title);
        return;
    }
    // Read at the click, so it holds the stakes and odds as they stand then, not as the window
    // opened.
    const Purchase purchase = PurchaseOfPlan(bets.Plan(), bets.OddsTime());
    if (purchase.Pairs.empty()) {
        m_boxes.Warning(&bets, QStringLiteral("金額の入った組がありません。"), title);
        return;
    }
    // The confirmation appears only when RecordPurchase returns true; it is given the message
    // boxes and the window for its own dialogue with the user.
    if (RecordPurchase(&bets, m_store, m_boxes, raceId, purchase, title))
        m_boxes.Plain(&bets, QStringLiteral("買い目を記録しました。"), title);
}

} // namespace perumoa
