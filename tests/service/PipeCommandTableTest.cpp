// The commands of the pipe server, byte for byte as the client receives them,
// against the simulated EC: cached getters, power mode and smart charging,
// the dock's LED, the graphics dock's light, the Zuno accessory, the
// accessory's identity and the firmware updates.
#include "PipeServerFixture.h"

#include "service/EcDirverReader.h"

#include <QFile>

using namespace vorn::service::test;
using vornDeviceInfos::EcDirverReader;

namespace {

// One row of a command table. The last two members may be left out of a row and stay null, which
// skips the check. Replies are compared as bytes: their members stand in alphabetical order, as
// QJsonObject keeps them, and another order fails the row.
struct Case {
    const char* name;
    std::vector<const char*> setup;
    QByteArray request;
    QByteArray reply; // empty: the request gets none
    const char* check = nullptr; // a verb whose answer must then be...
    const char* checked = nullptr; // ...this
};

class PipeCommands : public PipeServerFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it waits until the server holds no open connection,
        // which a client connected before it would prevent.
        PipeServerFixture::SetUp();
        ASSERT_TRUE(client.connectToService());
    }
    // Rows run in order over one connection and one simulated EC, and nothing is reset between
    // them. A row may rest on an earlier one: "read off" expects OFF only because "charging off"
    // ran before it. Moving or removing a row can break those below.
    void runTable(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (const char* line : c.setup)
                run(line);
            if (c.reply.isEmpty()) {
                // Silence is shown without waiting out a timeout: unanswered() sends a second,
                // marked request behind this one and returns whatever arrived besides its reply.
                EXPECT_TRUE(unanswered(client, c.request).isEmpty());
            } else {
                EXPECT_EQ(exchange(client, c.request), c.reply);
            }
            if (c.check) {
                // Asked as soon as the reply is in, so the command's effect must be in place by
                // the time it answers.
                EXPECT_EQ(ask(c.check), c.checked);
            }
        }
        // Nothing came late.
        EXPECT_EQ(client.messagesAfter(1000).size(), client.messages().size());
    }

    PipeTestClient client;
    EcDirverReader& reader = *EcDirverReader::instance();
};

} // namespace

