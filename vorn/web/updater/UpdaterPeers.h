#pragma once
// What the updater needs of the rest of the program: the sleep button parked
// around a flash, the PC model, the service requests of the pipe client and
// the web client's BIOS download and the ways the program ends. The program's own connect the real objects.

#include <QString>

namespace vorn::web {

class UpdaterPeers {
public:
    enum class ServiceRequest { StartEcUpdate, EnterMcuUpdateMode, LeaveMcuUpdateMode, BeginGraphicsMcuUpdate };

    virtual ~UpdaterPeers() = default;
    // Saves the sleep-button action ("./noPowerMode.ini") and sets it to "do nothing".
    virtual void parkSleepButton() = 0;
    // Puts the saved action back and deletes the file; nothing when none is saved.
    virtual void restoreSleepButton() = 0;
    virtual QString productModel() = 0;
    // The web client's BIOS download, on the calling pool thread: 0 saved, -1 not.
    virtual int downLoadBiosPackages() = 0;
    virtual void send(ServiceRequest request) = 0;
    // The pipe client's signal that ends the program before a restart.
    virtual void quitAppBeforeRestart() = 0;
    // Asks the application to quit; may be called from any thread.
    virtual void quitApplication() = 0;
};

// The program's: power manager, device information, pipe client, application.
UpdaterPeers& programUpdaterPeers();

} // namespace vorn::web
