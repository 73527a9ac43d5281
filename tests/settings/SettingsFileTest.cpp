/*
 * Pins down, byte for byte, how SettingsFile reads, writes and removes one key of an INI file in
 * the way of the Windows profile functions. The fixture puts raw bytes into a file in a temporary
 * folder and takes raw bytes out after a call, so a wrong line ending or a touched neighbour
 * shows. Written values must also come back from ReadSetting, which ties the writer's quoting to
 * the reader's trimming. The failure tests check that a refused or interrupted write leaves what
 * was there before.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/SettingsFile.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SettingsFile settings{dir.path()};

    // A file that can't be opened gives the same empty array as an empty file, so a test that must
    // tell them apart has to ask for the file's existence.
    QByteArray Bytes() const
    {
        QFile file(settings.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole content. The QFile closes when it goes out of scope, so the bytes are on
    // disk before the next call on the settings. A failed assertion leaves only this helper, not
    // the test that called it.
    void SetBytes(const QByteArray& bytes) const
    {
        QFile file(settings.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(SettingsFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QString());
    EXPECT_FALSE(QFile::exists(settings.Path())); // reading creates nothing
    // Now the file exists, so the next two reads miss for other reasons: first the section is
    // absent, then the key within a section that is there.
    SetBytes("[IPCHAKU]\r\nIPCHAKU=1\r\n");
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QString());
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "OTHER"), QString());
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
}

TEST_F(SettingsFileTest, FirstWriteCreatesTheFileWithWindowsLineBreaks)
{
    ASSERT_EQ(Said(settings.WriteSetting("DBDRV", "DBDRV", "C:\\PAT98\\DATA\\")), "");
    EXPECT_EQ(Bytes(), QByteArray("[DBDRV]\r\nDBDRV=C:\\PAT98\\DATA\\\r\n"));
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QStringLiteral("C:\\PAT98\\DATA\\"));
}

TEST_F(SettingsFileTest, NamesWithoutRegardToCaseAndBlanksAroundNamesAndValuesIgnored)
{
    // One file for several rules: blanks inside and outside the brackets, a tab before the key, LF
    // line ends, a commented line and a name without '='. The inner blank of "abc 123" must
    // survive the trimming.
    SetBytes("  [ User ]  \n\tidnm = abc 123 \t\n; pswd=commented out\npswd\n");
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QStringLiteral("abc 123"));
    EXPECT_EQ(settings.ReadSetting("user", " Idnm "), QStringLiteral("abc 123"));
    // The commented line must not supply the value, and the bare name after it has none, so the
    // result is empty.
    EXPECT_EQ(settings.ReadSetting("USER", "PSWD"), QString());
    // Asking for the name with its semicolon must not turn the comment into a key either.
    EXPECT_EQ(settings.ReadSetting("USER", "; PSWD"), QString());
}

// Files as the Windows profile reader sees them, one small file per rule.
TEST_F(SettingsFileTest, ReadsAsTheWindowsProfileReaderDoes)
{
    // One matching pair of quotes is taken off and no more: ''x'' reads as 'x', while a lone or
    // mixed quote stays. Only the first of two sections with the same name counts, so j=3 in the
    // later [a] isn't found through "A". A CR ends a value even within a CRLF file, hence k=a\rb
    // reads as "a".
    const struct {
        const char* What;
        QByteArray File;
        const char* Section;
        const char* Key;
        QString Value;
    } cases[] = {
        {"single quotes", "[A]\r\nk='x y'\r\n", "A", "k", "x y"},
        {"single quotes, blanks inside", "[A]\r\nk=' x '\r\n", "A", "k", " x "},
        {"unbalanced quote", "[A]\r\nk='x\r\n", "A", "k", "'x"},
        {"mixed quotes", "[A]\r\nk='x\"\r\n", "A", "k", "'x\""},
        {"one quote", "[A]\r\nk='\r\n", "A", "k", "'"},
        {"two pairs", "[A]\r\nk=''x''\r\n", "A", "k", "'x'"},
        {"key in the first section", "[A]\r\nk=1\r\n[B]\r\nj=0\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "k", "1"},
        {"key only in a later section", "[A]\r\nk=1\r\n[B]\r\nj=0\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "j", ""},
        {"control bytes",
         "[A]\r\nk=a\x1A\x1C\x7F"
         "b\r\n",
         "A", "k",
         QStringLiteral("a\x1A\x1C\x7F"
                        "b")},
        {"vertical tab, form feed, 0x1A", "\v[\fA\x1A]\f\r\n\x1A\vk\f=\x1A\t v w\v\f\r\n", "A", "k", "v w"},
        {"bare name", "[A]\r\nk\r\nj=1\r\n", "A", "j", "1"},
        {"lines ending in CR", "[A]\rk=1\rj=2\r[B]\rj=3\r", "A", "j", "2"},
        {"CR alone within a line", "[A]\r\nk=a\rb\r\n", "A", "k", "a"},
        {"'[' without ']'", "[A]\r\n[T\r\nk=1\r\n", "A", "k", "1"},
        {"'[' without ']' is no section", "[A]\r\n[T\r\nk=1\r\n", "T", "k", ""},
        {"name to the last ']'", "[a]b] c\r\nk=1\r\n", "a]b", "k", "1"},
        {"name to the last ']', not the first", "[a]b] c\r\nk=1\r\n", "a", "k", ""},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the rows share one assertion.
        SCOPED_TRACE(c.What);
        SetBytes(c.File);
        EXPECT_EQ(settings.ReadSetting(c.Section, c.Key), c.Value);
    }
}

// Writes and removals change one line of the file as the Windows profile writer would.
TEST_F(SettingsFileTest, WritesAndRemovalsChangeTheLineTheWindowsReaderWouldRead)
{
    // Marks a row as a removal. It is compared with the row's value, so no row can use this text
    // as a value to write.
    const QString remove = QStringLiteral("(remove)");
    // The writer must pick the line that the reader would pick. With two [A] sections, a new j
    // goes into the first although the second has one, since the reader never gets to the second.
    // New lines take the file's own ending, even a lone CR. Values whose ends the reader would
    // strip are put in double quotes: 'x' is stored as "'x'", loses the outer pair on reading and
    // comes back as 'x'.
    const struct {
        const char* What;
        QByteArray Before;
        const char* Section;
        const char* Key;
        QString Value;
        QByteArray After;
    } cases[] = {
        {"duplicate section: key of the first", "[A]\r\nk=1\r\n[A]\r\nk=2\r\n", "A", "k", "3",
         "[A]\r\nk=3\r\n[A]\r\nk=2\r\n"},
        {"duplicate section: new key in the first", "[A]\r\nk=1\r\n[B]\r\n[A]\r\nj=2\r\n", "A", "j", "3",
         "[A]\r\nk=1\r\nj=3\r\n[B]\r\n[A]\r\nj=2\r\n"},
        {"duplicate section: removal from the first", "[A]\r\nk=1\r\n[A]\r\nk=2\r\nj=2\r\n", "A", "k", remove,
         "[A]\r\n[A]\r\nk=2\r\nj=2\r\n"},
        {"duplicate section: nothing to remove in the first", "[A]\r\nk=1\r\n[A]\r\nj=2\r\n", "A", "j",
         remove, "[A]\r\nk=1\r\n[A]\r\nj=2\r\n"},
        {"bare name gets its value", "[A]\r\n k \r\nj=1\r\n", "A", "K", "v", "[A]\r\n k=v\r\nj=1\r\n"},
        {"bare name removed", "[A]\r\nk\r\nj=1\r\n", "A", "k", remove, "[A]\r\nj=1\r\n"},
        {"CR line ends: a key", "[A]\rk=1\rj=2\r", "A", "k", "3", "[A]\rk=3\rj=2\r"},
        {"CR line ends: a new key", "[A]\rk=1\r[B]\rj=2\r", "A", "m", "4", "[A]\rk=1\rm=4\r[B]\rj=2\r"},
        {"CR line ends: a new section", "[A]\rk=1\r", "B", "m", "4", "[A]\rk=1\r[B]\rm=4\r"},
        {"CR line ends: removal", "[A]\rk=1\rj=2\r", "A", "k", remove, "[A]\rj=2\r"},
        {"CR alone within a line", "[A]\r\nk=a\rb\r\n", "A", "k", "c", "[A]\r\nk=c\rb\r\n"},
        {"'[' without ']'", "[A]\r\n[T\r\nk=0\r\n", "T", "k", "1", "[A]\r\n[T\r\nk=0\r\n[T]\r\nk=1\r\n"},
        {"control bytes", "", "A", "k",
         QStringLiteral("\x1C"
                        "a\x1A"
                        "b\x7F"),
         "[A]\r\nk=\x1C"
         "a\x1A"
         "b\x7F\r\n"},
        {"single quotes kept", "[A]\r\nk=1\r\n", "A", "k", "'x'", "[A]\r\nk=\"'x'\"\r\n"},
        {"vertical tab at the start", "[A]\r\nk=1\r\n", "A", "k", "\vx", "[A]\r\nk=\"\vx\"\r\n"},
        {"0x1A at the end", "[A]\r\nk=1\r\n", "A", "k", QStringLiteral("x\x1A"), "[A]\r\nk=\"x\x1A\"\r\n"},
        {"names with blanks Windows trims", "[A]\r\nk=1\r\n", "\fA\v",
         "\x1A"
         "k\f",
         "2", "[A]\r\nk=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetBytes(c.Before);
        // Decides which of the two calls is made and whether there is a value to read back.
        const bool removal = c.Value == remove;
        ASSERT_EQ(Said(removal ? settings.RemoveSetting(c.Section, c.Key)
                               : settings.WriteSetting(c.Section, c.Key, c.Value)),
                  "");
        // The full content is compared, so a change to a line that the row didn't ask for fails
        // too.
        EXPECT_EQ(Bytes(), c.After);
        if (!removal) {
            EXPECT_EQ(settings.ReadSetting(c.Section, c.Key), c.Value);
        }
    }
}

TEST_F(SettingsFileTest, WriteChangesOnlyThatKeysLineAndKeepsEveryOtherByte)
{
    // Holds a comment, an empty line, an unknown section and blanks around a value, which a writer
    // that parsed the file and wrote it anew would be likely to lose.
    const QByteArray before =
        "; written by hand\r\n[DBDRV]\r\nDBDRV=D:\\OLD\\\r\n\r\n[IPCHAKU]\r\nIPCHAKU=1\r\n"
        "[UNKNOWN]\r\nX = y \r\n[USER]\r\nIDNM=member\r\nPSWD=secret\r\n";
    SetBytes(before);
    ASSERT_EQ(Said(settings.WriteSetting("IPCHAKU", "IPCHAKU", "0")), "");
    QByteArray expected = before;
    // The section header doesn't match this pattern, as it has no "=1" after the name, so the
    // replacement hits the key's line alone.
    expected.replace("IPCHAKU=1", "IPCHAKU=0");
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QStringLiteral("D:\\OLD\\"));
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QStringLiteral("member"));

    // The key keeps its own spelling and the blanks before its value; only the value changes.
    ASSERT_EQ(Said(settings.WriteSetting("dbdrv", "dbdrv", "E:\\")), "");
    // The call used lower-case names, yet the line keeps DBDRV in capitals. The expectation builds
    // on the earlier change, so both writes must be present together.
    expected.replace("DBDRV=D:\\OLD\\", "DBDRV=E:\\");
    EXPECT_EQ(Bytes(), expected);
    ASSERT_EQ(Said(settings.WriteSetting("unknown", "x", "z")), "");
    // The blank after '=' stays but the one after the old value goes, since it belonged to the
    // text that was replaced.
    expected.replace("X = y \r\n", "X = z\r\n");
    EXPECT_EQ(Bytes(), expected);
}

TEST_F(SettingsFileTest, NewKeyGoesToTheEndOfItsSectionAndANewSectionToTheEndOfTheFile)
{
    // The empty line before [DBDRV] is the point here: the new key must go right after IDNM=a,
    // above that empty line, not below it where it would look like part of the next section.
    SetBytes("[USER]\nIDNM=a\n\n[DBDRV]\nDBDRV=x\n");
    ASSERT_EQ(Said(settings.WriteSetting("USER", "PSWD", "p")), "");
    EXPECT_EQ(Bytes(), QByteArray("[USER]\nIDNM=a\nPSWD=p\n\n[DBDRV]\nDBDRV=x\n"));
    // The section is absent, so header and key are added together, with LF because that is what
    // the file uses.
    ASSERT_EQ(Said(settings.WriteSetting("IPCHAKU", "IPCHAKU", "1")), "");
    EXPECT_EQ(Bytes(), QByteArray("[USER]\nIDNM=a\nPSWD=p\n\n[DBDRV]\nDBDRV=x\n[IPCHAKU]\nIPCHAKU=1\n"));
}

TEST_F(SettingsFileTest, LastLineWithoutLineBreakGetsOneBeforeAnAddedLine)
{
    // The unfinished last line must be ended first; otherwise the new text would join on and give
    // IDNM=aPSWD=p. The file's earlier lines supply the ending: CRLF here, LF in the next case.
    SetBytes("[USER]\r\nIDNM=a");
    ASSERT_EQ(Said(settings.WriteSetting("USER", "PSWD", "p")), "");
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\nPSWD=p\r\n"));
    SetBytes("[USER]\nIDNM=a");
    ASSERT_EQ(Said(settings.WriteSetting("DBDRV", "DBDRV", "d")), "");
    EXPECT_EQ(Bytes(), QByteArray("[USER]\nIDNM=a\n[DBDRV]\nDBDRV=d\n"));
    // A file cut after the CR of its last line: the line is ended, not run into the new key.
    SetBytes("[DBDRV]\r\nDBDRV=x\r\n[USER]\r");
    // The earlier lines end in CRLF, so the lone CR counts as half of one: an LF completes it, and
    // then the key follows on a line of its own.
    ASSERT_EQ(Said(settings.WriteSetting("USER", "IDNM", "value")), "");
    EXPECT_EQ(Bytes(), QByteArray("[DBDRV]\r\nDBDRV=x\r\n[USER]\r\nIDNM=value\r\n"));
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QStringLiteral("value"));
    // With a single CR in the whole file there is no other line to tell the style from. Only the
    // value read back is checked here, not the bytes.
    SetBytes("[USER]\r");
    ASSERT_EQ(Said(settings.WriteSetting("DBDRV", "DBDRV", "d")), "");
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QStringLiteral("d"));
}

TEST_F(SettingsFileTest, JapaneseFolderIsWrittenAndReadInCp932)
{
    // The folder name mixes double-byte characters with real backslashes. The byte 0x5C ends 表 and
    // is followed by a true separator, so code that looked at single bytes would mistake half a
    // character for a path separator.
    const QString folder = QStringLiteral("C:\\競馬～データ\\表\\");
    ASSERT_EQ(Said(settings.WriteSetting("DBDRV", "DBDRV", folder)), "");
    // 競 8BA3 馬 946E ～ 8160 デ 8366 ー 815B タ 835E 表 955C (its second byte is the backslash)
    EXPECT_EQ(
        Bytes(),
        QByteArray("[DBDRV]\r\nDBDRV=C:\\\x8B\xA3\x94\x6E\x81\x60\x83\x66\x81\x5B\x83\x5E\\\x95\x5C\\\r\n"));
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), folder);
}

TEST_F(SettingsFileTest, SectionNameWhoseSecondByteIsABracket)
{
    // ゾ is 0x83 0x5D and ー 0x81 0x5B: second bytes that are ']' and '['.
    ASSERT_EQ(
        Said(settings.WriteSetting(QStringLiteral("ゾーン"), QStringLiteral("キー"), QStringLiteral("値"))),
        "");
    // Finding the value again requires the header to be parsed by characters; taking the 0x5D
    // inside ゾ for the closing bracket would cut the name short.
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("ゾーン"), QStringLiteral("キー")), QStringLiteral("値"));
    // The second write must find the existing section. Had it added another one of the same name,
    // the reader would stop at the first and still return the old value.
    ASSERT_EQ(
        Said(settings.WriteSetting(QStringLiteral("ゾーン"), QStringLiteral("キー"), QStringLiteral("値2"))),
        "");
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("ゾーン"), QStringLiteral("キー")), QStringLiteral("値2"));
}

TEST_F(SettingsFileTest, ValueReadsBackCutTo1023BytesAtACharacterBoundary)
{
    // Exactly at the limit, so nothing is cut.
    const QString exact(1023, u'x');
    ASSERT_EQ(Said(settings.WriteSetting("USER", "IDNM", exact)), "");
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), exact);
    // The write of 1024 characters succeeds; the cut happens on reading, where the final y is
    // dropped.
    ASSERT_EQ(Said(settings.WriteSetting("USER", "IDNM", exact + u'y')), "");
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), exact);
    // 1022 single bytes then a double-byte character: the character would end at byte 1024.
    ASSERT_EQ(Said(settings.WriteSetting("USER", "IDNM", QString(1022, u'x') + QStringLiteral("東"))), "");
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QString(1022, u'x'));
    // One single byte fewer gives 1021 + 2 = 1023, and the same character just fits.
    ASSERT_EQ(Said(settings.WriteSetting("USER", "IDNM", QString(1021, u'x') + QStringLiteral("東"))), "");
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QString(1021, u'x') + QStringLiteral("東"));
}

TEST_F(SettingsFileTest, ValuesWithBlanksOrQuotesAtTheEndsReadBackUnchanged)
{
    // Each value has an end that the reader would trim or unquote if it were stored bare, or is
    // empty. The loop overwrites one key, so a quoted line must also be replaced properly by the
    // next value.
    for (const QString& value :
         {QStringLiteral(" pass word "), QStringLiteral("\"quoted\""), QStringLiteral("\""),
          QStringLiteral(""), QStringLiteral("\t"), QStringLiteral("'quoted'"), QStringLiteral("'"),
          QStringLiteral("'a\""), QStringLiteral("\va\f"),
          QStringLiteral("\x1A"
                         "a"),
          QStringLiteral("a\x1A")}) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_EQ(Said(settings.WriteSetting("USER", "PSWD", value)), "");
        EXPECT_EQ(settings.ReadSetting("USER", "PSWD"), value);
    }
}

TEST_F(SettingsFileTest, LineBreaksAndUnsafeNamesAreRefusedAndChangeNothing)
{
    SetBytes("[USER]\r\nIDNM=a\r\n");
    // A line break in a value or name would start a line of its own, and the first row would even
    // add a section. In a key, '=' would shift where the value begins, a leading '[' would look
    // like a header and a leading ';' like a comment. A name of blanks is empty once trimmed.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"USER", "IDNM", "a\r\n[DBDRV]\r\nDBDRV=evil"},
        {"USER", "IDNM", "a\nb"},
        {"USER", "IDNM", "a\rb"},
        {"USER\r\n[X", "IDNM", "a"},
        {"USER", "ID\nNM", "a"},
        {"US]ER", "IDNM", "a"},
        {"USER", "ID=NM", "a"},
        {"USER", "[IDNM", "a"},
        {"USER", ";IDNM", "a"},
        {"", "IDNM", "a"},
        {"USER", "  ", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Said gives an empty text when nothing was refused, so any other text means that the
        // write was turned down.
        EXPECT_NE(Said(settings.WriteSetting(c.section, c.key, c.value)), "");
        EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n"));
    }
    // An emoji has no code in CP932. Refusing it keeps the old value, where a replacement
    // character would store something the user never entered.
    EXPECT_NE(Said(settings.WriteSetting("USER", "IDNM", QStringLiteral("\U0001F600"))), "");
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n"));
}

TEST_F(SettingsFileTest, RemoveDeletesOnlyThatLine)
{
    SetBytes("[USER]\r\nIDNM=a\r\nPSWD=b\r\n[DBDRV]\r\nDBDRV=c\r\n");
    ASSERT_EQ(Said(settings.RemoveSetting("user", "pswd")), "");
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n[DBDRV]\r\nDBDRV=c\r\n"));
    // Removing an absent key counts as success, so a caller needn't check for the key first.
    ASSERT_EQ(Said(settings.RemoveSetting("USER", "PSWD")), ""); // nothing to do
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n[DBDRV]\r\nDBDRV=c\r\n"));
}

TEST(SettingsFileFailure, FolderThatCannotHoldTheFileReportsTheReason)
{
    QTemporaryDir dir;
    // A plain file stands where the folder should be, so no file can be opened or created below
    // it.
    const QString notAFolder = dir.filePath("plain-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsFile settings(notAFolder);
    const MaybeRefusal refused = settings.WriteSetting("IPCHAKU", "IPCHAKU", "1");
    ASSERT_TRUE(refused);
    // The path as the system writes it (backslashes on Windows).
    EXPECT_TRUE(refused->Message.contains(QDir::toNativeSeparators(settings.Path()))) << Said(refused);
    // Reading has no way to report a failure: an unusable folder gives the same empty text as a
    // missing key.
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "IPCHAKU"), QString());
}

TEST(SettingsFileFailure, UnreadableSettingsFileIsNotReplaced)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    // The name exists but can't be read as a file. A writer that took "can't read" for "not there"
    // would start from empty content and put a new file in its place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(SettingsFile::FileName)); // a folder where the file should be
    EXPECT_NE(Said(settings.WriteSetting("IPCHAKU", "IPCHAKU", "1")), "");
    EXPECT_TRUE(QFileInfo(settings.Path()).isDir());
}

TEST_F(SettingsFileTest, CrashBeforeTheRenameLeavesTheOldFileWhole)
{
    const QByteArray before("[DBDRV]\r\nDBDRV=C:\\PAT\\\r\n[IPCHAKU]\r\nIPCHAKU=1\r\n");
    SetBytes(before);
    // _Exit ends the process at once, without destructors, so nothing gets a chance to finish or
    // tidy up the write. The temporary folder isn't removed either, which matters because the
    // parent process looks into it afterwards.
    settings.SetBeforeCommitHook([] { std::_Exit(7); });
    // The write runs in a child process. Exit code 7 proves that the hook was reached; a write
    // that returned normally would fail the test. The parent then reads what the child left on
    // disk.
    EXPECT_EXIT(settings.WriteSetting("IPCHAKU", "IPCHAKU", "0"), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
}

} // namespace
} // namespace perumoa
