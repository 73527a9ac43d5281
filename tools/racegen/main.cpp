// perumoa-racegen COUNT [SEED]: a season of generated races with results, one backtest line each.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/racegen/RaceGenerator.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: perumoa-racegen COUNT [SEED]\n", stderr);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const unsigned long long seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (count < 0 || count > 10'000'000) {
        std::fputs("perumoa-racegen: COUNT must be 0 to 10000000\n", stderr);
        return 2;
    }
    perumoa::RaceGenerator generator(seed);
    for (long i = 0; i < count; ++i) {
        const std::string line = perumoa::BacktestLine(generator.Next()) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size())
            return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
