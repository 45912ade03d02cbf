/*
 * Builds the service's URLs and its account from the installation settings, asked for again at
 * each call, with nothing kept in between.
 */
#include "web/frame/WebServiceAddress.h"

#include "settings/InstallationSettings.h"

#include <QDebug>

namespace vorn::web {

namespace {

const QString httpsScheme = QStringLiteral("https");

QString scheme()
{
    const QString configured = vorn::settings::value(QStringLiteral("webServiceScheme"), httpsScheme).trimmed();
    // The match is exact in case, so "HTTPS" is warned about and replaced by "https".
    if (configured == QLatin1String("http") || configured == httpsScheme)
        return configured;
    // Anything else would leave the choice to the address's parser.
    qWarning().noquote() << "webServiceScheme" << configured << "is neither http nor https; https is used";
    return httpsScheme;
}

} // namespace

QUrl serviceUrl(const QString& path)
{
    const QString host = vorn::settings::value(QStringLiteral("webServiceHost")).trimmed();
    const QString port = vorn::settings::value(QStringLiteral("webServicePort"), QStringLiteral("8083")).trimmed();
    return QUrl(scheme() + QStringLiteral("://") + host + u':' + port + path);
}

ServiceAccount serviceAccount()
{
    return {vorn::settings::value(QStringLiteral("serviceAccountName")),
            vorn::settings::secretValue(QStringLiteral("serviceAccountPassword"))};
}

} // namespace vorn::web
