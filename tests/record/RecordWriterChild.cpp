// record_writer_child DB: records the same race again and again, each time as a new forecast
// whose every part carries the round number, and prints each round number once it is committed.
// The kill test ends it with SIGKILL at some moment and reads what the record holds.
#include <cstdio>

#include <QCoreApplication>

#include "record/RecordStore.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    perumoa::RecordStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.Open().Ok())
        return 1;
    for (int round = 1;; ++round) {
        perumoa::RecordedRace race;
        race.Key = {QDate(2026, 12, 13), QStringLiteral("東京"), 11, 0};
        race.Title = QStringLiteral("round %1").arg(round);
        race.RunnerCount = 18;
        const std::string mark = std::to_string(round % 90 + 10);
        for (int h = 1; h <= 18; ++h)
            race.Cells[static_cast<std::size_t>(h)] = {mark, mark, mark, mark, mark};
        const auto horse = static_cast<std::int16_t>(round % 18 + 1);
        race.Picks.MarkedHorses = {horse, horse, horse, horse, horse};
        race.Picks.LongShots = {horse, horse, horse, horse};
        for (int i = 0; i < 13; ++i)
            race.Pairs << race.Title;
        std::vector<perumoa::RecordedRace> both{race, race};
        both[1].Key.Venue = QStringLiteral("中山"); // two races in one transaction
        if (store.RecordMany(both, {}))
            return 1;
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
