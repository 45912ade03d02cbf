// The service's own EC update with the real Flasko: VornService under scmd
// on ecsimd takes "requestEcUpdate" on its socket, rewrites Flasko's
// settings, copies the downloaded image beside it and runs it; Flasko
// flashes the image on the EC's ports unattended and silently, and the
// service answers once Flasko has ended.
#include "FlashSequence.h"
#include "PipeTestClient.h"
#include "ServiceHostFixture.h"

#include "support/EventWaits.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace vorn::service::test {
namespace {

const QString imageName = QStringLiteral("EC_V2.Bin");

class FlaskoWithService : public ServiceHostTest {
protected:
    // The service takes the image from its user's download folder; it
    // inherits scmd's environment, which scmd takes when the fixture is made.
    static void SetUpTestSuite()
    {
        home = std::make_unique<QTemporaryDir>();
        QDir(home->path()).mkpath(QStringLiteral("Downloads"));
        QDir(home->path()).mkpath(QStringLiteral("config"));
        qputenv("HOME", QFile::encodeName(home->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
    }
    static void TearDownTestSuite() { home.reset(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServiceHostTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(stageService(true));
        const QString ec = peers.root.filePath(QStringLiteral("install/VornService/function/EC"));
        ASSERT_TRUE(QDir().mkpath(ec));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FLASKO_PROGRAM), ec + QStringLiteral("/Flasko")));
        QFile settings(ec + QStringLiteral("/uiset.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Info]\r\nACPI PORT=0x3F0\r\nFW VERSION SHOW=0\r\nHEX DISPLAY=0\r\nRead Method=0\r\nIO=0\r\n"
                       "BRAM BANK=0\r\nRead BYTES=2\r\nBRAM Start index=0x10\r\nFlashEnd CMD=0xFC\r\nAutoFlash=0\r\n"
                       "Warring Show=1\r\nSilentRun=0\r\nBinName=old\r\nShutdown=0\r\nEND");
        settings.close();
        flaskoFolder = ec;
        ASSERT_NO_FATAL_FAILURE(createAndStart());
        ASSERT_NO_FATAL_FAILURE(waitUntilRunning());
        ASSERT_TRUE(client.connectToService()) << serviceOutput().toStdString();
    }

    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static std::unique_ptr<QTemporaryDir> home;
    QString flaskoFolder;
    PipeTestClient client;
};

std::unique_ptr<QTemporaryDir> FlaskoWithService::home;

TEST_F(FlaskoWithService, TheServicesEcUpdateFlashesTheDownloadedImage)
{
    const std::vector<std::uint8_t> bytes = flasko::test::patternImage(90000);
    const QByteArray image(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    QFile download(home->filePath(QStringLiteral("Downloads/")) + imageName);
    ASSERT_TRUE(download.open(QIODevice::WriteOnly));
    download.write(image);
    download.close();

    const qsizetype seen = client.messages().size();
    client.write(R"({"cmd":"requestEcUpdate","data":"EC_V2.Bin"})");
    ASSERT_TRUE(vorn::test::waitUntil(
        [&] { return client.messages().mid(seen).contains(R"({"cmd":"requestEcUpdate","data":"successed"})"); }, 120000))
        << serviceOutput().toStdString();

    EXPECT_EQ(read(flaskoFolder + QStringLiteral("/Flash_log.txt")), QByteArray("PASS\r\n"));
    const QString saved = peers.root.filePath(QStringLiteral("flash.bin"));
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("flash-save"), saved}).exitCode, 0);
    EXPECT_EQ(read(saved).left(image.size()), image);
    EXPECT_TRUE(peers.ecsim.ctl({QStringLiteral("flash-status")}).output.contains(QStringLiteral("ends 0xFC")));
    // The service stayed off the EC while Flasko had it, and is back on it.
    const QString output = serviceOutput();
    EXPECT_LT(output.indexOf(QStringLiteral("ecUpdate Enter |")), output.indexOf(QStringLiteral("ecUpdate Leave |")));
    EXPECT_TRUE(read(flaskoFolder + QStringLiteral("/uiset.ini")).contains("AutoFlash=1\r\n"));
}

} // namespace
} // namespace vorn::service::test
