// perumoa-cli: forecasts, scans and imports without a window.
#include <cstdio>

#include <QCoreApplication>
#include <QStringList>

#include "cli/Commands.h"
#include "cli/CardInput.h"

namespace {

const char* const Usage =
    "usage: perumoa-cli forecast [--json] [--csv] [--runners N] [--odds FILE] CARD\n"
    "       perumoa-cli scan FOLDER\n"
    "       perumoa-cli import FOLDER VENUE RACE\n"
    "       perumoa-cli import FILE\n"
    "       perumoa-cli backtest [--json] FILE\n"
    "       perumoa-cli record [--db FILE] list|result|stats|export ...\n"
    "CARD is a JSON (or CSV) file, or - for standard input.\n";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? perumoa::cli::ExitUsage : perumoa::cli::ExitOk;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("forecast"))
        return perumoa::cli::RunForecastCommand(args);
    if (command == QLatin1String("scan"))
        return perumoa::cli::RunScanCommand(args);
    if (command == QLatin1String("import"))
        return perumoa::cli::RunImportCommand(args);
    if (command == QLatin1String("backtest"))
        return perumoa::cli::RunBacktestCommand(args);
    if (command == QLatin1String("record"))
        return perumoa::cli::RunRecordCommand(args);
    std::fprintf(stderr, "perumoa-cli: unknown command: %s\n", qPrintable(command));
    std::fputs(Usage, stderr);
    return perumoa::cli::ExitUsage;
}
