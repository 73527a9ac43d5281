// perumoa-cli record as a program: a file named with --db is used only when it is a record, a card's
// forecast recorded by the window's rule, and a wrong record mended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/common/CliRunner.h"

namespace perumoa::test {
namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the program on files in a temporary folder of each test's own. Tests compare the folder's
// names and the files' bytes before and after a command, to see what it made, changed or left
// alone.
class CliRecordFiles : public ::testing::Test {
protected:
    // Gives a test its own copy of a card under a name it chooses. QFile::copy does not overwrite,
    // so the name must not be taken yet.
    QString Copy(const QString& from, const QString& name)
    {
        QString to = dir.filePath(name);
        QFile::copy(from, to);
        return to;
    }
    // Opening with WriteOnly empties a file that exists, so writing the same name again replaces
    // its contents; tests use this to correct a card in place. The folder must exist already, as
    // none is made. The file is closed on return, before any command reads it.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Lists folders as well as files, one level deep, so a stray folder or a file left beside a
    // database shows up too.
    QStringList Files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QString Db() const { return dir.filePath(QStringLiteral("record.sqlite")); }
    // An empty db means the fixture's own record, so a test names a path only when the path itself
    // is what it tries.
    CliResult Record(const QStringList& args, const QString& db = {})
    {
        return RunCli(QStringList{QStringLiteral("record"), QStringLiteral("--db"), db.isEmpty() ? Db() : db}
                      + args);
    }
    // Output that is not JSON, or none at all, also gives an empty array, so a count above zero
    // says more than an empty list does.
    QJsonArray List()
    {
        return QJsonDocument::fromJson(Record({QStringLiteral("list"), QStringLiteral("--json")}).Out).array();
    }
    QTemporaryDir dir;
};

// A user's card mistyped as the record: every command refuses it by name and the card stays as it was.
TEST_F(CliRecordFiles, AFileThatIsNoRecordIsRefusedByEveryCommandAndLeftAsItWas)
{
    const QString card = Copy(ExampleCardPath(), QStringLiteral("東京01R.json"));
    // Plain text under the ending a record has, while the card ends in .json: the refusal must
    // come from what a file holds, whatever it is called. 9 bytes × 600 make 5,400.
    const QString text = Write(QStringLiteral("notes.sqlite"), QByteArray("my notes\n").repeated(600));
    const QByteArray cardBytes = Bytes(card);
    // Taken once both files are written, so anything more in the later listing was made by a
    // command.
    const QStringList before = Files();
    // Commands that only read and commands that write are tried alike; the last three would change
    // a real record.
    const QList<QStringList> commands{
        {QStringLiteral("list")},
        {QStringLiteral("stats"), QStringLiteral("--json")},
        {QStringLiteral("export"), QStringLiteral("--csv")},
        {QStringLiteral("result"), QStringLiteral("2026-12-13"), QStringLiteral("東京"), QStringLiteral("11"),
         QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")},
        {QStringLiteral("delete"), QStringLiteral("2026-12-13"), QStringLiteral("東京"), QStringLiteral("11")},
        {QStringLiteral("add"), ExampleCardPath()},
    };
    for (const QString& db : {card, text}) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE((db + u' ' + command.join(u' ')).toStdString());
            const CliResult result = Record(command, db);
            EXPECT_EQ(result.Status, 2);
            EXPECT_TRUE(result.ErrText().contains(QFileInfo(db).fileName())) << result.Err.toStdString();
            EXPECT_TRUE(result.ErrText().contains(QStringLiteral("記録のデータベースではありません")));
            EXPECT_TRUE(result.Out.isEmpty());
        }
    }
    // Checked once, after all twelve runs (two files, six commands each): the bytes show a write
    // into the card, the names a file made beside it or one moved away.
    EXPECT_EQ(Bytes(card), cardBytes);
    EXPECT_EQ(Files(), before);
}

