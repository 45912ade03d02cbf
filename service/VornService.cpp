/*
 * Starts the device side in a fixed order and ends it in two steps: stop() only asks the polling
 * thread to finish, and the destructor waits until it has. m_ecDirverReader stays null until
 * start() has run, so both check it before use. Neither step touches the pipe server.
 */
#include "VornService.h"

#include "EcDirverControllerHal.h"
#include "EcDirverReader.h"
#include "GraphicsAccessoryManager.h"
#include "VornPipeServer.h"

#include <QDebug>
#include <QThread>

namespace vornDeviceInfos {

VornService::VornService(int argc, char** argv)
    : QtService<QCoreApplication>(argc, argv, QStringLiteral("Vorn Service"))
{
    setServiceDescription(QStringLiteral("Vorn Service in Windows"));
    setServiceFlags(QtServiceBase::CanBeSuspended);
    qDebug() << "startupType: " << m_startupType;
    setStartupType(QtServiceBase::StartupType(m_startupType));
}

VornService::~VornService()
{
    if (m_ecDirverReader)
        m_ecDirverReader->wait();
}

void VornService::start()
{
    qDebug() << "Main Thread: " << QThread::currentThread();
    qDebug() << "VornService::start";
    // Created before the pipe server and the polling thread, so that it already exists when they
    // begin to work.
    EcDirverControllerHal::instance();
    m_pipeServer = vornPipeServer::VornPipeServer::instance();
    m_ecDirverReader = EcDirverReader::instance();
    vornAccessoryManager::GraphicsAccessoryManager* graphics = vornAccessoryManager::GraphicsAccessoryManager::instance();
    // Connected before the thread starts, so that a signal from its first pass already has a
    // receiver.
    QObject::connect(m_ecDirverReader, &EcDirverReader::graphicsConnectSignal, graphics,
                     &vornAccessoryManager::GraphicsAccessoryManager::handleGraphicsConnectSignal);
    m_ecDirverReader->start();
}

void VornService::stop()
{
    qDebug() << "VornService::stop";
    if (!m_ecDirverReader)
        return;
    qDebug() << "service is Finish!";
    // The loop leaves at the top of its next pass; the kit goes on at once.
    m_ecDirverReader->requestInterruption();
}

void VornService::pause()
{
    qDebug() << "VornService::pause";
}

void VornService::resume()
{
    qDebug() << "VornService::resume";
}

} // namespace vornDeviceInfos
