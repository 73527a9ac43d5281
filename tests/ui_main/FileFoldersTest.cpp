// Where the window's files go: card dialogs start in Documents, then in the folder of the last card
// opened or saved, kept in the settings; the sheet's picture and PDF are offered under the race's
// day and name in Pictures, then in the folder either last went to; never the working folder. With
// no printer, Ctrl+P offers the PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "services/Clock.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"
#include "tests/common/WorkedExample.h"
#include "tests/ui_main/CardWindow.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/Texts.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

// While it lives: the user's home a folder of the test holding Documents and Pictures (the Windows
// build asks the system for those folders, the user's own there), and the working folder another.
class UserFolders {
public:
    UserFolders() : m_home(qgetenv("HOME")), m_working(QDir::currentPath())
    {
#ifndef Q_OS_WIN
        qputenv("HOME", m_homeDir.path().toUtf8());
        QDir(m_homeDir.path()).mkpath(QStringLiteral("Documents"));
        QDir(m_homeDir.path()).mkpath(QStringLiteral("Pictures"));
#endif
        QDir::setCurrent(m_workingDir.path());
    }
    ~UserFolders()
    {
        QDir::setCurrent(m_working);
#ifndef Q_OS_WIN
        qputenv("HOME", m_home);
#endif
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    static QString Documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
    static QString Pictures() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }
    QString Working() const { return m_workingDir.path(); }

private:
    QByteArray m_home;
    QString m_working;
    QTemporaryDir m_homeDir;
    QTemporaryDir m_workingDir;
};

class DayClock final : public Clock {
public:
    std::chrono::milliseconds Elapsed() const override { return {}; }
    void Sleep(std::chrono::milliseconds) override {}
    QDate Today() const override { return {2026, 12, 13}; }
};

TEST(FileFolders, CardDialogsStartInDocumentsThenInTheLastFolderKeptInTheSettings)
{
    UserFolders user;
    ASSERT_TRUE(QFileInfo(UserFolders::Documents()).isDir());
    QTemporaryDir settingsDir;
    QTemporaryDir elsewhere;
    SettingsFile settings(settingsDir.path());

    DayClock clock;
    CardWindow first;
    first.h.window->SetClock(clock);
    first.h.window->KeepFoldersIn(settings);
    first.Menu(&MainMenuActions::OpenCard); // cancelled
    ASSERT_EQ(first.files.folders.size(), 1);
    EXPECT_EQ(first.files.folders[0], UserFolders::Documents());
    // A new card is suggested in Documents under the race day; a name typed without an ending is
    // a card file.
    first.h.Type(1, 1, QStringLiteral("3"));
    first.files.savePath = elsewhere.filePath(QStringLiteral("土曜の予想"));
    first.Menu(&MainMenuActions::SaveCard);
    ASSERT_EQ(first.files.suggested.size(), 1);
    EXPECT_EQ(first.files.suggested[0],
              QDir(UserFolders::Documents()).filePath(QStringLiteral("2026-12-13_レースカード.perumoa")));
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("土曜の予想.perumoa"))));
    EXPECT_EQ(QDir::fromNativeSeparators(ProgramSettings(settings).CardFolder()), elsewhere.path());

    // The next window (another run of the program) starts where that card went.
    // A card of a race with a day of its own is offered under that day, so next week's card of
    // the same race is not offered the same name.
    CardWindow second;
    second.h.window->SetClock(clock);
    second.h.window->KeepFoldersIn(settings);
    second.h.state.Heading = RaceHeading{"中山", 11, "カペラS"};
    second.Menu(&MainMenuActions::OpenCard);
    second.Menu(&MainMenuActions::SaveCardAs);
    second.h.state.Heading = RaceHeading{"京都", 11, "きさらぎ賞", "2026-02-08"};
    second.Menu(&MainMenuActions::SaveCardAs);
    EXPECT_EQ(second.files.folders, QStringList{elsewhere.path()});
    EXPECT_EQ(second.files.suggested,
              (QStringList{elsewhere.filePath(QStringLiteral("2026-12-13_中山11R.perumoa")),
                           elsewhere.filePath(QStringLiteral("2026-02-08_京都11R.perumoa"))}));

    // A kept folder that is gone counts as none.
    ASSERT_TRUE(elsewhere.remove());
    CardWindow third;
    third.h.window->KeepFoldersIn(settings);
    third.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(third.files.folders, QStringList{UserFolders::Documents()});
    for (const QString& offered : first.files.folders + second.files.suggested + third.files.folders)
        EXPECT_FALSE(offered.startsWith(user.Working())) << offered.toStdString();
}

// Only a save or an open that worked moves the card folder: a save refused (its folder not there,
// or not writable) or a file that is no card leaves it where it was. A folder whose name the
// settings file's Shift_JIS cannot hold is kept all the same.
TEST(FileFolders, OnlyACardSavedOrOpenedMovesTheCardFolder)
{
    UserFolders user;
    QTemporaryDir settingsDir;
    QTemporaryDir dir;
    SettingsFile settings(settingsDir.path());
    const QString good = dir.filePath(QStringLiteral("𠮷田の馬券"));
    ASSERT_TRUE(QDir().mkpath(good));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
    const QString notACard = dir.filePath(QStringLiteral("other/note.json"));
    {
        QFile file(notACard);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a card");
    }

    CardWindow w;
    w.h.window->KeepFoldersIn(settings);
    w.h.Type(1, 1, QStringLiteral("3"));
    w.files.savePath = QDir(good).filePath(QStringLiteral("card.perumoa.json"));
    w.Menu(&MainMenuActions::SaveCardAs);
    ASSERT_TRUE(QFile::exists(w.files.savePath));
    EXPECT_EQ(QDir::fromNativeSeparators(ProgramSettings(settings).CardFolder()), good);

    w.h.boxes.shown.clear();
    w.files.savePath = dir.filePath(QStringLiteral("gone/card.perumoa.json"));
    w.Menu(&MainMenuActions::SaveCardAs);
    ASSERT_EQ(w.h.boxes.shown.size(), 1u) << "the failed save is told";
    w.files.openPath = notACard;
    w.Menu(&MainMenuActions::OpenCard);
    ASSERT_EQ(w.h.boxes.shown.size(), 2u) << "the file that is no card is told";
    w.files.openPath.clear();
    w.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(w.files.folders.back(), good);
    EXPECT_EQ(QDir::fromNativeSeparators(ProgramSettings(settings).CardFolder()), good);

    // Another run of the program starts there too.
    CardWindow next;
    next.h.window->KeepFoldersIn(settings);
    next.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(next.files.folders, QStringList{good});
}

