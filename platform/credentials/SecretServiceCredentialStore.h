#pragma once
// The credential store of the user's desktop session: the Secret Service
// (gnome-keyring, KWallet) through qtkeychain. Records live under the service
// name "Vorn" with the target name as their key; user name and secret travel
// together as the record's secret data. There is no plain-text fallback: when
// no store answers, every operation fails, and so does one that has not
// finished within the wait given. A save reported failed that lands later
// is taken back when it lands, or, when the program has quit by then, by the
// next operation on its target: the keyring holds what was reported.

#include "credentials/CredentialStore.h"

namespace vorn::credentials {

class SecretServiceCredentialStore final : public CredentialStore {
public:
    // The longest wait for the store's answer to one operation, as specified
    // (never scaled: a busy keyring is not faster in a faster run).
    explicit SecretServiceCredentialStore(int answerWaitMs);

    CredentialStatus write(const QString& targetName, const QString& userName,
                           const QString& secret) override;
    CredentialStatus read(const QString& targetName, StoredCredential& credential) override;
    CredentialStatus remove(const QString& targetName) override;

private:
    int m_answerWaitMs;
};

} // namespace vorn::credentials
