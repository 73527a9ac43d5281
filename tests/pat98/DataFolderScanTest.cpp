/*
 * Checks the scan that finds out from file names which venues and races a data folder offers. The
 * tests lay out empty files in a temporary folder, scan it into an AvailabilityTable and compare
 * the table, mostly through the short string that Found makes of it. Two scans are run against
 * each other: ScanDataFolder, which lists the folder once, and ScanDataFolderPerPattern, which
 * searches once for each pattern and serves as the reference. A table keeps some entries from one
 * scan to the next, so a test that reuses one depends on the order of its scans.
 */
#include <gtest/gtest.h>

#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "pat98/DataFolderScan.h"

namespace perumoa {
namespace {

// Creates an empty file, which is enough because the scan goes by names and never needs the
// contents. A failed ASSERT here leaves only this function; the calling test is marked as failed
// but runs on.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// The venues found, as a string of their codes, and per venue the races found, e.g. "5:3".
std::string Found(const AvailabilityTable& table)
{
    std::string out;
    for (int v = 1; v <= VenueCount; ++v) {
        // Races of an absent venue are left out, since the table may still hold them from an
        // earlier scan. ExpectSameTable is the check that looks at those too.
        if (!table.VenuePresent[v])
            continue;
        out += VenueCode(v).toLatin1();
        out += ':';
        for (int r = 1; r <= RaceCount; ++r)
            if (table.RacePresent[r][v])
                out += RaceCode(r).toLatin1();
        // The blank closes each venue, so a venue without races still shows, as "5: ".
        out += ' ';
    }
    return out;
}

// The files to create and the string Found must give for them; an empty string means no venue at
// all.
struct ScanCase {
    const char* name;
    std::vector<const char*> files;
    const char* found;
};

TEST(DataFolderScan, NamesAndWhatTheyMakeAvailable)
{
    // The fourth character gives the venue and the sixth the race, with A, B and C standing for
    // 10, 11 and 12. "ZO-51D.JRA" therefore makes venue 5 present but adds no race, as D is past
    // the twelfth, and "ZO-B13.JRA" counts for nothing, as there is no eleventh venue.
    const ScanCase cases[] = {
        {"one file enables its venue and race alone", {"ZO-5X3.JRA"}, "5:3 "},
        {"sixth character without race code", {"ZO-500.JRA", "ZO-51D.JRA"}, "5: "},
        {"venue 10 and race 10 share the code A", {"ZO-A1A.JRA"}, "A:A "},
        {"lower-case names count", {"zo-5x3.jra", "zo-axc.Jra"}, "5:3 A:C "},
        {"any character in the fifth place", {"ZO-1 1.JRA", "ZO-1東2.JRA", "ZO-1.C.JRA"}, "1:12C "},
        {"wrong length, prefix or extension",
         {"ZO-5X31.JRA", "ZO-5X.JRA", "ZP-5X3.JRA", "ZO-5X3.JRB", "ZO-5X3.JRA~", "XZO-5X3.JRA"},
         ""},
        {"venue code that is no venue", {"ZO-B13.JRA", "ZO-013.JRA"}, ""},
        {"every race of a venue",
         {"ZO-911.JRA", "ZO-912.JRA", "ZO-913.JRA", "ZO-914.JRA", "ZO-915.JRA", "ZO-916.JRA", "ZO-917.JRA",
          "ZO-918.JRA", "ZO-919.JRA", "ZO-91A.JRA", "ZO-91B.JRA", "ZO-91c.JRA"},
         "9:123456789ABC "},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (const char* file : c.files)
            Touch(dir.filePath(QString::fromUtf8(file)));
        AvailabilityTable table;
        // The folder is joined to the name as it stands, so the separator at its end has to be
        // supplied here.
        ScanDataFolder(dir.path() + u'/', table);
        EXPECT_EQ(Found(table), c.found);
        AvailabilityTable literal;
        ScanDataFolderPerPattern(dir.path() + u'/', literal);
        EXPECT_EQ(Found(literal), c.found);
    }
}

TEST(DataFolderScan, PatternsAndMatchesAreRecorded)
{
    QTemporaryDir dir;
    // The file is in lower case and the patterns in upper case, so the checks below can tell a
    // recorded pattern from the name actually found.
    Touch(dir.filePath("zo-5x3.jra"));
    const QString folder = dir.path() + u'/';
    AvailabilityTable table;
    ScanDataFolder(folder, table);
    EXPECT_EQ(table.VenuePattern[5], folder + "ZO-5??.JRA");
    // The pattern of a venue is recorded even when nothing matches it; only its match stays empty.
    EXPECT_EQ(table.VenuePattern[10], folder + "ZO-A??.JRA");
    EXPECT_EQ(table.VenueMatch[5], "zo-5x3.jra");
    EXPECT_EQ(table.VenueMatch[4], "");
    // Race entries are indexed by race first, then venue. Race 11 has no file here, but its
    // pattern is recorded because venue 5 was found.
    EXPECT_EQ(table.RacePattern[11][5], folder + "ZO-5?B.JRA");
    EXPECT_EQ(table.RaceMatch[3][5], "zo-5x3.jra");
    EXPECT_TRUE(table.RacePattern[3][4].isEmpty()); // venues not found get no race entries
}

// A data folder and file names with Japanese characters: the names found are the files' own,
// whatever the system's 8-bit code page, so the file found is the file opened.
TEST(DataFolderScan, JapaneseFolderAndNamesAreFoundAsTheyAre)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ＰＡＴ９８データ")) + u'/';
    ASSERT_TRUE(QDir().mkpath(folder));
    Touch(folder + QStringLiteral("ZO-5東3.JRA"));
    // Code page 932 has no é and the Western one has no 東, so neither of these 8-bit pages could
    // carry both names unchanged.
    Touch(folder + QStringLiteral("ZO-6é3.JRA"));
    AvailabilityTable table;
    ScanDataFolder(folder, table);
    EXPECT_EQ(Found(table), "5:3 6:3 ");
    EXPECT_EQ(table.RaceMatch[3][5], QStringLiteral("ZO-5東3.JRA"));
    EXPECT_EQ(table.RaceMatch[3][6], QStringLiteral("ZO-6é3.JRA"));
    EXPECT_TRUE(QFile::exists(folder + table.RaceMatch[3][5]));
    // The search takes the folder apart from the pattern and returns the bare file name, without
    // the folder.
    EXPECT_EQ(FindFirstFile(folder, QStringLiteral("ZO-5?3.JRA")), QStringLiteral("ZO-5東3.JRA"));
}

TEST(DataFolderScan, OnlyOrdinaryVisibleFilesCount)
{
    QTemporaryDir dir;
    // A folder with a perfectly matching name must not count, as there would be no file to open.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ZO-5X3.JRA"));
    Touch(dir.filePath(".ZO-6X3.JRA"));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("ZO-7X3.JRA"))); // dangling link
    Touch(dir.filePath("target"));
    // A link to an existing file counts under the link's own name, whatever its target is called.
    ASSERT_TRUE(QFile::link(dir.filePath("target"), dir.filePath("ZO-8X3.JRA")));
    AvailabilityTable table;
    ScanDataFolder(dir.path() + u'/', table);
