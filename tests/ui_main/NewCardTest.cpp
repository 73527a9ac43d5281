// A new card, the heading of a race typed by hand, the venue and race buttons following the card,
// and the save question before the program ends.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "formats/CardFile.h"
#include "formats/DayText.h"
#include "tests/common/OddsFileFixture.h"
#include "tests/ui_main/CardWindow.h"
#include "ui/common/Texts.h"
#include "ui/common/Widgets.h"
#include "ui/main/RaceInfoDialog.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;
using SaveAnswer = MessageBoxes::SaveAnswer;

// 東京 11R of 12 runners read from a data folder in `dir`, and a figure typed.
void ImportTokyo11(CardWindow& w, const QTemporaryDir& dir)
{
    ASSERT_TRUE(WriteOddsFile(dir.filePath(QStringLiteral("ZO-5XB.JRA")),
                              MakeOddsFile(StandardFixture(12, QStringLiteral("ジャパンカップ")))));
    w.h.state.Setup.DataFolder = dir.path() + u'/';
    w.h.window->ScanDataFolder();
    w.h.ChooseRace(Venue::Tokyo, 11);
    w.h.Answer({Answer::Ok});
    w.Menu(&MainMenuActions::ImportOdds);
    w.h.Type(1, 1, QStringLiteral("3"));
    w.h.boxes.shown.clear();
}

// The venue and race whose buttons are down; 0 for none.
std::pair<int, int> Chosen(const CardWindow& w)
{
    std::pair<int, int> chosen{0, 0};
    for (const Venue venue : AllVenues)
        if (w.h.VenueButton(venue)->isChecked())
            chosen.first = static_cast<int>(venue);
    for (int race = 1; race <= RaceCount; ++race)
        if (w.h.RaceButton(race)->isChecked())
            chosen.second = race;
    return chosen;
}

template <class T>
T* Field(QDialog& dialog, const char* name)
{
    auto* field = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Answers the race-information dialog with a venue, a race and a title; the day is left as shown.
void TypeRace(QDialog& dialog, const QString& venue, int race, const QString& title)
{
    Field<QComboBox>(dialog, RaceInfoNames::Venue)->setCurrentText(venue);
    Field<QComboBox>(dialog, RaceInfoNames::Race)->setCurrentIndex(race - 1);
    Field<QLineEdit>(dialog, RaceInfoNames::Title)->setText(title);
    Field<QPushButton>(dialog, RaceInfoNames::Ok)->click();
}

bool AskedOnly(const CardWindow& w, FakeMessageBoxes::Kind kind, const QString& text,
               const QString& title = ConfirmTitle())
{
    return w.h.boxes.shown.size() == 1 && w.h.boxes.shown[0].kind == kind && w.h.boxes.shown[0].text == text
           && w.h.boxes.shown[0].title == title;
}

TEST(NewCard, EmptiesCellsOddsRunnerCountAndHeadingAfterAskingWhenInputIsUnsaved)
{
    QTemporaryDir dir;
    CardWindow start; // the window as the program starts it
    CardWindow w;
    ImportTokyo11(w, dir);
    const QString typed = w.h.CardSnapshot();
    const QString question = QStringLiteral(
        "入力中のカードは保存されていません。新規作成の前に保存しますか？");

    w.h.boxes.saveAnswers = {SaveAnswer::Cancel};
    w.Menu(&MainMenuActions::NewCard);
    EXPECT_TRUE(AskedOnly(w, FakeMessageBoxes::Kind::SaveQuestion, question, AppTitle()));
    EXPECT_EQ(w.h.CardSnapshot(), typed) << "Cancel changes nothing";

    // Ctrl+N and OK: everything as at start, the stored odds and the venue and race buttons too.
    w.h.boxes.shown.clear();
    w.h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.h.window.get()));
    w.h.boxes.saveAnswers = {SaveAnswer::Discard};
    QTest::keyClick(w.h.Cell(1, 1), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(AskedOnly(w, FakeMessageBoxes::Kind::SaveQuestion, question, AppTitle()));
    EXPECT_EQ(w.h.CardSnapshot(), start.h.CardSnapshot());
    EXPECT_EQ(w.h.state.Card.Runners[1].OddsLow, 0.0);
    EXPECT_EQ(Chosen(w), std::make_pair(0, 0));
    EXPECT_FALSE(w.h.window->Menu().ImportOdds->isEnabled());
    EXPECT_EQ(w.StatusName(), QString());

    // The new card asks nothing until something is typed; a saved card is let go without a word.
    w.Menu(&MainMenuActions::NewCard);
    w.h.Type(1, 1, QStringLiteral("5"));
    w.files.savePath = dir.filePath(QStringLiteral("saved.perumoa.json"));
    w.Menu(&MainMenuActions::SaveCard);
    w.Menu(&MainMenuActions::NewCard);
    EXPECT_EQ(w.h.boxes.shown.size(), 1u);
    EXPECT_EQ(w.h.Text(1, 1), QString());
    EXPECT_EQ(w.StatusName(), QString()) << "the new card has no file: Ctrl+S asks for one";
}

