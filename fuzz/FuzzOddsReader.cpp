// Any bytes as a place-odds file: the reader must neither crash nor read outside the file, and
// what it returns must hold together.
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QTemporaryDir>

#include "engine/TextNumber.h"
#include "pat98/PlaceOddsReader.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("ZO-51B.JRA"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    perumoa::PlaceOddsData read;
    if (const perumoa::MaybeRefusal refused = perumoa::ReadPlaceOddsFile(path, read, QLocale::c())) {
        Check(read.FilePath.isEmpty() && !refused->Message.isEmpty()); // left as it was
        return 0;
    }
    Check(read.RunnerCount >= 7 && read.RunnerCount <= 18);
    Check(read.HasOdds == (read.RunnerCount >= 9));
    // The title's line of the 50 characters read (an undecodable pair may give two), its
    // trailing blanks cut.
    Check(read.RaceTitle.size() <= 100);
    Check(!read.RaceTitle.contains(u'\r') && !read.RaceTitle.contains(u'\n'));
    Check(!read.RaceTitle.endsWith(u' ') && !read.RaceTitle.endsWith(QChar(0x3000)));
    Check(perumoa::RaceTitleOf(read.RaceTitle) == read.RaceTitle);
    for (int h = 1; h <= perumoa::MaxRunners; ++h) {
        const bool filled = read.HasOdds && h <= read.RunnerCount;
        Check(read.OddsLowText[h].isEmpty() != filled);
        if (filled) {
            // The cell text reads back as the same number.
            Check(perumoa::TextToNumber(read.OddsLowText[h].toStdString()) == read.OddsLow[h]);
            Check(perumoa::TextToNumber(read.OddsHighText[h].toStdString()) == read.OddsHigh[h]);
        }
    }
    return 0;
}
