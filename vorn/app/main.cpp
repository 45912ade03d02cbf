// The start-up of Vorn in its fixed order: a cut-off update ended, log file
// and banner, application object, working directory, single instance, what
// killed saves left and resource unpacking, window type, mode and service
// checks, send queue and pipe client, the back-end objects published before
// the root document, the root document, the objects published after it,
// dataLoadComplete, the remaining connections, the event loop, and
// shutdownOnQuit at quit.

#include "QuitAtSessionEnd.h"
#include "RootDocument.h"
#include "ShutdownOnQuit.h"
#include "WindowMemory.h"

#include "core/window/AccessoryConnectWindow.h"
#include "core/pipeclient/AccessoryConnection.h"
#include "core/productdata/AccessoryInfo.h"
#include "core/startup/AppAutoRun.h"
#include "core/startup/InterruptedSaves.h"
#include "core/base/ApplicationVersion.h"
#include "core/account/CredentialManager.h"
#include "core/deviceinfo/DeviceInfos.h"
#include "core/window/FramelessWindow.h"
#include "core/productdata/HostInfos.h"
#include "core/productdata/Recommend.h"
#include "core/window/KeyPressListener.h"
#include "core/window/RootWindow.h"
#include "core/account/Location.h"
#include "core/deviceinfo/PowerManager.h"
#include "core/startup/ResourceUnpacking.h"
#include "core/startup/SingleInstance.h"
#include "core/base/StartupValues.h"
#include "core/window/TrayIconController.h"
#include "core/pipeclient/VornPipeClient.h"
#include "core/window/WindowActivityListener.h"
#include "core/zuno/ZunoFunctionSetting.h"
#include "fonts/FontRule.h"
#include "sendqueue/SendQueueThread.h"
#include "texts/AppInfo.h"
#include "texts/CountryCodes.h"
#include "texts/CppLangSetting.h"
#include "texts/SharedTexts.h"
#include "texts/cnLetter.h"
#include "web/drivers/DriverList.h"
#include "web/updater/OtaUpdater.h"
#include "web/VornWebClient.h"
#include "web/frame/postToken.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {

// The path is relative, so the picture found depends on the working directory at the moment of the
// call; main calls this once early and again after it has changed directory.
void setWindowIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral("./function/icon.png")));
}

// The main window tells the Zuno hot-key capture whether it is active.
class ZunoWindowActivity final : public vorn::core::WindowActivityListener {
public:
    void setWindowsActive(bool isActive) override { ZunoFunctionSetting::instance()->setWindowsActive(isActive); }
};

} // namespace

