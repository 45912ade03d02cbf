#pragma once
// The commands that the service answers on "vornPipe": a map from the
// command name to its handler. A handler takes the request object, changes
// or adds the members of its reply, and returns the reply's compact JSON text,
// or the empty text for no reply. Handlers run on pool threads.

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>

namespace vornPipeServer {

class VornPipeServer;

using PipeCommandHandler = std::function<QString(QJsonObject&)>;
using PipeCommandTable = QHash<QString, PipeCommandHandler>;

PipeCommandTable buildCommandTable(VornPipeServer& server);
// The names of the commands that never wait for the EC: the cached getters.
QSet<QString> commandsWithoutEc();
// Replies made on the EC's pool from a state that may change before they are
// queued, by command: each gives its reply again with the value current then.
using ReplyRestatement = std::function<QString(const QString& reply)>;
QHash<QString, ReplyRestatement> restatedReplies();

// The table's parts, one per area of the service.
void addCachedGetterCommands(PipeCommandTable& table);
void addPowerCommands(PipeCommandTable& table, VornPipeServer& server);
void addAccessoryCommands(PipeCommandTable& table);

// The request as the reply: its compact JSON text.
QString replyText(const QJsonObject& request);
// Sets "data", or "result" to "successed" or "failed", and gives the reply.
QString replyData(QJsonObject& request, const QString& data);
QString replyResult(QJsonObject& request, bool succeeded);
// The request's "data" text.
QString requestData(const QJsonObject& request);
// Logs a "data" that the command does not know.
void logUnknownData(const QString& data);

} // namespace vornPipeServer
