/*
 * Connects the updater's interface to the program's singletons: the power manager, the device
 * information, the pipe client and the web client. It holds no state of its own, so each call
 * looks up its singleton anew and passes straight on. A flash calls parkSleepButton first and
 * restoreSleepButton after it.
 */
#include "web/updater/UpdaterPeers.h"

#include "core/deviceinfo/DeviceInfos.h"
#include "core/deviceinfo/PowerManager.h"
#include "core/pipeclient/VornPipeClient.h"
#include "web/VornWebClient.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vorn::web {

namespace {

class ProgramUpdaterPeers final : public UpdaterPeers {
public:
    void parkSleepButton() override
    {
        PowerManager* power = PowerManager::instance();
        // Saved before the mode is overwritten: in the other order the 0 set below would be what
        // restoreSleepButton brings back.
        power->saveNoPowerModeToLocal();
        power->setPowerManager(0);
    }

    void restoreSleepButton() override { PowerManager::instance()->getNoPowerModeFromLocal(); }

    QString productModel() override { return DeviceInfos::instance()->getProductModel(); }

    int downLoadBiosPackages() override { return VornWebClient::instance()->downLoadBiosPackages(); }

    void send(ServiceRequest request) override
    {
        VornPipeClient* client = VornPipeClient::instance();
        // No default branch: an enumerator without a case here would send nothing.
        switch (request) {
        case ServiceRequest::StartEcUpdate:
            client->requestStartEcUpdate();
            break;
        case ServiceRequest::EnterMcuUpdateMode:
            client->requestEnterMcuUpdateMode();
            break;
        case ServiceRequest::LeaveMcuUpdateMode:
            client->requestLeaveMcuUpdateMode();
            break;
        case ServiceRequest::BeginGraphicsMcuUpdate:
            client->requestBeginGraphicsMcuUpdate();
            break;
        }
    }

    void quitAppBeforeRestart() override { emit VornPipeClient::instance()->quitAppBeforeRestart(); }

    void quitApplication() override
    {
        // Queued, so the quit runs from the application's own event loop and a pool thread may ask
        // for it.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

UpdaterPeers& programUpdaterPeers()
{
    static ProgramUpdaterPeers peers;
    return peers;
}

} // namespace vorn::web
