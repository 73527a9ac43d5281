/*
 * Gives each test its own settings file and fake store with an account on top, plus helpers that
 * look at the stored state directly, past the account.
 */
#pragma once
// A member account over a settings file in a temporary folder and an in-memory credential store.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "services/MemberAccount.h"
#include "settings/SettingsFile.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/RefusalText.h"
#include "tests/services/QStringPrinter.h"
#include "tests/services/ServiceFakes.h"

namespace perumoa::test {

class MemberFixture : public ::testing::Test {
protected:
    // The order of these members matters: settings needs the folder's path, and account needs
    // settings and store. Destruction runs backwards, so the folder is removed last.
    QTemporaryDir folder;
    SettingsFile settings{folder.path()};
    FakeCredentialStore store;
    MemberAccount account{settings, store};
    FakeMessageBoxes boxes;

    QString StoredPassword() const
    {
        // A missing entry and an empty password both come back as an empty string.
        const auto it = store.entries.find(QStringLiteral("USER/PSWD"));
        return it == store.entries.end() ? QString() : it->second;
    }
    QString Setting(const char* key) const
    {
        return settings.ReadSetting(QStringLiteral("USER"), QString::fromLatin1(key));
    }
    void Put(const char* key, const QString& value)
    {
        // A failed write ends Put but not the calling test, which is still marked as failed.
        ASSERT_EQ(Said(settings.WriteSetting(QStringLiteral("USER"), QString::fromLatin1(key), value)), "");
    }
    QByteArray FileBytes() const
    {
        QFile file(settings.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace perumoa::test
