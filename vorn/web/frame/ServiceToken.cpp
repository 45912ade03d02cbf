/*
 * Signs in to the service with a form post of the service account and reads the token out of the
 * reply's envelope, at data.Authorization. A failure on the way returns an empty string, so
 * callers test for that.
 */
#include "web/frame/ServiceToken.h"

#include "web/frame/Envelope.h"
#include "web/frame/RequestBody.h"
#include "web/frame/WebExchange.h"
#include "web/frame/WebServiceAddress.h"

#include <QDebug>
#include <QJsonValue>

namespace vorn::web {

namespace {

constexpr char operation[] = "postToken::requestToken";

} // namespace

QString requestServiceToken()
{
    qDebug().noquote() << "<" << operation << ">" << "requestToken Enter|";
    const ServiceAccount account = serviceAccount();
    WebRequest request;
    request.path = QStringLiteral("/login");
    request.contentType = loginContentType;
    request.body = loginFormBody(account.name, account.password);
    // A token that is set but empty keeps exchange() from calling back into this function without
    // end.
    request.token = QString();
    const WebReply reply = exchange(request);
    // A failed exchange leaves its body empty too, so this one test covers both cases.
    if (reply.body.isEmpty()) {
        qWarning().noquote() << "<" << operation << ">" << "Reply Error: " << reply.errorName;
        return {};
    }
    const EnvelopeLog log{operation};
    const std::optional<QJsonObject> envelope = checkEnvelope(reply.body, log);
    if (!envelope)
        return {};
    // A token that is not a text counts as none.
    return envelope->value(QLatin1String("data")).toObject().value(QLatin1String("Authorization")).toString();
}

} // namespace vorn::web
