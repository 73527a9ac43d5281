// Card files from the ファイル menu: a card saved from one window opens in another exactly as it
// was; files that are no card are refused and change nothing; CSV cards open and save as JSON.
#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "formats/CardFile.h"
#include "formats/Cp932.h"
#include "tests/common/DropFiles.h"
#include "tests/common/OddsFileFixture.h"
#include "tests/ui_main/CardWindow.h"
#include "ui/common/MainMenu.h"
#include "ui/common/Texts.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;
using SaveAnswer = MessageBoxes::SaveAnswer;

// A 12-runner race imported from 東京 11R, horse 4 without low odds; figures typed, depth 前2走,
// finishing positions, a figure left in a disabled cell.
void FillWindow(CardWindow& w, const QTemporaryDir& dir)
{
    // ASSERT macros need a function returning void, so the window is filled in place through the
    // reference instead of being returned.
    OddsFixture race = StandardFixture(12, QStringLiteral("ジャパンカップ"));
    // The fixture's odds count from 0, so index 3 is horse 4. Its low odds read as zero, which the
    // depth rule treats as no odds, and its cells stay disabled after the import.
    race.Odds[3].first = QStringLiteral("  0.0");
    ASSERT_TRUE(WriteOddsFile(dir.filePath(QStringLiteral("ZO-5XB.JRA")), MakeOddsFile(race)));
    w.h.state.Setup.DataFolder = dir.path() + u'/';
    // The scan comes after the file is written and the folder is set, and before the race is
    // chosen, so that the choice finds the file.
    w.h.window->ScanDataFolder();
    w.h.ChooseRace(Venue::Tokyo, 11);
    // The import asks a question as soon as the menu item is triggered, so its answer must be
    // queued beforehand.
    w.h.Answer({Answer::Ok});
    w.Menu(&MainMenuActions::ImportOdds);
    // Chosen after the import, since the depth rule looks at the stored odds of each horse to
    // decide which cells to disable.
    w.h.ChooseDepth(Depth::TwoRaces);
    w.h.Type(2, 1, QStringLiteral("3"));
    w.h.Cell(3, 1)->setText(QStringLiteral("１２")); // as an input method leaves it
    // The leading blank is deliberate input: the card has to come back with the text as entered,
    // not tidied.
    w.h.Type(3, 2, QStringLiteral(" 7"));
    w.h.Type(5, 3, QStringLiteral("9.9"));
    // At a depth of two races the first column is closed to typing, so the text is set directly.
    w.h.Cell(1, 12)->setText(QStringLiteral("5"));
    w.h.window->ApplyFigureKindCaptions(FigureKind::FinishingPosition);
}

// Two windows side by side are told apart by their titles: the card's race, else its file.
TEST(CardFileWindow, TitleNamesTheCard)
{
    QTemporaryDir dir;
    CardDocument card;
    card.RunnerCount = 10;
    const QString plain = dir.filePath(QStringLiteral("土曜.perumoa.json"));
    ASSERT_FALSE(WriteCardFile(plain, card));
    card.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    const QString headed = dir.filePath(QStringLiteral("東京11R.perumoa"));
    ASSERT_FALSE(WriteCardFile(headed, card));

    CardWindow w;
    EXPECT_EQ(w.h.window->windowTitle(), QStringLiteral("タルト君のペルモア！！！"));
    const struct {
        const QString path;
        const char* title;
    } cases[] = {{headed, "東京11R ジャパンカップ — タルト君のペルモア！！！"},
                 {plain, "土曜.perumoa.json — タルト君のペルモア！！！"}};
    for (const auto& c : cases) {
        w.files.openPath = c.path;
        w.Menu(&MainMenuActions::OpenCard);
        EXPECT_EQ(w.h.window->windowTitle(), QString::fromUtf8(c.title));
    }
    w.Menu(&MainMenuActions::NewCard);
    EXPECT_EQ(w.h.window->windowTitle(), QStringLiteral("タルト君のペルモア！！！"));
}

