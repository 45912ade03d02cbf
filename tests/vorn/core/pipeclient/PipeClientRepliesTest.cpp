// Every reply handler of the command table: what the service sends in, and
// what follows in order: signals, steps of other parts, files written.
#include "PipeClientFixture.h"

#include "core/pipeclient/AccessoryConnection.h"
#include "core/pipeclient/VornPipeClient.h"

#include <QFile>
#include <QSettings>

using namespace vorn::test;

namespace {

// The rows run in order against one connected client, so what one reply leaves behind is the
// starting point of the next: the type "toaster" set early still stands in the rows about firmware
// versions. Adding or moving a row can change what later rows must expect.
struct ReplyCase {
    // May hold more than one JSON object back to back, as in the row that attaches a graphics dock
    // and leaves its update mode in a single write.
    QByteArray in;             // what the service writes
    // Its length is also the number of events the test waits for, and an empty list means that the
    // reply must lead to none.
    QStringList out;           // signals and recorded steps, in order
    // Empty is an expectation as well: neither flag file may exist after the reply. An empty
    // state, in contrast, is not compared.
    QString files = {};        // "file:key=value" of the flag files afterwards, or empty
    QString state = {};        // the client's kept values afterwards, when the case checks them
};

const QString configFile = QStringLiteral("ecPowerMode_config.ini");
const QString flagFile = QStringLiteral("restartGpuFlag.ini");

// Gives the flag files as one text to compare, power mode first, with a space between them if both
// exist. After a successful "balance" reply it is "ecPowerMode_config.ini:ecPowerMode=1"; with
// neither file it is empty.
QString filesText()
{
    QStringList found;
    // QSettings reads a missing file as one without keys, so existence is asked first; otherwise a
    // file that was not written would look like one with an empty value.
    if (QFile::exists(configFile))
        found << configFile + ":ecPowerMode=" + QSettings(configFile, QSettings::IniFormat).value("ecPowerMode").toString();
    if (QFile::exists(flagFile))
        found << flagFile + ":restartGpuFlag=" + QSettings(flagFile, QSettings::IniFormat).value("restartGpuFlag").toString();
    return found.join(' ');
}

} // namespace

class PipeClientReplies : public PipeClientFixture {
protected:
    // A tenth of the scale the timer tests pass: these tests look at what follows a reply and in
    // which order, not at how long it takes.
    PipeClientReplies()
        : PipeClientFixture(0.002)
    {
    }

    // Puts values from three places into one text: the client's getters, the two connection flags
    // outside it, and the accessory code stored in the recorder. An attached "graphicscirra" gives
    // gpu=5 and pages=5 with dock=0, so a row shows whether they agree.
    QString stateText()
    {
        // One call fills %1 to %4 with the four texts; the numbers then fill %5 to %8 one by one,
        // so their order must follow the markers. The value after first= stays at -4 until a
        // "first" power mode reply brings a number.
        return QStringLiteral("type=%1 mcu=%2 hw=%3 code=%4 first=%5 dock=%6 gpu=%7 pages=%8")
            .arg(client->getConnectModelLink(), client->getMcuVer(), client->getHardwareVer(), client->getAccessory())
            .arg(client->getFirstPowerMode())
            .arg(hasDockConnect)
            .arg(hasGpuConnect)
            .arg(recorder.accessoryCode());
    }
};

