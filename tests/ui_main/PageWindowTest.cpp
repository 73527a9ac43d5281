// A race's saved web pages in the main window: Webページから読込… and pages dropped fill the card
// (runner count, heading, figures of the settings' kind, odds, scratched rows disabled, the odds'
// time); pages of two races and bad pages are refused and change nothing; unsaved input is
// replaced only after OK; Ctrl+Z takes the whole fill back, and an odds import likewise.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/DropFiles.h"
#include "tests/common/OddsFileFixture.h"
#include "tests/formats/PageFixtures.h"
#include "tests/ui_main/CardWindow.h"
#include "ui/common/Texts.h"
#include "ui/main/CardCommands.h"
#include "ui/main/RaceInfoDialog.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

QString Page(const char* name) { return QString::fromStdString(PagePath(name)); }

// `bytes` written as `name` in `dir`.
QString Write(const QTemporaryDir& dir, const char* name, const std::string& bytes)
{
    QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// A row's five texts, "2|3|1|1.2|1.5".
QString Row(const MainWindowHarness& h, int horse)
{
    QStringList texts;
    for (int column = 1; column <= 5; ++column)
        texts << h.Text(column, horse);
    return texts.join(u'|');
}

void FromMenu(CardWindow& w, const QStringList& paths)
{
    w.files.pagePaths = paths;
    w.Menu(&MainMenuActions::ImportPages);
}

// Ctrl+Z with the focus on `focus`.
void CtrlZ(QWidget* focus)
{
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
}

struct PageWindow : ::testing::Test, CardWindow {
    QTemporaryDir dir;
    const QStringList race{Page("past_utf8.html"), Page("odds.json")};

    void SetUp() override
    {
        h.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    }
};

TEST(PageWindowFill, PastPerformancesAndOddsFillTheCardFromTheMenuOrDropped)
{
    const struct {
        bool Dropped;
        FigureKind Kind;
        const char* Odds;
        const char* Horse1;
        const char* Horse2;
        const char* Time;
    } cases[] = {
        {false, FigureKind::FinishingPosition, "odds.json", "2|3|1|1.2|1.5", "6||4|3.1|4.1",
         "2026/12/13 15:20:00    現在"},
        {true, FigureKind::PopularityRank, "odds_sjis.html", "1|2|5|1.2|1.5", "3||4|3.1|4.1", ""},
        {true, FigureKind::FinishingPosition, "odds.json", "2|3|1|1.2|1.5", "6||4|3.1|4.1",
         "2026/12/13 15:20:00    現在"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Odds);
        CardWindow w;
        w.h.window->ApplyFigureKindCaptions(c.Kind);
        const QStringList pages{Page(c.Odds), Page("past_utf8.html")};
        if (c.Dropped)
            DropFiles(*w.h.window, pages);
        else
            FromMenu(w, pages);
        EXPECT_TRUE(w.h.boxes.shown.empty()) << "nothing typed yet: no question";
        EXPECT_EQ(w.h.RunnerCountList()->currentText(), QStringLiteral("9"));
        EXPECT_EQ(w.h.state.Card.RunnerCount, 9);
        EXPECT_EQ(w.h.HeadingText(Heading::Venue), QStringLiteral("中山"));
        EXPECT_EQ(w.h.HeadingText(Heading::RaceNumber), QStringLiteral("第11レース"));
        EXPECT_EQ(w.h.HeadingText(Heading::Title), QStringLiteral("2026/12/13　ペルモア記念"));
        EXPECT_EQ(w.h.state.Heading.Date, "2026-12-13");
        EXPECT_EQ(Row(w.h, 1), QString::fromUtf8(c.Horse1));
        EXPECT_EQ(Row(w.h, 2), QString::fromUtf8(c.Horse2)) << "a run 中止 is an empty cell";
        EXPECT_DOUBLE_EQ(w.h.state.Card.Runners[2].OddsHigh, 4.1);
        // The scratched horse: no odds, its figure cells disabled as an import leaves them.
        EXPECT_EQ(w.h.Text(4, 6) + w.h.Text(5, 6), QString());
        for (int column = 1; column <= 3; ++column) {
            EXPECT_FALSE(w.h.Cell(column, 6)->isEnabled()) << column;
            EXPECT_TRUE(w.h.Cell(column, 5)->isEnabled()) << column;
        }
        EXPECT_EQ(w.h.FileTimeText(Block::Left), QString::fromUtf8(c.Time));
        EXPECT_EQ(w.StatusName(), QString()) << "a new card, not yet saved";
        EXPECT_TRUE(w.h.window->CardFiles().Unsaved());
    }
}

// What cannot make one card is said in a warning before anything is asked, and the card stays as
// it was, typing included.
TEST_F(PageWindow, PagesOfTwoRacesAndBadPagesAreRefusedAndChangeNothing)
{
    const std::string past = PageBytes("past_utf8.html");
    const QString otherRace = Write(dir, "tokyo10.html",
                                    Replaced(Replaced(past, "race_id=202606050811", "race_id=202605050810"),
                                             "2026年12月13日", "2026年12月12日"));
    const QString nakayama10 = Write(dir, "nakayama10.html",
                                     Replaced(Replaced(past, "race_id=202606050811", "race_id=202606020810"),
                                              "2026年12月13日", "2026年3月22日"));
    const QString empty = Write(dir, "empty.html", "");
    const QString moved = Write(dir, "moved.html", Replaced(past, "sort_table", "new_table"));
    const QString card = Write(dir, "card.json", R"({"RunnerCount": 9})");
    const QString oddsOfJuly = Write(
        dir, "odds-july.json", Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", "2026-07-11 16:40:16"));
    const QString fewer = Write(dir, "fewer.html",
                                Replaced(past, "<tr class=\"HorseList\" id=\"tr_9\">", "<tr class=\"Gone\">"));
    const struct {
        const char* Name;
        QStringList Pages;
        std::vector<const char*> Says;
    } cases[] = {
        {"two races",
         {Page("odds_sjis.html"), otherRace},
         {"別のレースのページです", "2026-12-13 中山11R", "2026-12-12 東京10R ペルモア記念"}},
        {"JRA's odds page of race 11 with race 10's",
         {nakayama10, Page("odds_jra_heading_sjis.html")},
         {"別のレースのページです", "2026-03-22 中山10R", "2026-03-22 中山11R 千葉ステークス"}},
        {"empty", {empty}, {"empty.html: ページが空です"}},
        {"layout changed", {moved, Page("odds.json")}, {"moved.html: ", "5走（馬柱）のページを保存してください"}},
        {"odds of another day",
         {Page("past_utf8.html"), oddsOfJuly},
         {"別のレースのオッズです", "2026-12-13 中山11R", "2026-07-11 16:40:16 現在"}},
        {"runner counts",
         {fewer, Page("odds.json")},
         {"頭数が合いません", "「2026-12-13 中山11R ペルモア記念」は8頭", "「2026-12-13 15:20:00 現在」は9頭"}},
        {"a card among pages", {Page("past_utf8.html"), card}, {"card.json: "}},
        {"before sales", {Page("odds_yoso.json")}, {"odds_yoso.json: ", "発売"}},
        {"two of a kind", {Page("odds.json"), Page("odds_sjis.html")}, {"同じ種類のページが2つあります"}},
        {"results", {Page("result_utf8.html")}, {"結果入力"}},
    };
    h.Type(1, 1, QStringLiteral("7"));
    h.Type(4, 1, QStringLiteral("2.5"));
    const QString typed = h.CardSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        h.boxes.shown.clear();
        h.Answer({Answer::Ok});
        if (c.Pages.size() > 1)
            DropFiles(*h.window, c.Pages);
        else
            FromMenu(*this, c.Pages);
        ASSERT_EQ(h.boxes.shown.size(), 1u);
        const FakeMessageBoxes::Shown& shown = h.boxes.shown[0];
        EXPECT_EQ(shown.kind, FakeMessageBoxes::Kind::Warning);
        EXPECT_EQ(shown.title, AppTitle());
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Webページから読み込めませんでした。\n")))
            << shown.text.toStdString();
        for (const char* says : c.Says)
            EXPECT_TRUE(shown.text.contains(QString::fromUtf8(says))) << shown.text.toStdString();
        EXPECT_EQ(h.CardSnapshot(), typed);
        h.boxes.answers.clear();
    }
}

// Typed input is replaced only after OK; Ctrl+Z then puts back the card, its heading and its
// file as they were, in a cell or elsewhere in the window, once.
TEST_F(PageWindow, UnsavedInputIsReplacedOnlyAfterOkAndCtrlZTakesTheWholeFillBack)
{
    h.Type(1, 1, QStringLiteral("7"));
    h.Type(4, 1, QStringLiteral("2.5"));
    const QString typed = h.CardSnapshot();

    FromMenu(*this, race); // キャンセル
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::SaveQuestion);
    EXPECT_EQ(h.boxes.shown[0].text,
              QStringLiteral("入力中のカードは保存されていません。読み込む前に保存しますか？"));
    EXPECT_EQ(h.boxes.shown[0].title, AppTitle());
    EXPECT_EQ(h.CardSnapshot(), typed) << "Cancel changes nothing";

    h.boxes.saveAnswers = {MessageBoxes::SaveAnswer::Discard};
    FromMenu(*this, race);
    EXPECT_EQ(Row(h, 1), QStringLiteral("1|2|5|1.2|1.5"));
    CtrlZ(h.Cell(2, 3));
    EXPECT_EQ(h.CardSnapshot(), typed);
    EXPECT_EQ(h.state.Heading.Venue, "");
    CtrlZ(h.Cell(2, 3)); // one step only
    EXPECT_EQ(h.CardSnapshot(), typed);

    // A card saved to its file: filled without a question, the file name gone; Ctrl+Z outside
    // the cells brings back the card, its file and its saved state.
    files.savePath = dir.filePath(QStringLiteral("mine.perumoa.json"));
    Menu(&MainMenuActions::SaveCardAs);
    ASSERT_EQ(StatusName(), QStringLiteral("mine.perumoa.json"));
    h.boxes.shown.clear();
    DropFiles(*h.window, race);
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_EQ(StatusName(), QString());
    EXPECT_EQ(h.HeadingText(Heading::Venue), QStringLiteral("中山"));
    CtrlZ(h.Button(MainButton::Forecast));
    EXPECT_EQ(h.CardSnapshot(), typed);
    EXPECT_EQ(StatusName(), QStringLiteral("mine.perumoa.json"));
    EXPECT_FALSE(h.window->CardFiles().Unsaved());
    EXPECT_EQ(h.HeadingText(Heading::Venue), QString());
}

