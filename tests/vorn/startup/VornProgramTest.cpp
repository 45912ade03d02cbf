// Vorn started as a program: its start-up with the fixture root document,
// its quit (also in the middle of a download), its single instance, and what
// it ends at its start of what a killed run or a cut-off update left.

#include "../core/pipeclient/FakePipeServer.h"
#include "VornProcess.h"
#include "WebSimDaemon.h"
#include "WebSimTestSupport.h"

#include "TreeFixture.h"

#include "support/StubProgram.h"
#include "texts/CountryCodes.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/file.h>

using namespace vorn::test;

namespace {

const QStringList earlyObjects{"pipeClient", "appAutoRun", "langSetting", "appInfo", "deviceInfos", "Driverlist",
                               "CredentialManager", "requestServer", "trayIconController", "zunoFunctionSetting",
                               "otaUpdater", "CNletter"};
const QStringList lateObjects{"location", "vornWebClient", "powerManager", "keyListener", "accessoryConnectWindow",
                              "productUpdateData", "hostUpdateData", "recommendUpdateData"};
const QStringList lateValues{"FIRSTMODELLINK", "fileSourcePath", "initialLedStatus", "hasAppUpdateFirst",
                             "hasDockConnect", "hasGpuConnect", "ecPowerModeFirst"};

class VornProgramTest : public ::testing::Test {
protected:
    VornInstallation installation;
    StubProgram sevenZip{installation.path() + QStringLiteral("/7z/7z")};

