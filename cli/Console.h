#pragma once
// Where a command reads and writes: standard input, output and error. main() makes one over the
// process's own streams; a test makes one over buffers and runs a command in-process. Every byte a
// command writes goes through here, so a write that fails is noticed in one place.
#include <string_view>

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "cli/CardInput.h"

namespace perumoa::cli {

class Console {
public:
    // The three devices, open: `in` for reading, `out` and `err` for writing.
    Console(QIODevice& in, QIODevice& out, QIODevice& err) : in_(in), out_(out), err_(err) {}

    // Standard input ("-" on the command line).
    QIODevice& Input() const { return in_; }

    // Writes the bytes on standard output: ExitOk, or ExitWriteFailed with one line on standard
    // error (what could not be written, and the system's reason) when they could not all be.
    int Write(const QByteArray& bytes);

    // One line "perumoa-cli: MESSAGE" on standard error; the command goes on.
    void Warn(const QString& message);

    // Warn, then STATUS for the command to end with.
    int Fail(const QString& message, int status = ExitUsage);

    // A usage text asked for (--help), written as Write writes.
    int Usage(std::string_view text);

private:
    QIODevice& in_;
    QIODevice& out_;
    QIODevice& err_;
};

// Whether a read of the device failed (a file's error; a buffer never fails).
bool ReadFailed(const QIODevice& device);

} // namespace perumoa::cli
