// GoogleTest main for the record: one QCoreApplication (the SQL driver is a plugin) and Qt's test
// mode, so nothing touches the user's own data folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