#ifdef Q_OS_WIN
    // QFile::link makes shortcuts here, which are ordinary files to Windows' own search as well.
    EXPECT_EQ(Found(table), "7:3 8:3 ");
#else
    EXPECT_EQ(Found(table), "8:3 ");
#endif
    // A data folder whose last part begins the name: the name starts with '.', a hidden file.
    ScanDataFolder(dir.path() + QStringLiteral("/."), table);
    EXPECT_EQ(Found(table), "");
}

TEST(DataFolderScan, FolderFormsAndFolderProblems)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("pat"));
    Touch(dir.filePath("pat/ZO-2X1.JRA"));
    Touch(dir.filePath("patZO-3X1.JRA"));
    const QString pat = dir.filePath("pat");
    // The file for venue 2 lies inside pat, the one for venue 3 beside it with "pat" at the start
    // of its name. The venue found thus tells whether the last part was taken as a folder or as
    // the beginning of a file name.
    const struct {
        QString folder;
        const char* found;
    } cases[] = {
        {pat + u'/', "2:1 "},
        {pat + u'\\', "2:1 "}, // a Windows-style separator
        {QString(pat).replace(u'/', u'\\') + u'\\', "2:1 "},
        {pat + QStringLiteral("//"), "2:1 "},
        {pat, "3:1 "}, // joined without separator, as stored
        {dir.filePath("missing/"), ""},
        {dir.filePath("pat/ZO-2X1.JRA/"), ""}, // a file, not a folder
        {QStringLiteral("\\\\server\\share\\"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        AvailabilityTable table;
        ScanDataFolder(c.folder, table);
        EXPECT_EQ(Found(table), c.found);
    }
}

TEST(DataFolderScan, EmptyFolderMeansTheCurrentFolder)
{
    QTemporaryDir dir;
    Touch(dir.filePath("ZO-4X2.JRA"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    AvailabilityTable table;
    ScanDataFolder(QString(), table);
    AvailabilityTable literal;
    ScanDataFolderPerPattern(QString(), literal);
    // The current folder belongs to the whole process, so it is put back right after the two
    // scans, before the temporary folder is removed at the end of the test.
    QDir::setCurrent(before);
    EXPECT_EQ(Found(table), "4:2 ");
    EXPECT_EQ(Found(literal), "4:2 ");
    EXPECT_EQ(table.VenuePattern[4], "ZO-4??.JRA");
}

TEST(DataFolderScan, VenuesNotFoundKeepTheirEarlierRaceEntries)
{
    QTemporaryDir first;
    QTemporaryDir second;
    // Venue 5 is only in the first folder, while venue 6 is in both but with different races, so
    // one table shows both what is kept and what is replaced.
    Touch(first.filePath("ZO-5X3.JRA"));
    Touch(first.filePath("ZO-6X1.JRA"));
    Touch(second.filePath("ZO-6X2.JRA"));
    AvailabilityTable table;
    ScanDataFolder(first.path() + u'/', table);
    ScanDataFolder(second.path() + u'/', table);
    // The venue is marked absent while its race entries stay, so a race entry means something only
    // after VenuePresent has been checked.
    EXPECT_EQ(table.VenuePresent[5], 0);
    EXPECT_EQ(table.RacePresent[3][5], 1); // kept from the first scan
    EXPECT_EQ(table.RaceMatch[3][5], "ZO-5X3.JRA");
    EXPECT_EQ(table.VenuePresent[6], 1);
    EXPECT_EQ(table.RacePresent[1][6], 0); // rescanned
    EXPECT_EQ(table.RacePresent[2][6], 1);
}

// Compares every pattern, match and flag, including the race entries of venues that were not
// found, which the string from Found would hide.
void ExpectSameTable(const AvailabilityTable& a, const AvailabilityTable& b)
{
    for (int v = 1; v <= VenueCount; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(a.VenuePattern[v], b.VenuePattern[v]);
        EXPECT_EQ(a.VenueMatch[v], b.VenueMatch[v]);
        EXPECT_EQ(a.VenuePresent[v], b.VenuePresent[v]);
        for (int r = 1; r <= RaceCount; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(a.RacePattern[r][v], b.RacePattern[r][v]);
            EXPECT_EQ(a.RaceMatch[r][v], b.RaceMatch[r][v]);
            EXPECT_EQ(a.RacePresent[r][v], b.RacePresent[r][v]);
        }
    }
}

// Random folders of names close to odds-file names: the one-listing scan must give exactly the
// table that one search per pattern gives.
TEST(DataFolderScan, OneListingAgreesWithOneSearchPerPattern)
{
    // The seed is fixed, so a failing round comes up again with the same names when the test is
    // repeated with the same library.
    std::mt19937 random(20240601);
#ifdef Q_OS_WIN
    const QString alphabet = QStringLiteral("ZzOo-.JjRrAa0123456789ABCabcDx_ 東"); // no "?" in Windows names
#else
    const QString alphabet = QStringLiteral("ZzOo-.JjRrAa0123456789ABCabcDx?_ 東");
#endif
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir dir;
        // The name "sub" serves twice below: as a real folder, and without a separator as the
        // beginning of file names.
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        const int files = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < files; ++i) {
            QString name = QStringLiteral("ZO-");
            for (int k = 0; k < 3; ++k)
                name += alphabet[std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random)];
            name += QStringLiteral(".JRA");
            // mutate: case, a dropped or extra character, a hidden name, a folder name run into it
            switch (std::uniform_int_distribution<int>(0, 8)(random)) {
            case 0:
                name = name.toLower();
                break;
            case 1:
                name.remove(std::uniform_int_distribution<qsizetype>(0, name.size() - 1)(random), 1);
                break;
            case 2:
                // The upper bound is the size itself, unlike for removal above, so the X can also
                // land after the last character and spoil the extension.
                name.insert(std::uniform_int_distribution<qsizetype>(0, name.size())(random), u'X');
                break;
            case 3:
                name.prepend(u'.');
                break;
            case 4:
                name.prepend(QStringLiteral("sub"));
                break;
            case 5:
                name.prepend(QStringLiteral("東"));
                break;
            // Draws 6 to 8 leave the name as built, so about a third of the names keep the right
            // length, prefix and extension.
            default:
                break;
            }
            if (name.contains(u'/') || name == QStringLiteral(".") || name == QStringLiteral(".."))
                continue;
            // About one name in ten becomes a folder, which both scans have to pass over.
            if (std::uniform_int_distribution<int>(0, 9)(random) == 0)
                QDir(dir.path()).mkdir(name);
            else
                Touch(dir.filePath(name));
        }
        for (const QString& folder : {dir.path() + u'/', dir.path() + u'\\', dir.filePath("sub"),
                                      dir.path() + "/.", dir.filePath("sub/"), dir.filePath("東")}) {
            SCOPED_TRACE(folder.toStdString());
            // Both tables begin with the same mix of 0 and 1: in round 0, race 1 gets 0 for venue
            // 1 and 1 for venue 2. If they began with zeros only, an entry wrongly cleared would
            // go unnoticed.
            AvailabilityTable fast;
            AvailabilityTable literal;
            // Earlier entries that both must keep for the venues not found.
            for (int r = 1; r <= RaceCount; ++r)
                for (int v = 1; v <= VenueCount; ++v)
                    fast.RacePresent[r][v] = literal.RacePresent[r][v] = static_cast<std::int16_t>(
                        (r + v + round) % 2);
            ScanDataFolder(folder, fast);
            ScanDataFolderPerPattern(folder, literal);
            ExpectSameTable(fast, literal);
        }
    }
}

