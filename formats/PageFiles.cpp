/*
 * Reads saved pages from disk into parsed page objects, checking size, then kind, then content.
 * The readers share ReadPageBytes for the bytes and return at the first refusal, an empty
 * MaybeRefusal meaning success. Pages are parsed into locals and moved to the caller's output at
 * the end, so a refused list or results file leaves the earlier output in place. The last two
 * functions build the heading of a recorded race and compare a page's heading with it.
 */
#include "formats/PageFiles.h"

#include <QFile>
#include <QFileInfo>

#include "engine/Venues.h"
#include "formats/DayPayoutPage.h"
#include "formats/FileProblem.h"

namespace perumoa {
namespace {

// The view borrows the array's storage, so the array must outlive it and stay unchanged while it
// is in use.
std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Refusal FileRefusal(const QString& path, const Refusal& refusal)
{
    return refusal.At(QFileInfo(path).fileName());
}

} // namespace

// A refusal for size or a read error comes after `bytes` has been filled, so callers must look at
// the result before using them.
MaybeRefusal ReadPageBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal(QStringLiteral("%1: %2").arg(ShownPath(path), OpenProblem(file)));
    // Asking for one byte more than the limit tells a file of exactly MaxPageBytes from a larger
    // one, without loading all of a huge file.
    bytes = file.read(static_cast<qint64>(MaxPageBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return Refusal(QStringLiteral("%1: 読めません（%2）").arg(ShownPath(path), file.errorString()));
    if (static_cast<std::size_t>(bytes.size()) > MaxPageBytes)
        return Refusal(QStringLiteral("%1: %2MBを超えるのでページではありません")
                           .arg(ShownPath(path))
                           .arg(MaxPageBytes >> 20));
    return {};
}

// The ending alone decides for .html and .htm, without opening the file, so a missing one still
// counts as a page and its problem shows when it is read. With another ending, a file that cannot
// be read is no page.
bool IsPageFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm"))
        return true;
    QByteArray bytes;
    return !ReadPageBytes(path, bytes) && LooksLikePage(View(bytes));
}

MaybeRefusal ReadRacePages(const QStringList& paths, std::vector<RacePage>& pages)
{
    std::vector<RacePage> read;
    for (const QString& path : paths) {
        QByteArray bytes;
        if (MaybeRefusal refused = ReadPageBytes(path, bytes))
            return refused;
        if (!bytes.isEmpty() && !LooksLikePage(View(bytes))) // an empty one is said to be so
            return FileRefusal(path, Refusal("保存したWebページ（5走の出馬表、複勝オッズ）ではありません"));
        RacePage page;
        if (const MaybeRefusal refused = ReadRacePage(View(bytes), page))
            return FileRefusal(path, *refused);
        read.push_back(std::move(page));
    }
    // Reached when every file was read; an empty list of paths therefore succeeds and empties
    // `pages`.
    pages = std::move(read);
    return std::nullopt;
}

namespace {

// The results page in the bytes of the file at `path`, refused naming the file.
MaybeRefusal ReadResultsPageBytes(const QString& path, const QByteArray& bytes, ResultsPage& page)
{
    if (const MaybeRefusal refused = ReadResultsPage(View(bytes), page)) {
        // A page of another kind is named as the user knows it, not by the table it lacks.
        RacePage other;
        // The second reading serves the message alone: if it fails too, the refusal of the first
        // reading is the one returned.
        if (!ReadRacePage(View(bytes), other))
            return FileRefusal(
                path, Refusal(PageKindName(other) + "のページです。レース結果のページを保存してください"));
        return FileRefusal(path, *refused);
    }
    return {};
}

// The file's bytes when they can be a page, or why not.
MaybeRefusal ReadResultsBytes(const QString& path, QByteArray& bytes)
{
    if (MaybeRefusal refused = ReadPageBytes(path, bytes))
        return refused;
    if (!bytes.isEmpty() && !LooksLikePage(View(bytes)))
        return FileRefusal(path, Refusal("保存した結果のページではありません"));
    return {};
}

// Markup that does not parse gives false, so the bytes go on to the single-race reader, which
// reports what is wrong.
bool IsDayPage(const QByteArray& bytes)
{
    HtmlPage page;
    return !page.Parse(View(bytes)) && IsDayPayoutPage(page);
}

} // namespace

MaybeRefusal ReadResultsPageFile(const QString& path, ResultsPage& page)
{
    QByteArray bytes;
    if (MaybeRefusal refused = ReadResultsBytes(path, bytes))
        return refused;
    return ReadResultsPageBytes(path, bytes, page);
}

MaybeRefusal ReadResultsOfFile(const QString& path, ResultsOfFile& results)
{
    QByteArray bytes;
    if (MaybeRefusal refused = ReadResultsBytes(path, bytes))
        return refused;
    // The kind is settled before reading, so a day page with a fault is refused by the day reader
    // instead of being tried as one race.
    if (IsDayPage(bytes)) {
        DayResultsPage day;
        if (const MaybeRefusal refused = ReadDayResultsPage(View(bytes), day))
            return FileRefusal(path, *refused);
        results = std::move(day);
        return {};
    }
    ResultsPage page;
    if (MaybeRefusal refused = ReadResultsPageBytes(path, bytes, page))
        return refused;
    results = std::move(page);
    return {};
}

// Fills the date, race number and venue; the heading's other fields keep their defaults.
PageHeading RecordedRaceHeading(const QString& date, const QString& venue, int race)
{
    PageHeading heading;
    heading.Date = date.toStdString();
    heading.Race = race;
    heading.Venue = VenueOfName(venue.toStdString());
    return heading;
}

// The order of the arguments matters for the message: the first is shown as the page's race, the
// second as the one being recorded.
MaybeRefusal OtherRaceRefusal(const PageHeading& page, const PageHeading& recorded)
{
    if (SameRace(page, recorded))
        return {};
    return Refusal(
        QStringLiteral("別のレースのページです: ページは「%1」、記録するのは「%2」")
            .arg(QString::fromStdString(HeadingName(page)), QString::fromStdString(HeadingName(recorded))));
}

} // namespace perumoa