// Signals and calls on the recorder land in the same list, which is why the order between them can
// be checked. An accessory type that was asked for gives popUpShow before changeAccessoryType,
// while a pushed one gives them the other way round.
TEST_F(PipeClientReplies, EachReplyLeadsToItsSignalsStepsAndFiles)
{
    startConnectedClient();
    // Leaving the update mode restarts nothing while the type is "toaster", so the row after it
    // attaches "graphics" first to get system.restart(3). For numbers, the text "abc" and the
    // fraction 87.5 become 0, while a missing, null or boolean value becomes 255, apart from the
    // Zuno LED light, where a missing one gives 0.
    const ReplyCase cases[] = {
        // The attached accessory, asked for and pushed.
        {R"({"cmd":"getAccessoryType","data":"dock"})", {"popUpShow(1)", "changeAccessoryType(dock)"}, {},
         "type=dock mcu= hw= code= first=-4 dock=2 gpu=0 pages=1"},
        {R"({"cmd":"changeAccessoryType","data":"graphicscirra"})", {"changeAccessoryType(graphicscirra)", "popUpShow(5)"},
         {}, "type=graphicscirra mcu= hw= code= first=-4 dock=0 gpu=5 pages=5"},
        {R"({"cmd":"changeAccessoryType","data":"graphics"})", {"changeAccessoryType(graphics)", "popUpShow(2)"}, {},
         "type=graphics mcu= hw= code= first=-4 dock=0 gpu=2 pages=2"},
        {R"({"cmd":"getAccessoryType","data":"zuno"})", {"popUpShow(4)", "changeAccessoryType(zuno)"}, {},
         "type=zuno mcu= hw= code= first=-4 dock=0 gpu=0 pages=4"},
        {R"({"cmd":"changeAccessoryType","data":"toaster"})", {"changeAccessoryType(toaster)", "popUpShow(0)"}, {},
         "type=toaster mcu= hw= code= first=-4 dock=0 gpu=0 pages=0"},
        // Firmware versions and update parameters.
        {R"({"cmd":"getMcuVersion","data":"V1.2"})", {"changeMcuVerText(V1.2)"}, {},
         "type=toaster mcu=V1.2 hw= code= first=-4 dock=0 gpu=0 pages=0"},
        {R"({"cmd":"getHardwareVersion","data":"3"})", {}, {}, "type=toaster mcu=V1.2 hw=3 code= first=-4 dock=0 gpu=0 pages=0"},
        {R"({"cmd":"getAccessoryCode","data":"4"})", {}, {}, "type=toaster mcu=V1.2 hw=3 code=4 first=-4 dock=0 gpu=0 pages=0"},
        {R"({"accessoryCode":"1","cmd":"getMcuUpdateParameters","hardwareVer":"2","mcuVer":"V3"})",
         {"mcuUpdateRequestResult()"}, {}, "type=toaster mcu=V3 hw=2 code=1 first=-4 dock=0 gpu=0 pages=0"},
        // Power modes.
        {R"({"cmd":"powerModeControl","data":"balance","result":"successed"})", {"setEcPowerModeResultSignal(successed,balance)"},
         "ecPowerMode_config.ini:ecPowerMode=1"},
        {R"({"cmd":"powerModeControl","data":"high","result":"failed"})", {"setEcPowerModeResultSignal(failed,high)"}},
        {R"({"cmd":"powerModeControl","data":"low","result":"maybe"})", {}},
        {R"({"cmd":"powerModeControl","data":"first","result":"0"})",
         {"getEcPowerModeFirstResultSignal(0)", "setEcPowerModeFirstSuccessedSignal()"},
         "ecPowerMode_config.ini:ecPowerMode=0", "type=toaster mcu=V3 hw=2 code=1 first=0 dock=0 gpu=0 pages=0"},
        {R"({"cmd":"getVornPowerMode","data":"hide"})", {"getVornPowerModeResultSignal(hide)"}},
        {R"({"cmd":"getVornPowerMode","data":"turbo"})", {}},
        {R"({"cmd":"setVornPowerMode","data":"low","result":"successed"})", {"setVornPowerModeResultSignal(low,low)"}},
        {R"({"cmd":"setVornPowerMode","data":"low","result":"failed"})", {"setVornPowerModeResultSignal(failed,low)"}},
        {R"({"cmd":"setVornPowerMode","data":"low","result":""})", {}},
        // Dock LED and lighting; a refused setting reaches the page too.
        {R"({"cmd":"getDockLedStatus","data":"on"})", {"dockLedStatusSignal(on)"}},
        {R"({"cmd":"setDockLedStatus","data":"on","result":"successed"})", {"setDockLedResultSignal(on)"}},
        {R"({"cmd":"setDockLedStatus","data":"on","result":"failed"})", {"setDockLedResultSignal(failed)"}},
        {R"({"cmd":"setDockLedStatus","data":"off","result":"busy"})", {"setDockLedResultSignal(busy)"}},
        {R"({"cmd":"getGraphicsRGB","data":"blue"})", {"graphicsRGBStatusSignal(blue)"}},
        {R"({"cmd":"setGraphicsRGB","data":"blue","result":"successed"})",
         {"setGraphicsRGBResultSignal(successed)", "graphicsRGBStatusSignal(blue)"}},
        {R"({"cmd":"setGraphicsRGB","data":"blue","result":"failed"})", {"setGraphicsRGBResultSignal(failed)"}},
        // Smart charging.
        {R"({"cmd":"setSmartChargingStatus","data":"OFF","result":"successed"})", {"setSmartChargingResultSignal(OFF)"}},
        {R"({"cmd":"setSmartChargingStatus","data":"OFF","result":"failed"})", {"setSmartChargingResultSignal(failed)"}},
        {R"({"cmd":"setSmartChargingStatus","data":"OFF"})", {"setSmartChargingResultSignal()"}},
        {R"({"cmd":"getSmartChargingStatus","data":"ON"})", {"setSmartChargingResultSignal(ON)"}},
        // Accessory firmware updates.
        {R"({"cmd":"requestEnterMcuUpdateMode","data":"successed"})", {"beginGraphicsMcuUpdating()", "updater.mcuUpdate()"}},
        {R"({"cmd":"requestEnterMcuUpdateMode","data":"failed"})",
         {"power.getNoPowerModeFromLocal()", "mcuUpdateResultNotify(failed)"}},
        {R"({"cmd":"requestLeaveMcuUpdateMode","data":"V2"})", {"changeMcuVerText(V2)"}}, // no graphics dock now
        {R"({"cmd":"changeAccessoryType","data":"graphics"})" R"({"cmd":"requestLeaveMcuUpdateMode","data":"V2"})",
         {"changeAccessoryType(graphics)", "popUpShow(2)", "changeMcuVerText(V2)", "system.restart(3)"}},
        {R"({"cmd":"requestMcuUpdate","data":"successed","mcuVer":"V4"})",
         {"updater.mcuUpdateResultNotify(1)", "updater.stopProgressBar()"}},
        {R"({"cmd":"requestZunoMcuUpdate","data":"failed"})",
         {"updater.mcuUpdateResultNotify(0)", "updater.stopProgressBar()"}},
        // EC update: the flash tool restarts the machine itself; the client
        // restarts it anyway once its wait is over and the tool has ended.
        {R"({"cmd":"requestStartEcUpdate","data":"successed"})",
         {"updater.ecUpdate()", "updater.afterEcUpdate()", "ecWriteIniFailed()", "system.restart(3)"}},
        {R"({"cmd":"requestStartEcUpdate","data":"failed"})", {"power.getNoPowerModeFromLocal()", "ecUpdateRefused()"}},
        {R"({"cmd":"requestEcUpdate","data":"successed"})", {}},
        {R"({"cmd":"requestEcUpdate","data":"failed"})", {"ecWriteIniFailed()"}},
        // The graphics card is about to go: restart script, then quit.
        {R"({"cmd":"disengagedGraphics","data":""})", {"startDetached(./restart.bat)", "quitAppBeforeRestart()"},
         "restartGpuFlag.ini:restartGpuFlag=true"},
        // Numbers, as text or as JSON numbers; unreadable ones fall back.
        {R"({"cmd":"getVornBatteryNum","data":"87"})", {"vornBatteryNumSignal(87)"}},
        {R"({"cmd":"getVornBatteryNum","data":87})", {"vornBatteryNumSignal(87)"}},
        {R"({"cmd":"getVornBatteryNum","data":87.5})", {"vornBatteryNumSignal(0)"}},
        {R"({"cmd":"getVornBatteryNum"})", {"vornBatteryNumSignal(255)"}},
        {R"({"cmd":"getVornChargingStatus","data":true})", {"vornChargingStatusSignal(255)"}},
        {R"({"cmd":"getZunoLedLight","data":"7"})", {"zunoLedLightSignal(7)"}},
        {R"({"cmd":"getZunoLedLight"})", {"zunoLedLightSignal(0)"}},
        {R"({"cmd":"getZunoChargingStatus","data":1})", {"zunoChargingStatusSignal(1)"}},
        {R"({"cmd":"getZunoBatteryNum","data":"abc"})", {"zunoBatteryNumSignal(0)"}},
        {R"({"cmd":"getzunoModeKey","data":null})", {"zunoModeKeyPrassedSignal(255)"}},
        {R"({"cmd":"getzunoModeKey","data":"3"})", {"zunoModeKeyPrassedSignal(3)"}},
        {R"({"cmd":"getVornZunoSnCode","data":"SN123"})", {"getVornZunoSnCodeResultSignal(SN123)"}},
        // Answers that need nothing, and echoes that have no handler.
        {R"({"cmd":"setZunoWakeUpValue","data":"5"})", {}},
        {R"({"cmd":"setZunoLedLight","data":"5"})", {}},
        {R"({"cmd":"requestBeginGraphicsMcuUpdate","data":""})", {}},
    };
    for (const ReplyCase& c : cases) {
        // Without this, the ecPowerMode=1 written for "balance" would still be there in the next
        // row, where a failed "high" must leave no file.
        QFile::remove(configFile);
        QFile::remove(flagFile);
        // A failed expectation does not end the loop, so the other rows still run; the reply is
        // printed to tell which row it was.
        EXPECT_EQ(eventsAfter(c.in, int(c.out.size())), c.out) << c.in.toStdString();
        EXPECT_EQ(filesText(), c.files) << c.in.toStdString();
        if (!c.state.isEmpty()) {
            EXPECT_EQ(stateText(), c.state) << c.in.toStdString();
        }
    }
}

