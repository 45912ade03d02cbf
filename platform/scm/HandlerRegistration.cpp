/*
 * Checks, stores and calls a service's control handler and issues its status handles; the owner
 * runs check before add, then calls the copy that handler() returns.
 */
#include "scm/HandlerRegistration.h"

#include "scm/ServiceErrors.h"

namespace vorn::scm {

quint32 RegisteredHandler::call(quint32 control, quint32 eventType) const
{
    return handler ? handler(control, eventType, nullptr, context) : ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
}

quint32 HandlerRegistration::check(bool dispatching, HandlerFunction handler)
{
    if (!dispatching)
        return ERROR_SERVICE_NOT_IN_EXE;
    return handler ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

StatusHandle HandlerRegistration::add(HandlerFunction handler, void* context)
{
    m_handler = {handler, context};
    // m_lastHandle outlives endHandle and clear, so a handle from an earlier registration never
    // matches: after 1 comes 2.
    m_handle = ++m_lastHandle;
    return m_handle;
}

RegisteredHandler HandlerRegistration::handler() const
{
    return m_handler;
}

bool HandlerRegistration::isCurrent(StatusHandle handle) const
{
    return handle != 0 && handle == m_handle;
}

void HandlerRegistration::endHandle()
{
    // The handler stays registered until clear, so controls can still reach it.
    m_handle = 0;
}

void HandlerRegistration::clear()
{
    m_handler = {};
    m_handle = 0;
}

} // namespace vorn::scm
