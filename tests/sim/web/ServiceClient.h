#pragma once
// A signed-in client of the stand-in service sending the three body forms
// as the web client does (indented JSON, a form with one "data" field,
// multipart), on one kept-alive connection.

#include "RawHttpClient.h"

#include <QJsonObject>

namespace vorn::websim {
class WebSim;
}

namespace vorn::websim::test {

struct ServiceReply {
    RawReply raw;
    QJsonObject envelope;  // empty when the body is not a JSON object
    int code() const { return envelope.value(QStringLiteral("code")).toInt(); }
    QString msg() const { return envelope.value(QStringLiteral("msg")).toString(); }
    QJsonObject data() const { return envelope.value(QStringLiteral("data")).toObject(); }
};

struct FilePart {
    QByteArray contentType;
    QByteArray fileName;
    QByteArray bytes;
};

class ServiceClient {
public:
    // Connects and signs in at the first request, so that it may be made
    // before the service starts.
    explicit ServiceClient(const WebSim& sim) : m_sim(sim) {}

    ServiceReply json(const QByteArray& path, const QJsonObject& body, const QByteArray& language = {});
    ServiceReply form(const QByteArray& path, const QJsonObject& data);
    ServiceReply multipart(const QByteArray& path, const QJsonObject& data, const FilePart& file);
    ServiceReply get(const QByteArray& path);

private:
    ServiceReply send(const QByteArray& request);
    // The header with the token, signing in on a new connection first.
    QByteArray authorization();

    const WebSim& m_sim;
    RawHttpClient m_client;
    QByteArray m_token;
};

} // namespace vorn::websim::test
