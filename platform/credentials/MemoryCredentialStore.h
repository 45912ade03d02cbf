#pragma once
// A credential store in memory, for the unit tests of its callers: records
// live as long as the object, and a fault can be set that every operation
// then answers.

#include "credentials/CredentialStore.h"

#include <QMap>

namespace vorn::credentials {

class MemoryCredentialStore final : public CredentialStore {
public:
    CredentialStatus write(const QString& targetName, const QString& userName,
                           const QString& secret) override;
    CredentialStatus read(const QString& targetName, StoredCredential& credential) override;
    CredentialStatus remove(const QString& targetName) override;

    // Every operation answers this status until it is set back to Ok.
    void setFault(CredentialStatus status);
    bool contains(const QString& targetName) const;

private:
    QMap<QString, StoredCredential> m_records;
    CredentialStatus m_fault = CredentialStatus::Ok;
};

} // namespace vorn::credentials
