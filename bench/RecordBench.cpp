// The record: one forecast recorded, the 成績 figures over 100,000 recorded races and the check of
// their pair chances that follows in the background, record list over them (text and JSON), and
// the backtest of 100,000 races (reading each line, forecasting and judging it), without and with
// the check of its pair chances, beside python3 reading the same lines as JSON: the backtest with
// the check is to take at most twice python's time.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "engine/Calibration.h"
#include "engine/Forecast.h"
#include "formats/BacktestLine.h"
#include "formats/RecordOutput.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "tools/racegen/RaceGenerator.h"

namespace {

using namespace perumoa;

constexpr int SeasonRaces = 100'000;

// Forecasts a generated race and packs it with its cells and heading as the record stores it. The
// generator's date is text and is read as ISO, such as 2026-12-13.
RecordedRace Forecast(const GeneratedRace& race)
{
    const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
    return MakeRecordedRace(QDate::fromString(QString::fromStdString(race.Date), Qt::ISODate), race.Heading,
                            race.RunnerCount, race.Cells, forecast.Result);
}

void BM_RecordOneForecast(benchmark::State& state)
{
    QTemporaryDir dir;
    RecordStore store(dir.filePath(QStringLiteral("record.sqlite")));
    store.Open();
    RaceGenerator generator(1);
    // All 5,000 races are generated and forecast before the loop, so only the store's work is
    // timed.
    std::vector<RecordedRace> races;
    races.reserve(5000);
    for (int i = 0; i < 5000; ++i)
        races.push_back(Forecast(generator.Next()));
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps at the end of the list: pass 5,000 counted from 0 takes race 0 again.
        RecordedRace& race = races[next++ % races.size()]; // new races, then the same ones replaced
        // A true value from Record means failure.
        if (store.Record(race))
            state.SkipWithError("recording failed");
    }
}
BENCHMARK(BM_RecordOneForecast)->Unit(benchmark::kMillisecond);

// A record of a generated season with every result in.
class Season {
public:
    Season() : store(dir.filePath(QStringLiteral("record.sqlite")))
    {
        store.Open();
        RaceGenerator generator(2026);
        std::vector<RecordedRace> races;
        std::vector<std::optional<RaceOutcome>> outcomes;
        // Both lists grow in the same step, so the outcome at an index belongs to the race at that
        // index, as RecordMany is given them side by side.
        for (int i = 0; i < SeasonRaces; ++i) {
            const GeneratedRace race = generator.Next();
            races.push_back(Forecast(race));
            outcomes.push_back(race.Outcome);
        }
        store.RecordMany(races, outcomes);
    }
    // Must stay declared before the store: the store's path is taken from it, and members are
    // destroyed in reverse order, so the store goes before its folder is removed.
    QTemporaryDir dir;
    RecordStore store;
};

// Built on the first call and shared from then on, so the benchmarks that use it pay for the
// 100,000 races once, and a run that selects neither does not build them. They must only read it,
// or one would change what the other measures.
Season& TheSeason()
{
    static Season season;
    return season;
}

// The part of it that reads the record.
void BM_ReadJudgedRaces100k(benchmark::State& state)
{
    Season& season = TheSeason();
    for (auto _ : state)
        benchmark::DoNotOptimize(season.store.Judged().size());
}
BENCHMARK(BM_ReadJudgedRaces100k)->Unit(benchmark::kMillisecond);

// Times reading the judged races and computing the figures from them. The reading alone is timed
// by the benchmark before it, so the difference is roughly the cost of the figures.
void BM_StatsOver100kRaces(benchmark::State& state)
{
    Season& season = TheSeason();
    for (auto _ : state) {
        const RecordFigures figures = FiguresOf(season.store.Judged());
        benchmark::DoNotOptimize(figures.Totals.Return);
        // Every generated race was stored with its outcome, so a lower count means that the time
        // covers less than the full season.
        if (figures.Totals.Races != SeasonRaces)
            state.SkipWithError("not every race judged");
    }
}
BENCHMARK(BM_StatsOver100kRaces)->Unit(benchmark::kMillisecond);