TEST_F(CliRecordFiles, OnlyACommandThatWritesMakesARecordAndOnlyWhereItsFolderIs)
{
    const QString missing = dir.filePath(QStringLiteral("new.sqlite"));
    // Reading a named file that does not exist is an error, not an empty record, so a mistyped
    // name is noticed.
    for (const QStringList& command :
         QList<QStringList>{{QStringLiteral("list")},
                            {QStringLiteral("stats")},
                            {QStringLiteral("export"), QStringLiteral("--csv")}}) {
        SCOPED_TRACE(command.first().toStdString());
        const CliResult result = Record(command, missing);
        EXPECT_EQ(result.Status, 2);
        EXPECT_TRUE(result.ErrText().contains(QStringLiteral("new.sqlite"))) << result.Err.toStdString();
    }
    // A command that writes may make the file but not the folders above it.
    const CliResult nowhere = Record({QStringLiteral("add"), ExampleCardPath()},
                                     dir.filePath(QStringLiteral("no/such/dir/x.sqlite")));
    EXPECT_EQ(nowhere.Status, 2);
    // A write refused leaves no record behind.
    const CliResult refused = Record(
        {QStringLiteral("add"), ExampleCardPath(), QStringLiteral("--date"), QStringLiteral("12/13")}, missing);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.ErrText().count(u'\n'), 1) << refused.Err.toStdString();
    // Covers every run so far: the three that read, the add into a missing folder, of which no
    // first folder may remain, and the add with a date it could not take.
    EXPECT_TRUE(Files().isEmpty()) << Files().join(u' ').toStdString();

    // A record made (a mistyped name, say) is said, with where it is.
    const CliResult added = Record(
        {QStringLiteral("add"), ExampleCardPath(), QStringLiteral("--date"), QStringLiteral("2026-12-13")},
        missing);
    ASSERT_EQ(added.Status, 0) << added.Err.toStdString();
    EXPECT_EQ(added.Out, QByteArray("2026-12-13 東京 第11レース を記録しました。\n"));
    // The notice goes to standard error, so standard output holds the recorded line alone. The
    // path is in the system's own form, hence toNativeSeparators.
    EXPECT_EQ(added.ErrText(),
              QStringLiteral("perumoa-cli: 記録のファイルがなかったので、新しく作りました: %1\n")
                  .arg(QDir::toNativeSeparators(missing)));
    // The same command on the same path was refused above; only the file's existence has changed.
    EXPECT_EQ(Record({QStringLiteral("list")}, missing).Status, 0);
}

