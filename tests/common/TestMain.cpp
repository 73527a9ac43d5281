// GoogleTest main of every test program, with the one Qt application object its tests need. The
// CMake function perumoa_test_main chooses it: PERUMOA_TEST_APPLICATION names the class
// (QCoreApplication, QGuiApplication or QApplication), PERUMOA_TEST_STANDARD_PATHS puts
// QStandardPaths in Qt's test mode so that nothing touches the user's own folders. Its folders
// (~/.qttest on Linux) are made in a home of the run's own, so that no earlier run, of this tree
// or another, leaves a record or settings file there that this one reads.
#include <type_traits>

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/common/Offscreen.h"

// Qt's header of a class bears the class's name.
#define PERUMOA_QUOTED(name) #name
#define PERUMOA_HEADER_OF(name) PERUMOA_QUOTED(name)
#include PERUMOA_HEADER_OF(PERUMOA_TEST_APPLICATION)

using Application = PERUMOA_TEST_APPLICATION;

int main(int argc, char** argv)
{
    if constexpr (!std::is_same_v<Application, QCoreApplication>)
        perumoa::test::UseOffscreenUnlessAsked();
#ifdef PERUMOA_TEST_STANDARD_PATHS
    QTemporaryDir home;
#ifndef Q_OS_WIN
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
#endif
#endif
    Application app(argc, argv);
#ifdef PERUMOA_TEST_STANDARD_PATHS
    QStandardPaths::setTestModeEnabled(true);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