// What was typed after a fill is never thrown away by Ctrl+Z: the fill is no longer the step back.
TEST_F(PageWindow, TypingAfterTheFillKeepsTheFill)
{
    FromMenu(*this, race);
    h.Type(1, 1, QStringLiteral("9"));
    const QString typed = h.CardSnapshot();
    CtrlZ(h.Cell(3, 2));
    CtrlZ(h.Button(MainButton::Forecast));
    EXPECT_EQ(h.CardSnapshot(), typed);
    EXPECT_EQ(h.HeadingText(Heading::Venue), QStringLiteral("中山"));
}

// The odds import (dropped ZO file or 複勝ｵｯｽﾞ読込) is taken back by Ctrl+Z as well.
TEST_F(PageWindow, CtrlZTakesAnOddsImportBack)
{
    const QString odds = dir.filePath(QStringLiteral("ZO-5XB.JRA")); // 東京 11R
    ASSERT_TRUE(WriteOddsFile(odds, MakeOddsFile(StandardFixture(10, QStringLiteral("ジャパンカップ")))));
    h.Type(1, 1, QStringLiteral("7"));
    const QString typed = h.CardSnapshot();
    h.Answer({Answer::Ok});
    DropFiles(*h.window, {odds});
    ASSERT_EQ(h.HeadingText(Heading::Venue), QStringLiteral("東京"));
    ASSERT_FALSE(h.Text(4, 10).isEmpty());
    CtrlZ(h.Cell(1, 2));
    EXPECT_EQ(h.CardSnapshot(), typed);
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
}

