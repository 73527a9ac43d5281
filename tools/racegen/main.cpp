// perumoa-racegen COUNT [SEED]: a season of generated races with results, one backtest line each.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/racegen/RaceGenerator.h"

namespace {

const char* const Usage = "usage: perumoa-racegen COUNT [SEED]\n"
                          "結果つきのレースを COUNT 個（0～10000000）作り、perumoa-cli backtest が読む\n"
                          "1行1レースで標準出力に書きます。SEED（既定 1）が同じなら同じレースです。\n";

// A whole number of decimal digits, at most `max`.
bool ReadNumber(const char* text, unsigned long long max, unsigned long long& value)
{
    // 2^64 - 1 = 18446744073709551615 has 20 digits, so a longer text is refused before it is
    // parsed, even one padded with zeros.
    if (*text == '\0' || std::strlen(text) > 20)
        return false;
    // strtoull would skip leading blanks and take a sign, turning "-1" into 2^64 - 1, so every
    // character must be a digit first.
    for (const char* c = text; *c; ++c)
        if (*c < '0' || *c > '9')
            return false;
    char* end = nullptr;
    // strtoull never clears errno, so an old value would look like an overflow.
    // 99999999999999999999 passes the digit check and is caught through ERANGE.
    errno = 0;
    value = std::strtoull(text, &end, 10);
    return *end == '\0' && errno == 0 && value <= max;
}

int Refuse(const char* message)
{
    std::fprintf(stderr, "perumoa-racegen: %s（使い方は perumoa-racegen --help）\n", message);
    return 2;
}

// Standard output refused a write (a full disk, a closed pipe): said once, with the system's reason.
int WriteFailed(const char* what)
{
    // Read before fprintf, which may overwrite errno.
    const int error = errno;
    std::fprintf(stderr, "perumoa-racegen: %sを標準出力に書き出せません（%s）\n", what, std::strerror(error));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            errno = 0;
            if (std::fputs(Usage, stdout) < 0 || std::fflush(stdout) != 0)
                return WriteFailed("使い方");
            return 0;
        }
    if (argc < 2)
        return Refuse("COUNT を指定して下さい");
    if (argc > 3)
        return Refuse("引数は COUNT と SEED の2つまでです");
    unsigned long long count = 0;
    unsigned long long seed = 1;
    if (!ReadNumber(argv[1], 10'000'000, count))
        return Refuse("COUNT は 0～10000000 の整数で指定して下さい");
    if (argc == 3 && !ReadNumber(argv[2], ~0ULL, seed))
        return Refuse("SEED は 0 以上の整数で指定して下さい");
    perumoa::RaceGenerator generator(seed);
    // Cleared so that WriteFailed does not report an error older than the failed write.
    errno = 0;
    for (unsigned long long i = 0; i < count; ++i) {
        const std::string line = perumoa::WriteBacktestLine(generator.Next()) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size())
            return WriteFailed("レース");
    }
    // stdout is buffered, so a full disk may show only at this flush; unchecked, the program could
    // exit with 0 after losing lines.
    return std::fflush(stdout) == 0 ? 0 : WriteFailed("レース");
}
