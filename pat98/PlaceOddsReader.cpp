#include "pat98/PlaceOddsReader.h"

#include <algorithm>
#include <charconv>

#include <QFile>
#include <QFileInfo>

#include "engine/CardLimits.h"
#include "engine/TextNumber.h"
#include "formats/Cp932.h"
#include "pat98/DataFolderScan.h"
#include "pat98/VenueCodes.h"

namespace perumoa {
namespace {

// Field positions in the file (first byte = 1) and lengths in characters.
constexpr std::size_t TitlePosition = 49;
constexpr std::size_t TitleChars = TitleLength; // the card's title is as long as the file's
constexpr std::size_t CountPosition = 141;
constexpr std::size_t CountChars = 2;
constexpr std::size_t LowOddsPosition = 151;
constexpr std::size_t HighOddsPosition = 156;
constexpr std::size_t HorseStride = 18;
constexpr std::size_t OddsChars = 5;

// Every field lies within the first 160 + 18 * 17 bytes plus a few double-byte characters; the
// reader never needs more than this of a file, whatever its size.
constexpr qint64 BytesNeeded = 1024;

// The text of `chars` characters at byte `position` (first byte = 1), or nothing when the file
// ends before them.
std::optional<QString> Field(QByteArrayView bytes, std::size_t position, std::size_t chars)
{
    const std::size_t offset = position - 1;
    const std::optional<std::size_t> span = Cp932CharSpan(bytes, offset, chars);
    if (!span)
        return std::nullopt;
    return DecodeCp932(bytes.sliced(static_cast<qsizetype>(offset), static_cast<qsizetype>(*span)));
}

double FieldNumber(const QString& text) { return TextToNumber(text.toStdString()); }

QString TooShort(const QString& path)
{
    return QStringLiteral("ファイル %1 が途中で終わっています。オッズデータを読み込めません。").arg(path);
}

} // namespace

QString RaceTitleOf(const QString& field)
{
    // The title's line is shorter in bytes than 50 double-byte characters, so a read of 50
    // characters runs over the line break into the next line; the title ends at the break.
    const auto lineEnd = std::find_if(field.cbegin(), field.cend(),
                                      [](QChar c) { return c == u'\r' || c == u'\n'; });
    QString title = field.first(lineEnd - field.cbegin());
    qsizetype end = title.size();
    while (end > 0 && (title[end - 1] == u' ' || title[end - 1] == u'\u3000'))
        --end;
    title.truncate(end);
    return title;
}

QString OddsCellText(double odds)
{
    if (odds == 0.0)
        return QStringLiteral("0");
    // The shortest plain decimal that reads back as the same double: no exponent, no trailing
    // zeros. The largest double has 309 digits.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, odds, std::chars_format::fixed);
    if (ec != std::errc())
        return QString::number(odds, 'g', 17);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
}

QString FileTimeText(const QDateTime& modified, const QLocale& locale)
{
    // The system's general date-and-time form: short date, then the time with seconds.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(u's')) {
        const qsizetype minutes = timeFormat.indexOf(QStringLiteral("mm"));
        if (minutes >= 0)
            timeFormat.insert(minutes + 2, QStringLiteral(":ss"));
    }
    return locale.toString(modified.date(), QLocale::ShortFormat) + u' '
           + locale.toString(modified.time(), timeFormat) + QStringLiteral("    現在");
}

QString FindPlaceOddsFile(const QString& dataFolder, QChar venueCode, QChar raceCode)
{
    if (venueCode.isNull() || raceCode.isNull())
        return {};
    // A separator goes between folder and name when the folder lacks one. An empty folder is the
    // current folder, where the scan looked too.
    QString folder = dataFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += u'/';
    const QString name = FindFirstFile(folder, OddsFileSearchName(venueCode, raceCode));
    if (name.isEmpty())
        return {};
    return folder.isEmpty() ? name : FolderPath(folder) + name;
}

QString OddsFileSearchName(QChar venueCode, QChar raceCode)
{
    return OddsFileName::RacePattern(venueCode, raceCode);
}

MaybeRefusal ReadPlaceOddsFile(const QString& path, PlaceOddsData& out, const QLocale& locale)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Refusal(QStringLiteral("ファイル %1 が見つかりません。").arg(path));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Refusal(QStringLiteral("ファイル %1 を開けません。").arg(path));
    // The file is read once; every field is taken from these bytes.
    const QByteArray bytes = file.read(BytesNeeded);
    if (file.error() != QFileDevice::NoError)
        return Refusal(QStringLiteral("ファイル %1 を読み込めません。").arg(path));
    file.close();

    PlaceOddsData data;
    data.FilePath = path;
    data.Modified = info.lastModified();
    data.FileTime = FileTimeText(data.Modified, locale);

    const std::optional<QString> title = Field(bytes, TitlePosition, TitleChars);
    const std::optional<QString> count = Field(bytes, CountPosition, CountChars);
    if (!title || !count)
        return Refusal(TooShort(path));
    data.RaceTitle = RaceTitleOf(*title);
    data.RunnerCount = TextToFigure(count->toStdString());
    if (data.RunnerCount < MinImportedRunners || data.RunnerCount > MaxRunners)
        return Refusal(QStringLiteral("ファイル %1 の出走頭数「%2」は読み込めません（7頭から18頭まで）。")
                           .arg(path, *count));

    data.HasOdds = data.RunnerCount >= MinRunnersWithOdds;
    if (data.HasOdds) {
        for (int h = 1; h <= data.RunnerCount; ++h) {
            const std::size_t stride = HorseStride * static_cast<std::size_t>(h - 1);
            const std::optional<QString> low = Field(bytes, LowOddsPosition + stride, OddsChars);
            const std::optional<QString> high = Field(bytes, HighOddsPosition + stride, OddsChars);
            if (!low || !high)
                return Refusal(TooShort(path));
            data.OddsLow[h] = FieldNumber(*low);
            data.OddsHigh[h] = FieldNumber(*high);
            data.OddsLowText[h] = OddsCellText(data.OddsLow[h]);
            data.OddsHighText[h] = OddsCellText(data.OddsHigh[h]);
        }
    }
    out = std::move(data);
    return std::nullopt;
}

MaybeRefusal ReadPlaceOdds(const QString& dataFolder, QChar venueCode, QChar raceCode, PlaceOddsData& data,
                           const QLocale& locale)
{
    const QString path = FindPlaceOddsFile(dataFolder, venueCode, raceCode);
    if (path.isEmpty()) {
        const QString name = venueCode.isNull() || raceCode.isNull()
                                 ? QStringLiteral("（開催場とレースが選ばれていません）")
                                 : OddsFileSearchName(venueCode, raceCode);
        return Refusal(QStringLiteral("データフォルダにオッズファイル %1 が見つかりませんでした。").arg(name));
    }
    return ReadPlaceOddsFile(path, data, locale);
}

} // namespace perumoa
