// perumoa-cli: forecasts, scans and imports without a window.
#include <cstdio>

#include <QCoreApplication>
#include <QStringList>

#include "cli/CardInput.h"
#include "cli/Commands.h"

int main(int argc, char** argv)
{
    using namespace perumoa::cli;

    QCoreApplication app(argc, argv);
    // The same user folders as the window's (~/.local/share/perumoa holds the record).
    QCoreApplication::setApplicationName(QStringLiteral("perumoa"));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(UsageText().c_str(), args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    const QString name = args.takeFirst();
    if (const Command* command = FindCommand(name))
        return command->Run(args);
    std::fprintf(stderr, "perumoa-cli: %s というコマンドはありません\n", name.toUtf8().constData());
    std::fputs(UsageText().c_str(), stderr);
    return ExitUsage;
}
