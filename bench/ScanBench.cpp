// The data-folder scan against one search per pattern and against a bare listing of the folder.
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "pat98/DataFolderScan.h"

namespace {

enum Mix { Season = 0, FewRaces = 1 };

// A PAT98-like data folder of `count` files. Season: a quarter are place-odds files of the venues
// running this season (three venues with all twelve races, one with races 1 to 9, the fifth
// character telling the days apart, at most 1,620 names); the rest are the client's other data
// files and logs. Six venues and three races have no file, so the per-pattern search lists the
// whole folder for those patterns. FewRaces, the search's worst case: every venue has files, but
// only of race 1 and with a sixth character that is no race code, so 110 of the 130 patterns
// list the whole folder.
const QTemporaryDir& Folder(int count, Mix mix)
{
    static std::map<std::pair<int, Mix>, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[{count, mix}];
    if (dir)
        return *dir;
    dir = std::make_unique<QTemporaryDir>();
    const QString days = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const struct {
        char venue;
        int races;
    } running[] = {{'4', 12}, {'5', 12}, {'8', 12}, {'A', 9}};
    QStringList names;
    for (const QChar day : days) {
        if (mix == Season) {
            for (const auto& venue : running)
                for (int race = 1; race <= venue.races; ++race)
                    names << QStringLiteral("ZO-") + QLatin1Char(venue.venue) + day + perumoa::RaceCode(race)
                                 + QStringLiteral(".JRA");
        } else {
            for (int venue = 1; venue <= perumoa::VenueCount; ++venue)
                names << QStringLiteral("ZO-") + perumoa::VenueCode(venue) + day
                             + (day == u'0' ? QStringLiteral("1") : QStringLiteral("D"))
                             + QStringLiteral(".JRA");
        }
    }
    names = names.mid(0, count / 4);
    const char* const others[] = {"ZT-%1.JRA", "ZW-%1.JRA", "ZU-%1.JRA", "LOG%1.TXT"};
    for (int i = 0; names.size() < count; ++i)
        names << QString::fromLatin1(others[i % 4]).arg(i, 6, 10, QLatin1Char('0'));
    std::shuffle(names.begin(), names.end(), std::mt19937(static_cast<unsigned>(count + mix)));
    for (const QString& name : names) {
        QFile file(dir->filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
    }
    return *dir;
}

QString DataFolder(const benchmark::State& state)
{
    return Folder(static_cast<int>(state.range(0)), static_cast<Mix>(state.range(1))).path() + QLatin1Char('/');
}

// Scan: the one listing that classifies every name. PerPatternSearch: one FindFirstFile per
// pattern, as the scan is defined.
template <void (*Scan)(const QString&, perumoa::AvailabilityTable&)>
void BM_ScanWith(benchmark::State& state)
{
    const QString folder = DataFolder(state);
    perumoa::AvailabilityTable table;
    for (auto _ : state) {
        Scan(folder, table);
        benchmark::DoNotOptimize(table);
    }
}

void BM_Scan(benchmark::State& state) { BM_ScanWith<perumoa::ScanDataFolder>(state); }
void BM_PerPatternSearch(benchmark::State& state) { BM_ScanWith<perumoa::ScanDataFolderPerPattern>(state); }

// opendir/readdir and nothing else: the floor for anything that reads the folder once.
void BM_BareListing(benchmark::State& state)
{
    const QByteArray folder = QFile::encodeName(DataFolder(state));
    for (auto _ : state) {
        DIR* dir = ::opendir(folder.constData());
        std::size_t entries = 0;
        while (const dirent* entry = ::readdir(dir)) {
            benchmark::DoNotOptimize(entry->d_name[0]);
            ++entries;
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(entries);
    }
}

// The same listing through Qt, for comparison.
void BM_QDirIteratorListing(benchmark::State& state)
{
    const QString folder = DataFolder(state);
    for (auto _ : state) {
        QDirIterator it(folder, QDir::Files);
        std::size_t entries = 0;
        while (it.hasNext()) {
            it.next();
            ++entries;
        }
        benchmark::DoNotOptimize(entries);
    }
}

} // namespace

void Sizes(benchmark::internal::Benchmark* bench)
{
    for (const int mix : {Season, FewRaces})
        for (const int count : {100, 10'000, 100'000})
            bench->Args({count, mix});
    bench->ArgNames({"files", "fewraces"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Scan)->Apply(Sizes);
BENCHMARK(BM_PerPatternSearch)->Apply(Sizes);
BENCHMARK(BM_BareListing)->Apply(Sizes);
BENCHMARK(BM_QDirIteratorListing)->Apply(Sizes);
