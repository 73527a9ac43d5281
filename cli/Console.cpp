/*
 * Delivers a command's results and its one-line messages, both through one helper that treats a
 * short write or a failed flush as failure. A result that cannot be written becomes a message and
 * an exit status. On Windows a further device takes the same UTF-8 bytes and hands them to the
 * console window as UTF-16.
 */
#include "cli/Console.h"

#include <QFileDevice>

#include "formats/CsvRecords.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace perumoa::cli {
namespace {

// The one writer: all the bytes, then flushed through to the stream under a file device.
bool Put(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        return false;
    // A file device may hold the bytes in its buffer, so a full disk can show only at the flush.
    // Other devices, such as a test's buffer, have no such step.
    auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->flush();
}

} // namespace

int Console::Write(const QByteArray& bytes)
{
    QByteArray out = m_csv ? WithCrLf(bytes) : bytes;
    // Only the first write gets the mark. The flag is set before the outcome is known, so a failed
    // first write counts as well.
    if (m_csv && !m_written)
        out.prepend(Utf8Bom);
    m_written = true;
    if (Put(m_out, out))
        return ExitOk;
    // The system's reason, where the device has one ("No space left on device").
    const auto* file = qobject_cast<const QFileDevice*>(&m_out);
    const QString reason = file && file->error() != QFileDevice::NoError ? file->errorString() : QString();
    return Fail(QStringLiteral("結果を標準出力に書き出せません")
                    + (reason.isEmpty() ? QString() : QStringLiteral("（%1）").arg(reason)),
                ExitWriteFailed);
}

void Console::Warn(const QString& message)
{
    // Nowhere left to say that standard error failed: the exit status tells.
    Put(m_err, QByteArrayLiteral("perumoa-cli: ") + message.toUtf8() + '\n');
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

#ifdef Q_OS_WIN
ConsoleWindow* ConsoleWindow::Of(unsigned long standardHandle)
{
    HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which is how those are told apart; the mode
    // itself is not used.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return nullptr;
    // The caller owns the new object. The standard handle is only borrowed and is not closed with
    // it.
    auto* console = new ConsoleWindow(handle);
    console->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return console;
}

qint64 ConsoleWindow::writeData(const char* data, qint64 size)
{
    const QString text = m_text.Take(QByteArrayView(data, size));
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const qsizetype left = text.size() - done;
        // Long texts go in pieces: 20,000 units as 8192, 8192 and 3616. Progress follows
        // `written`, which may be less than the piece.
        const auto chunk = static_cast<DWORD>(left < 8192 ? left : 8192);
        // Success with nothing written also counts as failure, or the loop would never end.
        if (!WriteConsoleW(m_handle, wide + done, chunk, &written, nullptr) || written == 0)
            return -1;
        done += written;
    }
    // Bytes of a cut character held back by the decoder count as taken; a smaller number would
    // look like a short write to Put.
    return size;
}
#endif

bool ReadFailed(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->error() != QFileDevice::NoError;
}

} // namespace perumoa::cli