TEST(CardFileWindow, SavedCardOpensExactlyInAnotherWindow)
{
    QTemporaryDir dir;
    CardWindow first;
    FillWindow(first, dir);
    const QString path = dir.filePath(QStringLiteral("東京11R.perumoa"));

    first.files.savePath = path;
    first.Menu(&MainMenuActions::SaveCard); // a new card: asks where, suggesting a name after the race
    ASSERT_EQ(first.files.suggested.size(), 1);
    EXPECT_TRUE(first.files.suggested[0].endsWith(QStringLiteral("東京11R.perumoa")));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(first.StatusName(), QStringLiteral("東京11R.perumoa"));
    ASSERT_TRUE(first.h.boxes.shown.size() == 1) << "only the import's question";

    // Saving again writes to the same file without asking.
    first.h.Type(2, 5, QStringLiteral("4"));
    first.Menu(&MainMenuActions::SaveCard);
    EXPECT_EQ(first.files.asked, 1);

    CardWindow second;
    second.files.openPath = path;
    second.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(second.h.CardSnapshot(), first.h.CardSnapshot());
    EXPECT_EQ(second.h.state.Card.Runners[4].OddsLow, 0.0);
    EXPECT_EQ(second.h.state.Card.Runners[5].OddsLow, 5.5);
    EXPECT_EQ(second.StatusName(), QStringLiteral("東京11R.perumoa"));
    EXPECT_TRUE(second.h.boxes.shown.empty());
    // The same card: its identity came with it; another window's card is another.
    EXPECT_FALSE(first.h.state.CardIdentity.isEmpty());
    EXPECT_EQ(second.h.window->CurrentCard().Identity, first.h.state.CardIdentity);
    EXPECT_NE(CardWindow().h.state.CardIdentity, first.h.state.CardIdentity);

    // The depth rule after opening works on the opened odds: horse 4 stays disabled.
    second.h.ChooseDepth(Depth::ThreeRaces);
    EXPECT_FALSE(second.h.Cell(1, 4)->isEnabled());
    EXPECT_TRUE(second.h.Cell(1, 5)->isEnabled());
}

TEST(CardFileWindow, FilesThatAreNoCardAreRefusedAndChangeNothing)
{
    QTemporaryDir dir;
    struct Case {
        const char* What;
        QByteArray Bytes;
        const char* Said;
    };
    // Each case gets past a different point: no JSON, JSON that is not an object, an object with a
    // figure of three characters where two are allowed, and a runner count out of range. The
    // blanks stand for an odds file picked by mistake.
    const Case cases[] = {
        {"text", "hello", "JSON として読めません"},
        {"a JSON list", "[1, 2]", "JSON のオブジェクト"},
        {"a figure too long", R"({"RunnerCount": 9, "Cells": [["123"]]})", "1番の前3走）: 2文字までです"},
        {"six runners", R"({"RunnerCount": 6})", "6 は範囲外です"},
        {"an odds file", QByteArray(300, ' '), "JSON として読めません"},
    };
    CardWindow w;
    // This makes the card unsaved input. As the warning is the sole box below, a bad file is
    // refused before the question about throwing input away is asked.
    w.h.Type(1, 1, QStringLiteral("7"));
    const QString before = w.h.CardSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = dir.filePath(QStringLiteral("card.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        // The boxes pile up over the cases, so they are cleared for the count below to be that of
        // this file.
        w.h.boxes.shown.clear();
        w.files.openPath = path;
        w.Menu(&MainMenuActions::OpenCard);
        ASSERT_EQ(w.h.boxes.shown.size(), 1u);
        EXPECT_EQ(w.h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
        EXPECT_EQ(w.h.boxes.shown[0].title, AppTitle());
        EXPECT_TRUE(
            w.h.boxes.shown[0].text.startsWith(QStringLiteral("レースカードとして開けませんでした。\n")));
        EXPECT_TRUE(w.h.boxes.shown[0].text.contains(QString::fromUtf8(c.Said)))
            << w.h.boxes.shown[0].text.toStdString();
        EXPECT_EQ(w.h.CardSnapshot(), before);
        // The card on screen came from no file, and the refused file must not lend it a name.
        EXPECT_EQ(w.StatusName(), QString());
    }
    // An empty path is how the fake dialog reports a cancel.
    w.files.openPath.clear(); // cancelled: nothing at all
    w.h.boxes.shown.clear();
    w.Menu(&MainMenuActions::OpenCard);
    EXPECT_TRUE(w.h.boxes.shown.empty());
}

TEST(CardFileWindow, CardWithRowsBelowItsRunnerCountOpensWithTheCountRaised)
{
    QTemporaryDir dir;
    CardDocument card;
    card.RunnerCount = 8;
    for (int h = 1; h <= 14; ++h)
        card.Cells[h] = {"1", "2", "3", "1.5", "2.5"};
    // Row 14 now has nothing but its high odds, and still raises the count from 8 to 14.
    card.Cells[14] = {"", "", "", "", "3.0"}; // one cell is enough
    const QString path = dir.filePath(QStringLiteral("card.json"));
    ASSERT_FALSE(WriteCardFile(path, card));

    CardWindow w;
    w.files.openPath = path;
    w.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(w.h.RunnerCountList()->currentText(), QStringLiteral("14"));
    EXPECT_EQ(w.h.state.Card.RunnerCount, 14);
    EXPECT_EQ(w.h.state.Card.Runners[14].OddsHigh, 3.0) << "stored as the count's rows are";
    ASSERT_EQ(w.h.boxes.shown.size(), 1u);
    EXPECT_EQ(w.h.boxes.shown[0].text,
              QStringLiteral("出走頭数（8頭）より下の行にも入力があるので、出走頭数を14頭にしました。"));
    EXPECT_EQ(w.h.boxes.shown[0].title, AppTitle());
    EXPECT_EQ(w.StatusName(), QStringLiteral("card.json"));

    // Blanks below the count are nothing: the count stays and nothing is said.
    card.RunnerCount = 13;
    // An ordinary space and an ideographic one: both count as blank. Row 13 is still filled, so 13
    // is the right count.
    card.Cells[14] = {" ", "", "　", "", ""};
    ASSERT_FALSE(WriteCardFile(path, card));
    // A new window, as the first one already holds a count of 14 and a box.
    CardWindow quiet;
    quiet.files.openPath = path;
    quiet.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(quiet.h.RunnerCountList()->currentText(), QStringLiteral("13"));
    EXPECT_TRUE(quiet.h.boxes.shown.empty());
}

TEST(CardFileWindow, CsvCardFromASpreadsheetOpensAndSavesAsJsonBesideIt)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("阪神.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*EncodeCp932(QStringLiteral("馬番,前3走,前2走,前1走,複勝下,複勝上\r\n"
                                           "2,1,２,3,1.1,1.3\r\n10,,,5,2.5,4\r\n")));
    file.close();

    CardWindow w;
    w.files.openPath = csv;
    w.Menu(&MainMenuActions::OpenCard);
    ASSERT_TRUE(w.h.boxes.shown.empty()) << w.h.boxes.shown[0].text.toStdString();
    EXPECT_EQ(w.h.Text(2, 2), QStringLiteral("２"));
    EXPECT_EQ(w.h.Text(5, 10), QStringLiteral("4"));
    EXPECT_EQ(w.h.Text(1, 1), QString());
    EXPECT_EQ(w.h.state.Card.RunnerCount, 10);
    EXPECT_EQ(w.StatusName(), QStringLiteral("阪神.csv"));

    w.files.savePath = dir.filePath(QStringLiteral("阪神.perumoa"));
    w.Menu(&MainMenuActions::SaveCard); // never over the spreadsheet's file
    ASSERT_EQ(w.files.suggested.size(), 1);
    EXPECT_EQ(w.files.suggested[0], dir.filePath(QStringLiteral("阪神.perumoa")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("阪神.perumoa"))));
    EXPECT_EQ(w.StatusName(), QStringLiteral("阪神.perumoa"));
}

} // namespace
} // namespace perumoa::test

