/*
 * Lets a test program steer and inspect a running WebSim over HTTP. The constructor fills a route
 * table with handlers that read the simulator's records or change its scripts, codes and state,
 * and respond lets a request reach that table once its secret has matched. Answers are compact
 * JSON, with an empty object where there is nothing to tell, while refusals go through failure
 * with a status and a message. The handlers hold a reference to the simulator, so it must outlive
 * this service.
 */
#include "web/ControlService.h"

#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/WebSim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

namespace vorn::websim {

namespace {

HttpResponse json(const QJsonValue& value)
{
    HttpResponse response;
    response.contentType = "application/json;charset=UTF-8";
    // A value that is neither array nor object turns into an empty object here, so the body is
    // valid JSON in any case.
    response.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                    : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return response;
}

QJsonObject describe(const HttpRequest& request)
{
    QJsonObject headers;
    // Inserting replaces an earlier value under the same key, so of a header sent twice with the
    // same spelling the later one is shown.
    for (const auto& field : request.headers.fields())
        headers.insert(QString::fromLatin1(field.first), QString::fromLatin1(field.second));
    // The body is given twice because decoding as UTF-8 loses bytes that aren't valid text;
    // "bodyBase64" keeps them exactly.
    return {{"method", QString::fromLatin1(request.method)},
            {"path", request.path},
            {"query", QString::fromLatin1(request.query)},
            {"headers", headers},
            {"body", QString::fromUtf8(request.body)},
            {"bodyBase64", QString::fromLatin1(request.body.toBase64())},
            {"chunked", request.chunked},
            {"connection", request.connection}};
}

ScriptedReply scriptFrom(const QJsonObject& fields)
{
    ScriptedReply reply;
    // This choice has to come first, since it replaces the whole reply and would wipe out fields
    // set before it. With both members present, "envelope" wins and "body" is ignored.
    if (fields.contains(QStringLiteral("envelope"))) {
        const QJsonObject envelope = fields.value(QStringLiteral("envelope")).toObject();
        reply = ScriptedReply::envelope(envelope.value(QStringLiteral("code")).toInt(),
                                        envelope.value(QStringLiteral("msg")).toString(),
                                        envelope.value(QStringLiteral("data")).toObject());
    } else if (fields.contains(QStringLiteral("body"))) {
        reply = ScriptedReply::raw(fields.value(QStringLiteral("body")).toString().toUtf8());
    }
    // These fields are set when present and otherwise keep what the reply already has. Reading
    // them without the check would turn an absent "cutAfterBytes" into 0, which cuts the reply
    // before its first body byte, and an absent "status" into 0.
    if (fields.contains(QStringLiteral("generatedBytes")))
        reply.generatedBytes = fields.value(QStringLiteral("generatedBytes")).toInteger();
    if (fields.contains(QStringLiteral("cutAfterBytes")))
        reply.cutAfterBytes = fields.value(QStringLiteral("cutAfterBytes")).toInteger();
    if (fields.contains(QStringLiteral("status")))
        reply.status = fields.value(QStringLiteral("status")).toInt();
    if (fields.contains(QStringLiteral("contentType")))
        reply.contentType = fields.value(QStringLiteral("contentType")).toString().toLatin1();
    const QJsonObject headers = fields.value(QStringLiteral("headers")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it)
        reply.headers.append({it.key().toLatin1(), it.value().toString().toUtf8()});
    // No check is needed from here on: an absent field reads as 0 or false, which leaves that
    // behaviour off.
    reply.delayMs = fields.value(QStringLiteral("delayMs")).toInt();
    reply.sliceDelayMs = fields.value(QStringLiteral("sliceDelayMs")).toInt();
    reply.stallAfterHeaders = fields.value(QStringLiteral("stallAfterHeaders")).toBool();
    reply.drop = fields.value(QStringLiteral("drop")).toBool();
    reply.omitContentLength = fields.value(QStringLiteral("omitContentLength")).toBool();
    reply.fullSpeed = fields.value(QStringLiteral("fullSpeed")).toBool();
    reply.chunked = fields.value(QStringLiteral("chunked")).toBool();
    reply.gzip = fields.value(QStringLiteral("gzip")).toBool();
    // An absent count becomes -1 rather than 0, which keeps "not given" apart from a count of
    // zero.
    reply.times = fields.value(QStringLiteral("times")).toInt(-1);
    return reply;
}

// Compared in full whatever differs, so that the time taken tells nothing.
bool carriesSecret(const HttpRequest& request, const QByteArray& secret)
{
    const QByteArray carried = request.headers.value("Control-Secret");
    // An empty secret matches no request, so a service made without one refuses everything. The
    // sizes must agree before the loop, which indexes both arrays by the secret's length.
    if (secret.isEmpty() || carried.size() != secret.size())
        return false;
    char difference = 0;
    // Bits that differ stay set in the result: 'a' ^ 'b' is 3, and no later equal pair can clear
    // it. The result is 0 only when every byte agrees.
    for (qsizetype i = 0; i < secret.size(); ++i)
        difference |= char(carried[i] ^ secret[i]);
    return difference == 0;
}

} // namespace

ControlService::ControlService(WebSim& sim, QByteArray secret) : m_secret(std::move(secret))
{
    m_routes.add("GET", QStringLiteral("/received"), [&sim](const HttpRequest& request, const QStringList&) {
        // The query is still percent-encoded in the request, so "%2Fa" has to be decoded to "/a"
        // before it can equal a received path.
        const QString path = QUrlQuery(QString::fromLatin1(request.query)).queryItemValue(
            QStringLiteral("path"), QUrl::FullyDecoded);
        QJsonArray list;
        for (const HttpRequest& received : sim.received(path))
            list.append(describe(received));
        return json(list);
    });
    m_routes.add("DELETE", QStringLiteral("/received"), [&sim](const HttpRequest&, const QStringList&) {
        sim.clearReceived();
        return json(QJsonObject{});
    });
    m_routes.add("POST", QStringLiteral("/scripts"), [&sim](const HttpRequest& request, const QStringList&) {
        const QJsonObject fields = jsonObject(request.body);
        const QString path = fields.value(QStringLiteral("path")).toString();
        // Also catches a body without a "path", which reads as an empty string.
        if (!path.startsWith(QLatin1Char('/')))
            return failure(400, QStringLiteral("a script needs a path"));
        sim.script(fields.value(QStringLiteral("method")).toString().toLatin1(), path, scriptFrom(fields));
        return json(QJsonObject{});
    });
    m_routes.add("DELETE", QStringLiteral("/scripts"), [&sim](const HttpRequest&, const QStringList&) {
        sim.clearScripts();
        return json(QJsonObject{});
    });
    m_routes.add("POST", QStringLiteral("/reset"), [&sim](const HttpRequest&, const QStringList&) {
        // A failed reset is answered with the simulator's own message, so that a script doesn't go
        // on with a state it didn't ask for.
        if (!sim.reset())
            return failure(500, sim.errorString());
        return json(QJsonObject{});
    });
    m_routes.add("GET", QStringLiteral("/codes"), [&sim](const HttpRequest&, const QStringList&) {
        QJsonArray list;
        for (const SentCode& sent : sim.sentCodes())
            list.append(QJsonObject{{"channel", sent.channel},
                                    {"target", sent.target},
                                    {"verificationType", sent.verificationType},
                                    {"email", sent.email},
                                    {"code", sent.code}});
        return json(list);
    });
    m_routes.add("POST", QStringLiteral("/codes/next"), [&sim](const HttpRequest& request, const QStringList&) {
        const QString code = jsonObject(request.body).value(QStringLiteral("code")).toString();
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        // The code has to be a JSON string: "0042" keeps its zeros and passes, while the number 42
        // reads as an empty string and gets 400.
        if (!fourDigits.match(code).hasMatch())
            return failure(400, QStringLiteral("a code is four digits"));
        // The code is captured by reference, so the callback has to run before this handler
        // returns.
        sim.service().withState([&code](ServiceState& state) { state.accounts.setNextCode(code); });
        return json(QJsonObject{});
    });
    m_routes.add("GET", QStringLiteral("/status"), [&sim](const HttpRequest&, const QStringList&) {
        return json(QJsonObject{{"port", sim.port()}, {"connections", sim.connectionsAccepted()}});
    });
}

ReplyPlan ControlService::respond(const HttpRequest& request)
{
    ReplyPlan plan;
    // The secret is checked before the dispatch, so a refused request changes nothing, and an
    // unknown path without the secret gets 403 like a known one.
    plan.response = carriesSecret(request, m_secret) ? m_routes.dispatch(request)
                                                     : failure(403, QStringLiteral("the control secret is missing or wrong"));
    return plan;
}

} // namespace vorn::websim
