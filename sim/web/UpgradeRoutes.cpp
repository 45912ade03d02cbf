// The update checks and package downloads of the application, BIOS, EC and
// accessory firmware, and the driver check and download, from "updates.json":
//   {"app": [{"version", "versionName", "file", "hostProductModel"?, notes...}],
//    "bios": [...], "ec": [...], "mcu": [{..., "accessoryCode"?}],
//    "drivers": [{"versionName" (the driver's name), "versionCode", "file"}]}
// An entry is offered when its model or accessory (if it names one) is the
// asker's and its "version" is not the one installed.
#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

#include <QJsonArray>

namespace vorn::websim {

namespace {

const char* const kNoteMembers[] = {
    "announcementZh", "announcementEn", "announcementJa", "announcementKo",
    "releaseDescription", "releaseDescriptionEn", "releaseDescriptionJa", "releaseDescriptionKo",
};

// Ties a kind's name, which is both its array in "updates.json" and a part of its paths, to the
// body members that offered() compares.
struct Kind {
    const char* name;
    const char* installedMember;  // the body member holding the installed version
    const char* matchMember;      // the body member an entry may be limited to
};

const Kind kKinds[] = {
    {"app", "appVersion", "hostProductModel"},
    {"bios", "biosVersion", "hostProductModel"},
    {"ec", "ecVersion", "hostProductModel"},
    {"mcu", "mcuVersion", "accessoryCode"},
};

// A kind that is missing or not an array gives an empty array, so the callers just find nothing.
QJsonArray entries(const ServiceState& state, const QString& kind)
{
    return state.fixture.document(QStringLiteral("updates")).value(kind).toArray();
}

// Returns the first entry in file order that passes both tests, so the order in the fixture
// decides when several would do. An empty object means that nothing is offered.
QJsonObject offered(const ServiceState& state, const Kind& kind, const QJsonObject& body)
{
    for (const QJsonValue& value : entries(state, QLatin1String(kind.name))) {
        const QJsonObject entry = value.toObject();
        const QString limit = entry.value(QLatin1String(kind.matchMember)).toString();
        // An entry without a limit fits every asker. A limited one needs exactly the same text, so
        // a body lacking the member gets unlimited entries only.
        if (!limit.isEmpty() && limit != body.value(QLatin1String(kind.matchMember)).toString())
            continue;
        // Versions are compared as text for equality, not for order: with "1.5" installed, an
        // entry "1.2" is offered and an entry "1.5" is passed over.
        if (entry.value(QStringLiteral("version")).toString() == body.value(QLatin1String(kind.installedMember)).toString())
            continue;
        return entry;
    }
    return {};
}

QJsonObject entryNamed(const ServiceState& state, const QString& kind, const QString& versionName)
{
    for (const QJsonValue& value : entries(state, kind))
        if (value.toObject().value(QStringLiteral("versionName")).toString() == versionName)
            return value.toObject();
    return {};
}

// An empty entry is how entryNamed() reports an unknown name. A known entry whose file is not on
// disk gets its 404 from fileDownload() instead.
HttpResponse download(const ServiceState& state, const QJsonObject& entry)
{
    if (entry.isEmpty())
        return failure(404, QStringLiteral("no such version"));
    return fileDownload(state.fixture.filePath(entry.value(QStringLiteral("file")).toString()));
}

// With installed set, the driver's code is blanked when the asker already has it: code "3.1"
// against driverVersion "3.1" gives "", against "3.0" gives "3.1". Without it, the code is
// returned whatever the body says. An unknown driver gives "" either way.
HttpResponse driverCheck(const ServiceState& state, const QJsonObject& body, bool installed)
{
    const QJsonObject entry = entryNamed(state, QStringLiteral("drivers"), body.value(QStringLiteral("versionName")).toString());
    QString versionCode = entry.value(QStringLiteral("versionCode")).toString();
    if (installed && body.value(QStringLiteral("driverVersion")).toString() == versionCode)
        versionCode.clear();
    return success({{"versionCode", versionCode}});
}

} // namespace

void addUpgradeRoutes(RouteTable& routes, ServiceState& state)
{
    // Each kind gets a check and a download path, such as "/app/upgrade/bios/check". The handlers
    // may keep a reference to kind because kKinds is static; name lives for one turn of the loop
    // and is copied.
    for (const Kind& kind : kKinds) {
        const QString name = QLatin1String(kind.name);
        routes.add("POST", QStringLiteral("/app/upgrade/%1/check").arg(name),
                   [&state, &kind, name](const HttpRequest& request, const QStringList&) {
                       const QJsonObject entry = offered(state, kind, jsonObject(request.body));
                       // The member is there even when nothing is offered: for "bios" the data is
                       // then just "biosVersionName" with an empty text, still in a success
                       // envelope.
                       QJsonObject data{{name + QStringLiteral("VersionName"),
                                         entry.value(QStringLiteral("versionName")).toString()}};
                       // Notes the entry lacks are left out, not sent as null.
                       for (const char* member : kNoteMembers)
                           if (entry.contains(QLatin1String(member)))
                               data.insert(QLatin1String(member), entry.value(QLatin1String(member)));
                       return success(data);
                   });
        routes.add("GET", QStringLiteral("/app/upgrade/%1/upgrade/{versionName}").arg(name),
                   [&state, name](const HttpRequest&, const QStringList& segments) {
                       // segments[0] exists because matches() adds one text for each "{" segment,
                       // and the pattern has one.
                       return download(state, entryNamed(state, name, segments[0]));
                   });
    }
    // The driver paths differ from the kinds' paths: they look drivers up by the name in the body,
    // and even the download is a POST.
    routes.add("POST", QStringLiteral("/app/upgrade/driver/check"), [&state](const HttpRequest& request, const QStringList&) {
        return driverCheck(state, jsonObject(request.body), true);
    });
    routes.add("POST", QStringLiteral("/app/upgrade/driver/nonDriverCheck"),
               [&state](const HttpRequest& request, const QStringList&) {
                   return driverCheck(state, jsonObject(request.body), false);
               });
    routes.add("POST", QStringLiteral("/app/upgrade/driver/nonDriverDownload"),
               [&state](const HttpRequest& request, const QStringList&) {
                   const QString name = jsonObject(request.body).value(QStringLiteral("versionName")).toString();
                   return download(state, entryNamed(state, QStringLiteral("drivers"), name));
               });
}

} // namespace vorn::websim
