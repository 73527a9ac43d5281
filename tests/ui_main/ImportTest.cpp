// The place-odds import (複勝ｵｯｽﾞ読込) from a data folder of generated PAT98 place-odds files, and the venue
// and race buttons that lead to it.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/common/OddsFileFixture.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/common/MainMenu.h"
#include "ui/common/Texts.h"
#include "ui/main/RaceGrid.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

// n runners; horse h has low odds "h.5" and high odds "(h+1).0", right-aligned in their fields.
OddsFixture Race(int runners, const QString& title)
{
    OddsFixture f;
    f.Title = title;
    // The count field is two characters wide, so 8 becomes " 8" and 12 becomes "12".
    f.RunnerCountField = QStringLiteral("%1").arg(runners, 2);
    // Pairs are appended from horse 1 on, so horse h sits at index h - 1. Horse 2 gets "  2.5" and
    // "  3.0", horse 18 gets " 18.5" and " 19.0".
    for (int h = 1; h <= runners; ++h)
        f.Odds.emplace_back(QStringLiteral("%1.5").arg(h).rightJustified(5),
                            QStringLiteral("%1.0").arg(h + 1).rightJustified(5));
    return f;
}

QString LowText(int h) { return QStringLiteral("%1.5").arg(h); }
// A whole number is expected in its cell without the decimal: the file's "  3.0" for horse 2 reads
// "3", while its low odds keep theirs as "2.5".
QString HighText(int h) { return QString::number(h + 1); }

// Gives each test its own empty folder and its own window. The folder is declared before the
// harness, so it is destroyed after it and still exists while the window goes away.
struct ImportTest : ::testing::Test {
    QTemporaryDir dir;
    MainWindowHarness h;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        h.window->PrepareInitialGrid();
        // The setting holds the folder with its closing slash, whereas Path() lets QTemporaryDir
        // put the slash in. Both lead to the same files.
        h.state.Setup.DataFolder = dir.path() + QLatin1Char('/');
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        // A failed assertion leaves only this helper; the calling test runs on and is reported as
        // failed.
        ASSERT_TRUE(WriteOddsFile(Path(name), bytes));
    }
    void Write(const QString& name, const OddsFixture& f) { Write(name, MakeOddsFile(f)); }

    QAction* ImportOdds() const { return h.window->Menu().ImportOdds; }
    // Scans, then chooses the venue and the race.
    void ScanAndChoose(Venue venue, int race)
    {
        // The order matters: the files must be written before the scan, the scan enables the venue
        // buttons it found files for, and only an enabled button reacts to the click that follows.
        h.window->ScanDataFolder();
        h.ChooseRace(venue, race);
    }
    void Import(Answer answer = Answer::Ok)
    {
        // The answer has to be queued first, because trigger() runs the whole import, question
        // included, before it returns.
        h.Answer({answer});
        ImportOdds()->trigger();
    }

    // Everything an import may change, as text.
    QString Snapshot() const
    {
        // The 18 rows of 5 cells give 270 entries, three for each cell. The rest follows in a
        // fixed order, so two snapshots are equal only when every entry is.
        QStringList s;
        for (int horse = 1; horse <= 18; ++horse)
            for (int column = 1; column <= 5; ++column) {
                const QLineEdit* cell = h.Cell(column, horse);
                s << cell->text() << QString::number(cell->isEnabled())
                  << cell->palette().color(QPalette::Disabled, QPalette::Base).name();
            }
        s << h.FileTimeText(Block::Left) << h.FileTimeText(Block::Right) << h.HeadingText(Heading::Title)
          << h.HeadingText(Heading::RaceNumber) << h.HeadingText(Heading::Venue);
        s << QString::number(h.RunnerCountList()->currentIndex());
        const RaceCard& card = h.state.Card;
        s << QString::number(card.RunnerCount);
        // The stored figures and odds are taken besides the cell texts, so a change in the card
        // that never reaches the grid still shows.
        for (const RunnerEntry& r : card.Runners)
            s << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.Figure3)
                     .arg(r.Figure2)
                     .arg(r.Figure1)
                     .arg(r.OddsLow)
                     .arg(r.OddsHigh);
        // The stored heading is kept apart from the heading labels because the two can differ:
        // after the notice for too few runners the state holds race 5 while the label still says
        // race 1.
        s << QString::fromStdString(h.state.Heading.Venue) << QString::number(h.state.Heading.RaceNumber)
          << QString::fromStdString(h.state.Heading.Title);
        for (int race = 1; race <= RaceCount; ++race)
            s << QString::number(h.RaceButton(race)->isChecked());
        return s.join(QLatin1Char('|'));
    }

    // Gives one letter for each figure cell, from Figure3Column to Figure1Column: "EEE" when all
    // three are enabled, "-EE" when only the first is disabled, "---" for a horse without low
    // odds.
    std::string FigureCells(int horse) const
    {
        std::string s;
        for (int column = Figure3Column; column <= Figure1Column; ++column)
            s += h.Cell(column, horse)->isEnabled() ? 'E' : '-';
        return s;
    }
    // The import asked, then warned with `title`, and left everything as `before`.
    void ExpectWarnedAndUnchanged(const QString& before, const QString& title) const
    {
        // This stops before the boxes are indexed if there are fewer than two. It counts every box
        // since the list was last cleared, so a test that imported earlier must clear boxes.shown
        // first.
        ASSERT_EQ(h.boxes.shown.size(), 2u);
        EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
        EXPECT_EQ(h.boxes.shown[1].kind, FakeMessageBoxes::Kind::Warning);
        EXPECT_EQ(h.boxes.shown[1].title, title);
        EXPECT_FALSE(h.boxes.shown[1].text.isEmpty());
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(Snapshot(), before);
    }
    // Reads the colour a row's cell has while disabled, since a horse without low odds has its
    // figure cells disabled and is marked there.
    QColor Ground(int horse) const
    {
        return h.Cell(Figure2Column, horse)->palette().color(QPalette::Disabled, QPalette::Base);
    }
};