    // The stand-in web service with the application package sent slowly, most of a minute in full.
    void offerASlowPackage(vorn::websim::test::WebSimDaemon& web);
};

void VornProgramTest::offerASlowPackage(vorn::websim::test::WebSimDaemon& web)
{
    ASSERT_TRUE(web.start(vorn::websim::test::sampleFixture()));
    for (const auto& [name, value] :
         {std::pair{"VORN_WEBSERVICEHOST", QStringLiteral("127.0.0.1")}, {"VORN_WEBSERVICEPORT", QString::number(web.port())},
          {"VORN_WEBSERVICESCHEME", QStringLiteral("http")}, {"VORN_SERVICEACCOUNTNAME", QStringLiteral("vorn-sample-service")},
          {"VORN_SERVICEACCOUNTPASSWORD", QStringLiteral("sample-service-password")},
          {"VORN_NETWORK_STATE", QStringLiteral("connected")}})
        installation.setVariable(QString::fromLatin1(name), value);
    ASSERT_EQ(web.control("POST", "/scripts",
                          {{"method", "GET"},
                           {"path", "/app/upgrade/app/upgrade/Vorn_v1.61_b1"},
                           {"body", QString(4 * 1024 * 1024, u'p')},
                           {"contentType", "application/octet-stream"},
                           {"headers", QJsonObject{{"Content-Disposition", "attachment; filename=Vorn_v1.61_b1.zip"}}},
                           {"sliceDelayMs", 50}})
                  .status,
              200);
}

// The hidden files of unfinished saves below the installation.
QStringList unfinishedSaves(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral(".vorn-save-*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

} // namespace

TEST_F(VornProgramTest, StartUpWithoutServicePublishesEarlyAndLatePropertiesAndCallsTheRootOnce)
{
    VornProcess vorn(installation, {QStringLiteral("--quit")});
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
    EXPECT_EQ(vorn.exitCode(), 0) << vorn.output().toStdString();
    EXPECT_EQ(vorn.count(QStringLiteral("qml: DATALOAD")), 1);

    const QJsonObject atLoad = vorn.properties(QStringLiteral("ATLOAD"));
    for (const QString& name : earlyObjects)
        EXPECT_EQ(atLoad.value(name).toString(), QStringLiteral("object")) << name.toStdString();
    EXPECT_EQ(atLoad.value("SCREEN_WIDTH").toString(), QStringLiteral("1100"));
    EXPECT_EQ(atLoad.value("SCREEN_HEIGHT").toString(), QStringLiteral("700"));
    EXPECT_EQ(atLoad.value("APPVER").toString(), QStringLiteral("1.60"));
    EXPECT_EQ(atLoad.value("countryCodeJson").toString(), vorn::texts::countryCodeJson());
    EXPECT_TRUE(atLoad.value("BTNWIDTH").toInt() == 90 || atLoad.value("BTNWIDTH").toInt() == 120);
    for (const QString& name : lateObjects + lateValues + QStringList{"MCUVER"})
        EXPECT_EQ(atLoad.value(name).toString(), QStringLiteral("undefined")) << name.toStdString();

    const QJsonObject loaded = vorn.properties(QStringLiteral("DATALOAD"));
    for (const QString& name : earlyObjects + lateObjects)
        EXPECT_EQ(loaded.value(name).toString(), QStringLiteral("object")) << name.toStdString();
    EXPECT_EQ(loaded.value("FIRSTMODELLINK").toString(), QString());
    EXPECT_EQ(loaded.value("MCUVER").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(loaded.value("ecPowerModeFirst").toInt(), -4);
    EXPECT_EQ(loaded.value("fileSourcePath").toString(), installation.path());
    for (const char* name : {"initialLedStatus", "hasAppUpdateFirst", "hasDockConnect", "hasGpuConnect"})
        EXPECT_EQ(loaded.value(name).toInt(-1), 0) << name;

    // Both backups were extracted with overwriting, the icons in their own folder.
    const QList<StubRun> runs = sevenZip.runs();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].arguments, (QStringList{"x", "./qml_backup.7z", "-o.", "-aoa"}));
    EXPECT_EQ(runs[0].workingDirectory, installation.path());
    EXPECT_EQ(runs[1].arguments, (QStringList{"x", "../function/icon.7z", "-o../function/", "-aoa"}));
    EXPECT_EQ(runs[1].workingDirectory, installation.path() + QStringLiteral("/7z"));
    EXPECT_TRUE(vorn.output().contains(QStringLiteral("Exit App!+++++++++==========================")));
}

TEST_F(VornProgramTest, LanguageSwitchPublishesTheNewTextTableAndKeepsTheStartLanguage)
{
    VornProcess vorn(installation, {QStringLiteral("--switch-language"), QStringLiteral("--quit")});
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
    const QJsonObject switched = vorn.properties(QStringLiteral("SWITCHED"));
    EXPECT_TRUE(switched.value("republished").toBool()) << vorn.output().toStdString();
    EXPECT_TRUE(switched.value("LANG").toBool());
}

TEST_F(VornProgramTest, BrokenRootDocumentEndsWithMinusOneAfterTheShutdown)
{
    VornProcess vorn(installation, {}, QStringLiteral("Broken.qml"));
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
    EXPECT_EQ(vorn.exitCode(), 255) << vorn.output().toStdString(); // -1 as the system reports it
    EXPECT_EQ(vorn.count(QStringLiteral("qml: DATALOAD")), 0);
    EXPECT_TRUE(vorn.output().contains(QStringLiteral("Exit App!+++================================")));
    EXPECT_TRUE(vorn.output().contains(QStringLiteral("Exit App!+++++++++==========================")));
}

TEST_F(VornProgramTest, TheSessionsEndAskedAgainAndAgainEndsVornWithZero)
{
    VornProcess vorn(installation, {});
    ASSERT_TRUE(vorn.waitForOutput(QStringLiteral("qml: DATALOAD"))) << vorn.output().toStdString();
    // As a system that repeats its request until the program has gone: some
    // land in the teardown, after the quit's own handling.
    QElapsedTimer since;
    since.start();
    bool ended = false;
    while (!ended && !since.hasExpired(60000)) {
        vorn.terminate();
        ended = vorn.waitForExit(5);
    }
    ASSERT_TRUE(ended) << vorn.output().toStdString();
    EXPECT_FALSE(vorn.crashed()) << vorn.output().toStdString();
    EXPECT_EQ(vorn.exitCode(), 0);
}

// The windows go before the engine, and what their teardown left for later
// with them: a pop-up open at the quit leaves no dimmer behind.
TEST_F(VornProgramTest, APopupOpenAtTheQuitLeavesNoDimmerBehind)
{
    VornProcess vorn(installation, {}, QStringLiteral("OpenPopup.qml"));
    ASSERT_TRUE(vorn.waitForOutput(QStringLiteral("qml: DATALOAD"))) << vorn.output().toStdString();
    vorn.terminate();
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
    EXPECT_EQ(vorn.exitCode(), 0) << vorn.output().toStdString();
    QSettings record(installation.path() + QStringLiteral("/dimmer.ini"), QSettings::IniFormat);
    EXPECT_EQ(record.value(QStringLiteral("dimmer")).toString().toStdString(), "deleted")
        << vorn.output().toStdString();
}

TEST_F(VornProgramTest, QuitHandsThePowerLimitsBackOnlyWhenTheServiceManagedThem)
{
    struct Case {
        QStringList arguments;
        int lastRequests;
    };
    const QString onPowerMode = QStringLiteral("--quit-on-power-mode");
    for (const Case& c : {Case{{onPowerMode}, 1}, Case{{onPowerMode, QStringLiteral("--queue-before-quit")}, 1},
                          Case{{QStringLiteral("--quit")}, 0}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        FakePipeServer service(installation.pipeSocketPath());
        ASSERT_TRUE(service.listen());
        VornProcess vorn(installation, c.arguments);
        if (c.lastRequests) {
            // Once the start-up queries are out, the power mode's answer makes
            // the root document hand the limits to the service and quit.
            ASSERT_TRUE(service.waitForRequests(QStringLiteral("getSmartChargingStatus"), 1));
            service.send(R"({"cmd":"getVornPowerMode","data":"hide"})");
        }
        ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
        EXPECT_EQ(vorn.exitCode(), 0);
        if (c.lastRequests) {
            EXPECT_TRUE(service.waitForRequests(QStringLiteral("powerModeControl"), 1, QStringLiteral("last")))
                << vorn.output().toStdString();
        }
        // Whatever the process wrote before it ended has arrived by now.
        processEventsFor(100);
        EXPECT_EQ(service.requests(QStringLiteral("powerModeControl"), QStringLiteral("last")).size(),
                  c.lastRequests);
        service.stop();
    }
}

TEST_F(VornProgramTest, AnAttachmentTheServiceReportsReachesTheAccessoryNotice)
{
    // The flag of a restart for the graphics card: the notice of the next
    // attachment consumes it instead of showing, which the test can see.
    const QString flag = installation.path() + QStringLiteral("/restartGpuFlag.ini");
    QFile flagFile(flag);
    ASSERT_TRUE(flagFile.open(QIODevice::WriteOnly));
    flagFile.write("restartGpuFlag=true\n");
    flagFile.close();

    FakePipeServer service(installation.pipeSocketPath());
    ASSERT_TRUE(service.listen());
    VornProcess vorn(installation, {QStringLiteral("-autostart")});
    ASSERT_TRUE(service.waitForRequests(QStringLiteral("getSmartChargingStatus"), 1)) << vorn.output().toStdString();
    service.send(R"({"cmd":"changeAccessoryType","data":"dock"})");
    EXPECT_TRUE(vorn.waitForOutput(QStringLiteral("RestartGpuFlag File deleted successfully.")))
        << vorn.output().toStdString();
    EXPECT_FALSE(QFile::exists(flag));
    vorn.kill();
    service.stop();
}

TEST_F(VornProgramTest, TheMainWindowsActivityReachesTheZunoHotkeyCapture)
{
    VornProcess vorn(installation, {}, QStringLiteral("Frameless.qml"));
    ASSERT_TRUE(vorn.waitForOutput(QStringLiteral("qml: DATALOAD"))) << vorn.output().toStdString();
    // A second start brings the window forward and activates it.
    VornProcess second(installation, {});
    ASSERT_TRUE(second.waitForExit());
    EXPECT_TRUE(vorn.waitForOutput(QStringLiteral("ZunoFunctionSetting setWindowsActive: isActive: true")))
        << vorn.output().toStdString();
    vorn.kill();
}

TEST_F(VornProgramTest, OnlyAWholeRaiseShowsTheFirstInstanceAndASecondStartEndsWithZero)
{
    VornProcess first(installation, {QStringLiteral("-autostart")});
    ASSERT_TRUE(first.waitForOutput(QStringLiteral("qml: DATALOAD"))) << first.output().toStdString();
    const QString channel = installation.path() + QStringLiteral("/tmp/MyUniqueApplicationIdentifier");

    for (const QList<QByteArray>& writes : QList<QList<QByteArray>>{{"RAISE\n"}, {"raise"}, {"RA", "ISE"}}) {
        SCOPED_TRACE(writes.join('|').toStdString());
        QLocalSocket socket;
        socket.connectToServer(channel);
        ASSERT_TRUE(socket.waitForConnected());
        for (const QByteArray& bytes : writes) {
            socket.write(bytes);
            socket.flush();
            processEventsFor(100);
        }
        // The first instance answers every request by closing the connection.
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    }
    EXPECT_FALSE(first.output().contains(QStringLiteral("qml: VISIBLE true")));

    VornProcess second(installation, {});
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.count(QStringLiteral("qml:")), 0);
    EXPECT_TRUE(first.waitForOutput(QStringLiteral("qml: VISIBLE true"))) << first.output().toStdString();
    EXPECT_EQ(sevenZip.runs().size(), 2);
}

TEST_F(VornProgramTest, CrashedInstanceOrLeftSegmentDoesNotTurnTheNextStartIntoASecondOne)
{
    {
        VornProcess crashed(installation, {});
        ASSERT_TRUE(crashed.waitForOutput(QStringLiteral("qml: DATALOAD")));
        crashed.kill();
    }
    // A segment under the name that no Vorn holds (the crashed one's, if it
    // is still there), kept alive by this process.
    qputenv("TMPDIR", QFile::encodeName(installation.path() + QStringLiteral("/tmp")));
    QSharedMemory leftOver(QStringLiteral("MyUniqueApplicationIdentifier"));
    const bool held = leftOver.create(1) || leftOver.attach();
    qunsetenv("TMPDIR");
    ASSERT_TRUE(held) << leftOver.errorString().toStdString();

    VornProcess next(installation, {QStringLiteral("--quit")});
    ASSERT_TRUE(next.waitForExit());
    EXPECT_EQ(next.count(QStringLiteral("qml: DATALOAD")), 1) << next.output().toStdString();
}

// The program's end waits for every task of its pool: a package download
// that the quit did not abort would keep Vorn for as long as the package
// takes, long after its window and tray have gone.
TEST_F(VornProgramTest, QuittingDuringAPackageDownloadEndsTheProgramAtOnceAndKeepsNoPartOfIt)
{
    vorn::websim::test::WebSimDaemon web;
    ASSERT_NO_FATAL_FAILURE(offerASlowPackage(web));

    VornProcess vorn(installation, {QStringLiteral("--quit-during-download")});
    ASSERT_TRUE(vorn.waitForOutput(QStringLiteral("qml: DOWNLOADING"))) << vorn.output().toStdString();
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().right(3000).toStdString();
    // The quit's own bounded waits, and a margin for a loaded machine.
    EXPECT_LT(sinceQuit.elapsed(), 15000);
    EXPECT_EQ(vorn.exitCode(), 0);
    EXPECT_TRUE(vorn.output().contains(QStringLiteral("downLoadAppPackages reply error")));
    EXPECT_FALSE(QFileInfo::exists(installation.path() + QStringLiteral("/Vorn_v1.61_b1.zip")));
}

// Killed in the middle of a download, Vorn leaves the package's partial file
// beside its name; the next start removes it.
TEST_F(VornProgramTest, WhatAKilledDownloadLeftIsRemovedAtTheNextStart)
{
    vorn::websim::test::WebSimDaemon web;
    ASSERT_NO_FATAL_FAILURE(offerASlowPackage(web));
    {
        VornProcess killed(installation, {QStringLiteral("--download")});
        ASSERT_TRUE(killed.waitForOutput(QStringLiteral("qml: DOWNLOADING"))) << killed.output().toStdString();
        killed.kill();
    }
    ASSERT_EQ(unfinishedSaves(installation.path()).size(), 1) << "the download left no file";

    VornProcess next(installation, {QStringLiteral("--quit")});
    ASSERT_TRUE(next.waitForExit()) << next.output().toStdString();
    EXPECT_EQ(unfinishedSaves(installation.path()), QStringList());
    EXPECT_TRUE(next.output().contains(QStringLiteral("Removed an unfinished save of"))) << next.output().toStdString();
    EXPECT_FALSE(QFileInfo::exists(installation.path() + QStringLiteral("/Vorn_v1.61_b1.zip")));
}

// An update cut off while its copy put new files in place: the next start
// of Vorn, whichever Vorn stands then, puts the old ones back.
TEST_F(VornProgramTest, AnUpdateCutOffPartWayIsRolledBackAtTheNextStart)
{
    const QString notes = installation.path() + QStringLiteral("/ReleaseNotes.txt");
    const QString kept = installation.path() + QStringLiteral("/.vorn-kept-k1");
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    ASSERT_NO_FATAL_FAILURE(write(notes, "Vorn 1.60"));
    ASSERT_TRUE(QFile::copy(notes, kept));
    ASSERT_NO_FATAL_FAILURE(write(notes, "Vorn 1.61"));
    ASSERT_NO_FATAL_FAILURE(write(installation.path() + QStringLiteral("/.vorn-save-s2"), "the new manual, half"));
    ASSERT_NO_FATAL_FAILURE(write(installation.path() + QStringLiteral("/.vorn-replace-journal"),
                                  "file ReleaseNotes.txt .vorn-save-s1 .vorn-kept-k1\n"
                                      + vorn::files::test::madeLine(notes, ".vorn-save-s1")
                                      + "file Manual.pdf .vorn-save-s2 -\n"));

    VornProcess next(installation, {QStringLiteral("--quit")});
    ASSERT_TRUE(next.waitForExit()) << next.output().toStdString();
    EXPECT_TRUE(next.output().contains(QStringLiteral("An application update that was cut off was rolled back.")))
        << next.output().toStdString();
    QFile restored(notes);
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), "Vorn 1.60");
    for (const char* gone : {"/.vorn-kept-k1", "/.vorn-save-s2", "/Manual.pdf", "/.vorn-replace-journal"})
        EXPECT_FALSE(QFileInfo::exists(installation.path() + QString::fromLatin1(gone))) << gone;
}