int main(int argc, char* argv[])
{
    // Takes argv itself because no application object exists yet, so QCoreApplication::arguments()
    // cannot be used here.
    vorn::core::endInterruptedUpdate(argv);
    // Kept open for the run; the diagnostics go to Qt's default output.
    QFile logFile(QStringLiteral("log.txt"));
    // This relative path is resolved before setCurrent() below, so the file belongs to the
    // directory Vorn was started from. A failed open is only warned about and the start goes on.
    if (!logFile.open(QIODevice::ReadWrite | QIODevice::Append))
        qWarning() << "Failed to open log file.";
    for (int line = 0; line < 5; ++line)
        qDebug().noquote() << QString(65, QLatin1Char('-'));
    qDebug().noquote() << "Vorn App is running as " + vorn::core::applicationVersion() + "!";

    sizeTextureAtlas();
    QApplication app(argc, argv);
    vorn::fonts::applyFontRule();
    // Needs the application object, to whose aboutToQuit its constructor connects, and stands this
    // early so that a stop signal during the rest of the start-up is already turned into a quit.
    const QuitAtSessionEnd sessionEnd;
    setWindowIcon();
    QApplication::setOrganizationName(QStringLiteral("Some organization"));
    // Windows can be hidden to the tray or closed without ending the program; the event loop ends
    // only through an explicit quit() or exit().
    QApplication::setQuitOnLastWindowClosed(false);

    // From here on relative paths, such as the icon's, start at the program's own folder, whatever
    // directory the user or the desktop launched it from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Declared before the tray, key listener and accessory window, which receive its address:
    // locals are destroyed in reverse order, so the engine outlives them.
    QQmlApplicationEngine engine;
    const QString programPath = QCoreApplication::applicationFilePath();
    // Cuts the program's name off together with the slash: "/opt/vorn/Vorn" becomes "/opt/vorn".
    // Whoever appends a file name must add the slash.
    sourcePath = programPath.left(programPath.lastIndexOf(QLatin1Char('/')));
    qDebug() << "sourcePath: " << sourcePath;

    vorn::core::SingleInstance singleInstance(&engine);
    // A second start asks the first to come forward and leaves with 0. This stands ahead of the
    // clean-up of saves, the restored backups, the service and the threads, so that the second
    // process touches none of them while the first is using them. shutdownOnQuit is not connected
    // yet and does not run for it.
    if (!singleInstance.claim()) {
        singleInstance.sendRaise();
        return 0;
    }
    vorn::core::removeInterruptedSaves();
    vorn::core::restoreQmlBackup();
    vorn::core::restoreIconBackup();
    // Set again now that the working directory is the program's folder and the icon backup has
    // been restored; the first call ran before both.
    setWindowIcon();

    // Must precede engine.load(): a document that imports "an.window" 1.0 fails to load while the
    // type is unregistered.
    qmlRegisterType<FramelessWindow>("an.window", 1, 0, "FramelessWindow");

    AppAutoRun* autoRun = AppAutoRun::instance();
    userMode = autoRun->detectRunMode();
    autoRun->detectSystemType();
    autoRun->installAndStartService();

    // The thread takes the priority of the GUI thread that starts it. It runs until shutdownOnQuit
    // stops it, so a return from main added after this line would skip that stop.
    SendQueueThread::instance()->start(QThread::InheritPriority);

    // A name set before engine.load() is there when the document's bindings are first evaluated.
    // One set after it is undefined to them until then, so moving a property across the load
    // changes what QML may read while it is being created.
    QQmlContext* root = engine.rootContext();
    VornPipeClient* pipeClient = VornPipeClient::instance();
    root->setContextProperty(QStringLiteral("pipeClient"), pipeClient);
    // Both sizes are strings, not numbers. In QML's JavaScript SCREEN_WIDTH - 10 gives 1090, but
    // SCREEN_WIDTH + 10 gives "110010"; convert before adding.
    root->setContextProperty(QStringLiteral("SCREEN_WIDTH"), QStringLiteral("1100"));
    root->setContextProperty(QStringLiteral("SCREEN_HEIGHT"), QStringLiteral("700"));

    autoRun->loadStartConfig(QCoreApplication::arguments());
    root->setContextProperty(QStringLiteral("appAutoRun"), autoRun);

    CppLangSetting langSetup;
    langSetup.initLanguage();
    root->setContextProperty(QStringLiteral("BTNWIDTH"), startupButtonWidth);

    AppInfo* appInfo = AppInfo::instance(startupLanguage);
    root->setContextProperty(QStringLiteral("langSetting"), appInfo->getLangSetting());
    root->setContextProperty(QStringLiteral("LANG"), startupLanguage);
    // The context property keeps the value it was given, so each language change has to publish
    // langSetting anew for bindings to see it. LANG and BTNWIDTH are not published again here and
    // keep their start-up values. The hot-key list is refreshed in the same step.
    QObject::connect(appInfo, &AppInfo::langSettingChanged, &app, [root, appInfo] {
        root->setContextProperty(QStringLiteral("langSetting"), appInfo->getLangSetting());
        ZunoFunctionSetting::instance()->refreshModeListHotkey();
    });
    root->setContextProperty(QStringLiteral("appInfo"), appInfo);

    DeviceInfos* deviceInfos = DeviceInfos::instance();
    root->setContextProperty(QStringLiteral("deviceInfos"), deviceInfos);
    root->setContextProperty(QStringLiteral("APPVER"), vorn::core::applicationVersion());
    root->setContextProperty(QStringLiteral("ECVER"), deviceInfos->getECVersion());
    root->setContextProperty(QStringLiteral("BIOSVER"), deviceInfos->getBiosVersion());

    root->setContextProperty(QStringLiteral("Driverlist"), DriverList::instance());
    root->setContextProperty(QStringLiteral("CredentialManager"), CredentialManager::instance());
    postToken* requestServer = postToken::instance();
    root->setContextProperty(QStringLiteral("requestServer"), requestServer);

    // The tray's update entry is the web client's: the tray creates it.
    TrayIconController tray(&engine, VornWebClient::instance());
    root->setContextProperty(QStringLiteral("trayIconController"), &tray);

    ZunoFunctionSetting* zuno = ZunoFunctionSetting::instance();
    // Static: the windows may still report their activity after main's objects are gone.
    static ZunoWindowActivity zunoWindowActivity;
    // Registered before the root document is loaded, so that the activity of its windows can be
    // reported from their first showing.
    vorn::core::setWindowActivityListener(&zunoWindowActivity);
    root->setContextProperty(QStringLiteral("zunoFunctionSetting"), zuno);
    OtaUpdater* otaUpdater = OtaUpdater::instance();
    pipeClient->setUpdateSteps(otaUpdater->firmwareUpdateSteps());
    root->setContextProperty(QStringLiteral("otaUpdater"), otaUpdater);
    root->setContextProperty(QStringLiteral("countryCodeJson"), vorn::texts::countryCodeJson());
    root->setContextProperty(QStringLiteral("CNletter"), cnLetter::instance());

    // Connected ahead of load(), which can report the failure before it returns; a connection made
    // afterwards would miss it. Being queued, the exit is handled later, and the rest of the
    // start-up still runs with no root object.
    exitWhenRootFails(engine);
    engine.load(rootDocument());
    // Goes through the root objects that load() has created, so it has nothing to work on before
    // the load or after a failed one.
    returnFreedMemoryWhenSettled(engine);

    VornWebClient* webClient = VornWebClient::instance();
    // This first check waits with events flowing: queued calls, a creation failure among them, can
    // run here, before the properties and connections below exist.
    requestServer->checkNetWork();
    requestServer->startNetworkCheckTimer();
    // Queued, so the web client handles the change from the event loop and the pipe client's
    // emitting code finishes first.
    QObject::connect(pipeClient, &VornPipeClient::changeAccessoryType, webClient, &VornWebClient::handleBaseStatus,
                     Qt::QueuedConnection);
    QObject::connect(requestServer, &postToken::netConnected, webClient, &VornWebClient::sendActivationInformation);

    const QString firstAccessory = pipeClient->getConnectModelLink();
    root->setContextProperty(QStringLiteral("FIRSTMODELLINK"), firstAccessory);
    qDebug() << "FirstAccessory_Log: firstAccessory: " << firstAccessory;
    static const QStringList accessoryWords{QStringLiteral("dock"), QStringLiteral("graphics"),
                                            QStringLiteral("graphicscirra"), QStringLiteral("zuno")};
    // The match is exact and case-sensitive. With "dock" MCUVER is published; with an empty text
    // or "Dock" the name stays undefined, so QML has to test for it before use. FIRSTMODELLINK is
    // published in either case.
    if (accessoryWords.contains(firstAccessory)) {
        qDebug() << "FirstAccessory_Log: mcuVer: " << pipeClient->getMcuVer();
        root->setContextProperty(QStringLiteral("MCUVER"), pipeClient->getMcuVer());
    }

    Location* location = Location::instance();
    // Given before "location" is published, so that no QML call through that name can find it
    // without web access, in which state it drops its reports.
    location->setWebServiceAccess(webClient);
    root->setContextProperty(QStringLiteral("location"), location);
    root->setContextProperty(QStringLiteral("vornWebClient"), webClient);
    root->setContextProperty(QStringLiteral("fileSourcePath"), sourcePath);

    root->setContextProperty(QStringLiteral("powerManager"), PowerManager::instance());
    KeyPressListener keyListener(&engine, nullptr);
    root->setContextProperty(QStringLiteral("keyListener"), &keyListener);
    AccessoryConnectWindow accessoryWindow(&engine, pipeClient);
    root->setContextProperty(QStringLiteral("accessoryConnectWindow"), &accessoryWindow);

    root->setContextProperty(QStringLiteral("productUpdateData"), AccessoryInfo::instance());
    root->setContextProperty(QStringLiteral("hostUpdateData"), hostInfos::instance());
    root->setContextProperty(QStringLiteral("recommendUpdateData"), recommend::instance());

    qDebug() << "hasAppUpdateFirst before load qml:" << hasAppUpdateFirst;
    qDebug() << "initialLedStatus before load qml:" << initialLedStatus;
    qDebug() << "hasDockConnect before load qml:" << hasDockConnect;
    qDebug() << "hasGpuConnect before load qml:" << hasGpuConnect;
    // These are copies taken now, after the network check has let events run. A later change of
    // the variables does not reach QML through these names.
    root->setContextProperty(QStringLiteral("initialLedStatus"), initialLedStatus);
    root->setContextProperty(QStringLiteral("hasAppUpdateFirst"), hasAppUpdateFirst);
    root->setContextProperty(QStringLiteral("hasDockConnect"), hasDockConnect);
    root->setContextProperty(QStringLiteral("hasGpuConnect"), hasGpuConnect);
    root->setContextProperty(QStringLiteral("ecPowerModeFirst"), pipeClient->getFirstPowerMode());

    const QList<QObject*> roots = engine.rootObjects();
    // Called once the properties above are in place, so the document's handler can read
    // FIRSTMODELLINK or hasDockConnect. The direct call finishes before the connections below are
    // made. After a failed load the list is empty and nothing is called.
    if (!roots.isEmpty())
        QMetaObject::invokeMethod(roots.first(), "dataLoadComplete", Qt::DirectConnection);

    QObject::connect(appInfo, &AppInfo::changeLanguageToC, &tray, &TrayIconController::changeText);
    QObject::connect(appInfo, &AppInfo::changeExpanderText, &accessoryWindow,
                     &AccessoryConnectWindow::changeExpanderText);
    // Reports only screens that come or go from now on; those present at the start raise no
    // signal.
    QObject::connect(&app, &QGuiApplication::screenAdded, &accessoryWindow, &AccessoryConnectWindow::onScreenAdded);
    QObject::connect(&app, &QGuiApplication::screenRemoved, &accessoryWindow,
                     &AccessoryConnectWindow::onScreenRemoved);
    QObject::connect(pipeClient, &VornPipeClient::popUpShow, &accessoryWindow,
                     &AccessoryConnectWindow::accessoryBehavior);
    QObject::connect(pipeClient, &VornPipeClient::quitAppBeforeRestart, &tray, &TrayIconController::exitApp);
    QObject::connect(zuno, &ZunoFunctionSetting::showZunoBetteryLow, &tray, &TrayIconController::onShowZunoBetteryLow);

    // aboutToQuit is emitted as the event loop ends, while main's objects still exist, so the
    // shutdown steps can use them and process events before runEventLoop() returns.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &shutdownOnQuit);

    const int status = runEventLoop();
    // The windows go first, while the tray, key listener and accessory window behind their context
    // properties are still alive. Left to the engine's own destructor, they would go after those
    // three.
    vorn::core::destroyRootObjects(engine);
    return status;
}
