/*
 * Runs the built program as a child process, turns its outcome into a CliResult, and writes the
 * card files it reads.
 */
#include "tests/cli_forecast/CliRunner.h"

#include <QFile>
#include <QProcess>

namespace perumoa::test {

CliResult RunForecast(const QStringList& args, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral(PERUMOA_CLI_PATH), QStringList{QStringLiteral("forecast")} + args);
    CliResult result;
    // Status stays -1 after a failed start, a crash or a timeout, so such a run is not mistaken
    // for an exit with 0 or 2.
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    // Marks the end of input, without which a program reading to the end would wait.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.Status = process.exitCode();
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

QString ExampleCardPath() { return QStringLiteral(PERUMOA_EXAMPLES_DIR "/example-race.json"); }

QString CardFiles::Write(const QString& name, const QByteArray& bytes)
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace perumoa::test