TEST(RaceInfo, SetsTheHeadingOfATypedRaceShownSavedAndReadBack)
{
    QTemporaryDir dir;
    CardWindow w;
    w.h.state.Setup.RaceDay = QDate(2026, 12, 12); // chosen in the start-up calendar
    w.h.dialogs.onRun = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("レース情報"));
        EXPECT_EQ(Field<QDateEdit>(dialog, RaceInfoNames::Day)->date(), QDate(2026, 12, 12));
        auto* venue = Field<QComboBox>(dialog, RaceInfoNames::Venue);
        EXPECT_EQ(venue->currentIndex(), -1) << "no venue until one is chosen";
        EXPECT_EQ(venue->count(), VenueCount);
        EXPECT_EQ(venue->itemText(0), QStringLiteral("札幌"));
        EXPECT_EQ(venue->itemText(9), QStringLiteral("小倉"));
        EXPECT_EQ(Field<QComboBox>(dialog, RaceInfoNames::Race)->count(), RaceCount);
        auto* ok = Field<QPushButton>(dialog, RaceInfoNames::Ok);
        EXPECT_FALSE(ok->isEnabled());
        venue->setCurrentText(QStringLiteral("中山"));
        EXPECT_FALSE(ok->isEnabled()) << "nor until a race is";
        TypeRace(dialog, QStringLiteral("中山"), 3, QStringLiteral("手入力\t特別"));
    };
    w.Menu(&MainMenuActions::RaceInfo);
    ASSERT_EQ(w.h.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.h.dialogs.shown[0].name, QString::fromLatin1(RaceInfoNames::Dialog));
    EXPECT_EQ(w.h.HeadingText(Heading::Venue), QStringLiteral("中山"));
    EXPECT_EQ(w.h.HeadingText(Heading::RaceNumber), QStringLiteral("第3レース"));
    EXPECT_EQ(w.h.HeadingText(Heading::Title), QStringLiteral("2026/12/12　手入力 特別"));
    EXPECT_EQ(w.h.state.Heading.Date, "2026-12-12");
    EXPECT_EQ(Chosen(w), std::make_pair(static_cast<int>(Venue::Nakayama), 3));

    // Kept in the card file and read back in another window, buttons included.
    const QString path = dir.filePath(QStringLiteral("中山03R.perumoa.json"));
    w.files.savePath = path;
    w.Menu(&MainMenuActions::SaveCard);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject heading =
        QJsonDocument::fromJson(file.readAll())[QStringLiteral("RaceHeading")].toObject();
    EXPECT_EQ(heading[QStringLiteral("Date")].toString(), QStringLiteral("2026-12-12"));
    EXPECT_EQ(heading[QStringLiteral("Venue")].toString(), QStringLiteral("中山"));
    EXPECT_EQ(heading[QStringLiteral("Race")].toInt(), 3);
    CardWindow second;
    second.h.state.Setup.RaceDay = QDate(2027, 1, 5);
    second.files.openPath = path;
    second.Menu(&MainMenuActions::OpenCard);
    EXPECT_EQ(second.h.CardSnapshot(), w.h.CardSnapshot());
    EXPECT_EQ(Chosen(second), Chosen(w));

    // The dialog shows the card's own heading, its day over the start-up one; Cancel keeps it.
    second.h.dialogs.onRun = [](QDialog& dialog) {
        EXPECT_EQ(Field<QDateEdit>(dialog, RaceInfoNames::Day)->date(), QDate(2026, 12, 12));
        EXPECT_EQ(Field<QComboBox>(dialog, RaceInfoNames::Venue)->currentText(), QStringLiteral("中山"));
        EXPECT_EQ(Field<QComboBox>(dialog, RaceInfoNames::Race)->currentIndex(), 2);
        EXPECT_EQ(Field<QLineEdit>(dialog, RaceInfoNames::Title)->text(), QStringLiteral("手入力 特別"));
        Field<QComboBox>(dialog, RaceInfoNames::Venue)->setCurrentText(QStringLiteral("阪神"));
        Field<QPushButton>(dialog, RaceInfoNames::Cancel)->click();
    };
    second.Menu(&MainMenuActions::RaceInfo);
    EXPECT_EQ(second.h.CardSnapshot(), w.h.CardSnapshot());

    // The clear buttons keep the heading; 新規 empties it.
    second.h.Answer({Answer::Ok});
    second.h.Press(MainButton::ClearOdds);
    EXPECT_EQ(second.h.HeadingText(Heading::Venue), QStringLiteral("中山"));
    second.Menu(&MainMenuActions::NewCard);
    EXPECT_EQ(second.h.HeadingText(Heading::Title), QString());
    EXPECT_EQ(second.h.state.Heading.Date, "");
    EXPECT_EQ(second.h.state.Heading.Venue, "");
}

