/*
 * Asks the service for the play address that belongs to this PC's model and the given language.
 * requestPlay fills in the request, and requestLinkText runs it to its end before the link is
 * returned.
 */
#include "web/productinfo/postPlay.h"

#include "web/productinfo/LinkTextRequest.h"
#include "web/updates/UpdateCheckPeers.h"

namespace {

constexpr char operation[] = "postPlay::requestPlay";

} // namespace

postPlay::postPlay(vorn::web::UpdateCheckPeers& peers, std::function<void(const QString&)> keep)
    : peers(peers)
    , keep(std::move(keep))
{
}

QString postPlay::requestPlay(QString language)
{
    vorn::web::LinkTextRequest request;
    request.call = vorn::web::productInfoCall(operation, QStringLiteral("/app/info/play/search"), peers.productModel(), language,
                                           "Request Play Link failed. Retrying in RESPONCE 5 seconds...",
                                           "Request Play Link failed max 1 times!");
    request.read = [](const QJsonObject& data) { return vorn::web::linkField(operation, data, "playWebsite", "play link: "); };
    request.keep = keep;
    // The lambdas may hold this, since requestLinkText calls them before it returns and stores
    // neither.
    request.success = [this] { emit playLinkUpdateSuccess(); };
    request.failure = [this] { emit playLinkUpdateFailed(); };
    return vorn::web::requestLinkText(request);
}
