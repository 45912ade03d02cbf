#pragma once
// The service side of scmd's socket: the process that scmd started connects
// with the token scmd gave it, runs the service's entry on a thread of its own
// when scmd sends the start, calls the registered handler for each control on
// the dispatcher's thread, and reports the service's status.

#include "scm/HandlerRegistration.h"
#include "scm/ServiceManager.h"

#include <QMutex>

namespace vorn::scm {

class LineSocket;

class ScmDispatcher final : public ServiceDispatcher {
public:
    quint32 startServiceCtrlDispatcher(const QString& name, ServiceMainFunction serviceMain) override;
    StatusHandle registerServiceCtrlHandlerEx(const QString& name, HandlerFunction handler,
                                              void* context, quint32* error) override;
    quint32 setServiceStatus(StatusHandle handle, const ServiceStatus& status) override;

private:
    bool send(const QByteArray& line);

    QMutex m_mutex;
    LineSocket* m_socket = nullptr; // while dispatching
    HandlerRegistration m_registration;
};

} // namespace vorn::scm