// record list over the season: the rows read and written as text and as JSON.
void BM_RecordList100k(benchmark::State& state)
{
    Season& season = TheSeason();
    const bool json = state.range(0) != 0;
    for (auto _ : state) {
        const RecordRead<std::vector<RecordSummary>> rows = season.store.List();
        if (rows.size() != SeasonRaces)
            state.SkipWithError("not every race listed");
        qsizetype bytes = 0; // written a part at a time, as record list writes it
        WriteRecordList(rows, json ? RecordListFormat::Json : RecordListFormat::Text,
                        [&bytes](const QByteArray& part) {
                            bytes += part.size();
                            return true;
                        });
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_RecordList100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The check of the chances 成績 counts in the background once it is open: the races read again
// with their cards, on a connection of their own, and their chances counted on the machine's
// threads.
void BM_ChancesOver100kRecordedRaces(benchmark::State& state)
{
    Season& season = TheSeason();
    for (auto _ : state) {
        RecordStore record(season.store.Path());
        if (!record.Open(RecordOpening::Read).Ok()) {
            state.SkipWithError("record not opened");
            return;
        }
        const Calibration chances = ChancesOf(record.Judged({}, true));
        benchmark::DoNotOptimize(chances.All.LogLossSum);
        if (chances.All.Pairs == 0)
            state.SkipWithError("no chances counted");
    }
}
BENCHMARK(BM_ChancesOver100kRecordedRaces)->Unit(benchmark::kMillisecond)->UseRealTime();

// A generated season of backtest lines.
const std::vector<std::string>& SeasonLines()
{
    static const std::vector<std::string> lines = [] {
        RaceGenerator generator(7);
        std::vector<std::string> out;
        out.reserve(SeasonRaces);
        for (int i = 0; i < SeasonRaces; ++i)
            out.push_back(WriteBacktestLine(generator.Next()));
        return out;
    }();
    return lines;
}

// The backtest of the season: each line read, forecast and judged, and with `check` its pair
// chances checked on `threads` threads (0: the machine's).
void RunBacktest(benchmark::State& state, bool check, unsigned threads)
{
    const std::vector<std::string>& lines = SeasonLines();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        MethodFigures figures;
        CalibrationRun calibration(threads == 0 ? CalibrationThreads() : threads);
        BacktestRace race;
        for (const std::string& line : lines) {
            if (ReadBacktestLine(parser, line, race)) {
                state.SkipWithError("a line refused");
                return;
            }
            const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
            const SheetBets bets = BetsOfSheet(forecast.Result);
            figures.Add(JudgeRace(bets, race.Outcome));
            if (check)
                calibration.Add(forecast.Card, bets, race.Outcome, race.HasWideOdds ? &race.WideOdds : nullptr);
        }
        benchmark::DoNotOptimize(figures.Return);
        benchmark::DoNotOptimize(calibration.Figures().All.LogLossSum);
    }
    state.counters["threads"] = threads == 0 ? CalibrationThreads() : threads;
}

void BM_Backtest100kRaces(benchmark::State& state) { RunBacktest(state, false, 1); }
BENCHMARK(BM_Backtest100kRaces)->Unit(benchmark::kMillisecond);

// The same with the chances checked: on one thread, and on the machine's threads as perumoa-cli
// runs it.
void BM_Backtest100kRacesWithChancesOneThread(benchmark::State& state) { RunBacktest(state, true, 1); }
BENCHMARK(BM_Backtest100kRacesWithChancesOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_Backtest100kRacesWithChances(benchmark::State& state) { RunBacktest(state, true, 0); }
BENCHMARK(BM_Backtest100kRacesWithChances)->Unit(benchmark::kMillisecond)->UseRealTime();

// python3 reading the same lines, one json.loads a line, as a file (the yardstick of the two above).
void BM_Python3JsonLoads100kRaces(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("season.jsonl")).toStdString();
    {
        std::ofstream file(path, std::ios::binary);
        for (const std::string& line : SeasonLines())
            file << line << '\n';
    }
    const std::string command = "python3 -c 'import json,sys\nfor l in open(sys.argv[1]): json.loads(l)' '"
                                + path + "'";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("python3 did not read the file");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Python3JsonLoads100kRaces)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the SQL driver is a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
