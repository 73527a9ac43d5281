/*
 * Builds the about box over a fake platform and fake message boxes, then reads its labels,
 * geometry and visibility back through Qt object names. The tests cover the fixed texts, the
 * settings file path at two lengths, the system information button with and without a program to
 * start, and closing by keyboard. The box takes the platform and the message boxes from outside,
 * so a test can change the fake between two clicks and count what happened. No real program is
 * started and no real message is shown.
 */
#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "services/MakerAddresses.h"
#include "services/SystemInfo.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/ui_settings/StartupTestSupport.h"
#include "ui/settings/AboutBox.h"

namespace perumoa {
namespace {

using test::ExpectNoDisplayName;
using test::LabelText;

// Stands in for the machine: it knows no strings and no files, so the program path is the one
// thing that decides whether system information can start. An empty path means there is none to
// start.
class FakeSysInfo final : public SystemInfoPlatform {
public:
    bool startable = false;
    // Counts the start requests, so a test can tell that a click reached the platform, or that a
    // key press did not.
    int starts = 0;
    std::optional<QString> MachineString(const QString&, const QString&) override { return std::nullopt; }
    bool FileExists(const QString&) override { return false; }
    QString ProgramOnPath() override { return startable ? QStringLiteral("/bin/sysinfo") : QString(); }
    // The comma expression counts the call first and then reports success; a failing start is not
    // covered by this fake.
    bool StartProgram(const QString&) override { return ++starts, true; }
};

TEST(AboutBox, ShowsTitleVersionAndDescription)
{
    FakeSysInfo platform;
    test::FakeMessageBoxes boxes;
    AboutBox about(platform, boxes, QStringLiteral("/home/user/.config/perumoa/dezezuv.ini"));
    EXPECT_EQ(about.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("タルト君のペルモア！！！のﾊﾞｰｼﾞｮﾝ情報"));
    ExpectNoDisplayName();
    EXPECT_EQ(LabelText(&about, "lblTitle"), QStringLiteral("タルト君のペルモア！！！"));
    EXPECT_EQ(LabelText(&about, "lblVersion"), QStringLiteral("Version 2.2.1"));
    const QStringList lines = LabelText(&about, "lblDescription").split(QLatin1Char('\n'));
    // An assertion that stops the test, because the indexes up to 4 below would be out of range on
    // a shorter text.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("ペルモアソフトです。"));
    EXPECT_EQ(lines[2],
              QStringLiteral("尚、出た結果につきましては当方は一切責任を負いかねますので、御了承下さい。"));
    EXPECT_EQ(lines[4], InquiryAddress());
    EXPECT_EQ(LabelText(&about, "lblLicense"), QStringLiteral("ライセンス：GPL-3.0-or-later（無保証）"));
    auto* sysInfo = test::Control(&about, test::ObjectName::AboutSystemInfo());
    ASSERT_NE(sysInfo, nullptr);
    EXPECT_EQ(sysInfo->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
}

TEST(AboutBox, NamesTheSettingsFileInUse)
{
    FakeSysInfo platform;
    test::FakeMessageBoxes boxes;
    const QString shortPath = QStringLiteral("/opt/perumoa/dezezuv.ini");
    // 138 characters in all (6 + 120 + 12), with 120 in a row that offer no separator to break at,
    // so wrapping at folder borders alone would not pass.
    const QString longPath = QStringLiteral("/home/") + QString(120, u'x') + QStringLiteral("/dezezuv.ini");
    for (const QString& path : {shortPath, longPath}) {
        AboutBox about(platform, boxes, path);
        auto* label = test::Control<QLabel>(&about, test::ObjectName::AboutSettingsFile());
        ASSERT_NE(label, nullptr);
        // In the system's own separators: "\\" on Windows.
        EXPECT_EQ(label->toolTip(), QStringLiteral("設定ファイル：") + QDir::toNativeSeparators(path));
        // Whole, never shortened: a long path wraps over lines that each fit, within the box and
        // above the separator.
        QString whole = label->text();
        // QString::remove changes the string in place, which is why a copy is used here and the
        // label's text is read again below. With the line breaks gone it has to equal the tooltip
        // exactly.
        EXPECT_EQ(whole.remove(u'\n'), label->toolTip());
        const QStringList lines = label->text().split(u'\n');
        // Works in both directions: the long path must wrap and the short one must stay on a
        // single line.
        EXPECT_EQ(lines.size() > 1, path == longPath);
        for (const QString& line : lines)
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
        EXPECT_GE(label->height(), label->sizeHint().height());
        // QRect's bottom is y + height - 1, the last row inside the label, so even being equal to
        // the separator's y means touching and not being hidden below it.
        EXPECT_LE(label->geometry().bottom(), about.findChild<QWidget*>(QStringLiteral("Line1_0"))->y());
        EXPECT_LE(about.findChild<QWidget*>(QStringLiteral("lblLicense"))->geometry().bottom(), label->y());
        for (const char* button : {"cmdOK", "cmdSysInfo"}) {
            const QWidget* pressed = about.findChild<QWidget*>(QString::fromLatin1(button));
            EXPECT_GT(pressed->y(), about.findChild<QWidget*>(QStringLiteral("Line1_1"))->y()) << button;
            EXPECT_LE(pressed->geometry().bottom(), about.height()) << button;
        }
    }
}

TEST(AboutBox, SystemInformationThatCannotStartIsReportedAndTheBoxStaysOpen)
{
    FakeSysInfo platform;
    test::FakeMessageBoxes boxes;
    AboutBox about(platform, boxes, QStringLiteral("/home/user/.config/perumoa/dezezuv.ini"));
    about.show();
    QTest::mouseClick(test::Control(&about, test::ObjectName::AboutSystemInfo()), Qt::LeftButton);
    // startable is still false, so the platform names no program and the click ends in a message.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, test::FakeMessageBoxes::Kind::Plain);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("タルト君のペルモア！！！"));
    EXPECT_TRUE(about.isVisible());

    // The open box holds on to the same platform object, so changing the fake now affects the next
    // click. The message count staying at 1 shows that the successful start adds no second
    // message.
    platform.startable = true;
    QTest::mouseClick(test::Control(&about, test::ObjectName::AboutSystemInfo()), Qt::LeftButton);
    EXPECT_EQ(platform.starts, 1);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(AboutBox, EnterAndEscapeCloseIt)
{
    // The box and its fakes are built anew for both keys, since the first key has already closed
    // its box.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        FakeSysInfo platform;
        test::FakeMessageBoxes boxes;
        AboutBox about(platform, boxes, QStringLiteral("/home/user/.config/perumoa/dezezuv.ini"));
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
        EXPECT_EQ(platform.starts, 0);
    }
}

} // namespace
} // namespace perumoa
