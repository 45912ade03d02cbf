/*
 * Each public request method builds its body, takes the header line from authorization() and hands
 * the finished request to send(), which writes it and waits for one reply. The connection and the
 * token are shared by all of them. authorization() renews both when the socket is not connected,
 * so it has to run before the request's bytes go out. One request is open at a time, so a reply
 * belongs to the request just sent.
 */
#include "ServiceClient.h"

#include "WebSimTestSupport.h"

#include "web/WebSim.h"

#include <QJsonDocument>
#include <QUrl>

namespace vorn::websim::test {

QByteArray ServiceClient::authorization()
{
    // The token is replaced only after a connect succeeds. If it fails, the previous token, empty
    // at first, still goes into the header.
    if (m_client.socket().state() != QAbstractSocket::ConnectedState && m_client.connectTo(m_sim.port()))
        m_token = signIn(m_client, m_sim);
    return "Authorization: " + m_token;
}

ServiceReply ServiceClient::send(const QByteArray& request)
{
    m_client.send(request);
    ServiceReply reply;
    // No complete reply becomes a default RawReply: status 0, an empty envelope and code() 0,
    // which matches neither 200 nor an expected refusal.
    reply.raw = m_client.readReply().value_or(RawReply{});
    reply.envelope = QJsonDocument::fromJson(reply.raw.body).object();
    return reply;
}

ServiceReply ServiceClient::json(const QByteArray& path, const QJsonObject& body, const QByteArray& language)
{
    QList<QByteArray> headers{"Content-Type: application/json;charset=UTF-8", authorization()};
    if (!language.isEmpty())
        headers.append("Accept-Language: " + language);
    return send(RawHttpClient::request("POST", path, QJsonDocument(body).toJson(), headers));
}

ServiceReply ServiceClient::form(const QByteArray& path, const QJsonObject& data)
{
    // Percent-encoding keeps a + or & inside a value from being read as a space or a field
    // separator: sample+Pass&1 travels as sample%2BPass%261.
    const QByteArray body = "data=" + QUrl::toPercentEncoding(QJsonDocument(data).toJson(QJsonDocument::Compact));
    return send(RawHttpClient::request(
        "POST", path, body,
        {"Content-Type: application/x-www-form-urlencoded;charset=UTF-8", authorization()}));
}

ServiceReply ServiceClient::multipart(const QByteArray& path, const QJsonObject& data, const FilePart& file)
{
    const QByteArray boundary = "boundary_vorn_test";
    QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n"
        + QJsonDocument(data).toJson(QJsonDocument::Compact) + "\r\n";
    // A FilePart without bytes leaves the file part out, so {} stands for a request with the data
    // field alone.
    if (!file.bytes.isEmpty())
        body += "--" + boundary + "\r\nContent-Type: " + file.contentType
            + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + file.fileName + "\"\r\n\r\n"
            + file.bytes + "\r\n";
    body += "--" + boundary + "--\r\n";
    return send(RawHttpClient::request("POST", path, body,
                                       {"Content-Type: multipart/form-data; boundary=" + boundary,
                                        authorization()}));
}

ServiceReply ServiceClient::get(const QByteArray& path)
{
    return send(RawHttpClient::request("GET", path, {}, {authorization()}));
}

} // namespace vorn::websim::test
