// ecsimd and ecsimctl as scripts and tests use them: verbs over the socket,
// state saved and loaded as a file, and a socket that is private, never
// stolen from a live daemon and gone when the daemon stops, also while its
// clients are at work.
#include "EcSimDaemon.h"
#include "ec/UnixSocket.h"
#include "ec/WireProtocol.h"
#include "power/PowerStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using vorn::ecsim::test::EcSimDaemon;

TEST(EcSimDaemon, VerbsGoThroughEcsimctl)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    EXPECT_EQ(daemon.ctl({"attach", "4", "1", "0", "5"}).exitCode, 0);
    const auto model = daemon.ctl({"get", "0x06A6"});
    EXPECT_EQ(model.exitCode, 0);
    EXPECT_EQ(model.output, "4\n");
    EXPECT_EQ(daemon.ctl({"accessory", "4", "versions"}).output, "1 0 5\n");

    const auto refused = daemon.ctl({"set", "0x04AB", "1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.output.isEmpty());
    EXPECT_TRUE(refused.error.contains("cannot be set")) << refused.error.toStdString();
    EXPECT_EQ(daemon.ctl({}).exitCode, 2);

    daemon.stop();
    const auto unreachable = daemon.ctl({"get", "0x06A6"});
    EXPECT_EQ(unreachable.exitCode, 2);
    EXPECT_TRUE(unreachable.error.contains("does not answer"));
}

TEST(EcSimDaemon, StateSurvivesARestartThroughAFile)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    for (const QStringList& verb : {QStringList{"pc", "battery", "33"}, QStringList{"eeprom", "0x33", "0"},
                                    QStringList{"attach", "1"}, QStringList{"accessory", "1", "led", "1"}})
        ASSERT_EQ(daemon.ctl(verb).exitCode, 0) << verb.join(' ').toStdString();
    const QString file = daemon.folder() + "/saved.ecsim";
    ASSERT_EQ(daemon.ctl({"save", file}).exitCode, 0);
    const QString saved = daemon.ctl({"state"}).output;
    daemon.stop();

    // Loaded at start by the daemon, or afterwards by ecsimctl over whatever the EC held.
    ASSERT_TRUE(daemon.start({"--state", file}));
    EXPECT_EQ(daemon.ctl({"state"}).output, saved);
    ASSERT_EQ(daemon.ctl({"detach"}).exitCode, 0);
    ASSERT_EQ(daemon.ctl({"load", file}).exitCode, 0);
    EXPECT_EQ(daemon.ctl({"state"}).output, saved);
    EXPECT_EQ(daemon.ctl({"get", "0x050F"}).output, "33\n");

    QFile bad(daemon.folder() + "/bad.ecsim");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("pc battery 1\nattach twelve\n");
    bad.close();
    const auto refused = daemon.ctl({"load", bad.fileName()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.error.contains(":2:")) << refused.error.toStdString();
    daemon.stop();
    EXPECT_FALSE(daemon.start({"--state", bad.fileName()}));
}

// An EC image of the sample's newer firmware (FirmwareImage.h), as verbs
// write it into the chip: what a flash leaves there before its restart.
QStringList sampleImageWrite()
{
    const QByteArray payload = "ABCD";
    const QByteArray image = "VORN-EC-FIRMWARE 2.15.1 4 266\n" + payload;
    return {"flash-write", "0", QString::fromLatin1(image.toHex())};
}

// The PC of the next day: what the programs and verbs made of the EC (its
// BIOS, the firmware it runs, an accessory's firmware, the EEPROM, the
// chip's contents) is written at the daemon's stop, and the next start from
// that file has it all; a start that is the PC's power-on runs the image
// that the chip holds.
TEST(EcSimDaemon, TheStateItStopsWithIsSavedForTheNextStart)
{
    EcSimDaemon daemon;
    const QString saved = daemon.folder() + "/pc.ecsim";
    ASSERT_TRUE(daemon.start({"--save", saved}));
    for (const QStringList& verb : {QStringList{"bios-version", "1.08"}, QStringList{"ec-version", "2.14.1"},
                                    QStringList{"attach", "4", "1", "0", "6"}, QStringList{"eeprom", "0x33", "7"},
                                    sampleImageWrite()})
        ASSERT_EQ(daemon.ctl(verb).exitCode, 0) << verb.join(' ').toStdString();
    const QString state = daemon.ctl({"state"}).output;
    ASSERT_TRUE(daemon.stop());
    ASSERT_TRUE(daemon.start({"--saved-state", saved, "--save", saved}));
    EXPECT_EQ(daemon.ctl({"state"}).output, state);
    EXPECT_EQ(daemon.ctl({"bios-version"}).output, "1.08\n");
    EXPECT_EQ(daemon.ctl({"ec-version"}).output, "2.14.1\n");
    EXPECT_EQ(daemon.ctl({"accessory", "4", "versions"}).output, "1 0 6\n");
    EXPECT_EQ(daemon.ctl({"eeprom", "0x33"}).output, "7\n");
    ASSERT_TRUE(daemon.stop());
    EXPECT_FALSE(QFileInfo::exists(saved + ".new"));

    // The chip's contents lie beside the state, which stays a page of verbs.
    QFile text(saved);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_LT(text.size(), 4096);
    text.close();
    EXPECT_EQ(QDir(daemon.folder()).entryList({"pc.ecsim.*.flash"}).size(), 1);

    ASSERT_TRUE(daemon.start({"--saved-state", saved, "--power-on"}));
    EXPECT_EQ(daemon.ctl({"ec-version"}).output, "2.15.1\n");
    daemon.stop();
    EXPECT_TRUE(daemon.output().contains("at power-on the EC runs 2.15.1 from its flash"))
        << daemon.output().toStdString();

    // A state that cannot be written fails the stop, and says so.
    ASSERT_TRUE(daemon.start({"--save", daemon.folder() + "/no such folder/pc.ecsim"}));
    EXPECT_FALSE(daemon.stop());
    EXPECT_TRUE(daemon.errorOutput().contains("cannot write")) << daemon.errorOutput().toStdString();
}

// A saved state cut short, at a line or within one, or whose chip contents
// are gone, is refused with its name, never taken for the PC; ecsimctl's
// load refuses one that begins as a saved state.
TEST(EcSimDaemon, AStateThatIsNotWholeIsRefused)
{
    EcSimDaemon daemon;
    const QString saved = daemon.folder() + "/pc.ecsim";
    ASSERT_TRUE(daemon.start({"--save", saved}));
    ASSERT_EQ(daemon.ctl(sampleImageWrite()).exitCode, 0);
    ASSERT_TRUE(daemon.stop());
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const QString contents = daemon.folder() + "/" + QDir(daemon.folder()).entryList({"pc.ecsim.*.flash"}).value(0);
    EcSimDaemon other;
    ASSERT_TRUE(other.start());

    struct Case {
        const char* what;
        QByteArray text;
        bool contentsKept;
        bool headed; // an empty file is a scenario to ecsimctl's load
    };
    const Case cases[] = {
        {"cut at a whole line", whole.left(whole.indexOf("\nspi-size") + 1), true, true},
        {"cut within its last line", whole.left(whole.size() - 3), true, true},
        {"empty", QByteArray(), true, false},
        {"its chip contents gone", whole, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        if (!c.contentsKept)
            QFile::remove(contents);
        EXPECT_FALSE(daemon.start({"--saved-state", saved}));
        EXPECT_TRUE(daemon.errorOutput().contains(saved + " is not a whole saved state"));
        if (!c.headed)
            continue;
        const auto loaded = other.ctl({"load", saved});
        EXPECT_EQ(loaded.exitCode, 1);
        EXPECT_TRUE(loaded.error.contains("is not a whole saved state")) << loaded.error.toStdString();
    }
}

TEST(EcSimDaemon, SocketIsPrivateAndNeverTakenFromALiveDaemon)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    const QFileInfo socket(daemon.socketPath());
    EXPECT_EQ(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    QProcess second;
    second.start(EcSimDaemon::ecsimdPath(), {"--socket", daemon.socketPath()});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("another simulated EC"));
    EXPECT_EQ(daemon.ctl({"get", "0x046E"}).exitCode, 0);

    daemon.stop();
    EXPECT_FALSE(QFileInfo::exists(daemon.socketPath()));
}

TEST(EcSimDaemon, LeftoverSocketIsReplacedButOtherFilesAreNot)
{
    EcSimDaemon daemon;
    // A socket file whose daemon is gone.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(daemon.socketPath());
    std::memcpy(address.sun_path, path.constData(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(daemon.socketPath()));
    ASSERT_TRUE(daemon.start());
    EXPECT_EQ(daemon.ctl({"get", "0x046E"}).exitCode, 0);
    daemon.stop();

    QFile plain(daemon.socketPath());
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("keep me");
    plain.close();
    EXPECT_FALSE(daemon.start());
    EXPECT_TRUE(daemon.errorOutput().contains("not a socket"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), "keep me");
}

// The service polls the ports all the time: a daemon told to stop while its
// clients are in the middle of their requests ends cleanly, not by a crash.
TEST(EcSimDaemon, StopsCleanlyWhileItsClientsAreAtWork)
{
    constexpr int kRounds = 10;
    constexpr int kClients = 8;
    const std::uint8_t readStatus[] = {vorn::ecsim::wire::kPortRead, 0x6C, 0x00};
    for (int round = 0; round < kRounds; ++round) {
        EcSimDaemon daemon;
        ASSERT_TRUE(daemon.start());
        const std::string path = QFile::encodeName(daemon.socketPath()).toStdString();
        std::atomic<int> answered{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&] {
                const int fd = vorn::ecsim::net::connectTo(path);
                for (bool first = true; fd >= 0; first = false) {
                    std::uint8_t value = 0;
                    if (!vorn::ecsim::net::writeAll(fd, readStatus, sizeof readStatus)
                        || ::recv(fd, &value, 1, 0) != 1)
                        break;
                    answered += first ? 1 : 0;
                }
                if (fd >= 0)
                    ::close(fd);
            });
        }
        while (answered < kClients)
            std::this_thread::yield();
        EXPECT_TRUE(daemon.stop()) << "round " << round;
        for (std::thread& client : clients)
            client.join();
        EXPECT_FALSE(QFileInfo::exists(daemon.socketPath()));
    }
}

