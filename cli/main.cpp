// perumoa-cli: forecasts, scans and imports without a window.
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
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
// a command reads from a file. A console window shows the UTF-8 text in its own code page (932 in
// Japan), garbled: it is set to UTF-8 while the program runs.
class StandardStreams {
public:
    StandardStreams()
    {
#ifdef Q_OS_WIN
        for (std::FILE* stream : {stdin, stdout, stderr})
            _setmode(_fileno(stream), _O_BINARY);
        consolePage_ = GetConsoleOutputCP(); // 0: no console
        if (consolePage_ != 0)
            SetConsoleOutputCP(CP_UTF8);
#endif
    }
    ~StandardStreams()
    {
#ifdef Q_OS_WIN
        if (consolePage_ != 0)
            SetConsoleOutputCP(consolePage_);
#endif
    }
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

#ifdef Q_OS_WIN
private:
    unsigned consolePage_ = 0;
#endif
};

} // namespace

int main(int argc, char** argv)
{
    using namespace perumoa::cli;

    const StandardStreams streams;
    QCoreApplication app(argc, argv);
    // The same user folders as the window's (~/.local/share/perumoa holds the record).
    QCoreApplication::setApplicationName(QStringLiteral("perumoa"));
    // Unbuffered: each write goes straight to the C stream, and the console's flush says whether
    // it reached the file or pipe.
    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    Console console(in, out, err);
    return RunCommandLine(QCoreApplication::arguments().mid(1), console);
}
