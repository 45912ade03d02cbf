/*
 * Asks the service for the contact details of this PC's model and joins them into one text.
 * requestContact describes the call, the reader and the callbacks, has requestLinkText carry them
 * out on the calling thread, and clears the page flag afterwards.
 */
#include "web/productinfo/postContactInfo.h"

#include "web/productinfo/LinkTextRequest.h"
#include "web/updates/UpdateCheckPeers.h"

namespace {

constexpr char operation[] = "postContactInfo::requestContact";

} // namespace

postContactInfo::postContactInfo(vorn::web::UpdateCheckPeers& peers, std::function<void(const QString&)> keep,
                                 std::atomic<bool>& allowQmlPostContact)
    : peers(peers)
    , keep(std::move(keep))
    , allowQmlPostContact(allowQmlPostContact)
{
}

// manualUpdate changes nothing: a page's request and the start-up's read alike.
QString postContactInfo::requestContact(QString language, bool)
{
    using vorn::web::linkField;
    vorn::web::LinkTextRequest request;
    request.call = vorn::web::productInfoCall(operation, QStringLiteral("/app/info/service/search"), peers.productModel(),
                                           language, "Request contactInfo failed. Retrying in RESPONCE 5 seconds...",
                                           "Request contactInfo failed max 1 times!");
    request.read = [](const QJsonObject& data) {
        const QString separator = QStringLiteral("--==");
        // Each part keeps its place even when it is empty: A, nothing, C and D give
        // "A--==--==C--==D". Four empty parts still leave three separators, 12 characters, so the
        // record is never empty and a retried request announces success too.
        return linkField(operation, data, "company", "contact company: ") + separator
            + linkField(operation, data, "email", "contact email: ") + separator
            + linkField(operation, data, "website", "contact website: ") + separator
            + linkField(operation, data, "seeMoreWebsite", "seeMore website: ");
    };
    request.keep = keep;
    request.success = [this] { emit contactInfoUpdateSuccess(); };
    request.failure = [this] { emit contactInfoUpdateFailed(); };
    const QString contact = vorn::web::requestLinkText(request);
    // Reached after a success, a failure and refused data alike, so no outcome leaves the flag
    // set.
    allowQmlPostContact = false;
    return contact;
}
