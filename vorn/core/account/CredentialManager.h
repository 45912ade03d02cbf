#pragma once
// The remembered sign-in of the web service ("Remember me"): one stored
// credential per target name in the user's credential store, read back at
// the next start so that the sign-in screen can sign in by itself. The
// password is never logged, and the copy read into memory is dropped once it
// has been handed on.

#include <QObject>
#include <QString>

class CredentialManager : public QObject {
    Q_OBJECT

public:
    // The one object of the program, created on first use.
    static CredentialManager* instance();

    // Works on the store that vorn::credentials selects at each call.
    CredentialManager() = default;

signals:
    void rememberMeToLogin(QString username, QString password);

public slots:
    bool saveCredentials(QString targetName, QString username, QString password);
    // Emits rememberMeToLogin after a wait that keeps events flowing, before
    // it returns true.
    bool readCredentials(QString targetName);
    bool deleteCredentials(QString targetName);
    bool credentialExists(QString targetName);
};