TEST(FileSearch, WildcardAndCase)
{
    // The question mark stands for exactly one character: "ZO-53.JRA" has none in its place and
    // "ZO-5XX3.JRA" has two, so both fail.
    EXPECT_TRUE(MatchesName("zo-5x3.jra", "ZO-5?3.JRA"));
    EXPECT_TRUE(MatchesName("ZO-5東3.JRA", "ZO-5?3.JRA"));
    EXPECT_FALSE(MatchesName("ZO-5X3.JRA", "ZO-5?4.JRA"));
    EXPECT_FALSE(MatchesName("ZO-53.JRA", "ZO-5?3.JRA"));
    EXPECT_FALSE(MatchesName("ZO-5XX3.JRA", "ZO-5?3.JRA"));
    // The split comes after the last separator, of either kind, and the separator stays with the
    // folder. Whatever follows belongs to the name, which is how "pat" without a separator turns
    // into the start of a file name.
    EXPECT_EQ(SplitPattern("C:\\PAT\\ZO-").Folder, "C:\\PAT\\");
    EXPECT_EQ(SplitPattern("C:\\PAT\\ZO-").Name, "ZO-");
    EXPECT_EQ(SplitPattern("/home/x/patZO-").Folder, "/home/x/");
    EXPECT_EQ(SplitPattern("/home/x/patZO-").Name, "patZO-");
    EXPECT_EQ(SplitPattern("ZO-").Folder, "");
    // An empty folder has to become "." because it stands for the current folder when listing,
    // though the recorded patterns carry no prefix for it.
    EXPECT_EQ(FolderPath(""), ".");
    EXPECT_EQ(FolderPath("C:\\PAT\\"), "C:/PAT/");
}

} // namespace
} // namespace perumoa