TEST_F(ImportTest, FullRaceFillsOddsRunnerCountHeadingAndFileTime)
{
    // The title's line is followed by another, which the read of 50 characters reaches.
    OddsFixture race = Race(18, QStringLiteral("ジャパンカップ（ＧⅠ）　"));
    race.NextLine = QStringLiteral("発走１５：４０");
    Write("ZO-5XB.JRA", race);
    // Odds of the evening before (前日発売): the race is the next day's, and the card takes that day.
    {
        QFile file(Path(QStringLiteral("ZO-5XB.JRA")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 5, 30), QTime(17, 10)),
                                     QFileDevice::FileModificationTime));
    }
    ScanAndChoose(Venue::Tokyo, 11);
    Import();

    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text, "ｵｯｽﾞを読み込みますか？");
    EXPECT_EQ(h.boxes.shown[0].title, "終了確認");
    EXPECT_TRUE(h.dialogs.shown.empty());

    for (int horse = 1; horse <= 18; ++horse) {
        EXPECT_EQ(h.Text(OddsLowColumn, horse), LowText(horse)) << horse;
        EXPECT_EQ(h.Text(OddsHighColumn, horse), HighText(horse)) << horse;
        EXPECT_EQ(h.state.Card.Runners[horse].OddsLow, horse + 0.5);
        EXPECT_EQ(h.state.Card.Runners[horse].OddsHigh, horse + 1.0);
        EXPECT_EQ(FigureCells(horse), "EEE");
        EXPECT_EQ(Ground(horse), QColor(Qt::white));
    }
    EXPECT_EQ(h.state.Card.RunnerCount, 18);
    EXPECT_EQ(h.RunnerCountList()->currentText(), "18");
    EXPECT_EQ(h.HeadingText(Heading::Venue), "東京");
    EXPECT_EQ(h.HeadingText(Heading::RaceNumber), "第11レース");
    // The title's line, blanks cut, after the race's day.
    EXPECT_EQ(h.HeadingText(Heading::Title), "2026/05/31　ジャパンカップ（ＧⅠ）");
    EXPECT_EQ(h.state.Heading.Venue, "東京");
    EXPECT_EQ(h.state.Heading.RaceNumber, 11);
    EXPECT_EQ(h.state.Heading.Date, "2026-05-31");
    EXPECT_EQ(h.state.Heading.Title, "ジャパンカップ（ＧⅠ）");
    EXPECT_TRUE(h.FileTimeText(Block::Left).endsWith("    現在"));
    EXPECT_EQ(h.FileTimeText(Block::Left), h.FileTimeText(Block::Right));
}

