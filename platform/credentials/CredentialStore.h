#pragma once
// The user's stored sign-in: one record per target name, holding a user name
// and a secret, kept by the desktop's credential store for this user. The
// secret never leaves this layer in the clear except to the caller.

#include <QString>

namespace vorn::credentials {

// What a store operation came to. The numbers are what the logs show.
enum class CredentialStatus {
    Ok = 0,
    NotFound = 1,     // no record of that target name
    AccessDenied = 2, // the store refused (locked, or the user said no)
    Unavailable = 3,  // no credential store is offered here
    Failed = 4,       // anything else: the store could not be reached or answered badly
};

struct StoredCredential {
    QString userName;
    QString secret;
};

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Creates the record or replaces the one of the same target name.
    virtual CredentialStatus write(const QString& targetName, const QString& userName,
                                   const QString& secret) = 0;
    // Fills credential only when the answer is Ok.
    virtual CredentialStatus read(const QString& targetName, StoredCredential& credential) = 0;
    // NotFound when there was no record to delete.
    virtual CredentialStatus remove(const QString& targetName) = 0;
};

// The store the programs use: the one a test installed, else the one given
// (the Secret Service of the user's session, with the program's bound).
CredentialStore& credentialStore(CredentialStore& otherwise);
// Installs a store (nullptr restores the Secret Service). Not owned.
void setCredentialStore(CredentialStore* store);

} // namespace vorn::credentials
