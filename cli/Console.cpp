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
    if (Put(out_, bytes))
        return ExitOk;
    // The system's reason, where the device has one ("No space left on device").
    const auto* file = qobject_cast<const QFileDevice*>(&out_);
    const QString reason = file && file->error() != QFileDevice::NoError ? file->errorString() : QString();
    return Fail(QStringLiteral("結果を標準出力に書き出せません")
                    + (reason.isEmpty() ? QString() : QStringLiteral("（%1）").arg(reason)),
                ExitWriteFailed);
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

int Console::Usage(std::string_view text)
{
    return Write(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

bool ReadFailed(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->error() != QFileDevice::NoError;
}

} // namespace perumoa::cli