// The file's time stays whole in a wide font (Windows offers other fonts than the designed one):
// the line is made smaller, never cut, and says so in a tooltip only where it cannot be whole.
TEST_F(ImportTest, FileTimeWholeInAWideFont)
{
    std::vector<QLabel*> lines;
    for (const Block block : {Block::Left, Block::Right}) {
        auto* line = h.Find<QLabel>(ObjectName::FileTime(block));
        ASSERT_NE(line, nullptr);
        QFont wide = line->font();
        wide.setStretch(QFont::SemiExpanded); // every glyph an eighth wider
        // The wide font goes in before the import, so the time the import writes has to be fitted
        // to this font and not to the designed one.
        line->setFont(wide);
        lines.push_back(line);
    }
    Write("ZO-5XB.JRA", Race(12, QStringLiteral("ジャパンカップ")));
    ScanAndChoose(Venue::Tokyo, 11);
    Import();
    for (const QLabel* line : lines) {
        ASSERT_TRUE(line->text().endsWith(QStringLiteral("    現在")));
        // Measures the text in the font the label has after the import, against the width inside
        // its margins.
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
            << line->font().pointSizeF();
        EXPECT_EQ(line->font().stretch(), int(QFont::SemiExpanded)) << "the font in use, only smaller";
        EXPECT_TRUE(line->toolTip().isEmpty());
    }
}

// The odds of another race make the card another card (its forecast another record); the odds of
// its own race read again keep it the same card.
TEST_F(ImportTest, AnotherRacesOddsMakeAnotherCardAndItsOwnReadAgainDoNot)
{
    Write("ZO-5XA.JRA", Race(12, QStringLiteral("第10レース")));
    Write("ZO-5XB.JRA", Race(12, QStringLiteral("第11レース")));
    // The identity from before any import is the reference for the first one. Three imports
    // follow: race 10 keeps it, race 10 again keeps it, race 11 must replace it.
    const QString typed = h.state.CardIdentity;
    ScanAndChoose(Venue::Tokyo, 10);
    Import();
    const QString tenth = h.state.CardIdentity;
    EXPECT_EQ(tenth, typed); // odds for a card that had no race yet
    Import();
    EXPECT_EQ(h.state.CardIdentity, tenth);
    // The one scan above already found both files, so another race only needs its button.
    h.ChooseRace(Venue::Tokyo, 11);
    Import();
    EXPECT_NE(h.state.CardIdentity, tenth);
    EXPECT_FALSE(h.state.CardIdentity.isEmpty());
}

TEST_F(ImportTest, HorseWithoutLowOddsIsRedAndDisabledWhateverTheDepth)
{
    OddsFixture race = Race(10, QStringLiteral("新潟記念"));
    // Index 3 is horse 4. Only the low field is blank, so the high odds of 3.0 must still arrive
    // in the grid.
    race.Odds[3] = {QStringLiteral("     "), QStringLiteral("  3.0")}; // horse 4
    Write("ZO-4Z9.JRA", race);
    h.Cell(OddsLowColumn, 15)->setText(QStringLiteral("9.9")); // emptied by the import
    // The depth is set before the import, so the import has to leave the first figure cell
    // disabled: horse 1 is expected as "-EE" and not "EEE".
    h.ChooseDepth(Depth::TwoRaces);
    // Taken after the depth change, so that only the import can make a difference to row 15, which
    // lies above the ten runners.
    const QColor before = Ground(15);
    ScanAndChoose(Venue::Niigata, 9);
    Import();

    // A blank low field comes out as "0", unlike the rows above the race, whose odds cells are
    // empty.
    EXPECT_EQ(h.Text(OddsLowColumn, 4), "0");
    EXPECT_EQ(h.Text(OddsHighColumn, 4), "3");
    EXPECT_EQ(FigureCells(4), "---");
    EXPECT_EQ(Ground(4), QColor(Qt::red));
    EXPECT_EQ(FigureCells(1), "-EE");
    EXPECT_EQ(Ground(1), QColor(Qt::white));
    EXPECT_EQ(h.Text(OddsLowColumn, 11), "");
    EXPECT_EQ(h.Text(OddsLowColumn, 15), "");
    // Rows above the race keep their state and colour.
    EXPECT_EQ(FigureCells(15), "-EE");
    EXPECT_EQ(Ground(15), before);

    // Back to three races: every row enabled, then horse 4 disabled again and still red.
    h.ChooseDepth(Depth::ThreeRaces);
    EXPECT_EQ(FigureCells(1), "EEE");
    EXPECT_EQ(FigureCells(4), "---");
    EXPECT_EQ(Ground(4), QColor(Qt::red));
}

