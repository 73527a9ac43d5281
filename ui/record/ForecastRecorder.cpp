/*
 * Writes each new forecast to the record and keeps those that cannot be written in a queue,
 * m_waiting, until they can. Record tries the store at once; on failure the forecast joins the
 * queue and a timer calls RecordWaiting, which works through it from the front. Finish makes a
 * last attempt and names the races still unrecorded. WaitingChanged carries the queue's length to
 * the mark in the menu bar.
 */
#include "ui/record/ForecastRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include "formats/DayText.h"
#include "services/Clock.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa {
namespace {

// "2026/12/13 東京 第11レース"
QString RaceCaption(const RecordedRace& race)
{
    return race.Key.Date.toString(QStringLiteral("yyyy/MM/dd")) + u' ' + RaceName(race.Key);
}

} // namespace

QString ShortRaceName(const RaceKey& key)
{
    // Gives "2026-12-13 東京11R" for a race with a heading, and "2026-12-13 見出しなし2" for the second
    // one without; a sequence of 0 or less leaves the number out.
    const QString race = key.Venue.isEmpty() && key.Race == 0
                             ? (key.Sequence > 0 ? QStringLiteral("見出しなし%1").arg(key.Sequence)
                                                 : QStringLiteral("見出しなし"))
                             : key.Venue + QString::number(key.Race) + u'R';
    return key.Date.toString(Qt::ISODate) + u' ' + race;
}

ForecastRecorder::ForecastRecorder(RecordStore& store, const Clock& clock, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock), m_boxes(boxes)
{
    // Only the interval is set here; the timer starts when a forecast has to wait.
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { RecordWaiting(); });
}

// Offers to move a record of this race held under another key. False comes back only when an
// agreed move is refused, and Record then stops without recording or queueing the forecast.
bool ForecastRecorder::OfferMove(const RecordedRace& race)
{
    const RecordRead<std::optional<RecordedElsewhere>> elsewhere = m_store.Elsewhere(race);
    if (!elsewhere.Ok() || !elsewhere.has_value())
        return true; // a read that failed is told by the recording itself
    QWidget* parent = QApplication::activeWindow();
    const QString from = ShortRaceName(elsewhere->From);
    const QString to = ShortRaceName(race.Key);
    if (m_boxes.Question(parent, QStringLiteral("記録の %1 を %2 に移しますか？").arg(from, to), AppTitle())
        != MessageBoxes::Answer::Ok)
        return true; // recorded beside it
    // A target that already holds a forecast is never moved onto; both entries stay.
    if (elsewhere->TargetHeld) {
        m_boxes.Warning(
            parent,
            QStringLiteral("%1 にはすでに予想%2が記録されているので、%3 は移さずにそのまま残します。")
                .arg(to, elsewhere->TargetHasOutcome ? QStringLiteral("と結果") : QString(), from),
            AppTitle());
        return true; // the recording asks before it replaces what is there
    }
    if (const MaybeRefusal refused = m_store.Move(elsewhere->Id, race.Key)) {
        m_boxes.Warning(parent, refused->Message, AppTitle());
        return false;
    }
    return true;
}

ForecastRecorder::~ForecastRecorder() = default;

void ForecastRecorder::Record(const CardCells& cells, const RaceHeading& heading,
                              const RaceForecast& forecast, const QString& card)
{
    const QDate day = HeadingDay(heading);
    RecordedRace race = MakeRecordedRace(day.isValid() ? day : m_clock.Today(), heading,
                                         forecast.Card.RunnerCount, cells, forecast.Result);
    race.Card = card;
    // Numbers the forecasts so that RecordWaiting can tell whether a waiting one is still the
    // latest.
    const int number = ++m_forecasts;
    // Those waiting go first, so that the record keeps the forecasts in the order they were made.
    if (!m_waiting.empty() && !RecordWaiting()) {
        // The timer is not started here, because the forecast that first had to wait has started
        // it.
        m_waiting.push_back({std::move(race), KeptForecast::Keep, number});
        emit WaitingChanged(Waiting());
        return;
    }
    if (!m_store.IsOpen()) {
        // The record could not be opened at the start (told then): the forecast waits for it.
        m_waiting.push_back({std::move(race), KeptForecast::Keep, number});
        emit WaitingChanged(Waiting());
        m_retry.start();
        return;
    }
    if (!OfferMove(race))
        return;
    // The first try never overwrites. If the store holds the race back, Held carries the question
    // to ask, and only Ok leads to a second try with Replace.
    KeptForecast kept = KeptForecast::Keep;
    Recording done = m_store.Record(race, kept);
    if (!done.Held.isEmpty()) {
        if (m_boxes.Question(QApplication::activeWindow(), done.Held, AppTitle()) != MessageBoxes::Answer::Ok) {
            emit Recorded(done.HeldId); // what was recorded stays, and is the race's record still
            return;
        }
        kept = KeptForecast::Replace;
        done = m_store.Record(race, kept);
    }
    if (!done.Failed) {
        emit Recorded(race.Id);
        return;
    }
    // The choice in kept is queued with the race, so an agreed replacement is carried out later
    // without asking again.
    m_waiting.push_back({std::move(race), kept, number});
    emit WaitingChanged(Waiting());
    m_retry.start();
    Failed(done.Failed->Message);
}

