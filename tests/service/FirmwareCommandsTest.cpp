// The accessory-identity and firmware-update commands, byte for byte as the
// pipe server writes their replies, against the simulated EC with doubles of
// Flasko and the serial flasher.
#include "FirmwareUpdateFixture.h"
#include "FlaskoDouble.h"
#include "SerialFlasherDouble.h"

#include "service/FirmwareCommands.h"

#include <QJsonDocument>

using namespace vorn::service::test;

namespace {

// One row of a command table: the setup lines go to the simulated EC first, then the request is
// handled and the reply is compared byte for byte, so key order and spacing in the JSON count.
struct Case {
    const char* name;
    std::vector<const char*> setup;
    QByteArray request;
    QByteArray reply;
    // How many flasher runs fail before one works: with 1 the second run succeeds, with 3 the
    // update is reported as failed.
    int flasherFailures = 0;
};

class FirmwareCommands : public FirmwareUpdateFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it makes the installation folders and lifts EC pauses that an
        // earlier test may have left in the process-wide reader.
        FirmwareUpdateFixture::SetUp();
        vornPipeServer::addFirmwareCommands(table);
        // These numbers come back in the replies: 4 is the accessory code, 1 0 5 is read as
        // version "1.05" and 2 is the hardware version.
        run("attach 4 1 0 5 2");
        // Bits outside the update handshake, set so that the handshake starts from a register that
        // is not zero.
        run("set 0x06C1 0x41");
    }
    // The rows share one fixture and run in order, so what a setup line or a request does to the
    // simulated EC or to the reader still holds for the rows after it. Only the files and the
    // doubles below are made anew for each row.
    void runTable(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (const char* line : c.setup)
                run(line);
            installation.writeFile("function/EC/uiset.ini", "[Info]\r\nBinName=OLD\r\nEND");
            // Written again for each row, because a successful update takes its image out of the
            // downloads.
            download(QStringLiteral("EC_V1.2.Bin"));
            download(QStringLiteral("dock.bin"));
            // A new double for each row, so that its count of failures starts afresh.
            SerialFlasherDouble flasher(*this, c.flasherFailures);
            FlaskoDouble flasko(*this, QStringLiteral("EC_V1.2.Bin"));
            QJsonObject request = QJsonDocument::fromJson(c.request).object();
            const auto handler = table.value(request.value("cmd").toString());
            // A command that is not in the table yields an empty handler; the assertion ends the
            // table there instead of calling it.
            ASSERT_TRUE(handler);
            EXPECT_EQ(handler(request).toUtf8(), c.reply);
        }
    }

    vornPipeServer::PipeCommandTable table;
};

} // namespace

TEST_F(FirmwareCommands, AccessoryIdentity)
{
    // The row with "no-answer all forever" has to stay last, as later reads would go unanswered
    // too.
    runTable({
        {"version", {}, R"({"cmd":"getMcuVersion","data":""})", R"({"cmd":"getMcuVersion","data":"1.05"})"},
        {"hardware", {}, R"({"cmd":"getHardwareVersion","data":""})", R"({"cmd":"getHardwareVersion","data":"2"})"},
        {"code", {}, R"({"cmd":"getAccessoryCode","data":""})", R"({"cmd":"getAccessoryCode","data":"4"})"},
        {"parameters at the top level", {},
         R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})",
         R"({"accessoryCode":"4","cmd":"getMcuUpdateParameters","hardwareVer":"2","mcuVer":"1.05"})"},
        {"failed reads give empty texts", {"no-answer all forever"},
         R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})",
         R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})"},
    });
}

TEST_F(FirmwareCommands, McuUpdates)
{
    // requestZunoMcuUpdate takes a full path, while requestMcuUpdate takes a bare name that is
    // looked up in the downloads.
    const QByteArray zunoImage = installation.filePath("images/zuno.bin").toUtf8();
    installation.writeFile("images/zuno.bin", "image");
    // The "detach" row stands last because the other rows need the accessory. A leave answers with
    // the version it can read again, "1.05", and not with "successed".
    runTable({
        {"download flashed", {}, R"({"cmd":"requestMcuUpdate","data":"dock.bin"})",
         R"({"cmd":"requestMcuUpdate","data":"successed","mcuVer":"1.05"})"},
        {"success at the second run", {}, R"({"cmd":"requestZunoMcuUpdate","data":")" + zunoImage + R"("})",
         R"({"cmd":"requestZunoMcuUpdate","data":"successed","mcuVer":"1.05"})", 1},
        {"three failed runs", {}, R"({"cmd":"requestZunoMcuUpdate","data":")" + zunoImage + R"("})",
         R"({"cmd":"requestZunoMcuUpdate","data":"failed"})", 3},
        {"name out of the downloads", {}, R"({"cmd":"requestMcuUpdate","data":"../dock.bin"})",
         R"({"cmd":"requestMcuUpdate","data":"failed"})"},
        {"no name", {}, R"({"cmd":"requestMcuUpdate","data":""})", R"({"cmd":"requestMcuUpdate","data":"failed"})"},
        {"missing path", {}, R"({"cmd":"requestZunoMcuUpdate","data":"/nonexistent/zuno.bin"})",
         R"({"cmd":"requestZunoMcuUpdate","data":"failed"})"},
        {"enter", {}, R"({"cmd":"requestEnterMcuUpdateMode","data":""})",
         R"({"cmd":"requestEnterMcuUpdateMode","data":"successed"})"},
        {"leave", {}, R"({"cmd":"requestLeaveMcuUpdateMode","data":""})",
         R"({"cmd":"requestLeaveMcuUpdateMode","data":"1.05"})"},
        {"graphics card banned first", {}, R"({"cmd":"requestBeginGraphicsMcuUpdate","data":""})",
         R"({"cmd":"requestBeginGraphicsMcuUpdate","data":""})"},
        {"enter without accessory", {"detach"}, R"({"cmd":"requestEnterMcuUpdateMode","data":""})",
         R"({"cmd":"requestEnterMcuUpdateMode","data":"failed"})"},
    });
}

TEST_F(FirmwareCommands, EcUpdates)
{
    // The last two rows belong together: requestStartEcUpdate leaves the EC closed to the service,
    // so the parameters come back empty although the accessory is still attached.
    runTable({
        {"name with a folder", {}, R"({"cmd":"requestEcUpdate","data":"a/b.bin"})",
         R"({"cmd":"requestEcUpdate","data":"failed"})"},
        {"no name", {}, R"({"cmd":"requestEcUpdate","data":""})", R"({"cmd":"requestEcUpdate","data":"failed"})"},
        {"service's own update", {}, R"({"cmd":"requestEcUpdate","data":"EC_V1.2.Bin"})",
         R"({"cmd":"requestEcUpdate","data":"successed"})"},
        {"EC left to the control centre", {}, R"({"cmd":"requestStartEcUpdate","data":""})",
         R"({"cmd":"requestStartEcUpdate","data":"successed"})"},
        {"EC closed afterwards", {}, R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})",
         R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})"},
    });
    // Looked for after the whole table, so it does not tell which row wrote the line.
    EXPECT_TRUE(log.hasLine("write uiset.ini file failed!"));
}
