/*
 * Checks an INI-style settings file through the bytes it leaves on disk as well as through the
 * values it reads back. The fixture gives a test its own temporary folder; a test plants raw
 * bytes, calls the settings object, then compares the whole file, so an unwanted change to a
 * neighbouring line shows up. The cases cover lookup, edits in place, added and removed lines,
 * CP932 text, the length limit on reading and refused input. The last ones cover failures: a file
 * that cannot be created or read, and a process that ends before its write is committed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "patdata/SettingsFile.h"

namespace perumoa {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // Must stay declared before settings, whose initializer takes the path of this folder; members
    // are built in declaration order.
    QTemporaryDir dir;
    SettingsFile settings{dir.path()};

    // A file that cannot be opened gives the same empty result as an empty one, so compare with
    // non-empty bytes to prove that the file is there.
    QByteArray Bytes() const
    {
        QFile file(settings.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole file. The QFile closes when the helper returns, so the bytes are written
    // out before the test goes on. A failed ASSERT leaves this helper but not the calling test.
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
    EXPECT_FALSE(QFile::exists(settings.Path()));   // reading creates nothing
    SetBytes("[IPCHAKU]\r\nIPCHAKU=1\r\n");
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QString());
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "OTHER"), QString());
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
}

TEST_F(SettingsFileTest, FirstWriteCreatesTheFileWithWindowsLineBreaks)
{
    ASSERT_TRUE(settings.WriteSetting("DBDRV", "DBDRV", "C:\\PAT98\\DATA\\"));
    EXPECT_EQ(Bytes(), QByteArray("[DBDRV]\r\nDBDRV=C:\\PAT98\\DATA\\\r\n"));
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QStringLiteral("C:\\PAT98\\DATA\\"));
}

TEST_F(SettingsFileTest, NamesWithoutRegardToCaseAndBlanksAroundNamesAndValuesIgnored)
{
    SetBytes("  [ User ]  \n\tidnm = abc 123 \t\n; pswd=commented out\npswd\n");
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QStringLiteral("abc 123"));
    EXPECT_EQ(settings.ReadSetting("user", " Idnm "), QStringLiteral("abc 123"));
    // The last line has the name but no equals sign, so it does not count as a key, and the
    // commented-out line above it is not taken instead.
    EXPECT_EQ(settings.ReadSetting("USER", "PSWD"), QString());
    EXPECT_EQ(settings.ReadSetting("USER", "; PSWD"), QString());
}

TEST_F(SettingsFileTest, WriteChangesOnlyThatKeysLineAndKeepsEveryOtherByte)
{
    const QByteArray before =
        "; written by hand\r\n[DBDRV]\r\nDBDRV=D:\\OLD\\\r\n\r\n[IPCHAKU]\r\nIPCHAKU=1\r\n"
        "[UNKNOWN]\r\nX = y \r\n[USER]\r\nIDNM=member\r\nPSWD=secret\r\n";
    SetBytes(before);
    ASSERT_TRUE(settings.WriteSetting("IPCHAKU", "IPCHAKU", "0"));
    QByteArray expected = before;
    // The pattern occurs once in these bytes; the section header has no equals sign and stays as
    // it is.
    expected.replace("IPCHAKU=1", "IPCHAKU=0");
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QStringLiteral("D:\\OLD\\"));
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QStringLiteral("member"));

    // The key keeps its own spelling and the blanks before its value; only the value changes.
    ASSERT_TRUE(settings.WriteSetting("dbdrv", "dbdrv", "E:\\"));
    expected.replace("DBDRV=D:\\OLD\\", "DBDRV=E:\\");
    EXPECT_EQ(Bytes(), expected);
    ASSERT_TRUE(settings.WriteSetting("unknown", "x", "z"));
    // The blank after the old value goes with it, while those around the equals sign stay.
    expected.replace("X = y \r\n", "X = z\r\n");
    EXPECT_EQ(Bytes(), expected);
}

TEST_F(SettingsFileTest, NewKeyGoesToTheEndOfItsSectionAndANewSectionToTheEndOfTheFile)
{
    SetBytes("[USER]\nIDNM=a\n\n[DBDRV]\nDBDRV=x\n");
    ASSERT_TRUE(settings.WriteSetting("USER", "PSWD", "p"));
    // The new key goes after IDNM=a and before the blank line, which goes on separating the two
    // sections. The added lines end in LF as the rest of this file does, not in the CRLF of a
    // newly created one.
    EXPECT_EQ(Bytes(), QByteArray("[USER]\nIDNM=a\nPSWD=p\n\n[DBDRV]\nDBDRV=x\n"));
    ASSERT_TRUE(settings.WriteSetting("IPCHAKU", "IPCHAKU", "1"));
    EXPECT_EQ(Bytes(), QByteArray("[USER]\nIDNM=a\nPSWD=p\n\n[DBDRV]\nDBDRV=x\n[IPCHAKU]\nIPCHAKU=1\n"));
}

TEST_F(SettingsFileTest, LastLineWithoutLineBreakGetsOneBeforeAnAddedLine)
{
    SetBytes("[USER]\r\nIDNM=a");
    ASSERT_TRUE(settings.WriteSetting("USER", "PSWD", "p"));
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\nPSWD=p\r\n"));
    SetBytes("[USER]\nIDNM=a");
    ASSERT_TRUE(settings.WriteSetting("DBDRV", "DBDRV", "d"));
    EXPECT_EQ(Bytes(), QByteArray("[USER]\nIDNM=a\n[DBDRV]\nDBDRV=d\n"));
    // A file cut after the CR of its last line: the line is ended, not run into the new key.
    SetBytes("[DBDRV]\r\nDBDRV=x\r\n[USER]\r");
    ASSERT_TRUE(settings.WriteSetting("USER", "IDNM", "value"));
    // The lone CR is completed to CRLF; without that, the header and the new key would share a
    // line.
    EXPECT_EQ(Bytes(), QByteArray("[DBDRV]\r\nDBDRV=x\r\n[USER]\r\nIDNM=value\r\n"));
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QStringLiteral("value"));
    SetBytes("[USER]\r");
    ASSERT_TRUE(settings.WriteSetting("DBDRV", "DBDRV", "d"));
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), QStringLiteral("d"));
}

TEST_F(SettingsFileTest, JapaneseFolderIsWrittenAndReadInCp932)
{
    const QString folder = QStringLiteral("C:\\競馬～データ\\表\\");
    ASSERT_TRUE(settings.WriteSetting("DBDRV", "DBDRV", folder));
    // 競 8BA3 馬 946E ～ 8160 デ 8366 ー 815B タ 835E 表 955C (its second byte is the backslash)
    EXPECT_EQ(Bytes(), QByteArray("[DBDRV]\r\nDBDRV=C:\\\x8B\xA3\x94\x6E\x81\x60\x83\x66\x81\x5B\x83\x5E\\\x95\x5C\\\r\n"));
    EXPECT_EQ(settings.ReadSetting("DBDRV", "DBDRV"), folder);
}

TEST_F(SettingsFileTest, SectionNameWhoseSecondByteIsABracket)
{
    // ゾ is 0x83 0x5D and ー 0x81 0x5B: second bytes that are ']' and '['.
    ASSERT_TRUE(settings.WriteSetting(QStringLiteral("ゾーン"), QStringLiteral("キー"), QStringLiteral("値")));
    // A search for the closing bracket byte by byte would stop inside the first character and cut
    // the section name short.
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("ゾーン"), QStringLiteral("キー")), QStringLiteral("値"));
    // The section and key now exist, so this write has to find them again by their double-byte
    // names.
    ASSERT_TRUE(settings.WriteSetting(QStringLiteral("ゾーン"), QStringLiteral("キー"), QStringLiteral("値2")));
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("ゾーン"), QStringLiteral("キー")), QStringLiteral("値2"));
}

TEST_F(SettingsFileTest, ValueReadsBackCutTo1023BytesAtACharacterBoundary)
{
    const QString exact(1023, u'x');
    ASSERT_TRUE(settings.WriteSetting("USER", "IDNM", exact));
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), exact);
    ASSERT_TRUE(settings.WriteSetting("USER", "IDNM", exact + u'y'));
    // The write of 1024 bytes succeeds; the cut shows on reading, where the final y is missing.
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), exact);
    // 1022 single bytes then a double-byte character: the character would end at byte 1024.
    ASSERT_TRUE(settings.WriteSetting("USER", "IDNM", QString(1022, u'x') + QStringLiteral("東")));
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QString(1022, u'x'));
    ASSERT_TRUE(settings.WriteSetting("USER", "IDNM", QString(1021, u'x') + QStringLiteral("東")));
    // 1021 + 2 = 1023 bytes, so the double-byte character just fits and is kept whole.
    EXPECT_EQ(settings.ReadSetting("USER", "IDNM"), QString(1021, u'x') + QStringLiteral("東"));
}

TEST_F(SettingsFileTest, ValuesWithBlanksOrQuotesAtTheEndsReadBackUnchanged)
{
    // Blanks around a plain value are ignored on reading and quotes could be taken for delimiters,
    // so these values survive only if writing and reading agree on how to mark them. They go to
    // the same key in turn, each replacing the one before.
    for (const QString& value : {QStringLiteral(" pass word "), QStringLiteral("\"quoted\""), QStringLiteral("\""),
                                 QStringLiteral(""), QStringLiteral("\t")}) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_TRUE(settings.WriteSetting("USER", "PSWD", value));
        EXPECT_EQ(settings.ReadSetting("USER", "PSWD"), value);
    }
}

TEST_F(SettingsFileTest, LineBreaksAndUnsafeNamesAreRefusedAndChangeNothing)
{
    SetBytes("[USER]\r\nIDNM=a\r\n");
    // The first three rows put a line break in the value, which would otherwise start a new line
    // and could add a section of its own. The others spoil a section or key name with a line
    // break, bracket, equals sign or leading semicolon, or leave it empty or blank.
    const struct { const char* section; const char* key; const char* value; } cases[] = {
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
        const SettingsWriteResult result = settings.WriteSetting(c.section, c.key, c.value);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error.isEmpty());
        EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n"));
    }
    // CP932 has no code for this character, so the write is refused rather than storing a
    // substitute.
    const SettingsWriteResult emoji = settings.WriteSetting("USER", "IDNM", QStringLiteral("\U0001F600"));
    EXPECT_FALSE(emoji);
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n"));
}

TEST_F(SettingsFileTest, RemoveDeletesOnlyThatLine)
{
    SetBytes("[USER]\r\nIDNM=a\r\nPSWD=b\r\n[DBDRV]\r\nDBDRV=c\r\n");
    ASSERT_TRUE(settings.RemoveSetting("user", "pswd"));
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n[DBDRV]\r\nDBDRV=c\r\n"));
    // Removing a key that is not there counts as success and leaves the bytes alone.
    ASSERT_TRUE(settings.RemoveSetting("USER", "PSWD"));   // nothing to do
    EXPECT_EQ(Bytes(), QByteArray("[USER]\r\nIDNM=a\r\n[DBDRV]\r\nDBDRV=c\r\n"));
}

TEST(SettingsFileFailure, FolderThatCannotHoldTheFileReportsTheReason)
{
    QTemporaryDir dir;
    // An ordinary file stands where the settings folder should be, so no settings file can be
    // created beneath it.
    const QString notAFolder = dir.filePath("plain-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsFile settings(notAFolder);
    const SettingsWriteResult result = settings.WriteSetting("IPCHAKU", "IPCHAKU", "1");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Error.contains(settings.Path())) << result.Error.toStdString();
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "IPCHAKU"), QString());
}

TEST(SettingsFileFailure, UnreadableSettingsFileIsNotReplaced)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkdir(SettingsFile::FileName));   // a folder where the file should be
    // A path that exists but cannot be read must not be treated like a missing file, which a write
    // would create.
    EXPECT_FALSE(settings.WriteSetting("IPCHAKU", "IPCHAKU", "1"));
    EXPECT_TRUE(QFileInfo(settings.Path()).isDir());
}

TEST_F(SettingsFileTest, CrashBeforeTheRenameLeavesTheOldFileWhole)
{
    const QByteArray before("[DBDRV]\r\nDBDRV=C:\\PAT\\\r\n[IPCHAKU]\r\nIPCHAKU=1\r\n");
    SetBytes(before);
    // _Exit ends the process without running destructors, so nothing gets tidied up or flushed,
    // and the temporary folder is not deleted. The hook stays set on this object: a later write
    // outside EXPECT_EXIT would end the test program itself.
    settings.SetBeforeCommitHook([] { std::_Exit(7); });
    // The write runs in a child process; exit code 7 proves that it got as far as the hook. The
    // parent then examines the file.
    EXPECT_EXIT(settings.WriteSetting("IPCHAKU", "IPCHAKU", "0"), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(settings.ReadSetting("IPCHAKU", "IPCHAKU"), QStringLiteral("1"));
}

} // namespace
} // namespace perumoa
