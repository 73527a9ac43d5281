#include "pat98/DataFolderScan.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#include <QFileInfo>
#endif

namespace perumoa {
namespace {

const QString PrefixName = QLatin1String(OddsFileName::Prefix);
constexpr QByteArrayView Extension = OddsFileName::Extension;
// "ZO-" is followed by venue code, any character, race code and ".JRA".
constexpr qsizetype CharsAfterPrefix = OddsFileName::Length - 3;

// One entry of a folder listing: its name in the file system's bytes, and whether it is an
// ordinary file (asked only when the name is of interest, as it may cost a stat()).
class FolderEntry {
public:
#ifdef Q_OS_UNIX
    FolderEntry(int dirFd, const dirent& entry) : m_dirFd(dirFd), m_entry(entry) {}
    QByteArrayView Name() const { return QByteArrayView(m_entry.d_name); }
    bool IsOrdinaryFile() const
    {
        if (m_entry.d_type == DT_REG)
            return true;
        if (m_entry.d_type != DT_LNK && m_entry.d_type != DT_UNKNOWN)
            return false;
        struct stat info {};
        return ::fstatat(m_dirFd, m_entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
    }

private:
    int m_dirFd;
    const dirent& m_entry;
#else
    // The name as UTF-8: Windows names are UTF-16, and the ANSI code page would lose what it
    // lacks (a Japanese name on a system set to another language).
    explicit FolderEntry(const QDirIterator& it) : m_name(it.fileName().toUtf8()), m_info(it.fileInfo()) {}
    QByteArrayView Name() const { return m_name; }
    bool IsOrdinaryFile() const { return m_info.isFile() && !m_info.isHidden(); }

private:
    QByteArray m_name;
    QFileInfo m_info;
#endif
};

// Calls `visit` for every entry of the folder in the file system's order until it returns false.
// Hidden entries (names starting with '.') are passed on too; the callers skip them.
// A name of the listing as text.
QString NameText(QByteArrayView name)
{
#ifdef Q_OS_UNIX
    return QFile::decodeName(name.toByteArray());
#else
    return QString::fromUtf8(name);
#endif
}

template <typename Visit>
void ListFolder(const QString& folder, Visit visit)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir))
        if (!visit(FolderEntry(fd, *entry)))
            break;
    ::closedir(dir);
#else
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!visit(FolderEntry(it)))
            break;
    }
#endif
}

QString VenuePatternOf(const QString& dataFolder, int venue)
{
    return dataFolder + OddsFileName::VenuePattern(VenueCode(venue));
}

QString RacePatternOf(const QString& dataFolder, int venue, int race)
{
    return dataFolder + OddsFileName::RacePattern(VenueCode(venue), RaceCode(race));
}

char32_t Fold(char32_t c) { return QChar::toCaseFolded(c); }

bool SameChar(char32_t nameChar, char32_t patternChar)
{
    return patternChar == U'?' || Fold(nameChar) == Fold(patternChar);
}

bool EndsWithExtension(QByteArrayView name)
{
    if (name.size() < Extension.size())
        return false;
    const QByteArrayView tail = name.last(Extension.size());
    for (qsizetype i = 0; i < Extension.size(); ++i)
        if (QChar::toUpper(static_cast<char32_t>(static_cast<unsigned char>(tail[i])))
            != static_cast<char32_t>(Extension[i]))
            return false;
    return true;
}

// The venue or race whose code equals `c` without regard to case, or 0.
int IndexForChar(char32_t c, QChar (*codeOf)(int), int count)
{
    for (int i = 1; i <= count; ++i)
        if (Fold(c) == Fold(codeOf(i).unicode()))
            return i;
    return 0;
}

// The venue and race of a name that matches "prefix" venue "?" race ".JRA" (the extension is
// checked by the caller), or venue 0. Names of ASCII characters only, the usual case, are
// classified on their bytes without decoding them.
class NameClassifier {
public:
    explicit NameClassifier(const QString& prefix)
        : m_prefix(prefix.toUcs4()),
          m_asciiPrefix(std::all_of(m_prefix.begin(), m_prefix.end(), [](uint c) { return c < 0x80; }))
    {
        for (char32_t c = 0; c < 0x80; ++c) {
            m_asciiVenue[c] = static_cast<std::int8_t>(IndexForChar(c, VenueCode, VenueCount));
            m_asciiRace[c] = static_cast<std::int8_t>(IndexForChar(c, RaceCode, RaceCount));
        }
    }

    std::pair<int, int> operator()(QByteArrayView name) const
    {
        const qsizetype length = m_prefix.size() + CharsAfterPrefix;
        if (m_asciiPrefix && std::all_of(name.begin(), name.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            })) {
            if (name.size() != length)
                return {0, 0};
            for (qsizetype i = 0; i < m_prefix.size(); ++i)
                if (!SameChar(static_cast<unsigned char>(name[i]), m_prefix[i]))
                    return {0, 0};
            const auto venueChar = static_cast<unsigned char>(name[m_prefix.size()]);
            const auto raceChar = static_cast<unsigned char>(name[m_prefix.size() + 2]);
            return {m_asciiVenue[venueChar], m_asciiRace[raceChar]};
        }
        const QList<uint> chars = NameText(name).toUcs4();
        if (chars.size() != length)
            return {0, 0};
        for (qsizetype i = 0; i < m_prefix.size(); ++i)
            if (!SameChar(chars[i], m_prefix[i]))
                return {0, 0};
        return {IndexForChar(chars[m_prefix.size()], VenueCode, VenueCount),
                IndexForChar(chars[m_prefix.size() + 2], RaceCode, RaceCount)};
    }