TEST_F(PipeCommands, CachedGettersAnswerFromThePollingThread)
{
    reader.zunoLedLevel = 0;
    reader.zunoChargingStatus = 1;
    // The marker for a value not read yet is not hidden from the client: the battery row below
    // expects it as the plain number 251.
    reader.zunoBatteryNum = EcDirverReader::kNotReadYet;
    reader.vornChargingStatus = 0;
    reader.vornBatteryNum = 76;
    // Codes 2 and 3 share the word "graphics", and 251 is reported as "disconnected" just as 0 is.
    for (const auto& [code, word] : std::vector<std::pair<int, const char*>>{
             {0, "disconnected"}, {1, "dock"}, {2, "graphics"}, {3, "graphics"}, {4, "zuno"}, {5, "graphicscirra"},
             {251, "disconnected"}}) {
        reader.mcuLinkModel = std::uint8_t(code);
        EXPECT_EQ(exchange(client, request("getAccessoryType")),
                  QByteArray(R"({"cmd":"getAccessoryType","data":")") + word + R"("})");
    }
    // The last row sends an extra member, "zone", and expects it back beside the filled-in data.
    runTable({
        {"LED level", {}, request("getZunoLedLight"), R"({"cmd":"getZunoLedLight","data":"0"})"},
        {"Zuno charging", {}, request("getZunoChargingStatus"), R"({"cmd":"getZunoChargingStatus","data":"1"})"},
        {"Zuno battery not read yet", {}, request("getZunoBatteryNum"), R"({"cmd":"getZunoBatteryNum","data":"251"})"},
        {"PC charging", {}, request("getVornChargingStatus"), R"({"cmd":"getVornChargingStatus","data":"0"})"},
        {"PC battery", {}, request("getVornBatteryNum"), R"({"cmd":"getVornBatteryNum","data":"76"})"},
        {"mode key", {}, request("getzunoModeKey"), R"({"cmd":"getzunoModeKey","data":"0"})"},
        {"other members kept", {}, R"({"cmd":"getVornBatteryNum","data":"","zone":"a"})",
         R"({"cmd":"getVornBatteryNum","data":"76","zone":"a"})"},
    });
}

TEST_F(PipeCommands, PowerModeAndSmartCharging)
{
    // "pl-offset 40" makes the limits refused for "low", and the next row sets the offset back to
    // 0 for those that follow. The mode commands leave the preset alone: after "first" and "high"
    // it still reads "hide", until "preset 2" makes it "low". Charging OFF leaves 0 at EEPROM 0x33
    // and ON leaves 80. Case matters, so "on" fails and 80 stays; 0x12 is neither value and reads
    // as "failed".
    runTable({
        // No stored mode yet: balance is applied and reported.
        {"first", {"preset none"}, request("powerModeControl", "first"),
         R"({"cmd":"powerModeControl","data":"first","result":"1"})"},
        {"high", {}, request("powerModeControl", "high"), R"({"cmd":"powerModeControl","data":"high","result":"successed"})"},
        {"limits refused", {"pl-offset 40"}, request("powerModeControl", "low"),
         R"({"cmd":"powerModeControl","data":"low","result":"failed"})"},
        {"last", {"pl-offset 0"}, request("powerModeControl", "last"), {}},
        {"unknown mode", {}, request("powerModeControl", "turbo"), {}},
        {"no preset", {}, request("getVornPowerMode"), R"({"cmd":"getVornPowerMode","data":"hide"})"},
        {"preset low", {"preset 2"}, request("getVornPowerMode"), R"({"cmd":"getVornPowerMode","data":"low"})"},
        {"set preset", {}, request("setVornPowerMode", "high"),
         R"({"cmd":"setVornPowerMode","data":"high","result":"successed"})"},
        {"set unknown preset", {}, request("setVornPowerMode", "max"),
         R"({"cmd":"setVornPowerMode","data":"max","result":"failed"})"},
        {"charging off", {}, request("setSmartChargingStatus", "OFF"),
         R"({"cmd":"setSmartChargingStatus","data":"OFF","result":"successed"})", "eeprom 0x33", "0"},
        {"read off", {}, request("getSmartChargingStatus"), R"({"cmd":"getSmartChargingStatus","data":"OFF"})"},
        {"charging on", {}, request("setSmartChargingStatus", "ON"),
         R"({"cmd":"setSmartChargingStatus","data":"ON","result":"successed"})", "eeprom 0x33", "80"},
        {"read on", {}, request("getSmartChargingStatus"), R"({"cmd":"getSmartChargingStatus","data":"ON"})"},
        {"unknown charging word", {}, request("setSmartChargingStatus", "on"),
         R"({"cmd":"setSmartChargingStatus","data":"on","result":"failed"})", "eeprom 0x33", "80"},
        {"unreadable byte", {"eeprom 0x33 0x12"}, request("getSmartChargingStatus"),
         R"({"cmd":"getSmartChargingStatus","data":"failed"})"},
    });
    // "turbo" got no reply, so its refusal shows only in the log.
    EXPECT_TRUE(log.hasLine("Unknown command:  turbo"));
    EXPECT_TRUE(log.hasLine("unknown cmd when set vorn power mode."));
}

// The control centre's session ends with "last" and the next begins with
// "first", which applies the stored mode: the one last set on the preset.
TEST_F(PipeCommands, PresetSetStaysOverTheNextSession)
{
    // Register 0x04FE reads 2 for "low". After the set, "first" reports 2 instead of the 1 it
    // gives when no mode is stored, so the choice outlived the "last" between them.
    runTable({
        {"set low", {"preset 1"}, request("setVornPowerMode", "low"),
         R"({"cmd":"setVornPowerMode","data":"low","result":"successed"})", "get 0x04FE", "2"},
        {"session ends", {}, request("powerModeControl", "last"), {}},
        {"next session", {}, request("powerModeControl", "first"),
         R"({"cmd":"powerModeControl","data":"first","result":"2"})", "get 0x04FE", "2"},
        {"still low", {}, request("getVornPowerMode"), R"({"cmd":"getVornPowerMode","data":"low"})"},
    });
}

TEST_F(PipeCommands, DockLedAndGraphicsLight)
{
    // "ibf-stuck on" makes EC access fail until a later row turns it off. LED byte 2 is neither
    // off (0) nor on (1) and reads as "unknown". 0x8F 0xC3 0x1F is recognised as green, but 255
    // 255 0 matches no known colour and gives "shutdown", the same word as a failed read. For "on"
    // the reply's data is the restored colour, "purplishred", not the word sent, and the light
    // goes from 0 0 0 back to 255 0 255.
    runTable({
        {"dock on", {"attach 1", "accessory 1 led 1"}, request("getDockLedStatus"),
         R"({"cmd":"getDockLedStatus","data":"on"})"},
        {"dock odd byte", {"accessory 1 led 2"}, request("getDockLedStatus"),
         R"({"cmd":"getDockLedStatus","data":"unknown"})"},
        {"dock set off", {}, request("setDockLedStatus", "off"),
         R"({"cmd":"setDockLedStatus","data":"off","result":"successed"})", "accessory 1 led", "0"},
        {"dock unknown word", {}, request("setDockLedStatus", "blink"),
         R"({"cmd":"setDockLedStatus","data":"blink","result":"failed"})", "accessory 1 led", "0"},
        {"dock write fails", {"ibf-stuck on"}, request("setDockLedStatus", "on"),
         R"({"cmd":"setDockLedStatus","data":"on","result":"failed"})"},
        {"graphics colour", {"ibf-stuck off", "attach 2", "accessory 2 colour 0x8F 0xC3 0x1F"}, request("getGraphicsRGB"),
         R"({"cmd":"getGraphicsRGB","data":"green"})"},
        {"graphics unknown colour", {"accessory 2 colour 0xFF 0xFF 0x00"}, request("getGraphicsRGB"),
         R"({"cmd":"getGraphicsRGB","data":"shutdown"})"},
        {"graphics read fails", {"ibf-stuck on"}, request("getGraphicsRGB"), R"({"cmd":"getGraphicsRGB","data":"shutdown"})"},
        {"graphics set", {"ibf-stuck off"}, request("setGraphicsRGB", "purplishred"),
         R"({"cmd":"setGraphicsRGB","data":"purplishred","result":"successed"})", "accessory 2 colour", "255 0 255"},
        {"graphics off", {}, request("setGraphicsRGB", "shutdown"),
         R"({"cmd":"setGraphicsRGB","data":"shutdown","result":"successed"})", "accessory 2 colour", "0 0 0"},
        // Off kept the colour before it.
        {"graphics on again", {}, request("setGraphicsRGB", "on"),
         R"({"cmd":"setGraphicsRGB","data":"purplishred","result":"successed"})", "accessory 2 colour", "255 0 255"},
        {"graphics unknown word", {}, request("setGraphicsRGB", "pink"),
         R"({"cmd":"setGraphicsRGB","data":"pink","result":"failed"})"},
    });
    EXPECT_TRUE(log.hasLine("Get unknown dock led status:  -3"));
    EXPECT_TRUE(log.hasLine("Get unknown graphics rgb ver:  -1"));
    EXPECT_TRUE(log.hasLine("Unknown command:  blink"));
}

TEST_F(PipeCommands, GraphicsLightOnWithoutSavedColourIsWhite)
{
    // Takes away a colour that may be saved already, so that "on" has nothing to restore and falls
    // back to white.
    QFile::remove(installation.filePath(QStringLiteral("graphicsRGB_config.ini")));
    runTable({{"on", {"attach 2"}, request("setGraphicsRGB", "on"),
               R"({"cmd":"setGraphicsRGB","data":"white","result":"successed"})", "accessory 2 colour", "255 255 255"}});
    // The command itself made the file again after its removal above.
    EXPECT_TRUE(QFile::exists(installation.filePath(QStringLiteral("graphicsRGB_config.ini"))));
}

TEST_F(PipeCommands, ZunoSerialLedAndWakeUp)
{
    // The text shows the serial's seven bytes in reverse, two hex digits each: 0xCD begins it and
    // 0x01 ends it. A valid level is echoed with no "result" member, and so is "bright", which is
    // written as 0. Values outside a byte get "failed" and leave the stored one as it was: cut to
    // eight bits, 300 would have become 44, -1 would have become 255 and 256 would have become 0.
    runTable({
        {"serial", {"attach 4", "accessory 4 serial 0x01 0x23 0x45 0x67 0x89 0xAB 0xCD"}, request("getVornZunoSnCode"),
         R"({"cmd":"getVornZunoSnCode","data":"CDAB8967452301"})"},
        {"serial unread", {"no-answer 0x04B7 1"}, request("getVornZunoSnCode"),
         R"({"cmd":"getVornZunoSnCode","data":"default"})"},
        // Echoed unchanged.
        {"LED level", {}, request("setZunoLedLight", "7"), R"({"cmd":"setZunoLedLight","data":"7"})",
         "accessory 4 zuno-led", "7"},
        {"LED level not a number", {}, request("setZunoLedLight", "bright"),
         R"({"cmd":"setZunoLedLight","data":"bright"})", "accessory 4 zuno-led", "0"},
        // A byte cannot hold these: refused, not written as another level.
        {"LED level too high", {}, request("setZunoLedLight", "300"),
         R"({"cmd":"setZunoLedLight","data":"300","result":"failed"})", "accessory 4 zuno-led", "0"},
        {"LED level negative", {}, request("setZunoLedLight", "-1"),
         R"({"cmd":"setZunoLedLight","data":"-1","result":"failed"})", "accessory 4 zuno-led", "0"},
        {"wake-up value", {}, request("setZunoWakeUpValue", "255"), R"({"cmd":"setZunoWakeUpValue","data":"255"})",
         "accessory 4 wakeup", "255"},
        {"wake-up value too high", {}, request("setZunoWakeUpValue", "256"),
         R"({"cmd":"setZunoWakeUpValue","data":"256","result":"failed"})", "accessory 4 wakeup", "255"},
    });
    EXPECT_TRUE(log.hasLine("setZunoLedLight refused a value outside 0-255: 300"));
}

TEST_F(PipeCommands, AccessoryIdentityAndFirmwareUpdates)
{
    // "attach 4 1 0 5 2" gives accessory code 4, version digits 1, 0 and 5, shown as "1.05", and
    // hardware 2. getMcuUpdateParameters has no "data": the request's empty members are filled in
    // place. Leaving update mode answers with the version, not with a status word.
    // requestStartEcUpdate has to stay behind the rows that read the EC, because getMcuVersion
    // answers with empty data after it.
    runTable({
        {"version", {"attach 4 1 0 5 2", "set 0x06C1 0x41"}, request("getMcuVersion"),
         R"({"cmd":"getMcuVersion","data":"1.05"})"},
        {"hardware", {}, request("getHardwareVersion"), R"({"cmd":"getHardwareVersion","data":"2"})"},
        {"code", {}, request("getAccessoryCode"), R"({"cmd":"getAccessoryCode","data":"4"})"},
        {"parameters at the top level", {},
         R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})",
         R"({"accessoryCode":"4","cmd":"getMcuUpdateParameters","hardwareVer":"2","mcuVer":"1.05"})"},
        {"enter update mode", {}, request("requestEnterMcuUpdateMode"),
         R"({"cmd":"requestEnterMcuUpdateMode","data":"successed"})"},
        {"leave update mode", {}, request("requestLeaveMcuUpdateMode"),
         R"({"cmd":"requestLeaveMcuUpdateMode","data":"1.05"})"},
        {"download name out of the downloads", {}, request("requestMcuUpdate", "../dock.bin"),
         R"({"cmd":"requestMcuUpdate","data":"failed"})"},
        {"missing image path", {}, request("requestZunoMcuUpdate", "/nonexistent/zuno.bin"),
         R"({"cmd":"requestZunoMcuUpdate","data":"failed"})"},
        {"EC image name with a folder", {}, request("requestEcUpdate", "a/b.bin"),
         R"({"cmd":"requestEcUpdate","data":"failed"})"},
        {"graphics card banned first", {}, request("requestBeginGraphicsMcuUpdate"),
         R"({"cmd":"requestBeginGraphicsMcuUpdate","data":""})"},
        {"EC left to the control centre", {}, request("requestStartEcUpdate"),
         R"({"cmd":"requestStartEcUpdate","data":"successed"})"},
        {"EC closed afterwards", {}, request("getMcuVersion"), R"({"cmd":"getMcuVersion","data":""})"},
    });
}
