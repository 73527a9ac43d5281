#include <cstdio>

#include "cli/CardInput.h"
#include "cli/Commands.h"

namespace perumoa::cli {

int RunScanCommand(const QStringList&)
{
    std::fputs("perumoa-cli: scan is not built yet\n", stderr);
    return ExitUsage;
}

int RunImportCommand(const QStringList&)
{
    std::fputs("perumoa-cli: import is not built yet\n", stderr);
    return ExitUsage;
}

} // namespace perumoa::cli