private:
    QList<uint> m_prefix;
    bool m_asciiPrefix;
    std::array<std::int8_t, 0x80> m_asciiVenue{};
    std::array<std::int8_t, 0x80> m_asciiRace{};
};

} // namespace

PatternParts SplitPattern(const QString& pattern)
{
    const qsizetype cut = std::max(pattern.lastIndexOf(u'\\'), pattern.lastIndexOf(u'/')) + 1;
    return PatternParts{pattern.first(cut), pattern.sliced(cut)};
}

QString FolderPath(const QString& folderPart)
{
    if (folderPart.isEmpty())
        return QStringLiteral(".");
    QString path = folderPart;
    path.replace(u'\\', u'/');
    return path;
}

bool MatchesName(const QString& name, const QString& namePattern)
{
    const QList<uint> nameChars = name.toUcs4();
    const QList<uint> patternChars = namePattern.toUcs4();
    if (nameChars.size() != patternChars.size())
        return false;
    for (qsizetype i = 0; i < nameChars.size(); ++i)
        if (!SameChar(nameChars[i], patternChars[i]))
            return false;
    return true;
}

QString FindFirstFile(const QString& folder, const QString& namePattern)
{
    QString found;
    ListFolder(FolderPath(folder), [&](const FolderEntry& entry) {
        if (entry.Name().startsWith('.'))
            return true;
        const QString name = NameText(entry.Name());
        if (MatchesName(name, namePattern) && entry.IsOrdinaryFile()) {
            found = name;
            return false;
        }
        return true;
    });
    return found;
}

void ScanDataFolderPerPattern(const QString& dataFolder, AvailabilityTable& table)
{
    for (int v = 1; v <= VenueCount; ++v) {
        table.VenuePattern[v] = VenuePatternOf(dataFolder, v);
        const PatternParts parts = SplitPattern(table.VenuePattern[v]);
        table.VenueMatch[v] = FindFirstFile(parts.Folder, parts.Name);
        table.VenuePresent[v] = table.VenueMatch[v].isEmpty() ? 0 : 1;
    }
    for (int v = 1; v <= VenueCount; ++v) {
        if (table.VenuePresent[v] != 1)
            continue;
        for (int r = 1; r <= RaceCount; ++r) {
            table.RacePattern[r][v] = RacePatternOf(dataFolder, v, r);
            const PatternParts parts = SplitPattern(table.RacePattern[r][v]);
            table.RaceMatch[r][v] = FindFirstFile(parts.Folder, parts.Name);
            table.RacePresent[r][v] = table.RaceMatch[r][v].isEmpty() ? 0 : 1;
        }
    }
}

void ScanDataFolder(const QString& dataFolder, AvailabilityTable& table)
{
    // Every pattern is the same folder and name prefix followed by seven characters, so one
    // listing of the folder answers all 130 of them: each name is classified by its venue and
    // race characters, the first name in listing order being the one a search would return.
    const PatternParts parts = SplitPattern(dataFolder + PrefixName);
    const NameClassifier classify(parts.Name);

    std::array<QString, VenueCount + 1> venueMatch;
    std::array<std::array<QString, VenueCount + 1>, RaceCount + 1> raceMatch;
    ListFolder(FolderPath(parts.Folder), [&](const FolderEntry& entry) {
        const QByteArrayView name = entry.Name();
        if (name.startsWith('.') || !EndsWithExtension(name))
            return true;
        const auto [venue, race] = classify(name);
        if (venue == 0 || !entry.IsOrdinaryFile())
            return true;
        const bool wanted = venueMatch[venue].isEmpty() || (race != 0 && raceMatch[race][venue].isEmpty());
        if (!wanted)
            return true;
        const QString text = NameText(name);
        if (venueMatch[venue].isEmpty())
            venueMatch[venue] = text;
        if (race != 0 && raceMatch[race][venue].isEmpty())
            raceMatch[race][venue] = text;
        return true;
    });

    for (int v = 1; v <= VenueCount; ++v) {
        table.VenuePattern[v] = VenuePatternOf(dataFolder, v);
        table.VenueMatch[v] = venueMatch[v];
        table.VenuePresent[v] = venueMatch[v].isEmpty() ? 0 : 1;
        if (table.VenuePresent[v] != 1)
            continue;
        for (int r = 1; r <= RaceCount; ++r) {
            table.RacePattern[r][v] = RacePatternOf(dataFolder, v, r);
            table.RaceMatch[r][v] = raceMatch[r][v];
            table.RacePresent[r][v] = raceMatch[r][v].isEmpty() ? 0 : 1;
        }
    }
}

} // namespace perumoa
