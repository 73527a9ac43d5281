#pragma once
// Race card files on disk, in either format (formats/CardJson, formats/CardCsv): which format a
// file is, reading it whole and writing it atomically.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "formats/CardDocument.h"
#include "formats/Refusal.h"

namespace perumoa {

enum class CardFormat { Json, Csv };

// The ending the program names its cards with, ".perumoa": JSON inside. Windows and the desktop
// choose a file's program by its last ending, so the cards have one of their own and no other
// JSON file is taken for a card. Cards named by earlier versions (".perumoa.json", ".json") and
// spreadsheets' ".csv" open as ever, and keep their names when saved again.
QString CardFileEnding();

// The names of the card files a folder or a files dialog lists: "*.perumoa", "*.json", "*.csv".
QStringList CardFilePatterns();

// The card's format from its name (.perumoa and .json: JSON; .csv) or, for any other name (standard input "-", a
// ".txt"), from its bytes: JSON when the first thing in it is "{" (or "["), or when there is
// nothing to tell by; CSV otherwise.
CardFormat CardFormatFor(const QString& path, QByteArrayView bytes = {});

// A race card is a few hundred bytes; anything past this is refused unread.
inline constexpr qsizetype MaxCardBytes = 1 << 20;

// The readers answer as every reader does (formats/Refusal.h); on a refusal the card passed in is
// left as it was.
MaybeRefusal ParseCard(QByteArrayView bytes, CardFormat format, CardDocument& card);

// The file's bytes; refused when it cannot be read or is larger than a card can be.
MaybeRefusal ReadCardBytes(const QString& path, QByteArray& bytes);

// Reads and parses the file in the format its name or content says; a card without an identity
// is given FileCardIdentity(path).
MaybeRefusal ReadCardFile(const QString& path, CardDocument& card);

// Writes the JSON card atomically (all or nothing); refused with the reason when it cannot.
MaybeRefusal WriteCardFile(const QString& path, const CardDocument& card);

} // namespace perumoa
