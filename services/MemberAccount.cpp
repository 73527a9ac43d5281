/*
 * Keeps the member ID in the settings and the password in the credential store, with a copy in
 * memory. Reading a password first migrates one found in the settings file, then asks the store,
 * and falls back to the copy when the store is unavailable. Save updates the same places, and
 * DownloadCornerLink builds its link from what the read methods return.
 */
#include "services/MemberAccount.h"

#include "services/CredentialStore.h"
#include "services/WebLinks.h"
#include "settings/ProgramSettings.h"

namespace perumoa {
namespace {

QString L1(const char* text) { return QString::fromLatin1(text); }

using Status = CredentialStore::Status;

} // namespace

QString NoCredentialStoreMessage()
{
    return QStringLiteral(
        "パスワードを安全に保管する場所（資格情報ストア）が利用できません。\n"
        "パスワードはファイルには保存せず、このプログラムを終了するまでの間だけ記憶します。\n"
        "次回起動した後は、もう一度入力して下さい。");
}

QString StoredPasswordNotRemovedMessage()
{
    return QStringLiteral("パスワードを保管する場所（資格情報ストア）が利用できないため、"
                          "保管済みのパスワードを削除できませんでした。\n"
                          "このプログラムを終了するまでの間は、パスワードなしとして扱います。");
}

MemberAccount::MemberAccount(SettingsFile& settings, CredentialStore& store)
    : m_settings(settings), m_store(store)
{
}

QString MemberAccount::ReadId() { return ProgramSettings(m_settings).MemberId(); }

QString MemberAccount::MigrateClearTextPassword()
{
    QString clear = ProgramSettings(m_settings).ClearTextPassword();
    if (clear.isEmpty())
        return {};
    // The file's value was written after the last move (a move removes it), so it is the newer one.
    m_password = clear;
    // The file's entry goes only after the store has confirmed the write. Otherwise it stays, and
    // the next read tries the move again.
    if (m_store.Write(L1(StoreKey), clear).status == Status::Ok)
        ProgramSettings(m_settings).RemoveClearTextPassword();
    return clear;
}

QString MemberAccount::ReadPassword()
{
    // A password found in the file wins over the store's, even when the move failed.
    if (QString clear = MigrateClearTextPassword(); !clear.isEmpty())
        return clear;
    const CredentialStore::Result stored = m_store.Read(L1(StoreKey));
    switch (stored.status) {
    case Status::Ok:
        m_password = stored.value;
        break;
    case Status::NotFound:
        // The store has answered that there is none, so an older copy must not live on.
        m_password.clear();
        break;
    case Status::Unavailable:
        break; // this run's password, if one was entered
    }
    return m_password;
}

MemberAccount::SaveOutcome MemberAccount::Save(const QString& id, const QString& password)
{
    if (const MaybeRefusal refused = ProgramSettings(m_settings).SetMemberId(id))
        return {SaveOutcome::Kind::NotSaved, refused->Message};
    // Set before the store is asked, so the password is there for this run even if the store
    // fails.
    m_password = password;

    // An empty password is removed rather than stored as an empty entry.
    const CredentialStore::Result stored = password.isEmpty() ? m_store.Remove(L1(StoreKey))
                                                              : m_store.Write(L1(StoreKey), password);
    // The new password replaces any clear-text one an earlier version left in the file.
    ProgramSettings(m_settings).RemoveClearTextPassword();
    // Removing a password that was never stored gives NotFound, which counts as saved because
    // nothing is left to remove.
    if (stored.status == Status::Unavailable)
        return {SaveOutcome::Kind::ThisRunOnly,
                password.isEmpty() ? StoredPasswordNotRemovedMessage() : NoCredentialStoreMessage()};
    return {};
}

QUrl MemberAccount::DownloadCornerLink()
{
    const QString id = ReadId();
    const QString password = ReadPassword();
    return perumoa::DownloadCornerLink(id, password);
}

} // namespace perumoa
