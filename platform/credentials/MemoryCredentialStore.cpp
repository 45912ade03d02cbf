/*
 * Holds the records in memory by target name, so they last no longer than the object. A status
 * other than Ok given to setFault makes write, read and remove return it before they touch a
 * record, until Ok is set again.
 */
#include "credentials/MemoryCredentialStore.h"

namespace vorn::credentials {

CredentialStatus MemoryCredentialStore::write(const QString& targetName, const QString& userName,
                                              const QString& secret)
{
    if (m_fault != CredentialStatus::Ok)
        return m_fault;
    m_records.insert(targetName, {userName, secret});
    return CredentialStatus::Ok;
}

CredentialStatus MemoryCredentialStore::read(const QString& targetName,
                                             StoredCredential& credential)
{
    if (m_fault != CredentialStatus::Ok)
        return m_fault;
    const auto found = m_records.constFind(targetName);
    if (found == m_records.constEnd())
        return CredentialStatus::NotFound;
    // Reached only with a record in hand, so NotFound or a fault leaves the caller's credential as
    // it was.
    credential = *found;
    return CredentialStatus::Ok;
}

CredentialStatus MemoryCredentialStore::remove(const QString& targetName)
{
    if (m_fault != CredentialStatus::Ok)
        return m_fault;
    return m_records.remove(targetName) ? CredentialStatus::Ok : CredentialStatus::NotFound;
}

void MemoryCredentialStore::setFault(CredentialStatus status)
{
    m_fault = status;
}

bool MemoryCredentialStore::contains(const QString& targetName) const
{
    // Ignores the fault, so the records can be looked at while the operations fail.
    return m_records.contains(targetName);
}

} // namespace vorn::credentials
