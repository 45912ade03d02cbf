// Wallpapers from "backgrounds.json":
//   {"backgrounds": [{"guid", "downloadCount", "createTime", "thumbnail", "picture"}]}
// with the two files of each as WebP pictures in the folder.
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

#include <QJsonArray>

namespace vorn::websim {

namespace {

QJsonArray backgrounds(const ServiceState& state)
{
    // Looked up anew at each call, so the routes follow what the fixture holds at that moment; a
    // missing document gives an empty array and so no pictures.
    return state.fixture.document(QStringLiteral("backgrounds")).value(QStringLiteral("backgrounds")).toArray();
}

HttpResponse pictureFile(const ServiceState& state, const QString& guid, const char* member)
{
    // The first entry with this guid decides. The member is the field that names the file,
    // "thumbnail" or "picture", so both download routes can share the lookup.
    for (const QJsonValue& value : backgrounds(state))
        if (value.toObject().value(QStringLiteral("guid")).toString() == guid)
            return fileDownload(state.fixture.filePath(value.toObject().value(QLatin1String(member)).toString()));
    return failure(404, QStringLiteral("no such picture"));
}

} // namespace

// The handlers keep a reference to the state, not a copy, so the state must outlive the route
// table.
void addBackgroundRoutes(RouteTable& routes, ServiceState& state)
{
    routes.add("GET", QStringLiteral("/backgrounds/thumbnails"), [&state](const HttpRequest&, const QStringList&) {
        QJsonArray list;
        for (const QJsonValue& value : backgrounds(state)) {
            const QJsonObject entry = value.toObject();
            // The file names are left out of the list: a client takes the guid from here and asks
            // for the files through the two routes below.
            list.append(QJsonObject{{"guid", entry.value(QStringLiteral("guid"))},
                                    {"downloadCount", entry.value(QStringLiteral("downloadCount"))},
                                    {"createTime", entry.value(QStringLiteral("createTime"))}});
        }
        // The service answers an empty "data" when it has no pictures.
        return success(list.isEmpty() ? QJsonObject{} : QJsonObject{{"backgroundsThumbnails", list}});
    });
    routes.add("GET", QStringLiteral("/backgrounds/thumbnail/{guid}"),
               [&state](const HttpRequest&, const QStringList& segments) {
                   // The first segment is the part of the path that stands in place of {guid}.
                   return pictureFile(state, segments[0], "thumbnail");
               });
    routes.add("GET", QStringLiteral("/backgrounds/picture/{guid}"),
               [&state](const HttpRequest&, const QStringList& segments) {
                   return pictureFile(state, segments[0], "picture");
               });
}

} // namespace vorn::websim
