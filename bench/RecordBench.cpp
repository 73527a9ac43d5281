// The record: one forecast recorded, the 成績 figures over 100,000 recorded races, record list over
// them (text and JSON), and the backtest of 100,000 races (reading each line, forecasting and
// judging it).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "engine/Forecast.h"
#include "formats/BacktestLine.h"
#include "formats/RecordOutput.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "tools/racegen/RaceGenerator.h"

namespace {

using namespace perumoa;

constexpr int SeasonRaces = 100'000;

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
    std::vector<RecordedRace> races;
    races.reserve(5000);
    for (int i = 0; i < 5000; ++i)
        races.push_back(Forecast(generator.Next()));
    std::size_t next = 0;
    for (auto _ : state) {
        RecordedRace& race = races[next++ % races.size()]; // new races, then the same ones replaced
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
        for (int i = 0; i < SeasonRaces; ++i) {
            const GeneratedRace race = generator.Next();
            races.push_back(Forecast(race));
            outcomes.push_back(race.Outcome);
        }
        store.RecordMany(races, outcomes);
    }
    QTemporaryDir dir;
    RecordStore store;
};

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

void BM_StatsOver100kRaces(benchmark::State& state)
{
    Season& season = TheSeason();
    for (auto _ : state) {
        const RecordFigures figures = FiguresOf(season.store.Judged());
        benchmark::DoNotOptimize(figures.Totals.Return);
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

void BM_Backtest100kRaces(benchmark::State& state)
{
    RaceGenerator generator(7);
    std::vector<std::string> lines;
    lines.reserve(SeasonRaces);
    for (int i = 0; i < SeasonRaces; ++i)
        lines.push_back(WriteBacktestLine(generator.Next()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        MethodFigures figures;
        BacktestRace race;
        for (const std::string& line : lines) {
            if (ReadBacktestLine(parser, line, race)) {
                state.SkipWithError("a line refused");
                return;
            }
            const RaceForecast forecast = ForecastRace(race.Cells, race.RunnerCount);
            figures.Add(JudgeRace(BetsOfSheet(forecast.Result), race.Outcome));
        }
        benchmark::DoNotOptimize(figures.Return);
    }
}
BENCHMARK(BM_Backtest100kRaces)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the SQL driver is a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
