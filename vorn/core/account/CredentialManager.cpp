#include "core/account/CredentialManager.h"

#include "core/base/EventWait.h"
#include "core/base/VornTiming.h"
#include "credentials/CredentialStore.h"
#include "credentials/SecretWipe.h"

#include <QtDebug>

using vorn::credentials::CredentialStatus;
using vorn::credentials::StoredCredential;
using vorn::credentials::credentialStore;

namespace {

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
    const bool saved = credentialStore().write(targetName, username, password) == CredentialStatus::Ok;
    vorn::credentials::wipe(password);
    return saved;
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