// The page dialogs (Webページから読込, 結果のページから読込) start in Downloads, where browsers save
// pages, then in the folder of the last page chosen, kept in the settings as [FOLDER] PAGE.
TEST(FileFolders, PageDialogsStartInDownloadsThenWhereTheLastPageWas)
{
    UserFolders user;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    ASSERT_TRUE(QDir().mkpath(downloads));
    QTemporaryDir settingsDir;
    QTemporaryDir pages;
    SettingsFile settings(settingsDir.path());
    ProgramSettings program(settings);
    const auto wired = [&program](PageFolder& folder) {
        folder.Kept = [&program] { return program.PageFolder(); };
        folder.Keep = [&program](const QString& kept) { (void)program.SetPageFolder(kept); };
    };

    PageFolder first;
    wired(first);
    EXPECT_EQ(first.Folder(), downloads);
    first.Used(QDir(pages.path()).filePath(QStringLiteral("race.html")));
    EXPECT_EQ(first.Folder(), pages.path());
    EXPECT_EQ(QDir::fromNativeSeparators(program.PageFolder()), pages.path());

    PageFolder next; // another run of the program
    wired(next);
    EXPECT_EQ(next.Folder(), pages.path());
    ASSERT_TRUE(pages.remove());
    EXPECT_EQ(next.Folder(), downloads) << "a kept folder that is gone counts as none";
    EXPECT_FALSE(next.Folder().startsWith(user.Working()));
}

struct SheetWindow {
    CardWindow w;
    DayClock clock;

    SheetWindow()
    {
        w.h.window->SetClock(clock);
        w.h.state.Heading = RaceHeading{"中山", 11, "カペラS", "2026-12-13"};
        // A card with odds: a forecast that marks no horse opens no sheet.
        for (int horse = 1; horse <= 8; ++horse)
            for (int column = 1; column <= 5; ++column)
                w.h.Type(column, horse, QString::fromUtf8(WorkedExampleRows[horse - 1][column - 1]));
    }
    // Forecasts and, with the sheet up, runs `onSheet`.
    void WithSheet(const std::function<void(QDialog&)>& onSheet)
    {
        w.h.dialogs.onRun = [&](QDialog& dialog) {
            if (dialog.findChild<QAction*>(QStringLiteral("sheetsave")))
                onSheet(dialog);
        };
        w.h.Press(MainButton::Forecast);
    }
};

void Trigger(QDialog& sheet, const char* action)
{
    sheet.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

TEST(FileFolders, PictureAndPdfOfferedUnderTheRaceDayInOneFolder)
{
    UserFolders user;
    ASSERT_TRUE(QFileInfo(UserFolders::Pictures()).isDir());
    QTemporaryDir chosen;
    SheetWindow s;
    FakeFileDialogs& files = s.w.files;
    s.w.h.dialogs.printer = false;
    s.w.h.Answer({Answer::Ok});
    s.WithSheet([&](QDialog& sheet) {
        files.savePath = chosen.filePath(QStringLiteral("sheet.png"));
        Trigger(sheet, "sheetsave");
        files.savePath = chosen.filePath(QStringLiteral("sheet.pdf"));
        Trigger(sheet, "sheetprint"); // no printer: offers the PDF, OK
    });
    EXPECT_EQ(files.suggested,
              (QStringList{QDir(UserFolders::Pictures()).filePath(QStringLiteral("2026-12-13_中山11R.png")),
                           chosen.filePath(QStringLiteral("2026-12-13_中山11R.pdf"))}));
    ASSERT_EQ(s.w.h.boxes.shown.size(), 1u);
    EXPECT_EQ(s.w.h.boxes.shown[0].text, QStringLiteral("プリンターが見つかりません。PDFに保存しますか？"));
    EXPECT_EQ(s.w.h.boxes.shown[0].title, AppTitle());
    EXPECT_EQ(s.w.h.boxes.shown[0].byDefault, Answer::Ok);
    EXPECT_EQ(s.w.h.dialogs.shown.size(), 1u) << "the sheet only: no print dialog";
    QFile pdf(chosen.filePath(QStringLiteral("sheet.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(QFile::exists(chosen.filePath(QStringLiteral("sheet.png"))));
}

TEST(FileFolders, NoPrinterAndThePdfDeclinedWritesNothing)
{
    UserFolders user;
    SheetWindow s;
    s.w.h.dialogs.printer = false;
    s.WithSheet([](QDialog& sheet) { Trigger(sheet, "sheetprint"); }); // キャンセル
    EXPECT_EQ(s.w.h.boxes.shown.size(), 1u);
    EXPECT_EQ(s.w.files.asked, 0);
    EXPECT_EQ(s.w.h.dialogs.shown.size(), 1u);
}

} // namespace
} // namespace perumoa::test
