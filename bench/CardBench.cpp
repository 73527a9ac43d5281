// Card files: open and save of an 18-runner card (target 1 ms each), and a race day of 36 cards
// loaded, given their PAT98 odds and forecast as perumoa-cli day does (target 50 ms in all).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "cli/Commands.h"
#include "cli/DayCommand.h"
#include "formats/CardFile.h"
#include "formats/ForecastOutput.h"
#include "pat98/VenueCodes.h"

namespace {

using namespace perumoa;

// Fills horses 1 to MaxRunners, leaving cell 0 empty because the index is the horse number. The
// remainders keep the first three texts small and varied: horse 18 gets 1, 5 and 4, then 18.1 and
// 19.5.
CardDocument FullCard(int venue, int race)
{
    CardDocument card;
    card.RunnerCount = MaxRunners;
    for (int h = 1; h <= MaxRunners; ++h)
        card.Cells[h] = {std::to_string(h % 9 + 1), std::to_string(h % 7 + 1), std::to_string(h % 5 + 1),
                         std::to_string(h) + ".1", std::to_string(h + 1) + ".5"};
    card.Heading = {VenueName(venue).toStdString(), static_cast<std::int16_t>(race), "ベンチマークステークス"};
    card.OddsFileTime = QStringLiteral("2026/12/13 10:00:00    現在");
    std::array<FigureCellState, MaxRunners + 1> states{};
    card.FigureCells = states;
    return card;
}

// The card is built before the loop, so the time is that of writing alone, to the same path on
// each pass.
void BM_SaveCard(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.json"));
    const CardDocument card = FullCard(5, 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCardFile(path, card));
}
BENCHMARK(BM_SaveCard)->Unit(benchmark::kMicrosecond);

// The file is written once up front. Each pass reads into a new card, so nothing from the pass
// before is left in it.
void BM_OpenCard(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.json"));
    (void)WriteCardFile(path, FullCard(5, 11));
    for (auto _ : state) {
        CardDocument card;
        benchmark::DoNotOptimize(ReadCardFile(path, card));
    }
}
BENCHMARK(BM_OpenCard)->Unit(benchmark::kMicrosecond);

// A place-odds file laid out as PAT98 writes it: title at byte 49, runner count at 141, odds of
// horse h at 151 + 18 (h - 1).
QByteArray OddsFile()
{
    // Blanks everywhere else; the last odds field, that of horse 18, ends at offset 466, well
    // inside the 600 bytes.
    QByteArray bytes(600, ' ');
    // Offsets here count from 0, so byte 141 of the layout is offset 140.
    bytes.replace(140, 2, "18");
    for (int h = 1; h <= MaxRunners; ++h) {
        // Each horse has two fields of five characters, low odds then high. Horse 1 has 1.1 at
        // offset 150 and 2.1 at 155, horse 18 has 2.8 at 456 and 3.8 at 461. Padding to exactly
        // five keeps the replacement from shifting the fields behind it.
        bytes.replace(150 + 18 * (h - 1), 5, QByteArray::number(1.0 + h / 10.0, 'f', 1).rightJustified(5));
        bytes.replace(155 + 18 * (h - 1), 5, QByteArray::number(2.0 + h / 10.0, 'f', 1).rightJustified(5));
    }
    return bytes;
}

void BM_DayOf36Cards(benchmark::State& state)
{
    QTemporaryDir cards, odds;
    // Three venues of twelve races make the 36 cards, each with an odds file of its own whose name
    // carries the venue and race codes.
    for (int venue : {5, 6, 9})
        for (int race = 1; race <= 12; ++race) {
            (void)WriteCardFile(cards.filePath(QStringLiteral("%1-%2.json").arg(venue).arg(race)),
                                FullCard(venue, race));
            QFile file(odds.filePath(QStringLiteral("ZO-%1X%2.JRA").arg(VenueCode(venue)).arg(RaceCode(race))));
            if (file.open(QIODevice::WriteOnly))
                file.write(OddsFile());
        }
    for (auto _ : state) {
        // Made anew on each pass, so the check below sees this pass's warnings only.
        QStringList warnings;
        std::vector<cli::DayRace> races = cli::LoadDay(cards.path(), warnings);
        cli::ApplyDayOdds(odds.path(), races, warnings);
        QByteArray out;
        for (const cli::DayRace& race : races)
            out += ForecastText(cli::RunCardForecast(race.Card));
        // A file that was not written or not matched would make the day look faster, so a short
        // day or a warning counts as an error instead of a timing.
        if (races.size() != 36 || !warnings.isEmpty())
            state.SkipWithError("the day did not hold 36 races");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_DayOf36Cards)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
