// Updates at the program's quit (its own program: the quit stays for the
// rest of the process): a BIOS update whose preparation the quit cuts short
// ends there, and once the quit has begun no flash or install starts, nor
// the application update tool.
#include "UpdaterFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/QtPrinters.h"
#include "support/StubProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>
#include <QTimer>

namespace vorn::test {

namespace {

class UpdatesAtQuit : public UpdaterFixture {
protected:
    UpdatesAtQuit()
    {
        for (const char* program : {"AFUWINx64", "function/EC/Flasko", "function/MCU/stm32flash",
                                    "function/Driver/IntelAIBoost/IntelAIBoostInstallScript.sh",
                                    "function/Driver/NVIDIAGeforceRTX5060Ti/VornGraphicsDriverPatch/talvex-nv-43-fix.sh"}) {
            install.writeFile(program, "#!/bin/sh\necho " + QByteArray(program) + " >> '" + install.filePath("started").toUtf8() + "'\n");
            QFile::setPermissions(install.filePath(program), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
        }
        install.writeFile("bios_v1.62.bin", "image");
        install.writeFile("function/EC/EC_V1.2.bin", "image");
        install.writeFile("function/EC/uiset.ini", "[Info]\r\nBinName=OLD\r\nEND");
        install.writeFile("function/MCU/dock_v2.bin", "firmware");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Bios, "bios_v1.62.bin");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Ec, "EC_V1.2.bin");
        vorn::web::setVersionName(vorn::web::UpdateKind::Ec, "1.2");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, "dock_v2.bin");
        install.writeFile("Vorn_v1.62.7z", "7z archive");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::App, "Vorn_v1.62.7z");
    }

    // The programs that ran, a line each.
    QString started() const
    {
        return QFile::exists(install.filePath("started")) ? QString::fromUtf8(install.readFile("started")) : QString();
    }

    StubProgram sevenZip{install.filePath("7z/7z")};
    StubProgram updateTool{install.filePath("appUpdate3/VornAppUpdateTool")};
};

TEST_F(UpdatesAtQuit, NothingIsFlashedOnTheWayOut)
{
    // The quit comes while the BIOS update prepares its flash.
    QTimer::singleShot(0, [this] {
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        updater->biosUpdate();
    });
    QCoreApplication::exec();
    EXPECT_EQ(takeEvents(), QStringList({"parkSleepButton", "restoreSleepButton"}));

    // Asked for once the quit has begun.
    updater->biosUpdate();
    EXPECT_EQ(OtaUpdater::mcuUpdateProcess(), -1);
    EXPECT_EQ(OtaUpdater::driverUpdateProcess(17), -1);
    OtaUpdater::driverPatchUpdateProcess(20);
    bool ecRunOver = false;
    updater->ecUpdate();
    updater->afterEcUpdate([&](bool) { ecRunOver = true; });
    EXPECT_TRUE(waitUntil([&] { return ecRunOver; }));
    // Nor is the application handed to the update tool.
    updater->appUpdateThread();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    EXPECT_FALSE(takeEvents().contains("quitApplication"));
    EXPECT_FALSE(QFile::exists(install.filePath("path.txt")));
    EXPECT_TRUE(updateTool.runs().isEmpty());

    EXPECT_EQ(started(), QString());
    EXPECT_TRUE(restarts.requests().isEmpty());
}

} // namespace

} // namespace vorn::test
