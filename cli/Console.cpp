#include "cli/Console.h"

#include <QFileDevice>

namespace perumoa::cli {
namespace {

// The one writer: all the bytes, then flushed through to the stream under a file device.
bool Put(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        return false;
    auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->flush();
}

} // namespace

int Console::Write(const QByteArray& bytes)
{
    if (!Put(out_, bytes))
        return Fail(QStringLiteral("結果を書き出せません"), ExitWriteFailed);
    return ExitOk;
}

void Console::Warn(const QString& message)
{
    // Nowhere left to say that standard error failed: the exit status tells.
    Put(err_, QByteArrayLiteral("perumoa-cli: ") + message.toUtf8() + '\n');
}

int Console::Fail(const QString& message, int status)
{
    Warn(message);
    return status;
}

int Console::Usage(std::string_view text, bool asked)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (!asked) {
        Put(err_, bytes);
        return ExitUsage;
    }
    return Write(bytes);
}

bool ReadFailed(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->error() != QFileDevice::NoError;
}

} // namespace perumoa::cli
