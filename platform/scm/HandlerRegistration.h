#pragma once
// The control handler that a service registered with its dispatcher, and the
// status handle that goes with it. Not locked: its owner locks.

#include "scm/ServiceManager.h"

namespace vorn::scm {

struct RegisteredHandler {
    HandlerFunction handler = nullptr;
    void* context = nullptr;

    // What the handler returns; 1061 when no handler is registered.
    quint32 call(quint32 control, quint32 eventType) const;
};

class HandlerRegistration {
public:
    // 0 when a handler may be registered: a dispatcher runs and the handler exists.
    static quint32 check(bool dispatching, HandlerFunction handler);
    // Registers the handler under a new status handle.
    StatusHandle add(HandlerFunction handler, void* context);
    RegisteredHandler handler() const;
    bool isCurrent(StatusHandle handle) const;
    // The service stopped: its status handle is no longer valid.
    void endHandle();
    void clear();

private:
    RegisteredHandler m_handler;
    StatusHandle m_handle = 0;
    StatusHandle m_lastHandle = 0;
};

} // namespace vorn::scm