// An update cut off after the new Vorn had taken its place, the old one
// waiting under its staged name: the new Vorn started then rolls the update
// back before it reads anything of the installation, or waits while another
// start holds the journal and rolls it back, and hands over to the old Vorn
// the installation holds again, with the same arguments.
TEST_F(VornProgramTest, AStartAfterACutOffUpdateRunsTheVornTheRecoveredInstallationHolds)
{
    const struct {
        const char* name;
        bool anotherStartRecovers;
        const char* said;
    } cases[]{
        {"this start recovers", false, "An application update that was cut off was rolled back."},
        {"another start holds the journal and recovers", true, "An application update is under way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VornInstallation installation;
        const QString journalPath = installation.path() + QStringLiteral("/.vorn-replace-journal");
        QTemporaryDir elsewhere;
        const StubProgram oldVorn(elsewhere.filePath(QStringLiteral("Vorn")));
        ASSERT_TRUE(QFile::rename(oldVorn.path(), installation.path() + QStringLiteral("/.vorn-save-s1")));
        QFile journal(journalPath);
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        journal.write("file Vorn .vorn-save-s1 .vorn-kept-k1\n"
                      + vorn::files::test::madeLine(installation.path() + QStringLiteral("/Vorn"), ".vorn-save-s1"));
        journal.flush();
        if (c.anotherStartRecovers) {
            ASSERT_EQ(::flock(journal.handle(), LOCK_EX), 0);
        }

        VornProcess next(installation, {QStringLiteral("--quit")});
        if (c.anotherStartRecovers) {
            // Rolled back by hand, as the other start would, once this one waits.
            EXPECT_TRUE(next.waitForOutput(QString::fromLatin1(c.said))) << next.output().toStdString();
            ASSERT_EQ(::rename(QFile::encodeName(installation.path() + QStringLiteral("/.vorn-save-s1")).constData(),
                               QFile::encodeName(installation.path() + QStringLiteral("/Vorn")).constData()),
                      0);
            ASSERT_TRUE(QFile::remove(journalPath));
        }
        journal.close();
        ASSERT_TRUE(next.waitForExit()) << next.output().toStdString();
        EXPECT_TRUE(next.output().contains(QString::fromLatin1(c.said))) << next.output().toStdString();
        EXPECT_FALSE(next.output().contains(QStringLiteral("Vorn App is running as"))) << next.output().toStdString();
        const QList<StubRun> runs = oldVorn.runs();
        ASSERT_EQ(runs.size(), 1) << "the old Vorn did not run";
        EXPECT_EQ(runs.first().arguments, QStringList{QStringLiteral("--quit")});
        EXPECT_EQ(runs.first().workingDirectory, installation.path());
        EXPECT_EQ(next.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(journalPath));
    }
}