TEST_F(ImportTest, FewerThanNineRunnersShowsTheNoticeAndClearsTheRaceButtons)
{
    Write("ZO-6Y1.JRA", Race(12, QStringLiteral("中山十二頭")));
    Write("ZO-5X5.JRA", Race(8, QStringLiteral("東京八頭")));
    {
        QFile f(Path("ZO-5X5.JRA"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
    }
    ScanAndChoose(Venue::Nakayama, 1);
    Import();
    const QString timeBefore = h.FileTimeText(Block::Left);

    h.ChooseRace(Venue::Tokyo, 5);
    Import();

    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].name, ObjectName::NoticeDialog());
    EXPECT_EQ(h.dialogs.shown[0].title, "お知らせ");
    EXPECT_EQ(h.dialogs.shown[0].labels.at(ObjectName::NoticeMessage()), "ワイド発売はありません！");
    for (int race = 1; race <= RaceCount; ++race)
        EXPECT_FALSE(h.RaceButton(race)->isChecked()) << race;
    EXPECT_TRUE(h.VenueButton(Venue::Tokyo)->isChecked());
    EXPECT_TRUE(ImportOdds()->isEnabled());
    // Already this file's: runner count, list, race number, title, file time.
    EXPECT_EQ(h.state.Card.RunnerCount, 8);
    EXPECT_EQ(h.RunnerCountList()->currentText(), "8");
    EXPECT_EQ(h.state.Heading.RaceNumber, 5);
    EXPECT_EQ(QString::fromStdString(h.state.Heading.Title).trimmed(), "東京八頭");
    EXPECT_NE(h.FileTimeText(Block::Left), timeBefore);
    EXPECT_EQ(h.FileTimeText(Block::Left), h.FileTimeText(Block::Right));
    // Still the race imported before: odds, stored odds, venue and the heading labels.
    EXPECT_EQ(h.Text(OddsLowColumn, 12), LowText(12));
    EXPECT_EQ(h.state.Card.Runners[12].OddsLow, 12.5);
    EXPECT_EQ(h.state.Heading.Venue, "中山");
    EXPECT_EQ(h.HeadingText(Heading::Venue), "中山");
    EXPECT_EQ(h.HeadingText(Heading::RaceNumber), "第1レース");
    // After the day of the odds, the file's time.
    EXPECT_EQ(h.HeadingText(Heading::Title).trimmed(),
              QString::fromStdString(h.state.Heading.Date).replace(u'-', u'/') + QStringLiteral("　中山十二頭"));
}

TEST_F(ImportTest, SevenRunnersLeaveNoListEntryAndCountSeven)
{
    Write("ZO-1Q7.JRA", Race(7, QStringLiteral("札幌七頭")));
    ScanAndChoose(Venue::Sapporo, 7);
    Import();
    EXPECT_EQ(h.state.Card.RunnerCount, 7);
    // An index of -1 means that the combo box has nothing selected. Eight runners still have an
    // entry, seven do not, so the count can only be read from the card.
    EXPECT_EQ(h.RunnerCountList()->currentIndex(), -1);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].name, ObjectName::NoticeDialog());
}