// Returns true only when nothing is left waiting. Queued forecasts go straight to the store,
// without the questions that Record asks.
bool ForecastRecorder::RecordWaiting(bool patient)
{
    if (m_waiting.empty())
        return true;
    if (!m_store.IsOpen()) {
        const RecordStore::OpenReport opened = m_store.Open();
        if (!opened.Ok())
            return false;
        if (!opened.Notice.isEmpty()) // a damaged record kept aside: said as at the start
            m_boxes.Warning(QApplication::activeWindow(), opened.Notice, AppTitle());
    }
    if (!patient)
        m_store.SetBusyWait(0);
    std::size_t done = 0;
    // Stops at the first failure to keep the order. With three waiting and the second failing,
    // done is 1, the first is erased and two remain.
    for (; done < m_waiting.size(); ++done) {
        Pending& pending = m_waiting[done];
        const Recording recorded = m_store.Record(pending.Race, pending.Kept);
        if (recorded.Failed)
            break;
        // A result entered meanwhile (Held) keeps what is recorded, as Cancel would.
        if (recorded.Done() && pending.Number == m_forecasts)
            emit Recorded(pending.Race.Id);
    }
    if (!patient)
        m_store.SetBusyWait(RecordStore::BusyTimeoutMs);
    // Nothing left the queue, so its length has not changed and no signal is needed.
    if (done == 0)
        return false;
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(done));
    emit WaitingChanged(Waiting());
    if (!m_waiting.empty())
        return false;
    m_retry.stop();
    m_failureTold = false; // a failure after this is told again
    return true;
}

void ForecastRecorder::Finish()
{
    // The timer is stopped first, so no retry runs while the closing warning is up.
    m_retry.stop();
    if (RecordWaiting(true))
        return;
    QStringList races;
    for (const Pending& pending : m_waiting)
        races << RaceCaption(pending.Race);
    m_boxes.Warning(
        QApplication::activeWindow(),
        QStringLiteral("記録に書き込めないため、次の予想は記録されていません。\n%1").arg(races.join(u'\n')),
        AppTitle());
}

void ForecastRecorder::Failed(const QString& why)
{
    if (m_failureTold)
        return;
    // Set before the message is scheduled, so a second failure in the meantime does not schedule
    // another. RecordWaiting clears it once the queue is empty.
    m_failureTold = true;
    // Told once the sheet is up, so the forecast is never held up by it.
    QTimer::singleShot(0, this, [this, why] {
        m_boxes.Warning(QApplication::activeModalWidget(),
                        why
                            + QStringLiteral("\nこの予想は、記録に書き込めるようになりしだい記録します。"
                                             "待っている予想の数はメインウィンドウの下に出ます"
                                             "（この知らせは一度だけ出ます）"),
                        AppTitle());
    });
}

QLabel* AddWaitingMark(QMenuBar& bar, ForecastRecorder& recorder)
{
    auto* mark = new QLabel(&bar);
    mark->setObjectName(QStringLiteral("RecordWaiting"));
    mark->setStyleSheet(QStringLiteral("color: #c00000; padding: 0 8px"));
    mark->setToolTip(QStringLiteral("記録に書き込めないため、予想が記録を待っています。"
                                    "書き込めるようになりしだい記録します。"));
    // Hidden until WaitingChanged reports a count above 0, so it has to be added before the first
    // forecast can wait.
    mark->hide();
    bar.setCornerWidget(mark, Qt::TopRightCorner);
    // The label is the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(&recorder, &ForecastRecorder::WaitingChanged, mark, [mark, &bar](int waiting) {
        mark->setText(QStringLiteral("記録待ち %1件").arg(waiting));
        mark->setVisible(waiting > 0);
        bar.adjustSize();
    });
    return mark;
}

} // namespace perumoa
