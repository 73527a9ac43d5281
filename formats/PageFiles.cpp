#include "formats/PageFiles.h"

#include <QFile>
#include <QFileInfo>

#include "engine/Venues.h"

namespace perumoa::formats {
namespace {

std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FileRefusal(const QString& path, const std::string& message)
{
    return QFileInfo(path).fileName() + QStringLiteral(": ") + QString::fromStdString(message);
}

} // namespace

QString ReadPageBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: 開けません（%2）").arg(path, file.errorString());
    bytes = file.read(static_cast<qint64>(MaxPageBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("%1: 読めません（%2）").arg(path, file.errorString());
    if (static_cast<std::size_t>(bytes.size()) > MaxPageBytes)
        return QStringLiteral("%1: %2MBを超えるのでページではありません").arg(path).arg(MaxPageBytes >> 20);
    return {};
}

bool IsPageFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm"))
        return true;
    QByteArray bytes;
    return ReadPageBytes(path, bytes).isEmpty() && LooksLikePage(View(bytes));
}

QString ReadRacePages(const QStringList& paths, std::vector<RacePage>& pages)
{
    std::vector<RacePage> read;
    for (const QString& path : paths) {
        QByteArray bytes;
        if (QString refused = ReadPageBytes(path, bytes); !refused.isEmpty())
            return refused;
        RacePage page;
        if (const std::string refused = ReadRacePage(View(bytes), page); !refused.empty())
            return FileRefusal(path, refused);
        read.push_back(std::move(page));
    }
    pages = std::move(read);
    return {};
}

QString ReadResultsPageFile(const QString& path, ResultsPage& page)
{
    QByteArray bytes;
    if (QString refused = ReadPageBytes(path, bytes); !refused.isEmpty())
        return refused;
    if (const std::string refused = ReadResultsPage(View(bytes), page); !refused.empty())
        return FileRefusal(path, refused);
    return {};
}

PageHeading RecordedRaceHeading(const QString& date, const QString& venue, int race)
{
    PageHeading heading;
    heading.Date = date.toStdString();
    heading.Race = race;
    heading.Venue = VenueOfName(venue.toStdString());
    return heading;
}

QString OtherRaceRefusal(const PageHeading& page, const PageHeading& recorded)
{
    if (SameRace(page, recorded))
        return {};
    return QStringLiteral("別のレースのページです: ページは「%1」、記録するのは「%2」")
        .arg(QString::fromStdString(HeadingName(page)), QString::fromStdString(HeadingName(recorded)));
}

} // namespace perumoa::formats