namespace perumoa::test {
namespace {

void Drop(QWidget& window, const QString& path) { DropFiles(window, {path}); }

TEST(CardFileWindow, DroppedOddsFileImportsAndDroppedCardOpens)
{
    QTemporaryDir dir;
    const QString odds = dir.filePath(QStringLiteral("zo-5xb.jra")); // 東京 11R, wherever it lies
    ASSERT_TRUE(WriteOddsFile(odds, MakeOddsFile(StandardFixture(10, QStringLiteral("ジャパンカップ")))));
    CardWindow w;
    w.h.Answer({Answer::Cancel});
    Drop(*w.h.window, odds);
    ASSERT_EQ(w.h.boxes.shown.size(), 1u);
    EXPECT_EQ(w.h.boxes.shown[0].text, QStringLiteral("ｵｯｽﾞを読み込みますか？"));
    EXPECT_EQ(w.h.Text(4, 1), QString()) << "Cancel changes nothing";

    w.h.Answer({Answer::Ok});
    Drop(*w.h.window, odds);
    EXPECT_EQ(w.h.HeadingText(Heading::Venue), QStringLiteral("東京"));
    EXPECT_EQ(w.h.HeadingText(Heading::RaceNumber), QStringLiteral("第11レース"));
    EXPECT_FALSE(w.h.Text(4, 10).isEmpty());
    EXPECT_EQ(w.h.state.Card.RunnerCount, 10);

    // A card by any of its names opens; saved again, it keeps its name: an earlier version's
    // card is never given a second file.
    for (const char* name : {"card.perumoa", "card.perumoa.json", "card.json"}) {
        QTemporaryDir cards;
        const QString card = cards.filePath(QString::fromUtf8(name));
        ASSERT_EQ(WriteCardFile(card, w.h.window->CurrentCard()), std::nullopt);
        CardWindow second;
        Drop(*second.h.window, card);
        EXPECT_EQ(second.h.CardSnapshot(), w.h.CardSnapshot()) << name;
        EXPECT_EQ(second.StatusName(), QString::fromUtf8(name));
        second.h.Type(1, 2, QStringLiteral("7"));
        second.Menu(&MainMenuActions::SaveCard);
        EXPECT_EQ(second.files.asked, 0) << name;
        EXPECT_EQ(QDir(cards.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(name)});
        CardDocument back;
        ASSERT_EQ(ReadCardFile(card, back), std::nullopt);
        EXPECT_EQ(back.Cells[2].Figure3, "7") << name;
        second.Menu(&MainMenuActions::SaveCardAs);
        EXPECT_EQ(second.files.suggested, QStringList{card}) << name;
    }
}

} // namespace
} // namespace perumoa::test

