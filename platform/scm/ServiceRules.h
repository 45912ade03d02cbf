#pragma once
// The manager's rules, shared by scmd and the in-process fake so that both
// answer alike: what a service definition may hold, which control reaches a
// service in which state, and what happens when a service's process fails.

#include "scm/ServiceTypes.h"

namespace vorn::scm {

struct ServiceRecord;

// Who sends a control: a caller through the manager's interface, or the
// system itself (shutdown, pre-shutdown and power events).
enum class ControlSource { Caller, System };

// 0 when the definition is acceptable, else the error the manager reports.
quint32 validateConfig(const ServiceConfig& config);

// The bit a service must accept to be sent the control; 0 for the controls
// every running service takes (interrogate, user codes).
quint32 acceptBitFor(quint32 control);

// 0 when the control is to be delivered to a service with this status.
quint32 checkControl(quint32 control, ControlSource source, const ServiceStatus& status);

// 0 when the service may be started; processAlive: its last process has not ended yet.
quint32 checkStart(const ServiceRecord& record, bool processAlive);

// What the system sends a service at shutdown: pre-shutdown when it accepts
// that, else shutdown when it accepts that, else nothing (0).
quint32 shutdownControlFor(quint32 controlsAccepted);

struct FailureResponse {
    int failureCount = 0;
    FailureAction action; // None when no action is configured
};

// Counts one more failure of the service (resetting the count after the reset
// period without failures) and picks its action; the last action repeats.
FailureResponse countFailure(ServiceRecord& record, qint64 nowMs);

} // namespace vorn::scm
