#include "RootDocument.h"

#include "settings/InstallationSettings.h"

QUrl rootDocument()
{
    const QString configured = vorn::settings::value(QStringLiteral("root_document")).trimmed();
    return configured.isEmpty() ? QUrl(QStringLiteral("qrc:/Vorn/Main.qml")) : QUrl::fromUserInput(configured);
}
