#pragma once
// Where the maker's web service is and who the client is to it: the
// installation's settings webServiceScheme ("https", or "http" for a
// stand-in on loopback), webServiceHost, webServicePort (default "8083") and
// the service account (serviceAccountName, serviceAccountPassword).

#include <QString>
#include <QUrl>

namespace vorn::web {

// The address of a path of the service ("/login", "/app/upgrade/app/check").
QUrl serviceUrl(const QString& path);

struct ServiceAccount {
    QString name;
    QString password;
};

// Read at each call; the password is never logged.
ServiceAccount serviceAccount();

} // namespace vorn::web
