/*
 * Runs credential reads, writes and removals as QtKeychain jobs, each waited for up to a time
 * limit. Read, Write and Remove only create the job; Run configures it, starts it, waits and turns
 * its error into a status.
 */
#include "services/KeychainCredentialStore.h"

#include <utility>

#include <qt6keychain/keychain.h>

#include "services/TimedWait.h"

namespace perumoa {
namespace {

using Status = CredentialStore::Status;

Status StatusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        return Status::NotFound;
    // Any other error, such as refused access, counts as no store.
    default:
        return Status::Unavailable;
    }
}

// Runs one job to its end or to the time limit. `collect` reads the job's outcome while it
// still exists. A job that overruns is left to delete itself whenever it ends.
template <typename Job, typename Collect>
CredentialStore::Result Run(Job* job, const QString& key, std::chrono::milliseconds limit, Collect collect)
{
    // With auto-delete on, the job could be gone before its error and data are read below.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    const bool finished = StartAndWait(
        job, &QKeychain::Job::finished, [job] { job->start(); }, limit);
    if (!finished) {
        // Nobody waits for the job any more, so it has to free itself.
        job->setAutoDelete(true);
        return {Status::Unavailable, {}};
    }
    CredentialStore::Result result{StatusOf(job->error()), {}};
    // On any other status the value stays empty.
    if (result.status == Status::Ok)
        collect(*job, result);
    job->deleteLater();
    return result;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, std::chrono::milliseconds limit)
    : m_service(std::move(service)), m_limit(limit)
{
}

CredentialStore::Result KeychainCredentialStore::Read(const QString& key)
{
    return Run(new QKeychain::ReadPasswordJob(m_service), key, m_limit,
               [](const QKeychain::ReadPasswordJob& job, Result& result) { result.value = job.textData(); });
}

CredentialStore::Result KeychainCredentialStore::Write(const QString& key, const QString& value)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    // The data must be set before Run starts the job.
    job->setTextData(value);
    return Run(job, key, m_limit, [](const QKeychain::WritePasswordJob&, Result&) {});
}

CredentialStore::Result KeychainCredentialStore::Remove(const QString& key)
{
    return Run(new QKeychain::DeletePasswordJob(m_service), key, m_limit,
               [](const QKeychain::DeletePasswordJob&, Result&) {});
}

} // namespace perumoa
