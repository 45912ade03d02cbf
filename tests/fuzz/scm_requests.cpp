// The lines on scmd's socket, as scmd reads a caller's requests and a
// service's messages and as the client library reads scmd's replies: each
// line decoded, and every member the daemon or the client takes read as they
// read it; a "create" request's configuration goes through the database's
// checks, in memory.

#include "FuzzSupport.h"

#include "scm/ScmProtocol.h"
#include "scm/ServiceDatabase.h"
#include "scm/ServiceJson.h"

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorn::scm;
    ServiceDatabase database;
    for (const QByteArray& line : vorn::fuzz::bytesOf(data, size).split('\n')) {
        const QJsonObject message = protocol::decode(line);
        database.create(configFromJson(message.value("config").toObject()));
        failureActionsFromJson(message.value("failureActions").toObject());
        statusFromJson(message.value("status").toObject());
        entryShapeProblem(message);
        for (const char* key : {"error", "control", "eventType", "result"})
            uintValue(message, QLatin1String(key));
        for (const QJsonValue& argument : message.value("arguments").toArray())
            argument.toString();
    }
    return 0;
}