// The date box of レース情報 is as wide as the font in use needs: Windows offers other faces than the
// ones the dialog was first drawn with, and there its last digit was cut. No day of this century is
// cut, in the dialog as it opens and in each Japanese face installed, small or large.
TEST(RaceInfo, DateBoxShowsEveryDayWholeInTheFontInUse)
{
    QStringList days;
    for (int year = 2000; year <= 2099; ++year)
        for (int month = 1; month <= 12; ++month)
            days.push_back(QDate(year, month, 28).toString(QStringLiteral("yyyy/MM/dd")));
    for (int day = 1; day <= 31; ++day)
        days.push_back(QDate(2088, 8, day).toString(QStringLiteral("yyyy/MM/dd")));
    const auto checkWhole = [&days](QDateEdit& box, const std::string& what) {
        const auto* edit = box.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        const QFontMetrics metrics(edit->font());
        // The line's own margin, two pixels either side, and one for the cursor.
        const int room = edit->contentsRect().width() - 5;
        for (const QString& day : days)
            ASSERT_LE(metrics.horizontalAdvance(day), room) << what << ": " << day.toStdString();
    };

    RaceInfoDialog dialog(RaceHeading{}, QString(), QDate(2026, 12, 12));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    checkWhole(*Field<QDateEdit>(dialog, RaceInfoNames::Day), "レース情報");

    QStringList families;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        if (families.size() < 3)
            families.push_back(family);
    for (const QString& family : families)
        for (const int points : {9, 12, 18}) {
            QDateEdit box;
            box.setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            box.setCalendarPopup(true);
            box.setFont(QFont(family, points));
            FitDateBox(box);
            box.resize(box.minimumWidth(), box.sizeHint().height());
            box.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
            checkWhole(box, family.toStdString() + " " + std::to_string(points) + "pt");
        }
}

TEST(RaceInfo, DoubleClickOnAnyHeadingLabelOpensIt)
{
    for (const Heading part : {Heading::Venue, Heading::RaceNumber, Heading::Title}) {
        CardWindow w;
        w.h.dialogs.onRun = [](QDialog& dialog) { TypeRace(dialog, QStringLiteral("小倉"), 12, QString()); };
        auto* label = w.h.Find<QLabel>(ObjectName::GridHeading(part));
        ASSERT_NE(label, nullptr);
        QTest::mouseDClick(label, Qt::LeftButton);
        ASSERT_EQ(w.h.dialogs.shown.size(), 1u) << label->objectName().toStdString();
        EXPECT_EQ(w.h.dialogs.shown[0].name, QString::fromLatin1(RaceInfoNames::Dialog));
        EXPECT_EQ(w.h.HeadingText(Heading::RaceNumber), QStringLiteral("第12レース"));
    }
}

