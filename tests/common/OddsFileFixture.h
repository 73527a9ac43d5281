#pragma once
// Writes PAT98 place-odds files laid out as the reader expects them, for tests.
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace perumoa::test {

struct OddsFixture {
    QString Title; // padded with blanks to 50 characters
    // When set, the title is a line of 50 bytes (padded with blanks) ended by CR LF, and this text
    // follows on the next line, as in a file whose title takes double-byte characters.
    QString NextLine;
    QString RunnerCountField; // the 2-character field, e.g. " 9" or "18"
    // Per horse 1..n the 5-character low and high fields as they stand in the file, e.g. "  1.5".
    std::vector<std::pair<QString, QString>> Odds;
};

// The file's bytes in Shift_JIS (CP932): title at byte 49, runner count at 141, horse h's low
// odds at 151 + 18 (h - 1) and high odds at 156 + 18 (h - 1), blanks elsewhere, CR LF at the end.
QByteArray MakeOddsFile(const OddsFixture& fixture);

// A fixture with `runners` horses, low odds h.h and high odds (h+1).h for horse h.
OddsFixture StandardFixture(int runners, const QString& title = QStringLiteral("テストステークス"));

// Writes the file; false when it could not be written.
bool WriteOddsFile(const QString& path, const QByteArray& bytes);

} // namespace perumoa::test