TEST_F(ImportTest, NineRunnersFillNineRowsAndRaceButtonStaysWhenTheVenueChanges)
{
    Write("ZO-5X3.JRA", Race(12, QStringLiteral("東京三R")));
    Write("ZO-AY3.JRA", Race(9, QStringLiteral("小倉三R")));
    ScanAndChoose(Venue::Tokyo, 3);
    h.ChooseVenue(Venue::Kokura); // the race button stays selected and pairs with the new venue
    EXPECT_TRUE(h.RaceButton(3)->isChecked());
    Import();

    EXPECT_EQ(h.HeadingText(Heading::Venue), "小倉");
    // After the day of the odds, the file's time.
    EXPECT_EQ(h.HeadingText(Heading::Title).trimmed(),
              QString::fromStdString(h.state.Heading.Date).replace(u'-', u'/') + QStringLiteral("　小倉三R"));
    EXPECT_EQ(h.Text(OddsLowColumn, 9), LowText(9));
    EXPECT_EQ(h.Text(OddsLowColumn, 10), "");
    EXPECT_EQ(h.Text(OddsHighColumn, 10), "");
}

// Files the reader refuses: a warning naming the problem, and nothing changes.
struct BadFile {
    // Becomes the end of the test's name, so it must be unique in the list and consist of letters
    // and digits.
    const char* name;
    // A function and not the bytes themselves, so each file is built only when its own test runs.
    std::function<QByteArray()> bytes; // empty: the file goes away after the scan
};

class ImportErrors : public ImportTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ImportErrors, WarnAndChangeNothing)
{
    Write("ZO-6Y1.JRA", Race(12, QStringLiteral("中山十二頭")));
    // A case without bytes gets a valid file at first. The scan must find one, or the buttons for
    // Tokyo and race 2 would not be enabled.
    Write("ZO-5X2.JRA",
          GetParam().bytes ? GetParam().bytes() : MakeOddsFile(Race(12, QStringLiteral("消える"))));
    ScanAndChoose(Venue::Nakayama, 1);
    Import();
    h.ChooseRace(Venue::Tokyo, 2);
    if (!GetParam().bytes) {
        // The file goes only after the race is chosen, so the selection stands and the read itself
        // is what fails.
        ASSERT_TRUE(QFile::remove(Path("ZO-5X2.JRA")));
    }
    // Taken after the clicks, because choosing race 2 changes the race buttons that the snapshot
    // holds.
    const QString before = Snapshot();
    // Drops the question of the first, successful import; the check below expects exactly one
    // question and one warning.
    h.boxes.shown.clear();

    Import();

    ExpectWarnedAndUnchanged(before, AppTitle());
}

// Only the count field is replaced; the odds of twelve horses stay valid, so the count alone can
// be the reason for the refusal.
QByteArray WithCount(const char* field)
{
    OddsFixture f = Race(12, QStringLiteral("頭数異常"));
    f.RunnerCountField = QString::fromLatin1(field);
    return MakeOddsFile(f);
}

