#pragma once
// Where a command reads and writes: standard input, output and error. main() makes one over the
// process's own streams; a test makes one over buffers and runs a command in-process. Every byte a
// command writes goes through here, so a write that fails is noticed in one place.
#include <string_view>

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include "cli/CardInput.h"

namespace perumoa::cli {

class Console {
public:
    // The three devices, open: `in` for reading, `out` and `err` for writing.
    Console(QIODevice& in, QIODevice& out, QIODevice& err) : m_in(in), m_out(out), m_err(err) {}

    // Standard input ("-" on the command line).
    QIODevice& Input() const { return m_in; }

    // Writes the bytes on standard output: ExitOk, or ExitWriteFailed with one line on standard
    // error (what could not be written, and the system's reason) when they could not all be.
    int Write(const QByteArray& bytes);

    // From now on standard output is CSV, written as every CSV of the program is (formats/
    // CsvRecords.h): a byte order mark before the first bytes, CR LF line ends.
    void WriteCsv() { m_csv = true; }

    // One line "perumoa-cli: MESSAGE" on standard error; the command goes on.
    void Warn(const QString& message);

    // Warn, then STATUS for the command to end with.
    int Fail(const QString& message, int status = ExitUsage);

    // A usage text asked for (--help), written as Write writes.
    int Usage(std::string_view text);

private:
    QIODevice& m_in;
    QIODevice& m_out;
    QIODevice& m_err;
    bool m_csv = false;
    bool m_written = false; // anything on standard output yet
};

// UTF-8 written in pieces, as the UTF-16 text a console window is given: a character cut between
// two writes comes whole with the second; bytes that are no UTF-8 become U+FFFD.
class ConsoleText {
public:
    QString Take(QByteArrayView bytes) { return m_decoder.decode(bytes); }

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8}; // keeps a cut character for the next write
};

#ifdef Q_OS_WIN
// Standard output or error when it is a console window: the text written with WriteConsoleW, in
// UTF-16, so the console shows it whatever its code page (bytes, even UTF-8 ones, it would show
// through the code page, a byte at a time). A file or pipe takes the bytes as they are instead.
class ConsoleWindow final : public QIODevice {
public:
    // The console of the standard handle (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE), or null when
    // that handle is a file, a pipe or nothing.
    static ConsoleWindow* Of(unsigned long standardHandle);

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    explicit ConsoleWindow(void* handle) : m_handle(handle) {}
    void* m_handle;
    ConsoleText m_text;
};
#endif

// Whether a read of the device failed (a file's error; a buffer never fails).
bool ReadFailed(const QIODevice& device);

} // namespace perumoa::cli
