#include "scm/ServiceJson.h"

#include <QJsonArray>

namespace vorn::scm {

namespace {

enum class Kind { Text, Number, Flag, Object, List };

struct Member {
    const char* key;
    Kind kind;
};

bool isUint(const QJsonValue& value)
{
    const double number = value.toDouble(-1);
    return value.isDouble() && number >= 0 && number <= double(INFINITE) && number == double(qint64(number));
}

bool hasKind(const QJsonValue& value, Kind kind)
{
    switch (kind) {
    case Kind::Text: return value.isString();
    case Kind::Number: return isUint(value);
    case Kind::Flag: return value.isBool();
    case Kind::Object: return value.isObject();
    case Kind::List: return value.isArray();
    }
    return false;
}

// The first member present with the wrong kind, as "where.key"; empty when none.
QString wrongMember(const QJsonObject& object, std::initializer_list<Member> members, const QString& where)
{
    for (const Member& m : members) {
        const QJsonValue value = object.value(QLatin1String(m.key));
        if (!value.isUndefined() && !hasKind(value, m.kind))
            return where + QLatin1String(m.key);
    }
    return {};
}

QString wrongAction(const QJsonArray& actions)
{
    const QString where = QStringLiteral("failureActions.actions.");
    for (const QJsonValue& action : actions) {
        const QJsonObject a = action.toObject();
        if (!action.isObject())
            return where.chopped(1);
        if (QString wrong = wrongMember(a, {{"type", Kind::Number}, {"delayMs", Kind::Number}}, where);
            !wrong.isEmpty())
            return wrong;
        if (uintValue(a, "type") > FailureAction::RunCommand)
            return where + QStringLiteral("type");
    }
    return {};
}

} // namespace

QString entryShapeProblem(const QJsonObject& entry)
{
    const QJsonObject config = entry.value("config").toObject();
    const QJsonObject failure = entry.value("failureActions").toObject();
    QString wrong = wrongMember(entry, {{"config", Kind::Object}, {"description", Kind::Text},
                                        {"failureActions", Kind::Object}, {"markedForDelete", Kind::Flag}},
                                {});
    if (wrong.isEmpty())
        wrong = wrongMember(config, {{"serviceName", Kind::Text}, {"displayName", Kind::Text},
                                     {"serviceType", Kind::Number}, {"startType", Kind::Number},
                                     {"errorControl", Kind::Number}, {"binaryPathName", Kind::Text},
                                     {"serviceStartName", Kind::Text}},
                            QStringLiteral("config."));
    if (wrong.isEmpty())
        wrong = wrongMember(failure, {{"resetPeriodSeconds", Kind::Number}, {"rebootMessage", Kind::Text},
                                      {"command", Kind::Text}, {"actions", Kind::List}},
                            QStringLiteral("failureActions."));
    if (wrong.isEmpty())
        wrong = wrongAction(failure.value("actions").toArray());
    if (wrong.isEmpty() && !entry.value("config").isObject())
        return QStringLiteral("it has no config");
    return wrong.isEmpty() ? QString() : wrong + QStringLiteral(" is not as the manager writes it");
}

quint32 uintValue(const QJsonObject& object, const QString& key, quint32 fallback)
{
    const QJsonValue value = object.value(key);
    return isUint(value) ? quint32(value.toDouble()) : fallback;
}

QJsonObject toJson(const ServiceStatus& s)
{
    return {{"serviceType", double(s.serviceType)},
            {"currentState", double(s.currentState)},
            {"controlsAccepted", double(s.controlsAccepted)},
            {"win32ExitCode", double(s.win32ExitCode)},
            {"serviceSpecificExitCode", double(s.serviceSpecificExitCode)},
            {"checkPoint", double(s.checkPoint)},
            {"waitHint", double(s.waitHint)},
            {"processId", double(s.processId)}};
}

ServiceStatus statusFromJson(const QJsonObject& o)
{
    ServiceStatus s;
    s.serviceType = uintValue(o, "serviceType", SERVICE_WIN32_OWN_PROCESS);
    s.currentState = uintValue(o, "currentState", SERVICE_STOPPED);
    s.controlsAccepted = uintValue(o, "controlsAccepted");
    s.win32ExitCode = uintValue(o, "win32ExitCode");
    s.serviceSpecificExitCode = uintValue(o, "serviceSpecificExitCode");
    s.checkPoint = uintValue(o, "checkPoint");
    s.waitHint = uintValue(o, "waitHint");
    // A number beyond qint64 (or with a fraction) is no process.
    s.processId = o.value("processId").toInteger();
    return s;
}

QJsonObject toJson(const ServiceConfig& c)
{
    return {{"serviceName", c.serviceName},
            {"displayName", c.displayName},
            {"serviceType", double(c.serviceType)},
            {"startType", double(c.startType)},
            {"errorControl", double(c.errorControl)},
            {"binaryPathName", c.binaryPathName},
            {"serviceStartName", c.serviceStartName}};
}

ServiceConfig configFromJson(const QJsonObject& o)
{
    ServiceConfig c;
    c.serviceName = o.value("serviceName").toString();
    c.displayName = o.value("displayName").toString();
    c.serviceType = uintValue(o, "serviceType");
    c.startType = uintValue(o, "startType", SERVICE_DEMAND_START);
    c.errorControl = uintValue(o, "errorControl", SERVICE_ERROR_NORMAL);
    c.binaryPathName = o.value("binaryPathName").toString();
    c.serviceStartName = o.value("serviceStartName").toString();
    return c;
}

QJsonObject toJson(const FailureActions& f)
{
    QJsonArray actions;
    for (const FailureAction& a : f.actions)
        actions.append(QJsonObject{{"type", double(a.type)}, {"delayMs", double(a.delayMs)}});
    return {{"resetPeriodSeconds", double(f.resetPeriodSeconds)},
            {"rebootMessage", f.rebootMessage},
            {"command", f.command},
            {"actions", actions}};
}

FailureActions failureActionsFromJson(const QJsonObject& o)
{
    FailureActions f;
    f.resetPeriodSeconds = uintValue(o, "resetPeriodSeconds", INFINITE);
    f.rebootMessage = o.value("rebootMessage").toString();
    f.command = o.value("command").toString();
    for (const QJsonValue& v : o.value("actions").toArray()) {
        const QJsonObject a = v.toObject();
        const quint32 type = uintValue(a, "type");
        FailureAction action;
        action.type = type <= FailureAction::RunCommand ? FailureAction::Type(type)
                                                         : FailureAction::None;
        action.delayMs = uintValue(a, "delayMs");
        f.actions.append(action);
    }
    return f;
}

} // namespace vorn::scm
