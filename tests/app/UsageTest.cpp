// perumoa --help prints its usage and ends, without a display and without starting the window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace perumoa {
namespace {

TEST(Usage, HelpPrintsTheUsageInsteadOfStarting)
{
    // The rest of the environment stays, so the program still finds its libraries. Without a
    // display or a chosen platform, a program that built its window before looking at the
    // arguments could not pass by using the tester's screen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The second case puts the short form after a file name: help wins wherever it stands among
    // the arguments.
    for (const QStringList& args : {QStringList{QStringLiteral("--help")},
                                    QStringList{QStringLiteral("card.perumoa.json"), QStringLiteral("-h")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PERUMOA_GUI_PATH), args);
        // False after 20 seconds; the QProcess then kills the program as it goes out of scope.
        ASSERT_TRUE(program.waitForFinished(20000)) << "the window started";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // Windows ends the printed lines with CR LF.
        const QString out = QString::fromUtf8(program.readAllStandardOutput())
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_TRUE(out.startsWith(QStringLiteral("usage: perumoa [FILE...]\n"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("perumoa-cli --help"))) << out.toStdString();
        EXPECT_TRUE(program.readAllStandardError().isEmpty());
    }
}

} // namespace
} // namespace perumoa