// Odds alone onto the card in front fill its odds and their time only, without a question, the
// card keeping its heading, figures and file; Ctrl+Z takes them back; オッズ更新 reads the file again.
TEST_F(PageWindow, OddsAloneFillTheOddsOfTheCardInFront)
{
    FromMenu(*this, {Page("past_utf8.html")});
    h.Type(2, 4, QStringLiteral("7"));
    const QString typed = h.CardSnapshot();
    EXPECT_FALSE(h.window->Menu().RefreshOdds->isEnabled());
    const QString odds = Write(dir, "odds.json", PageBytes("odds.json"));
    h.boxes.shown.clear();
    DropFiles(*h.window, {odds});
    EXPECT_TRUE(h.boxes.shown.empty()) << h.boxes.shown[0].text.toStdString();
    EXPECT_EQ(Row(h, 1), QStringLiteral("1|2|5|1.2|1.5"));
    EXPECT_EQ(h.Text(2, 4), QStringLiteral("7"));
    EXPECT_EQ(h.HeadingText(Heading::Title), QStringLiteral("2026/12/13　ペルモア記念"));
    EXPECT_EQ(h.FileTimeText(Block::Left), QStringLiteral("2026/12/13 15:20:00    現在"));
    EXPECT_DOUBLE_EQ(h.state.Card.Runners[2].OddsHigh, 4.1);
    CtrlZ(h.Cell(3, 2));
    EXPECT_EQ(h.CardSnapshot(), typed);
    EXPECT_EQ(h.FileTimeText(Block::Left), QString());

    // Saved to its file, the card keeps it; the odds read again from the file as it is now.
    files.savePath = dir.filePath(QStringLiteral("mine.perumoa.json"));
    Menu(&MainMenuActions::SaveCardAs);
    FromMenu(*this, {odds});
    EXPECT_EQ(StatusName(), QStringLiteral("mine.perumoa.json"));
    ASSERT_TRUE(h.window->Menu().RefreshOdds->isEnabled());
    Write(dir, "odds.json",
          Replaced(Replaced(PageBytes("odds.json"), "\"1.2\", \"1.5\"", "\"1.4\", \"1.9\""), "15:20:00",
                   "15:35:00"));
    Menu(&MainMenuActions::RefreshOdds);
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_EQ(Row(h, 1), QStringLiteral("1|2|5|1.4|1.9"));
    EXPECT_EQ(h.Text(2, 4), QStringLiteral("7"));
    EXPECT_EQ(h.FileTimeText(Block::Left), QStringLiteral("2026/12/13 15:35:00    現在"));
}