// The program's own record, in the user's data folder: a command that only reads makes none, and
// refuses a damaged one by name, leaving it where it is (exit 2, nothing written to standard
// output); a command that writes keeps it aside and begins afresh.
TEST_F(CliRecordFiles, TheOwnRecordIsSetAsideWhenDamagedAndNotMadeToRead)
{
#ifdef Q_OS_WIN
    // Windows gives the program its known folder (%APPDATA%), which no variable of the child's
    // environment moves: the test would damage the user's own record.
    GTEST_SKIP() << "the user's data folder is moved by XDG_DATA_HOME only on Linux";
#endif
    // Starts from the whole system environment so that the program still finds what it needs to
    // run; only the data folder is moved, into the test's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    const QString own = dir.filePath(QStringLiteral("perumoa/record.sqlite"));
    // Leaves out --db, which is what makes the program use its own record rather than a named one.
    const auto run = [&environment](const QStringList& args) {
        return RunCli(QStringList{QStringLiteral("record")} + args, {}, environment);
    };

    // Unlike a missing file named with --db, a missing own record is simply empty: status 0, no
    // output, and no file made.
    const CliResult empty = run({QStringLiteral("list")});
    EXPECT_EQ(empty.Status, 0) << empty.Err.toStdString();
    EXPECT_TRUE(empty.Out.isEmpty());
    EXPECT_FALSE(QFile::exists(own));

    // The list above made no folder, and Write needs one.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("perumoa")));
    const QDir folder(dir.filePath(QStringLiteral("perumoa")));
    // Two kinds of damage, each with its own reason in the message. SQLite itself takes a file of
    // no bytes for a new, empty database, so that case has to be told apart before it can pass for
    // a record without races.
    const struct {
        QByteArray bytes;
        const char* said;
    } files[] = {
        {QByteArray(5000, 'x'), "（SQLite のデータベースではありません）"},
        {QByteArray(), "（空のファイルで、SQLite のデータベースではありません）"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.said);
        Write(QStringLiteral("perumoa/record.sqlite"), file.bytes);
        for (const QStringList& read :
             QList<QStringList>{{QStringLiteral("list")},
                                {QStringLiteral("stats")},
                                {QStringLiteral("export"), QStringLiteral("--json")}}) {
            SCOPED_TRACE(read.first().toStdString());
            const CliResult refused = run(read);
            EXPECT_EQ(refused.Status, 2);
            EXPECT_TRUE(refused.Out.isEmpty());
            // The closing bracket right after the path shows that the path is quoted whole, with
            // nothing added to it.
            EXPECT_TRUE(refused.ErrText().contains(QDir::toNativeSeparators(own) + u'」'))
                << refused.Err.toStdString();
            EXPECT_TRUE(refused.ErrText().contains(QString::fromUtf8(file.said))) << refused.Err.toStdString();
            EXPECT_FALSE(refused.ErrText().contains(QStringLiteral("予想"))) << refused.Err.toStdString();
            // No set-aside copy may appear after a read: the damaged file alone is in the folder,
            // and its bytes are unchanged.
            EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("record.sqlite")});
            EXPECT_EQ(Bytes(own), file.bytes);
        }
    }

    // The loop ended with the empty file in place, so the 5,000 bytes are written again; they are
    // looked for in the set-aside file below.
    Write(QStringLiteral("perumoa/record.sqlite"), QByteArray(5000, 'x'));
    const CliResult damaged = run({QStringLiteral("add"), ExampleCardPath()});
    EXPECT_EQ(damaged.Status, 0);
    // Status 0 alone would hide that the earlier record is no longer in use, so the message has to
    // say it.
    EXPECT_TRUE(damaged.ErrText().contains(QStringLiteral("新しい記録を始めます")))
        << damaged.Err.toStdString();
    // What follows damaged- is left open here. There must be exactly one such file, holding the
    // old bytes in full, so nothing of the damaged record is lost.
    const QStringList aside = folder.entryList({QStringLiteral("record.sqlite.damaged-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Bytes(folder.filePath(aside.first())), QByteArray(5000, 'x'));
}

// Where no record can be: said in Japanese, SQLite's or Qt's own words at most after it.
TEST_F(CliRecordFiles, ARecordThatCannotBeOpenedIsSaidInJapanese)
{
    // A folder carrying a record's name: it exists, so it is not reported as missing, and the
    // reason given is that it is no file.
    const QString folder = dir.filePath(QStringLiteral("folder.sqlite"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.sqlite")));
    const CliResult named = Record({QStringLiteral("list")}, folder);
    EXPECT_EQ(named.Status, 2);
    EXPECT_EQ(named.ErrText(),
              QStringLiteral("perumoa-cli: 「%1」は記録のデータベースではありません（フォルダで、ファイルでは"
                             "ありません）。ファイルはそのままです。\n")
                  .arg(QDir::toNativeSeparators(folder)));
#ifndef Q_OS_WIN // the user's data folder is moved by XDG_DATA_HOME only on Linux
    // The user's data folder inside a file: no folder, no record can be made there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The data folder's path is a file, so the program cannot make its own folder beneath it and
    // the add must fail.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Write(QStringLiteral("a file"), "x"));
    const CliResult own = RunCli({QStringLiteral("record"), QStringLiteral("add"), ExampleCardPath()}, {},
                                 environment);
    EXPECT_EQ(own.Status, 2);
    EXPECT_EQ(own.ErrText().count(u'\n'), 1) << own.Err.toStdString();
    EXPECT_TRUE(own.ErrText().contains(
        QStringLiteral("を開けません（フォルダがないか書き込めないため、ファイルを作れないか開けません）")))
        << own.Err.toStdString();
    // This is the general text of Qt's SQLite driver; the Japanese reason checked above stands in
    // its place.
    EXPECT_FALSE(own.ErrText().contains(QStringLiteral("Error opening database"))) << own.Err.toStdString();
#endif
}

// A card with venue and race is known by its race, one without them by its file. The first half
// adds cards without a race under several names, the second adds the example card, whose race then
// gets a result.
TEST_F(CliRecordFiles, AddRecordsACardsForecastByTheWindowsRule)
{
    // Without a heading: the same card file again replaces its own; another file is another card.
    QByteArray headingless = Bytes(ExampleCardPath());
    // The venue and race go and a title stays, so the card still has a heading but names no race.
    // The text must match the example card byte for byte to be replaced.
    headingless.replace(R"("RaceHeading": {"Venue": "東京", "Race": 11, "Title": "ジャパンカップ"})",
                        R"("RaceHeading": {"Title": "手入力"})");
    const QString first = Write(QStringLiteral("first.json"), headingless);
    // The same bytes as the first file: only the path tells the two cards apart.
    const QString second = Write(QStringLiteral("second.json"), headingless);
    const QStringList date{QStringLiteral("--date"), QStringLiteral("2026-12-13")};
    // The same file named another way (through "..", or a symbolic link) is the same card.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The folder sub has to exist for the path through it to open. The list names the first file,
    // the second, then the first again, as it was and by another route.
    QStringList names{first, second, first, dir.filePath(QStringLiteral("sub/../first.json"))};
#ifndef Q_OS_WIN
    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(first, link));
    names << link;
#endif
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        ASSERT_EQ(Record(QStringList{QStringLiteral("add"), names[i]} + date).Status, 0);
        // The count is 1 after the first name and 2 after the second; every later name leads back
        // to the first file and replaces its record, so it stays 2.
        EXPECT_EQ(List().size(), i == 0 ? 1 : 2);
    }
    ASSERT_EQ(List().size(), 2);
    EXPECT_EQ(Bytes(first), headingless); // the card file is only read

    // A race with its result in keeps its forecast unless --replace.
    const QString headed = Copy(ExampleCardPath(), QStringLiteral("東京11R.json"));
    ASSERT_EQ(Record(QStringList{QStringLiteral("add"), headed} + date).Status, 0);
    ASSERT_EQ(
        Record({QStringLiteral("result"), QStringLiteral("2026-12-13"), QStringLiteral("東京"),
                QStringLiteral("11"), QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")})
            .Status,
        0);
    // The very command that succeeded a moment ago; the result entered in between is what holds
    // the forecast now.
    const CliResult held = Record(QStringList{QStringLiteral("add"), headed} + date);
    EXPECT_EQ(held.Status, 2);
    EXPECT_TRUE(held.ErrText().contains(QStringLiteral("結果が入っています"))) << held.Err.toStdString();
    EXPECT_TRUE(held.ErrText().contains(QStringLiteral("--replace")));
    // Another card of the same race is held too.
    const CliResult other = Record(QStringList{QStringLiteral("add"), ExampleCardPath()} + date);
    EXPECT_EQ(other.Status, 2);
    const CliResult replaced = Record(QStringList{QStringLiteral("add"), headed, QStringLiteral("--replace")}
                                      + date);
    EXPECT_EQ(replaced.Status, 0) << replaced.Err.toStdString();
    // Two cards without a race and one for 東京 11R: --replace put the new forecast in the old one's
    // place and added none.
    EXPECT_EQ(List().size(), 3);
}

// A card recorded under one race and forecast again under another (its date corrected) is refused
// naming both unless --move, which moves the record with its result and purchase; a race that holds
// a record already is never moved onto. Nothing is lost or merged.
TEST_F(CliRecordFiles, ACorrectedCardMovesItsRecordOnlyWithMoveAndNeverOntoAnother)
{
    QByteArray card = Bytes(ExampleCardPath());
    // Builds the example card with a date in its heading and a fixed Identity after it. The
    // Identity is the same for every date, so the program can tell that a card with a new date is
    // the one it has already recorded.
    const auto dated = [&card](const char* day) {
        QByteArray bytes = card;
        bytes.replace(R"("Title": "ジャパンカップ"})", QByteArray(R"("Title": "ジャパンカップ", "Date": ")") + day
                                                           + R"("}, "Identity": )"
                                                             R"("0c1d2e3f-4a5b-4c6d-8e7f-0000000000aa")");
        return bytes;
    };
    // Proves that the title was found and replaced. Otherwise dated() would return the card
    // unchanged, and the test would run without any date or Identity.
    ASSERT_NE(dated("x"), card);
    const QString path = Write(QStringLiteral("東京11R.json"), dated("2027-01-03"));
    // No --date is given, so the day comes from the card; the purchase and result entered next
    // find the race under that day.
    ASSERT_EQ(Record({QStringLiteral("add"), path}).Status, 0);
    ASSERT_EQ(Record({QStringLiteral("bought"), QStringLiteral("2027-01-03"), QStringLiteral("東京"),
                      QStringLiteral("11"), QStringLiteral("1-4:300")})
                  .Status,
              0);
    ASSERT_EQ(
        Record({QStringLiteral("result"), QStringLiteral("2027-01-03"), QStringLiteral("東京"),
                QStringLiteral("11"), QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")})
            .Status,
        0);
    const QByteArray before = Record({QStringLiteral("list")}).Out;

    // The file keeps its path and Identity; only its date changes, as when a user corrects a card.
    Write(QStringLiteral("東京11R.json"), dated("2026-05-31"));
    const CliResult refused = Record({QStringLiteral("add"), path});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.ErrText().contains(QStringLiteral("2027-01-03 東京 第11レース")))
        << refused.Err.toStdString();
    EXPECT_TRUE(refused.ErrText().contains(QStringLiteral("2026-05-31 東京 第11レース")));
    EXPECT_TRUE(refused.ErrText().contains(QStringLiteral("--move")));
    // The whole listing is compared, so the refusal may neither move the old record nor add one
    // under the new date.
    EXPECT_EQ(Record({QStringLiteral("list")}).Out, before);

    // Two things happen in turn: the record moves to the new race, then replacing its forecast is
    // refused because a result is in. Status 2 therefore does not mean that nothing changed, and
    // the move is reported on standard output.
    const CliResult moved = Record({QStringLiteral("add"), path, QStringLiteral("--move")});
    ASSERT_EQ(moved.Status, 2) << "the result is in: the forecast itself is replaced only with --replace";
    EXPECT_TRUE(QString::fromUtf8(moved.Out).contains(
        QStringLiteral("2027-01-03 東京 第11レース を 2026-05-31 東京 第11レース に移しました")))
        << moved.Out.toStdString();
    const QString list = QString::fromUtf8(Record({QStringLiteral("list")}).Out);
    // One line means that the record was moved, not copied; the checks after it show that the
    // result and the purchase came along.
    EXPECT_EQ(list.count(u'\n'), 1) << list.toStdString();
    EXPECT_TRUE(list.startsWith(QStringLiteral("2026-05-31 東京 第11レース"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("結果あり")));
    EXPECT_TRUE(list.contains(QStringLiteral("購入 1-4 300円")));

    // Onto a race that holds another card's forecast: refused, both kept as they are.
    const QString other = Copy(ExampleCardPath(), QStringLiteral("other.json"));
    ASSERT_EQ(
        Record({QStringLiteral("add"), other, QStringLiteral("--date"), QStringLiteral("2026-06-07")}).Status,
        0);
    Write(QStringLiteral("東京11R.json"), dated("2026-06-07"));
    const QByteArray two = Record({QStringLiteral("list")}).Out;
    const CliResult onto = Record({QStringLiteral("add"), path, QStringLiteral("--move")});
    EXPECT_EQ(onto.Status, 2);
    EXPECT_TRUE(
        onto.ErrText().contains(QStringLiteral("2026-06-07 東京 第11レース にはすでに予想が記録されている")))
        << onto.Err.toStdString();
    // Even with --move a race that is taken is never overwritten or merged; both records read as
    // they did before.
    EXPECT_EQ(Record({QStringLiteral("list")}).Out, two);
}

TEST_F(CliRecordFiles, AWrongResultIsReplacedOnlyWhenAskedAndARaceClearedOrDeleted)
{
    const QString card = Copy(ExampleCardPath(), QStringLiteral("東京11R.json"));
    ASSERT_EQ(
        Record({QStringLiteral("add"), card, QStringLiteral("--date"), QStringLiteral("2026-12-13")}).Status,
        0);
    // The three words that name a race on the command line, in the order result and delete expect
    // them.
    const QStringList race{QStringLiteral("2026-12-13"), QStringLiteral("東京"), QStringLiteral("11")};
    const QStringList wrong{QStringLiteral("--wide"), QStringLiteral("1-4:230,1-7:1450,4-7:2010")};
    const QStringList right{QStringLiteral("--wide"), QStringLiteral("3-7:500,3-8:600,7-8:700")};
    ASSERT_EQ(Record(QStringList{QStringLiteral("result")} + race + wrong).Status, 0);

    const CliResult refused = Record(QStringList{QStringLiteral("result")} + race + right);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.ErrText().contains(QStringLiteral("--replace"))) << refused.Err.toStdString();
    // The refusal quotes the result already held, so the user can compare the two before choosing
    // --replace.
    EXPECT_TRUE(refused.ErrText().contains(QStringLiteral("1-4:230")));

    const CliResult replaced = Record(QStringList{QStringLiteral("result")} + race + right
                                      + QStringList{QStringLiteral("--replace")});
    ASSERT_EQ(replaced.Status, 0) << replaced.Err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(replaced.Out).contains(QStringLiteral("置き換えました")));
    // The old result is printed in the form --wide takes, so a replacement made by mistake can be
    // typed back in.
    EXPECT_TRUE(replaced.Out.contains("1-4:230,1-7:1450,4-7:2010"))
        << replaced.Out.toStdString(); // what it replaced
    // Also the reference for the refusals below: each must leave the whole export the same, byte
    // for byte. In it the pairs are parted by spaces, as commas part the columns.
    const QByteArray csv = Record({QStringLiteral("export"), QStringLiteral("--csv")}).Out;
    EXPECT_TRUE(csv.contains("3-7:500 3-8:600 7-8:700")) << csv.toStdString();

    // --clear with a result given is refused whole: the result stays as it was.
    const QStringList clearWith[] = {right, {QStringLiteral("--placed"), QStringLiteral("3,7,8")}};
    for (const QStringList& given : clearWith) {
        const CliResult both = Record(QStringList{QStringLiteral("result")} + race
                                      + QStringList{QStringLiteral("--clear")} + given);
        EXPECT_EQ(both.Status, 2);
        EXPECT_TRUE(both.ErrText().contains(QStringLiteral("--clear"))) << both.Err.toStdString();
        EXPECT_EQ(Record({QStringLiteral("export"), QStringLiteral("--csv")}).Out, csv);
    }

    const CliResult cleared = Record(QStringList{QStringLiteral("result")} + race
                                     + QStringList{QStringLiteral("--clear")});
    ASSERT_EQ(cleared.Status, 0) << cleared.Err.toStdString();
    // Clearing takes away the result only; the race is still listed with its forecast.
    EXPECT_FALSE(List()[0].toObject()[QStringLiteral("Result")].toBool());
    // With no result left, a second --clear is refused rather than passed over in silence.
    EXPECT_EQ(
        Record(QStringList{QStringLiteral("result")} + race + QStringList{QStringLiteral("--clear")}).Status,
        2);

    const CliResult deleted = Record(QStringList{QStringLiteral("delete")} + race);
    ASSERT_EQ(deleted.Status, 0) << deleted.Err.toStdString();
    EXPECT_TRUE(List().isEmpty());
    // Deleting is not repeatable either: a race that is no longer there is an error, so a mistyped
    // race is not taken for a deleted one.
    const CliResult again = Record(QStringList{QStringLiteral("delete")} + race);
    EXPECT_EQ(again.Status, 2);
    EXPECT_TRUE(again.ErrText().contains(QStringLiteral("記録にありません")));
}

} // namespace
} // namespace perumoa::test