namespace perumoa::test {
namespace {

// Another card replaces typed input only after OK to the question; Cancel keeps everything,
// status name included. A card just opened or saved is replaced without a word.
TEST(CardFileWindow, UnsavedInputIsReplacedOnlyAfterAsking)
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.json"));
    {
        CardWindow maker;
        maker.h.Type(1, 2, QStringLiteral("4"));
        ASSERT_EQ(WriteCardFile(other, maker.h.window->CurrentCard()), std::nullopt);
    }
    const QString question = QStringLiteral("入力中のカードは保存されていません。開く前に保存しますか？");
    auto asked = [&question](const CardWindow& w) {
        return w.h.boxes.shown.size() == 1 && w.h.boxes.shown[0].kind == FakeMessageBoxes::Kind::SaveQuestion
               && w.h.boxes.shown[0].text == question && w.h.boxes.shown[0].title == AppTitle();
    };

    CardWindow w;
    w.files.openPath = other;
    w.Menu(&MainMenuActions::OpenCard); // nothing typed since start: opens without asking
    EXPECT_TRUE(w.h.boxes.shown.empty());
    EXPECT_EQ(w.h.Text(1, 2), QStringLiteral("4"));
    w.h.Type(2, 3, QStringLiteral("9")); // opened card changed
    const QString typed = w.h.CardSnapshot();

    struct Way {
        const char* What;
        std::function<void()> Open;
    };
    const Way ways[] = {
        {"開く", [&w] { w.Menu(&MainMenuActions::OpenCard); }},
        {"dropped", [&w, &other] { Drop(*w.h.window, other); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.What);
        w.h.boxes.shown.clear();
        w.h.Answer({Answer::Cancel});
        way.Open();
        EXPECT_TRUE(asked(w));
        EXPECT_EQ(w.h.CardSnapshot(), typed) << "Cancel changes nothing";
    }

    // Saved: no question; then OK throws the typing away.
    const QString saved = dir.filePath(QStringLiteral("saved.json"));
    w.files.savePath = saved;
    w.Menu(&MainMenuActions::SaveCardAs);
    w.h.boxes.shown.clear();
    Drop(*w.h.window, other);
    EXPECT_TRUE(w.h.boxes.shown.empty());
    EXPECT_EQ(w.h.Text(2, 3), QString());
    EXPECT_EQ(w.StatusName(), QStringLiteral("other.json"));

    w.h.Type(2, 3, QStringLiteral("9"));
    w.h.boxes.saveAnswers = {SaveAnswer::Discard};
    Drop(*w.h.window, saved);
    EXPECT_TRUE(asked(w));
    EXPECT_EQ(w.h.Text(2, 3), QStringLiteral("9"));
    EXPECT_EQ(w.StatusName(), QStringLiteral("saved.json"));

    // 保存 writes the typing into the card's own file first, then opens the other.
    w.h.Type(2, 4, QStringLiteral("5"));
    w.h.boxes.shown.clear();
    w.h.boxes.saveAnswers = {SaveAnswer::Save};
    Drop(*w.h.window, other);
    EXPECT_TRUE(asked(w));
    EXPECT_EQ(w.StatusName(), QStringLiteral("other.json"));
    CardDocument kept;
    ASSERT_EQ(ReadCardFile(saved, kept), std::nullopt);
    EXPECT_EQ(kept.Cells[4].Figure2, "5");

    // A new card with something typed asks as well; one whose typing was taken back does not.
    CardWindow fresh;
    fresh.h.Type(1, 1, QStringLiteral("7"));
    fresh.h.Answer({Answer::Cancel});
    Drop(*fresh.h.window, other);
    EXPECT_TRUE(asked(fresh));
    EXPECT_EQ(fresh.h.Text(1, 1), QStringLiteral("7"));
    EXPECT_EQ(fresh.StatusName(), QString());
    fresh.h.Cell(1, 1)->clear();
    fresh.h.boxes.shown.clear();
    Drop(*fresh.h.window, other);
    EXPECT_TRUE(fresh.h.boxes.shown.empty());
    EXPECT_EQ(fresh.StatusName(), QStringLiteral("other.json"));
}

} // namespace
} // namespace perumoa::test