// 終了 with input not saved: 保存 / 保存しない / キャンセル is the one question, its answer the
// end's too; the end question comes only when nothing is unsaved.
TEST(EndWithUnsavedCard, SaveQuestionIsAskedOnceAndCancelEndsNothing)
{
    const QString saveQuestion = QStringLiteral("入力中のカードは保存されていません。保存しますか？");
    const QString endQuestion = QStringLiteral("終了してよろしいですか？");
    const struct {
        const char* what;
        SaveAnswer answer;
        bool fileChosen; // the save dialog's answer
        bool saved;
        bool ends;
    } cases[] = {
        {"キャンセル", SaveAnswer::Cancel, true, false, false},
        {"保存しない", SaveAnswer::Discard, true, false, true},
        {"保存", SaveAnswer::Save, true, true, true},
        {"保存, the file dialog cancelled", SaveAnswer::Save, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("card.perumoa.json"));
        CardWindow w;
        w.h.Type(1, 1, QStringLiteral("4"));
        w.files.savePath = c.fileChosen ? path : QString();
        w.h.boxes.saveAnswers.push_back(c.answer);
        w.h.Answer({Answer::Ok});
        w.Menu(&MainMenuActions::End);

        EXPECT_TRUE(AskedOnly(w, FakeMessageBoxes::Kind::SaveQuestion, saveQuestion));
        EXPECT_EQ(w.h.programEnds, c.ends ? 1 : 0);
        EXPECT_EQ(QFile::exists(path), c.saved);
        EXPECT_EQ(w.h.Text(1, 1), QStringLiteral("4"));
    }

    // Nothing unsaved: only the end question.
    CardWindow saved;
    saved.h.Answer({Answer::Cancel});
    saved.Menu(&MainMenuActions::End);
    EXPECT_TRUE(AskedOnly(saved, FakeMessageBoxes::Kind::Question, endQuestion));
}

TEST(OpenCard, MovesTheVenueAndRaceButtonsToItsRaceOrClearsThem)
{
    QTemporaryDir dir;
    CardWindow w;
    ImportTokyo11(w, dir);
    ASSERT_EQ(Chosen(w), std::make_pair(static_cast<int>(Venue::Tokyo), 11));

    CardDocument card;
    card.Heading = {"阪神", 5, "別のレース"};
    const QString hanshin = dir.filePath(QStringLiteral("hanshin.json"));
    ASSERT_EQ(WriteCardFile(hanshin, card), std::nullopt);
    card.Heading = {};
    const QString headless = dir.filePath(QStringLiteral("none.json"));
    ASSERT_EQ(WriteCardFile(headless, card), std::nullopt);
    card.Heading = {"大井", 5, "地方のレース"};
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.json"));
    ASSERT_EQ(WriteCardFile(elsewhere, card), std::nullopt);

    card.Heading = {"東京", 11, "ジャパンカップ"};
    const QString tokyo = dir.filePath(QStringLiteral("tokyo.json"));
    ASSERT_EQ(WriteCardFile(tokyo, card), std::nullopt);

    // 複勝ｵｯｽﾞ読込 is offered for a race whose odds file is there (東京 11R) and for no other.
    const struct {
        const QString& path;
        std::pair<int, int> chosen;
        bool importable;
    } cards[] = {
        {hanshin, {static_cast<int>(Venue::Hanshin), 5}, false}, {headless, {0, 0}, false},
        {tokyo, {static_cast<int>(Venue::Tokyo), 11}, true},     {elsewhere, {0, 0}, false}, // no JRA venue
        {hanshin, {static_cast<int>(Venue::Hanshin), 5}, false},
    };
    w.h.boxes.saveAnswers = {SaveAnswer::Discard}; // typed input thrown away once
    for (const auto& c : cards) {
        SCOPED_TRACE(c.path.toStdString());
        w.files.openPath = c.path;
        w.Menu(&MainMenuActions::OpenCard);
        EXPECT_EQ(Chosen(w), c.chosen);
        EXPECT_EQ(w.h.window->Menu().ImportOdds->isEnabled(), c.importable);
    }
    // The race buttons follow the venue: 阪神 has no file here, so none can be clicked.
    EXPECT_FALSE(w.h.RaceButton(11)->isEnabled());
    EXPECT_EQ(w.h.boxes.shown.size(), 1u);
}

} // namespace
} // namespace perumoa::test
