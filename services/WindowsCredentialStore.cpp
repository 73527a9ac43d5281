#include "services/WindowsCredentialStore.h"

#include <utility>

#include <windows.h>
// after windows.h, whose types it uses
#include <wincred.h>

namespace perumoa {
namespace {

using Status = CredentialStore::Status;

const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// Missing is "not found"; anything else (no store, access refused, a blob too long) the store
// being unavailable.
Status StatusOfLastError()
{
    return GetLastError() == ERROR_NOT_FOUND ? Status::NotFound : Status::Unavailable;
}

} // namespace

WindowsCredentialStore::WindowsCredentialStore(QString service) : m_service(std::move(service)) {}

QString WindowsCredentialStore::TargetName(const QString& key) const { return m_service + u'/' + key; }

CredentialStore::Result WindowsCredentialStore::Read(const QString& key)
{
    const QString target = TargetName(key);
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(Wide(target), CRED_TYPE_GENERIC, 0, &credential))
        return {StatusOfLastError(), {}};
    // The secret is kept as UTF-16 without a terminating NUL.
    QString value = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(credential->CredentialBlob),
        static_cast<qsizetype>(credential->CredentialBlobSize / sizeof(char16_t)));
    CredFree(credential);
    return {Status::Ok, std::move(value)};
}

CredentialStore::Result WindowsCredentialStore::Write(const QString& key, const QString& value)
{
    const QString target = TargetName(key);
    const DWORD size = static_cast<DWORD>(value.size() * static_cast<qsizetype>(sizeof(char16_t)));
    if (size > CRED_MAX_CREDENTIAL_BLOB_SIZE)
        return {Status::Unavailable, {}};
    QString user = key;
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<wchar_t*>(Wide(target));
    credential.UserName = const_cast<wchar_t*>(Wide(user));
    credential.CredentialBlobSize = size;
    credential.CredentialBlob = size ? reinterpret_cast<LPBYTE>(const_cast<QChar*>(value.constData()))
                                     : nullptr;
    // The user's own, kept on this machine across logons; not carried to other machines.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    if (!CredWriteW(&credential, 0))
        return {Status::Unavailable, {}};
    return {Status::Ok, {}};
}

CredentialStore::Result WindowsCredentialStore::Remove(const QString& key)
{
    const QString target = TargetName(key);
    if (!CredDeleteW(Wide(target), CRED_TYPE_GENERIC, 0))
        return {StatusOfLastError(), {}};
    return {Status::Ok, {}};
}

} // namespace perumoa