// A scenario for the daemon's start, in its folder; empty when it could not
// be written.
static QString scenarioFile(const EcSimDaemon& daemon, const QByteArray& lines)
{
    const QString path = daemon.folder() + "/pc.ecsim";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size() ? path : QString();
}

// The simulated PC's BIOS publishes its version and the EC's release where
// the Linux layer reads them, at start and whenever a verb changes them, a
// power cycle with a newly flashed image among them.
TEST(EcSimDaemon, PublishesTheBiosAndEcVersionsAsDmiFiles)
{
    EcSimDaemon daemon;
    const QString dmi = daemon.folder() + "/dmi";
    ASSERT_TRUE(QDir().mkpath(dmi));
    const QString scenario = scenarioFile(daemon, "bios-version 1.07\nec-version 2.14.1\n");
    ASSERT_FALSE(scenario.isEmpty());
    const auto published = [&dmi](const char* name) {
        QFile value(dmi + "/" + name);
        return value.open(QIODevice::ReadOnly) ? QString::fromUtf8(value.readAll()) : QStringLiteral("(missing)");
    };

    ASSERT_TRUE(daemon.start({"--state", scenario, "--dmi", dmi}));
    EXPECT_EQ(published("bios_version"), "1.07\n");
    EXPECT_EQ(published("ec_firmware_release"), "2.14\n");

    ASSERT_EQ(daemon.ctl({"bios-version", "1.08"}).exitCode, 0);
    EXPECT_EQ(published("bios_version"), "1.08\n");
    const QByteArray image = "VORN-EC-FIRMWARE 2.15.1 2 195\nab";
    for (int i = 0; i < image.size(); ++i)
        ASSERT_EQ(daemon.ctl({"flash-byte", QString::number(i), QString::number(uchar(image[i]))}).exitCode, 0);
    EXPECT_EQ(published("ec_firmware_release"), "2.14\n") << "the EC runs its old firmware until it restarts";
    EXPECT_EQ(daemon.ctl({"power-cycle"}).output, "runs 2.15.1 from its flash\n");
    EXPECT_EQ(published("ec_firmware_release"), "2.15\n");
    EXPECT_FALSE(QFileInfo::exists(dmi + "/ec_firmware_release.new"));
    EXPECT_TRUE(daemon.stop());

    EcSimDaemon unwritable;
    EXPECT_FALSE(unwritable.start({"--dmi", unwritable.folder() + "/no such folder"}));
}

