#pragma once
// The service on the kit. Its start brings up the EC access layer, the pipe
// server, the EC polling thread and the graphics-dock manager; its stop ends
// the polling thread. Pause and resume change nothing: the pipe server and
// the polling thread go on working.

#include "servicekit/QtService.h"

#include <QCoreApplication>

namespace vornPipeServer {
class VornPipeServer;
}

namespace vornDeviceInfos {

class EcDirverReader;

class VornService : public QtService<QCoreApplication> {
public:
    VornService(int argc, char** argv);
    // Waits for the polling thread, so that the process never ends inside one of its EC transactions.
    ~VornService() override;

protected:
    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;

private:
    int m_startupType = 0;
    // Process-wide singletons, shared with the pipe tasks: the service never deletes them.
    EcDirverReader* m_ecDirverReader = nullptr;
    vornPipeServer::VornPipeServer* m_pipeServer = nullptr;
};

} // namespace vornDeviceInfos