// A new card given the site's odds reply alone is of the race those odds were sold for: the card
// takes their day, レース情報 shows it and says where it came from, and the forecast is filed under
// it, not under the start-up calendar's day. A card with neither takes the calendar's, and says so.
TEST_F(PageWindow, ANewCardTakesTheDayOfItsOdds)
{
    h.state.Setup.RaceDay = QDate(2027, 1, 3);
    const auto shows = [this](const QDate& day, const QString& source) {
        h.dialogs.onRun = [day, source](QDialog& dialog) {
            auto* box = dialog.findChild<QDateEdit*>(QString::fromLatin1(RaceInfoNames::Day));
            auto* said = dialog.findChild<QLabel*>(QString::fromLatin1(RaceInfoNames::DaySource));
            ASSERT_TRUE(box && said);
            EXPECT_EQ(box->date(), day);
            EXPECT_EQ(said->text(), source);
            box->setDate(QDate(2026, 5, 30)); // the user may pick another; it is then the card's own
            EXPECT_EQ(said->text(), QString());
            dialog.reject();
        };
        Menu(&MainMenuActions::RaceInfo);
        h.dialogs.onRun = nullptr;
    };
    shows(QDate(2027, 1, 3), QStringLiteral("起動時のカレンダーで選んだ日です"));

    const QString odds = Write(
        dir, "odds.json",
        Replaced(Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", "2026-05-31 15:53:03"),
                 "\"status\": \"result\"", "\"status\": \"middle\""));
    DropFiles(*h.window, {odds});
    EXPECT_EQ(h.state.Heading.Date, "2026-05-31");
    EXPECT_EQ(h.HeadingText(Heading::Title), QStringLiteral("2026/05/31　"));
    shows(QDate(2026, 5, 31), QStringLiteral("オッズ（2026/05/31 15:53:03 現在）の日です"));

    RaceHeading filed;
    QObject::connect(h.window.get(), &MainWindow::SheetOpening, h.window.get(),
                     [&filed](const CardCells&, const RaceHeading& heading, const RaceForecast&,
                              const QString&) { filed = heading; });
    h.Press(MainButton::Forecast);
    EXPECT_EQ(filed.Date, "2026-05-31");
}