// The operating system's battery is the EC's: the power status that Vorn
// polls reads the EC's level and adapter from the published power-supply
// folder, and follows them when they change.
TEST(EcSimDaemon, PublishesThePcsBatteryAsTheOperatingSystemsPowerSupply)
{
    EcSimDaemon daemon;
    const QString root = daemon.folder() + "/root";
    const QString supplies = root + "/sys/class/power_supply";
    ASSERT_TRUE(QDir().mkpath(supplies));
    const QString scenario = scenarioFile(daemon, "pc battery 76\npc charging 1\n");
    ASSERT_FALSE(scenario.isEmpty());
    const auto status = [&root] {
        const std::optional<vorn::power::PowerStatus> read = vorn::power::SysfsPowerStatus(root).read();
        return read ? QString("%1 %2 %3").arg(read->acLineStatus).arg(read->batteryFlag).arg(read->batteryLifePercent)
                    : QString("(unreadable)");
    };

    ASSERT_TRUE(daemon.start({"--state", scenario, "--power-supply", supplies}));
    EXPECT_EQ(status(), "1 8 76");
    ASSERT_EQ(daemon.ctl({"pc", "battery", "40"}).exitCode, 0);
    ASSERT_EQ(daemon.ctl({"pc", "charging", "0"}).exitCode, 0);
    EXPECT_EQ(status(), "0 0 40");
    EXPECT_TRUE(daemon.stop());
}
