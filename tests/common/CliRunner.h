#pragma once
// Runs the built perumoa-cli as a program and collects what it gives back.
#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace perumoa::test {

struct CliResult {
    int Status = -1; // the exit code; -1 when it did not start, crashed or did not end in time
    QByteArray Out;
    QByteArray Err;

    QString ErrText() const { return QString::fromUtf8(Err); }
    QJsonObject Json() const;
};

// A program with the arguments, fed the bytes on standard input, in the given environment; its
// standard output goes into `outputFile` when one is named.
CliResult RunProgram(const QString& program, const QStringList& args, const QByteArray& input = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                     const QString& outputFile = {});

// The built perumoa-cli and perumoa-racegen.
QString CliPath();
QString RacegenPath();

// perumoa-cli with the arguments, fed the bytes on standard input, in the given environment.
CliResult RunCli(const QStringList& args, const QByteArray& input = {},
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// perumoa-cli forecast with the arguments, fed the bytes on standard input.
CliResult RunForecast(const QStringList& args, const QByteArray& input = {});

// The worked example card shipped in examples/.
QString ExampleCardPath();

// A temporary folder that writes small card files.
class CardFiles {
public:
    QString Write(const QString& name, const QByteArray& bytes);
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace perumoa::test
