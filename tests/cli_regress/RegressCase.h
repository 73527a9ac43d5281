#pragma once
// Command-line cases kept as data: each .test file of this folder holds cases of this form
// (lines outside a block that start with # are comments, blank lines separate nothing):
//
//   case WHAT THE CASE SHOWS
//   run perumoa-cli forecast --json {dir}/card.json    program and arguments, split at spaces
//   file card.json            a file of the case's own temporary folder, its lines up to "end"
//   ...
//   end
//   folder sub.json           an empty folder there
//   stdin                     standard input, its lines up to "end" (none: empty input)
//   ...
//   end
//   exit 2                    the exit status (none: 0)
//   stdout                    standard output exactly, its lines up to "end" (none: empty)
//   ...
//   end
//   stdout starts TEXT        or standard output starting with TEXT
//   refused TEXT              exit 2, nothing on standard output and one line "PROGRAM: …"
//                             on standard error that contains TEXT
//   stderr has TEXT           standard error containing TEXT (none, and no refused: empty)
//   stdout full               standard output refuses every write (a full disk)
//   process                   run the built program as its own process (see below)
//
// A block's lines are taken as they are, each ending in a line feed. {dir} stands for the case's
// temporary folder, {examples} for the examples/ folder and {pages} for the saved pages of
// tests/formats/pages/, in arguments and expected texts.
//
// perumoa-cli's cases run in-process: the command line goes to the command table with buffers for
// its standard streams. A case marked "process" runs the built perumoa-cli instead, for what only
// the real program shows: its main(), standard input from a pipe, the C streams' own buffers (with
// "stdout full", /dev/full, so only where there is one). perumoa-racegen always runs as a process.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace perumoa::test {

struct RegressFile {
    QString Name;
    QByteArray Bytes;
};

struct RegressCase {
    QString What;
    int Line = 0;        // where "case" stands, counted from 1
    QStringList Command; // the program's name, then its arguments
    QList<RegressFile> Files;
    QStringList Folders;
    QByteArray Stdin;
    int Exit = 0;
    bool StdoutExact = true;
    QByteArray Stdout;
    QString Refused;   // empty: not a refusal
    QString StderrHas; // empty: standard error must be empty, unless refused
    bool StdoutFull = false;
    bool Process = false;
};

// The cases of one file's text; a line that is none of the above is refused with its number in
// `error`, and no cases are returned.
QList<RegressCase> ReadRegressCases(const QByteArray& text, QString& error);

} // namespace perumoa::test
