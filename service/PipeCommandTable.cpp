/*
 * Gathers the handlers that each area of the service adds into one map by command name, and holds
 * the helpers that turn a request object into its own reply.
 */
#include "PipeCommandTable.h"

#include "FirmwareCommands.h"

#include <QDebug>
#include <QJsonDocument>

namespace vornPipeServer {

PipeCommandTable buildCommandTable(VornPipeServer& server)
{
    PipeCommandTable table;
    addCachedGetterCommands(table);
    addPowerCommands(table, server);
    addAccessoryCommands(table);
    addFirmwareCommands(table);
    return table;
}

QSet<QString> commandsWithoutEc()
{
    PipeCommandTable cached;
    addCachedGetterCommands(cached);
    // Taken from the same function that fills the full table, so a cached getter added there
    // counts here too, with no second list to keep in step.
    const QList<QString> names = cached.keys();
    return {names.cbegin(), names.cend()};
}

QString replyText(const QJsonObject& request)
{
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

QString replyData(QJsonObject& request, const QString& data)
{
    request.insert(QStringLiteral("data"), data);
    return replyText(request);
}

QString replyResult(QJsonObject& request, bool succeeded)
{
    request.insert(QStringLiteral("result"), succeeded ? QStringLiteral("successed") : QStringLiteral("failed"));
    return replyText(request);
}

QString requestData(const QJsonObject& request)
{
    // A missing "data", or one that is not a string, gives the empty text.
    return request.value(QStringLiteral("data")).toString();
}

void logUnknownData(const QString& data)
{
    qDebug().noquote() << "Unknown command: " << data;
}

} // namespace vornPipeServer
