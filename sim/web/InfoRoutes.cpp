// Product information from "products.json", in the language the client asks
// for by "Accept-Language":
//   {"service": {"company", "email", "website", "seeMoreWebsite"},
//    "faqWebsite", "playWebsite",
//    "hosts": [{"productModel" ("*": what the models share, and any other
//               model), "productInfo": {...}, "recommendList": [...],
//               "warranty": {...}}],
//    "accessories": [{"accessoryCode", "productGuid", ...}],
//    "pictures": {"<guid>": "pictures/file.png"}}
// Any text may be given per language instead: {"zh-CN", "en-US", "ja-JP", "ko-KR"}.
#include "web/ProductCatalogue.h"
#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

#include <QJsonArray>

namespace vorn::websim {

namespace {

QString language(const HttpRequest& request)
{
    return QString::fromLatin1(request.headers.value("Accept-Language"));
}

void addInfoSearch(RouteTable& routes, ServiceState& state, const char* path,
                   QJsonObject (*data)(const ProductCatalogue&, const QJsonObject& body))
{
    routes.add("POST", QLatin1String(path), [&state, data](const HttpRequest& request, const QStringList&) {
        const ProductCatalogue catalogue(state.fixture, language(request));
        return success(data(catalogue, jsonObject(request.body)));
    });
}

} // namespace

void addInfoRoutes(RouteTable& routes, ServiceState& state)
{
    addInfoSearch(routes, state, "/app/info/service/search", [](const ProductCatalogue& c, const QJsonObject&) {
        return c.text(QStringLiteral("service")).toObject();
    });
    addInfoSearch(routes, state, "/app/info/faq/search", [](const ProductCatalogue& c, const QJsonObject&) {
        return QJsonObject{{"faqWebsite", c.text(QStringLiteral("faqWebsite"))}};
    });
    addInfoSearch(routes, state, "/app/info/play/search", [](const ProductCatalogue& c, const QJsonObject&) {
        return QJsonObject{{"playWebsite", c.text(QStringLiteral("playWebsite"))}};
    });
    addInfoSearch(routes, state, "/app/info/device/search", [](const ProductCatalogue& c, const QJsonObject& body) {
        return QJsonObject{
            {"accessoryList", c.accessories(body.value(QStringLiteral("accessoryCodeList")).toArray())},
            {"productInfo", c.host(textOf(body, "hostProductModel")).value(QStringLiteral("productInfo"))}};
    });
    addInfoSearch(routes, state, "/app/info/recommendation/search",
                  [](const ProductCatalogue& c, const QJsonObject& body) {
                      return QJsonObject{
                          {"recommendList", c.host(textOf(body, "hostProductModel")).value(QStringLiteral("recommendList"))}};
                  });
    routes.add("GET", QStringLiteral("/app/info/product/picture/{guid}"),
               [&state](const HttpRequest&, const QStringList& segments) {
                   return fileDownload(ProductCatalogue(state.fixture, {}).picturePath(segments[0]));
               });
}

} // namespace vorn::websim
