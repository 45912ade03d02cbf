/*
 * Declares a ServiceManager without fields, whose methods each send a request and block until the
 * reply or a time limit; they return 0 for success or an error code, also when the manager can't
 * be reached.
 */
#pragma once
// The manager's interface over scmd's socket: one connection per call, so
// that any thread may call, with or without an event loop.

#include "scm/ServiceManager.h"

namespace vorn::scm {

class ScmClient final : public ServiceManager {
public:
    quint32 openManager(Access access) override;
    quint32 openService(const QString& name, Access access) override;
    quint32 createService(const ServiceConfig& config) override;
    quint32 deleteService(const QString& name) override;
    // The queries write their output only on success and accept null for it.
    quint32 queryServiceStatus(const QString& name, ServiceStatus* status) override;
    quint32 queryServiceConfig(const QString& name, ServiceConfig* config) override;
    quint32 queryServiceDescription(const QString& name, QString* description) override;
    quint32 changeServiceDescription(const QString& name, const QString& description) override;
    quint32 queryFailureActions(const QString& name, FailureActions* actions) override;
    quint32 changeFailureActions(const QString& name, const FailureActions& actions) override;
    quint32 startService(const QString& name, const QStringList& arguments) override;
    // status may be null, and may be filled in even when the call fails.
    quint32 controlService(const QString& name, quint32 control, ServiceStatus* status) override;
    quint32 notifyShutdown(const QString& name, ServiceStatus* status) override;
    quint32 notifyPowerEvent(const QString& name, quint32 eventType, ServiceStatus* status) override;
};

} // namespace vorn::scm
