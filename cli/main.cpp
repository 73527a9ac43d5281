// perumoa-cli: forecasts, scans and imports without a window.
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "cli/Commands.h"
#include "cli/Console.h"

namespace {

// The standard streams as the commands need them. On Windows the C streams start in text mode,
// which puts a CR before every LF written (an exported CSV's CR LF became CR CR LF) and ends
// standard input at a Ctrl-Z byte: they carry the bytes as they are, the same as on Linux and as
// a command reads from a file. Output to a console window goes to it as text (ConsoleWindow).
void UseBinaryStreams()
{
#ifdef Q_OS_WIN
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
#endif
}

// Standard output or error: the console window it is, or else the C stream (a file, a pipe),
// unbuffered: each write goes straight to the stream, and the console's flush says whether it
// reached the file or pipe.
QIODevice& Output(QFile& file, std::FILE* stream, [[maybe_unused]] unsigned long standardHandle)
{
#ifdef Q_OS_WIN
    if (QIODevice* console = perumoa::cli::ConsoleWindow::Of(standardHandle)) {
        console->setParent(QCoreApplication::instance());
        return *console;
    }
#endif
    file.open(stream, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace perumoa::cli;

    UseBinaryStreams();
    QCoreApplication app(argc, argv);
    // The same user folders as the window's (~/.local/share/perumoa holds the record).
    QCoreApplication::setApplicationName(QStringLiteral("perumoa"));
    // SQLite's own English words of a record's failure are for the log, not the user's terminal
    // (QT_LOGGING_RULES="perumoa.record=true" shows them).
    QLoggingCategory::setFilterRules(QStringLiteral("perumoa.record.warning=false"));
    QFile in, outFile, errFile;
    in.open(stdin, QIODevice::ReadOnly);
#ifdef Q_OS_WIN
    const unsigned long outHandle = STD_OUTPUT_HANDLE, errHandle = STD_ERROR_HANDLE;
#else
    const unsigned long outHandle = 1, errHandle = 2;
#endif
    Console console(in, ::Output(outFile, stdout, outHandle), ::Output(errFile, stderr, errHandle));
    return RunCommandLine(QCoreApplication::arguments().mid(1), console);
}
