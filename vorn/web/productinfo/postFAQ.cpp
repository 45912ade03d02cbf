/*
 * Asks the service for the FAQ address that belongs to this PC's model and the given language.
 * requestFAQ only describes the request; requestLinkText carries it out on the calling thread and
 * returns the link.
 */
#include "web/productinfo/postFAQ.h"

#include "web/productinfo/LinkTextRequest.h"
#include "web/updates/UpdateCheckPeers.h"

namespace {

constexpr char operation[] = "postFAQ::requestFAQ";

} // namespace

postFAQ::postFAQ(vorn::web::UpdateCheckPeers& peers, std::function<void(const QString&)> keep)
    : peers(peers)
    , keep(std::move(keep))
{
}

QString postFAQ::requestFAQ(QString language)
{
    vorn::web::LinkTextRequest request;
    request.call = vorn::web::productInfoCall(operation, QStringLiteral("/app/info/faq/search"), peers.productModel(), language,
                                           "Request FAQ Link failed. Retrying in RESPONCE 5 seconds...",
                                           "Request FAQ Link failed max 1 times!");
    request.read = [](const QJsonObject& data) { return vorn::web::linkField(operation, data, "faqWebsite", "faq link: "); };
    // The request gets a copy, so the worker's own keep stays usable for the next request.
    request.keep = keep;
    request.success = [this] { emit faqLinkUpdateSuccess(); };
    request.failure = [this] { emit faqLinkUpdateFailed(); };
    return vorn::web::requestLinkText(request);
}
