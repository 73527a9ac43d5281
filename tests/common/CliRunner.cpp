/*
 * Runs a built program as a child process and returns its exit code and output. The narrower
 * helpers add a program path or a subcommand and end in the same function, which starts, feeds,
 * waits and collects in that order.
 */
#include "tests/common/CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace perumoa::test {

// Output that is not a JSON object gives an empty object, not an error.
QJsonObject CliResult::Json() const { return QJsonDocument::fromJson(Out).object(); }

CliResult RunCli(const QStringList& args, const QByteArray& input, const QProcessEnvironment& environment)
{
    return RunProgram(CliPath(), args, input, environment);
}

QString CliPath() { return QStringLiteral(PERUMOA_CLI_PATH); }

QString RacegenPath() { return QStringLiteral(PERUMOA_RACEGEN_PATH); }

CliResult RunProgram(const QString& program, const QStringList& args, const QByteArray& input,
                     const QProcessEnvironment& environment, const QString& outputFile)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Has to be set before start(); Out then stays empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, args);
    CliResult result;
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    // Closes standard input once the bytes are written, so a program that reads to the end of its
    // input can finish.
    process.closeWriteChannel();
    // The exit code means something only after a normal exit; otherwise Status stays -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.Status = process.exitCode();
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

CliResult RunForecast(const QStringList& args, const QByteArray& input)
{
    return RunCli(QStringList{QStringLiteral("forecast")} + args, input);
}

QString ExampleCardPath() { return QStringLiteral(PERUMOA_EXAMPLES_DIR "/example-race.json"); }

// Returns the full path, or an empty string if the write fails; a file of that name is replaced.
QString CardFiles::Write(const QString& name, const QByteArray& bytes)
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace perumoa::test