// The counts 0 and 19 lie just outside the 1 to 18 rows of the grid. The last two cases keep the
// first 300 and 80 bytes of a valid file, so all before the cut is well formed.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportErrors,
    ::testing::Values(
        BadFile{"NoFile", {}}, BadFile{"CountZero", [] { return WithCount(" 0"); }},
        BadFile{"CountNineteen", [] { return WithCount("19"); }},
        BadFile{"CountNoDigits", [] { return WithCount("ab"); }},
        BadFile{"EndsInTheOdds", [] { return MakeOddsFile(Race(12, QStringLiteral("短い"))).left(300); }},
        BadFile{"EndsInTheTitle", [] { return MakeOddsFile(Race(12, QStringLiteral("短い"))).left(80); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportTest, CancelChangesNothing)
{
    Write("ZO-5X3.JRA", Race(12, QStringLiteral("東京三R")));
    ScanAndChoose(Venue::Tokyo, 3);
    const QString before = Snapshot();
    // The file is valid and the race is chosen, so the answer alone stops the import. One box
    // means the question was asked and no warning followed.
    Import(Answer::Cancel);
    EXPECT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ImportTest, NoButtonSelectedWarnsWithItsOwnTitle)
{
    // Without a scan or a click the action is still disabled, and trigger() on a disabled action
    // does nothing. It is enabled by hand to reach the check for a selection.
    ImportOdds()->setEnabled(true);
    const QString before = Snapshot();
    Import();
    ExpectWarnedAndUnchanged(before, QStringLiteral("読込みデータ確認"));
    EXPECT_EQ(h.boxes.shown[1].text, "読込データがありませんでした。");
}

TEST_F(ImportTest, VenueWithoutRaceAfterTheNoticeAsksForARaceAndChangesNothing)
{
    Write("ZO-5X5.JRA", Race(8, QStringLiteral("東京八頭")));
    ScanAndChoose(Venue::Tokyo, 5);
    Import();
    ASSERT_EQ(h.dialogs.shown.size(), 1u); // the notice, which cleared the race buttons
    // Taken after the first import, which has already changed the count, the stored heading and
    // the file time before it showed the notice.
    const QString before = Snapshot();
    h.boxes.shown.clear();
    h.dialogs.shown.clear();
    Import();
    ExpectWarnedAndUnchanged(before, QStringLiteral("読込みデータ確認"));
    EXPECT_EQ(h.boxes.shown[1].text, QStringLiteral("レースを選んでください"));
}

TEST_F(ImportTest, ScanVenueAndRaceClicksEnableTheirButtonsAndTheOddsImport)
{
    Write("ZO-5X3.JRA", Race(12, QStringLiteral("東京")));
    Write("ZO-AYA.JRA", Race(12, QStringLiteral("小倉十R")));
    // The lower-case name must count for its venue: "7" enables Chukyo, while "0" in the sixth
    // place enables none of its race buttons.
    Write("zo-7x0.jra", Race(12, QStringLiteral("中京"))); // no race code in sixth place
    EXPECT_FALSE(ImportOdds()->isEnabled());
    h.window->ScanDataFolder();
    for (const Venue venue : AllVenues)
        EXPECT_EQ(h.VenueButton(venue)->isEnabled(),
                  venue == Venue::Tokyo || venue == Venue::Chukyo || venue == Venue::Kokura)
            << static_cast<int>(venue);

    const struct {
        Venue venue;
        int race; // the one race button enabled, 0 for none
    } clicks[] = {{Venue::Tokyo, 3}, {Venue::Chukyo, 0}, {Venue::Kokura, 10}};
    // Each venue click must enable the new venue's races and disable the old one's. Kokura has to
    // stay last, because race 10 is chosen for it below.
    for (const auto& click : clicks) {
        h.ChooseVenue(click.venue);
        for (int race = 1; race <= RaceCount; ++race)
            EXPECT_EQ(h.RaceButton(race)->isEnabled(), race == click.race)
                << "venue " << static_cast<int>(click.venue) << " race " << race;
    }
    EXPECT_FALSE(ImportOdds()->isEnabled()); // venue clicks leave it alone
    h.ChooseRace(10);
    EXPECT_TRUE(ImportOdds()->isEnabled());
    Import();
    EXPECT_EQ(h.HeadingText(Heading::Venue), "小倉");
    EXPECT_EQ(h.HeadingText(Heading::RaceNumber), "第10レース");

    // A new scan of a folder without files: venues disabled, selections and the odds import kept.
    h.state.Setup.DataFolder = dir.filePath(QStringLiteral("nothing/"));
    // This folder was never created, so the scan finds nothing; the selections come from the
    // clicks above.
    h.window->ScanDataFolder();
    for (const Venue venue : AllVenues)
        EXPECT_FALSE(h.VenueButton(venue)->isEnabled()) << static_cast<int>(venue);
    EXPECT_TRUE(h.VenueButton(Venue::Kokura)->isChecked());
    EXPECT_TRUE(h.RaceButton(10)->isChecked());
    EXPECT_TRUE(ImportOdds()->isEnabled());
}

} // namespace
} // namespace perumoa::test
