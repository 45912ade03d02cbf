#pragma once
// What sc prints, in the service manager's own layout: callers read it (the
// service's self-check looks for "RUNNING" in "sc query NAME").

#include "scm/ServiceTypes.h"

#include <QString>

namespace vorn::scm {

QString statusReport(const QString& name, const ServiceStatus& status, bool withProcess);
QString configReport(const ServiceConfig& config);
QString descriptionReport(const QString& name, const QString& description);
QString failureActionsReport(const QString& name, const FailureActions& actions);
QString successReport(const QString& operation);
QString failureReport(const QString& operation, quint32 error);

} // namespace vorn::scm
