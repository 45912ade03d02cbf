#pragma once
// The manager's records as JSON: on the manager's socket and in its database file.

#include "scm/ServiceTypes.h"

#include <QJsonObject>

namespace vorn::scm {

QJsonObject toJson(const ServiceStatus& status);
QJsonObject toJson(const ServiceConfig& config);
QJsonObject toJson(const FailureActions& actions);

ServiceStatus statusFromJson(const QJsonObject& object);
ServiceConfig configFromJson(const QJsonObject& object);
FailureActions failureActionsFromJson(const QJsonObject& object);

// What keeps an entry of the database file from being read back as it was
// written (a member of the wrong kind, an unknown action); empty when nothing.
QString entryShapeProblem(const QJsonObject& entry);

// A 32-bit number of a JSON object; missing or malformed members read as fallback.
quint32 uintValue(const QJsonObject& object, const QString& key, quint32 fallback = 0);

} // namespace vorn::scm
