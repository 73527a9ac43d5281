// Each setting lands in the section and key that earlier versions of the program read.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "settings/ProgramSettings.h"
#include "tests/common/RefusalText.h"

namespace perumoa {
namespace {

// The raw file and the typed settings work on the same file in a folder of their own, so a test
// can store through one and look through the other.
class ProgramSettingsTest : public ::testing::Test {
protected:
    // Order matters: the file is built from the folder's path and the settings from the file.
    QTemporaryDir folder;
    SettingsFile file{folder.path()};
    ProgramSettings settings{file};
};

TEST_F(ProgramSettingsTest, EachSettingIsItsOwnKeyOfTheFile)
{
    ASSERT_EQ(Said(settings.SetDataFolder(QStringLiteral("D:\\PAT98\\DATA\\"))), "");
    ASSERT_EQ(Said(settings.SetFigureKind(FigureKind::FinishingPosition)), "");
    ASSERT_EQ(Said(settings.SetMemberId(QStringLiteral("member01"))), "");

    // Reading through the file rather than the getters pins the section and key names; a getter
    // and setter that agreed on a wrong name would still pass the checks further down.
    EXPECT_EQ(file.ReadSetting(QStringLiteral("DBDRV"), QStringLiteral("DBDRV")),
              QStringLiteral("D:\\PAT98\\DATA\\"));
    EXPECT_EQ(file.ReadSetting(QStringLiteral("IPCHAKU"), QStringLiteral("IPCHAKU")), QStringLiteral("0"));
    EXPECT_EQ(file.ReadSetting(QStringLiteral("USER"), QStringLiteral("IDNM")), QStringLiteral("member01"));

    EXPECT_EQ(settings.DataFolder(), QStringLiteral("D:\\PAT98\\DATA\\"));
    EXPECT_EQ(settings.StoredFigureKind(), FigureKind::FinishingPosition);
    EXPECT_EQ(settings.MemberId(), QStringLiteral("member01"));
    ASSERT_EQ(Said(settings.SetFigureKind(FigureKind::PopularityRank)), "");
    EXPECT_EQ(file.ReadSetting(QStringLiteral("IPCHAKU"), QStringLiteral("IPCHAKU")), QStringLiteral("1"));
}

TEST_F(ProgramSettingsTest, ClearTextPasswordIsReadAndRemovedAlone)
{
    ASSERT_EQ(Said(file.WriteSetting(QStringLiteral("USER"), QStringLiteral("PSWD"), QStringLiteral("old"))),
              "");
    // The member id shares the USER section with the password, so it would be lost if the removal
    // took the whole section.
    ASSERT_EQ(Said(settings.SetMemberId(QStringLiteral("member01"))), "");
    EXPECT_EQ(settings.ClearTextPassword(), QStringLiteral("old"));
    ASSERT_EQ(Said(settings.RemoveClearTextPassword()), "");
    EXPECT_EQ(settings.ClearTextPassword(), QString());
    EXPECT_EQ(settings.MemberId(), QStringLiteral("member01"));
}

TEST_F(ProgramSettingsTest, BudgetIsKeptAndAnythingElseReadsAsTheDefault)
{
    EXPECT_EQ(settings.Budget(), 1000);
    ASSERT_EQ(Said(settings.SetBudget(3500)), "");
    EXPECT_EQ(file.ReadSetting(QStringLiteral("BET"), QStringLiteral("BUDGET")), QStringLiteral("3500"));
    EXPECT_EQ(settings.Budget(), 3500);
    for (const char* stored : {"50", "150", "abc", "2000000", ""}) {
        ASSERT_EQ(Said(file.WriteSetting(QStringLiteral("BET"), QStringLiteral("BUDGET"),
                                         QString::fromLatin1(stored))),
                  "");
        EXPECT_EQ(settings.Budget(), 1000) << stored;
    }
}

// The folders kept: a name Shift_JIS holds as it is; one it cannot hold (𠮷) in the same key as
// "utf8:" and percent-encoded UTF-8, read back as it was; the card, sheet and page keys alike.
TEST_F(ProgramSettingsTest, FoldersAreKeptEvenWhenShiftJisCannotHoldTheirNames)
{
    const QString plain = QStringLiteral("C:\\Users\\競馬\\Documents");
    const QString beyond = QStringLiteral("C:\\Users\\競馬\\Documents\\𠮷田の馬券");
    ASSERT_EQ(Said(settings.SetCardFolder(plain)), "");
    EXPECT_EQ(file.ReadSetting(QStringLiteral("FOLDER"), QStringLiteral("CARD")), plain);
    EXPECT_EQ(settings.CardFolder(), plain);

    ASSERT_EQ(Said(settings.SetCardFolder(beyond)), "");
    ASSERT_EQ(Said(settings.SetSheetFolder(beyond)), "");
    ASSERT_EQ(Said(settings.SetPageFolder(beyond)), "");
    const QString stored = file.ReadSetting(QStringLiteral("FOLDER"), QStringLiteral("CARD"));
    EXPECT_EQ(stored, QStringLiteral("utf8:C:\\Users\\%E7%AB%B6%E9%A6%AC\\Documents\\%F0%A0%AE%B7%E7%94%B0%"
                                     "E3%81%AE%E9%A6%AC%E5%88%B8"));
    EXPECT_EQ(settings.CardFolder(), beyond);
    EXPECT_EQ(settings.SheetFolder(), beyond);
    EXPECT_EQ(settings.PageFolder(), beyond);
    // A folder whose own name starts so is kept encoded, so it reads back as it is too.
    const QString tagged = QStringLiteral("utf8:%41");
    ASSERT_EQ(Said(settings.SetPageFolder(tagged)), "");
    EXPECT_EQ(settings.PageFolder(), tagged);
}

// The day's budget and the cap per race sit beside the budget, none set until written; what is no
// budget reads as none, and 0 written takes it away again. The budget of a race stays its own.
TEST_F(ProgramSettingsTest, DayBudgetAndRaceCapAreKeptBesideTheBudgetAndNoneUntilSet)
{
    EXPECT_EQ(settings.DayBudgetYen(), 0);
    EXPECT_EQ(settings.RaceCapYen(), 0);
    ASSERT_EQ(Said(settings.SetBudget(2000)), "");
    ASSERT_EQ(Said(settings.SetDayBudgetYen(3000)), "");
    ASSERT_EQ(Said(settings.SetRaceCapYen(1500)), "");
    EXPECT_EQ(file.ReadSetting(QStringLiteral("BET"), QStringLiteral("DAYBUDGET")), QStringLiteral("3000"));
    EXPECT_EQ(file.ReadSetting(QStringLiteral("BET"), QStringLiteral("RACECAP")), QStringLiteral("1500"));
    EXPECT_EQ(settings.DayBudgetYen(), 3000);
    EXPECT_EQ(settings.RaceCapYen(), 1500);
    EXPECT_EQ(settings.Budget(), 2000);
    for (const char* stored : {"50", "abc", "2000000", "", "-3000"}) {
        ASSERT_EQ(Said(file.WriteSetting(QStringLiteral("BET"), QStringLiteral("RACECAP"),
                                         QString::fromLatin1(stored))),
                  "");
        EXPECT_EQ(settings.RaceCapYen(), 0) << stored;
    }
    ASSERT_EQ(Said(settings.SetDayBudgetYen(0)), "");
    EXPECT_EQ(settings.DayBudgetYen(), 0);
    EXPECT_EQ(file.ReadSetting(QStringLiteral("BET"), QStringLiteral("DAYBUDGET")), QString());
    EXPECT_EQ(settings.Budget(), 2000);
}

TEST(FigureKindText, NumbersOneAndZeroOnly)
{
    // The text is compared as a number, so " 1.0 " counts as 1, while "0.5" is neither rounded nor
    // cut to 0.
    const struct {
        const char* text;
        std::optional<FigureKind> kind;
    } cases[] = {
        {"1", FigureKind::PopularityRank},
        {" 1.0 ", FigureKind::PopularityRank},
        {"0", FigureKind::FinishingPosition},
        {"0.0", FigureKind::FinishingPosition},
        {"", std::nullopt},
        {"2", std::nullopt},
        {"yes", std::nullopt},
        {"0.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramSettings::FigureKindFromText(QString::fromLatin1(c.text)), c.kind) << c.text;
}

} // namespace
} // namespace perumoa
