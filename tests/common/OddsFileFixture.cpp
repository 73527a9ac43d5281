/*
 * Builds the bytes of a place-odds file in memory and, as a separate step, writes bytes to disk.
 * MakeOddsFile starts from a blank buffer long enough for every horse's record and lays title,
 * runner count and odds over it at fixed offsets, without checking the fields. StandardFixture
 * supplies regular fields for it, and WriteOddsFile takes the bytes it returns.
 */
#include "tests/common/OddsFileFixture.h"

#include <algorithm>

#include <QFile>

#include "formats/Cp932.h"

namespace perumoa::test {
namespace {

constexpr qsizetype TitleOffset = 48;  // byte 49
constexpr qsizetype CountOffset = 140; // byte 141
constexpr qsizetype LowOffset = 150;   // byte 151
constexpr qsizetype HighOffset = 155;  // byte 156
constexpr qsizetype Stride = 18;
constexpr qsizetype TitleChars = 50;
constexpr qsizetype TitleBytes = 50; // the title's line when it is followed by another

// Text that cannot be encoded becomes empty bytes, and its field is left as it was.
QByteArray Sjis(const QString& text) { return EncodeCp932(text).value_or(QByteArray()); }

// Puts `bytes` at `offset`, growing the file with blanks as needed; later fields overwrite earlier ones.
void Place(QByteArray& file, qsizetype offset, const QByteArray& bytes)
{
    if (file.size() < offset + bytes.size())
        file.append(offset + bytes.size() - file.size(), ' ');
    file.replace(offset, bytes.size(), bytes);
}

} // namespace

QByteArray MakeOddsFile(const OddsFixture& fixture)
{
    const auto horses = static_cast<qsizetype>(fixture.Odds.size());
    // Every horse has an 18-byte record from byte 151 on.
    QByteArray file(LowOffset + Stride * horses, ' ');
    if (fixture.NextLine.isEmpty()) {
        // Padded in characters before encoding, so double-byte titles take more than 50 bytes: 8
        // such characters and 42 blanks make 58.
        QString title = fixture.Title;
        if (title.size() < TitleChars)
            title += QString(TitleChars - title.size(), u' ');
        Place(file, TitleOffset, Sjis(title));
    } else {
        // Padded in bytes after encoding: 16 bytes of title get 34 blanks, CR LF lands at offsets
        // 98 and 99, and the next line starts at 100.
        QByteArray line = Sjis(fixture.Title);
        if (line.size() < TitleBytes)
            line.append(TitleBytes - line.size(), ' ');
        Place(file, TitleOffset, line + "\r\n" + Sjis(fixture.NextLine));
    }
    // Placed after the title, so a title reaching past offset 140 cannot overwrite the count.
    Place(file, CountOffset, Sjis(fixture.RunnerCountField));
    for (qsizetype h = 0; h < horses; ++h) {
        // Low before high: a low text over 5 bytes is cut off by the high field. Horse 2 has h =
        // 1, so its fields start at 168 and 173.
        Place(file, LowOffset + Stride * h, Sjis(fixture.Odds[static_cast<std::size_t>(h)].first));
        Place(file, HighOffset + Stride * h, Sjis(fixture.Odds[static_cast<std::size_t>(h)].second));
    }
    file.append("\r\n");
    return file;
}

OddsFixture StandardFixture(int runners, const QString& title)
{
    OddsFixture fixture;
    fixture.Title = title;
    fixture.RunnerCountField = QStringLiteral("%1").arg(runners, 2);
    // Horse 3 gets "  3.3" and "  4.3"; horse 10 gets "10.10" and "11.10", which just fill the
    // five characters.
    for (int h = 1; h <= runners; ++h)
        fixture.Odds.emplace_back(QStringLiteral("%1.%2").arg(h).arg(h).rightJustified(5),
                                  QStringLiteral("%1.%2").arg(h + 1).arg(h).rightJustified(5));
    return fixture;
}

bool WriteOddsFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // write() may only fill a buffer, so flush() is needed for a disk error to show in the result.
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace perumoa::test