// The same reply as in the table, but the recorder reports the tool as not ended:
// ecWriteIniFailed() still comes, and the system.restart(3) that follows it in the table does not.
TEST_F(PipeClientReplies, AFlashToolStillRunningPastItsBoundGetsTheFailureShownButNoRestart)
{
    startConnectedClient();
    recorder.ecToolEnded = false;
    EXPECT_EQ(eventsAfter(R"({"cmd":"requestStartEcUpdate","data":"successed"})", 3),
              (QStringList{"updater.ecUpdate()", "updater.afterEcUpdate()", "ecWriteIniFailed()"}));
}

// Checks the exact text on the line, including the key order: in the update parameters the keys
// come sorted, with accessoryCode before cmd. Their values are empty because no version reply has
// reached this client yet.
TEST_F(PipeClientReplies, RequestsGoOutAsTheServiceReadsThem)
{
    startConnectedClient();
    // Connecting has already caused requests of its own, such as getAccessoryType, so the
    // comparison starts behind them.
    const int before = int(server.requests().size());
    client->setDockLedStatus("on");
    client->setGraphicsRGB("purplishred");
    client->setEcPowerMode("balance");
    client->setVornPowerMode("low");
    client->setSmartChargingStatus("OFF");
    client->getMcuUpdateParameters();
    client->requestZunoMcuUpdate("C:/Users/me/Downloads/zuno fw.bin");
    client->setZunoWakeUpValue("30");
    client->revertQueueTimer();
    // The calls return before their requests arrive, since the queue sends them at its own pace.
    // Nine calls make eight requests, because revertQueueTimer() sends nothing.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == before + 8; }));
    QStringList texts;
    for (qsizetype i = before; i < server.requests().size(); ++i)
        texts << server.requests()[i].text;
    EXPECT_EQ(texts, (QStringList{
                         R"({"cmd":"setDockLedStatus","data":"on"})",
                         R"({"cmd":"setGraphicsRGB","data":"purplishred"})",
                         R"({"cmd":"powerModeControl","data":"balance"})",
                         R"({"cmd":"setVornPowerMode","data":"low"})",
                         R"({"cmd":"setSmartChargingStatus","data":"OFF"})",
                         R"({"accessoryCode":"","cmd":"getMcuUpdateParameters","hardwareVer":"","mcuVer":""})",
                         R"({"cmd":"requestZunoMcuUpdate","data":"C:/Users/me/Downloads/zuno fw.bin"})",
                         R"({"cmd":"setZunoWakeUpValue","data":"30"})",
                     }));
}
