#include "credentials/SecretServiceCredentialStore.h"

#include "credentials/LateSaveNotes.h"
#include "credentials/SecretWipe.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <algorithm>
#include <memory>

namespace vorn::credentials {

namespace {

const QString serviceName = QStringLiteral("Vorn");
// Marks the layout of the record's data, so that data of another layout or
// another program under the same key is not taken for a credential.
constexpr quint32 recordFormat = 0x566e4301;

CredentialStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return CredentialStatus::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStatus::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return CredentialStatus::AccessDenied;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return CredentialStatus::Unavailable;
    default:
        return CredentialStatus::Failed;
    }
}

// Runs the job to its end while the calling thread's events keep flowing (the
// store answers over D-Bus), for at most the bound: a keyring that never
// answers (a prompt nobody sees, a daemon that hangs) must not hold the
// caller for ever. The bound is never scaled: it covers how busy the machine
// and the daemon are, which a faster run of the waits does not change. False
// when the bound or the program's quit ended the wait first: the job then
// finishes and deletes itself later.
bool runToEnd(QKeychain::Job* job, const QString& targetName, int answerWaitMs)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(targetName);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        bound.start(answerWaitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished)
        job->setAutoDelete(true);
    return finished;
}

// Releases a job that did not finish: it deletes itself when it does.
template <typename Job>
CredentialStatus finish(std::unique_ptr<Job>& job, const QString& targetName, int answerWaitMs)
{
    if (!runToEnd(job.get(), targetName, answerWaitMs)) {
        job.release();
        return CredentialStatus::Failed;
    }
    return statusOf(job->error());
}

// What is left of an operation's bound for its next step.
int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

// Saves of this process that were reported failed and may still land, until
// they are taken back; all on the store's thread.
int lateSaves = 0;

// Removes what a late save stored, once it has ended whatever its result:
// D-Bus gives up on a call after its own time-out, while the keyring still
// takes the call when it answers again.
void takeBack(const QString& targetName)
{
    auto* job = new QKeychain::DeletePasswordJob(serviceName);
    job->setInsecureFallback(false);
    job->setKey(targetName);
    QObject::connect(job, &QKeychain::Job::finished, job, [targetName](QKeychain::Job* ended) {
        // Else the note stays, and the next operation on the target tries again.
        if (ended->error() == QKeychain::NoError)
            forgetLateSave(targetName);
        --lateSaves;
    });
    job->start();
}

// Before anything is asked of the keyring about a target: the late saves of
// this process have been taken back, and so has a save noted by a program
// that quit before it landed. False when that did not end within the bound.
bool settle(const QString& targetName, const QDeadlineTimer& deadline)
{
    if (lateSaves > 0) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (lateSaves == 0 || deadline.hasExpired())
                loop.quit();
        });
        poll.start(20);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (lateSaves > 0)
            return false;
    }
    if (!lateSaveNoted(targetName))
        return true;
    std::unique_ptr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(serviceName));
    if (finish(job, targetName, remainingMs(deadline)) != CredentialStatus::Ok)
        return false;
    forgetLateSave(targetName);
    return true;
}

QByteArray encode(const QString& userName, const QString& secret)
{
    QByteArray data;
    // Room for everything up front, so that no partial copy of the secret is
    // left behind in a buffer that grew.
    data.reserve(64 + 2 * (userName.size() + secret.size()));
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << recordFormat << userName << secret;
    return data;
}

bool decode(const QByteArray& data, StoredCredential& credential)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 format = 0;
    in >> format;
    if (format != recordFormat)
        return false;
    in >> credential.userName >> credential.secret;
    return in.status() == QDataStream::Ok;
}

} // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(int answerWaitMs) : m_answerWaitMs(answerWaitMs) {}

CredentialStatus SecretServiceCredentialStore::write(const QString& targetName,
                                                     const QString& userName, const QString& secret)
{
    const QDeadlineTimer deadline(m_answerWaitMs);
    if (!settle(targetName, deadline) || deadline.hasExpired())
        return CredentialStatus::Failed;
    QByteArray data = encode(userName, secret);
    std::unique_ptr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(serviceName));
    job->setBinaryData(data);
    wipe(data);
    // Noted before it goes: a program killed during the wait leaves the note too.
    noteLateSave(targetName);
    if (!runToEnd(job.get(), targetName, remainingMs(deadline))) {
        // Reported failed, so it is taken back when it lands.
        ++lateSaves;
        QObject::connect(job.get(), &QKeychain::Job::finished, job.get(), [targetName] { takeBack(targetName); });
        job.release();
        return CredentialStatus::Failed;
    }
    const CredentialStatus status = statusOf(job->error());
    // A note that stays would have the next operation delete what was stored.
    if (!forgetLateSave(targetName))
        return CredentialStatus::Failed;
    return status;
}

CredentialStatus SecretServiceCredentialStore::read(const QString& targetName,
                                                    StoredCredential& credential)
{
    const QDeadlineTimer deadline(m_answerWaitMs);
    if (!settle(targetName, deadline) || deadline.hasExpired())
        return CredentialStatus::Failed;
    std::unique_ptr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(serviceName));
    const CredentialStatus status = finish(job, targetName, remainingMs(deadline));
    if (status != CredentialStatus::Ok)
        return status;
    QByteArray data = job->binaryData();
    job.reset();
    StoredCredential decoded;
    const bool valid = decode(data, decoded);
    wipe(data);
    if (!valid) {
        wipe(decoded.secret);
        return CredentialStatus::Failed;
    }
    credential = std::move(decoded);
    return CredentialStatus::Ok;
}

CredentialStatus SecretServiceCredentialStore::remove(const QString& targetName)
{
    // The Secret Service reports success for a record that is not there.
    StoredCredential existing;
    const CredentialStatus found = read(targetName, existing);
    wipe(existing.secret);
    if (found != CredentialStatus::Ok)
        return found;
    std::unique_ptr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(serviceName));
    return finish(job, targetName, m_answerWaitMs);
}

} // namespace vorn::credentials
