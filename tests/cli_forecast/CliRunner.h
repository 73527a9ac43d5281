#pragma once
// Runs the built perumoa-cli and collects what it gives back.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace perumoa::test {

struct CliResult {
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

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
