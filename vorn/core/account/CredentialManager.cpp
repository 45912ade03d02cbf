#include "core/account/CredentialManager.h"

#include "core/base/EventWait.h"
#include "core/base/VornTiming.h"
#include "credentials/CredentialStore.h"
#include "credentials/SecretServiceCredentialStore.h"
#include "credentials/SecretWipe.h"

#include <QtDebug>

using vorn::credentials::CredentialStatus;
using vorn::credentials::StoredCredential;

namespace {

// The user's session keyring, each of whose answers is waited for within a
// bound: the sign-in screen waits for it with the user's input held.
vorn::credentials::CredentialStore& credentialStore()
{
    static vorn::credentials::SecretServiceCredentialStore session(
        vorn::core::timing::credentialStoreAnswerWaitMs);
    return vorn::credentials::credentialStore(session);
}

int errorCode(CredentialStatus status)
{
    return static_cast<int>(status);
}

} // namespace

CredentialManager* CredentialManager::instance()
{
    static CredentialManager* const one = new CredentialManager();
    return one;
}

bool CredentialManager::saveCredentials(QString targetName, QString username, QString password)
{
    const CredentialStatus status = credentialStore().write(targetName, username, password);
    vorn::credentials::wipe(password);
    if (status != CredentialStatus::Ok)
        qDebug() << "Credentials_log: Failed to save credential. Error:" << errorCode(status);
    return status == CredentialStatus::Ok;
}

bool CredentialManager::credentialExists(QString targetName)
{
    StoredCredential credential;
    const CredentialStatus status = credentialStore().read(targetName, credential);
    vorn::credentials::wipe(credential.secret);
    if (status != CredentialStatus::Ok && status != CredentialStatus::NotFound)
        qDebug() << "Credentials_log: Failed to read credential. Error:" << errorCode(status);
    return status == CredentialStatus::Ok;
}

bool CredentialManager::deleteCredentials(QString targetName)
{
    const CredentialStatus status = credentialStore().remove(targetName);
    if (status != CredentialStatus::Ok) {
        qDebug() << "Credentials_log: Failed to delete credential. Error:" << errorCode(status);
        return false;
    }
    qDebug() << "Credentials_log: Credential deleted successfully.";
    return true;
}

bool CredentialManager::readCredentials(QString targetName)
{
    // This call's own pair: a read that runs inside the wait below must
    // neither change it nor wipe it before it is handed on.
    StoredCredential credential;
    if (credentialStore().read(targetName, credential) != CredentialStatus::Ok)
        return false;

    qDebug() << "Credentials_log:  read successfully.";
    qDebug().noquote() << "Credentials_log:  read: username: " << credential.userName;

    // A quit during the wait leaves the sign-in out: the program is ending.
    if (vorn::core::waitProcessingEvents(vorn::core::timing::credentialReadWaitMs))
        emit rememberMeToLogin(credential.userName, credential.secret);
    vorn::credentials::wipe(credential.secret);
    return true;
}
