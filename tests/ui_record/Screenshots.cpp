// Draws 成績 over a generated season, a recorded race's sheet with its hits marked, and a day of it
// in 1日の買い目 with its 購入票, into PNG files (not a test; run it under a window manager to see the
// windows as a person does):
//   ui_record_screenshots <folder>   writes <folder>/stats.png, stats-balance.png, sheet-hits.png,
//                                    day.png and day-slip.png
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/RecordSheetLink.h"
#include "engine/Forecast.h"
#include "record/RecordPlans.h"
#include "record/RecordStore.h"
#include "tools/racegen/RaceGenerator.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBoxes.h"
#include "ui/record/BalanceView.h"
#include "ui/record/DayView.h"
#include "ui/record/ReliabilityChart.h"
#include "ui/record/StatsDialog.h"

namespace {

using namespace perumoa;

class GrabbingRunner final : public DialogRunner {
public:
    explicit GrabbingRunner(QString file) : m_file(std::move(file)) {}
    int Run(QDialog& dialog) override
    {
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        QTest::qWait(300);
        dialog.grab().save(m_file);
        return QDialog::Accepted;
    }

private:
    QString m_file;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    QTemporaryDir dir;
    RecordStore store(dir.filePath(QStringLiteral("record.sqlite")));
    store.Open();
    RaceGenerator generator(12);
    std::vector<RecordedRace> races;
    std::vector<std::optional<RaceOutcome>> outcomes;
    for (int i = 0; i < 36 * 24; ++i) { // twelve weekends
        const GeneratedRace race = generator.Next();
        const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
        races.push_back(MakeRecordedRace(QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate),
                                         race.Heading, race.RunnerCount, race.Cells, forecast.Result));
        outcomes.push_back(race.Outcome);
    }
    store.RecordMany(races, outcomes);

    GrabbingRunner sheet(out.filePath(QStringLiteral("sheet-hits.png")));
    QtMessageBoxes boxes;
    StatsDialog stats(store, boxes, RecordSheetOpener(sheet));
    stats.resize(1240, 680); // as it opens on a 1280×720 screen
    stats.show();
    (void)QTest::qWaitForWindowExposed(&stats);
    QTest::qWait(500);
    stats.Reliability()->WaitForCount();
    stats.grab().save(out.filePath(QStringLiteral("stats.png")));
    // Its page of the balance, by day.
    stats.findChild<QTabWidget*>()->setCurrentWidget(stats.Balance());
    stats.Balance()->SetPeriod(BalancePeriod::Day);
    QTest::qWait(300);
    stats.grab().save(out.filePath(QStringLiteral("stats-balance.png")));
    // A race where more than one pair hit.
    const std::vector<JudgedRow> rows = store.Judged();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (JudgeRace(BetsOfSheet(rows[i].Picks), rows[i].Outcome).Hits >= 2) {
            stats.OpenRace(static_cast<int>(i));
            break;
        }
    // The first day: each race planned on its ◎○ and ◎▲, the first three bought as planned.
    const QDate day = races.front().Key.Date;
    const RecordRead<std::vector<DayRecordRace>> ofDay = RacesOfDay(store, day);
    for (std::size_t i = 0; i < ofDay.size(); ++i) {
        const std::array<std::int16_t, 5>& marks = ofDay[i].Race.Picks.MarkedHorses;
        RacePlan plan{{{marks[0], marks[1], 300}, {marks[0], marks[2], 200}}, {}, {}, 500, {}};
        (void)store.SetPlan(ofDay[i].Race.Id, plan);
        if (i < 3)
            (void)store.SetPurchase(ofDay[i].Race.Id, Purchase{plan.Pairs, {}, {}, {}}, KeptForecast::Replace);
    }
    GrabbingRunner slip(out.filePath(QStringLiteral("day-slip.png")));
    QtFileDialogs files;
    DayView dayView(store, boxes, slip, files, {}, DayBudget{10000, 1500}, day);
    dayView.show();
    (void)QTest::qWaitForWindowExposed(&dayView);
    QTest::qWait(300);
    dayView.grab().save(out.filePath(QStringLiteral("day.png")));
    dayView.ShowSlips(-1);

    if (argc > 2) // hold the window for a look from outside
        QTest::qWait(QString::fromLocal8Bit(argv[2]).toInt());
    return 0;
}
