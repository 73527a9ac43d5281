#include <cstdio>

#include "cli/CardInput.h"
#include "cli/Commands.h"

namespace perumoa::cli {

int RunForecastCommand(const QStringList&)
{
    std::fputs("perumoa-cli: forecast is not built yet\n", stderr);
    return ExitUsage;
}

} // namespace perumoa::cli
