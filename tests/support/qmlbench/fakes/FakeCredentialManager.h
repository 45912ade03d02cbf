#pragma once
// Stand-in for the stored sign-in (CredentialManager): every call is recorded
// and answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeCredentialManager : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    bool saveCredentials(const QString& targetName, const QString& username, const QString& password) { return reply<bool>(__func__, {targetName, username, password}); }
    bool readCredentials(const QString& targetName) { return reply<bool>(__func__, {targetName}); }
    bool deleteCredentials(const QString& targetName) { return reply<bool>(__func__, {targetName}); }
    bool credentialExists(const QString& targetName) { return reply<bool>(__func__, {targetName}); }

signals:
    void rememberMeToLogin(const QString& username, const QString& password);
};
