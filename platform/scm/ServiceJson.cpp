#include "scm/ServiceJson.h"

#include <QJsonArray>

namespace vorn::scm {

quint32 uintValue(const QJsonObject& object, const QString& key, quint32 fallback)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (number < 0 || number > double(INFINITE) || number != double(qint64(number)))
        return fallback;
    return quint32(number);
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
    s.processId = qint64(o.value("processId").toDouble());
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