// Odds of another race than the card's are refused naming both, and the card stays as it was.
TEST_F(PageWindow, OddsOfAnotherRaceAreRefusedAndTheCardKept)
{
    FromMenu(*this, {Page("past_utf8.html")});
    const QString card = h.CardSnapshot();
    const struct {
        const char* Name;
        std::string Odds;
        std::vector<const char*> Says;
    } cases[] = {
        {"another day",
         Replaced(PageBytes("odds.json"), "2026-12-13 15:20:00", "2026-07-11 16:40:16"),
         {"2026-12-13 中山11R ペルモア記念", "2026-07-11 16:40:16 現在"}},
        {"another race",
         Replaced(PageBytes("odds_utf8.html"), "11レース", "10レース"),
         {"2026-12-13 中山11R ペルモア記念", "2026-12-13 中山10R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        h.boxes.shown.clear();
        DropFiles(*h.window, {Write(dir, "odds.html", c.Odds)});
        ASSERT_EQ(h.boxes.shown.size(), 1u);
        EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
        EXPECT_TRUE(h.boxes.shown[0].text.contains(QStringLiteral("別のレースのオッズです")))
            << h.boxes.shown[0].text.toStdString();
        for (const char* says : c.Says)
            EXPECT_TRUE(h.boxes.shown[0].text.contains(QString::fromUtf8(says)))
                << h.boxes.shown[0].text.toStdString();
        EXPECT_EQ(h.CardSnapshot(), card);
    }
}

// Results pages dropped go to whoever reads them (結果入力), the card untouched.
TEST_F(PageWindow, ResultsPagesDroppedGoToTheirTaker)
{
    QStringList taken;
    h.window->SetResultsPages([&taken](const QStringList& pages) {
        taken += pages;
        return true;
    });
    const QString card = h.CardSnapshot();
    DropFiles(*h.window, {Page("result_utf8.html"), Page("result_deadheat_eucjp.html")});
    EXPECT_EQ(taken, (QStringList{Page("result_utf8.html"), Page("result_deadheat_eucjp.html")}));
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_EQ(h.CardSnapshot(), card);
    // With a page of a card among them, they are refused as before.
    taken.clear();
    DropFiles(*h.window, {Page("result_utf8.html"), Page("past_utf8.html")});
    EXPECT_TRUE(taken.isEmpty());
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_TRUE(h.boxes.shown[0].text.contains(QStringLiteral("結果入力")));
}

} // namespace
} // namespace perumoa::test
