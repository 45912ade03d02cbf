// The power-mode and smart-charging commands.
#include "PipeCommandTable.h"

#include "EcPowerModeManager.h"
#include "VornPipeServer.h"

#include <QDebug>
#include <QJsonDocument>

namespace vornPipeServer {

namespace {

using vornAccessoryManager::EcPowerModeManager;

// 0 high, 1 balance, 2 low; -1 for any other word.
int powerModeNumber(const QString& word)
{
    // A word's place here is its mode number, so "balance" gives 1. The match is exact: "High" or
    // an empty text gives -1.
    const QString words[] = {QStringLiteral("high"), QStringLiteral("balance"), QStringLiteral("low")};
    for (int mode = 0; mode < 3; ++mode) {
        if (word == words[mode])
            return mode;
    }
    return -1;
}

// Reverses powerModeNumber for 0 to 2; any other number, such as -1, becomes "hide".
QString powerModeWord(int mode)
{
    const char* const words[] = {"high", "balance", "low"};
    return QLatin1String(mode >= 0 && mode < 3 ? words[mode] : "hide");
}

// "first" is answered with a mode number and the three mode words with success or failure, while
// "last" and unknown words return the empty text, which means no reply.
QString powerModeControl(QJsonObject& request)
{
    EcPowerModeManager* manager = EcPowerModeManager::instance();
    const QString data = requestData(request);
    if (data == QLatin1String("first")) {
        manager->powerModeControlFirst();
        const int mode = manager->firstPowerMode;
        qDebug() << "+++++++++++++++++++===========================:" << mode;
        request.insert(QStringLiteral("result"), QString::number(mode));
        return replyText(request);
    }
    if (data == QLatin1String("last")) {
        manager->powerModeControlLast();
        return QString();
    }
    const int mode = powerModeNumber(data);
    if (mode < 0) {
        logUnknownData(data);
        return QString();
    }
    // setEcPowerMode reports success as 0, whereas the result of setVornPowerMode below is itself
    // the success flag.
    return replyResult(request, manager->setEcPowerMode(mode) == 0);
}

// Unlike powerModeControl, this answers an unknown word, with "failed".
QString setVornPowerMode(QJsonObject& request)
{
    const int mode = powerModeNumber(requestData(request));
    if (mode < 0) {
        qDebug() << "unknown cmd when set vorn power mode.";
        return replyResult(request, false);
    }
    return replyResult(request, EcPowerModeManager::instance()->setVornPowerMode(mode));
}

QString onOffWord(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// A reply that tells the state (one read, or a setting that succeeded) tells
// the value last read or written, which the 5-day timer may have turned on
// since the reply was made; a failure stays as it was.
QString smartChargingNow(const QString& reply)
{
    QJsonObject object = QJsonDocument::fromJson(reply.toUtf8()).object();
    // The setter's reply tells its outcome in "result", while the getter puts "failed" in "data",
    // so the presence of "result" decides which member is tested.
    const bool tellsState = object.contains(QStringLiteral("result"))
        ? object.value(QStringLiteral("result")).toString() == QLatin1String("successed")
        : object.value(QStringLiteral("data")).toString() != QLatin1String("failed");
    // An empty reply parses to an empty object, for which tellsState comes out true, so emptiness
    // needs its own test.
    if (object.isEmpty() || !tellsState)
        return reply;
    // A getter's reply made with "OFF" leaves as "ON" if the status has become 1 by now. A
    // setter's reply keeps its "result" and has its "data" renewed in the same way.
    return replyData(object, onOffWord(EcPowerModeManager::instance()->smartChargingStatus == 1));
}

} // namespace

// The server calls these on its own thread while it queues the reply, so they read the status the
// manager holds instead of asking the EC again.
QHash<QString, ReplyRestatement> restatedReplies()
{
    return {{QStringLiteral("setSmartChargingStatus"), smartChargingNow},
            {QStringLiteral("getSmartChargingStatus"), smartChargingNow}};
}

// Two handlers keep a reference to the server, so it must outlive the table. They run on pool
// threads and therefore emit signals instead of touching the timer: a QTimer may be started and
// stopped only from its own thread, where the server's slots run.
void addPowerCommands(PipeCommandTable& table, VornPipeServer& server)
{
    table.insert(QStringLiteral("powerModeControl"), powerModeControl);
    table.insert(QStringLiteral("getVornPowerMode"), [](QJsonObject& request) {
        return replyData(request, powerModeWord(EcPowerModeManager::instance()->getProductPowerMode()));
    });
    table.insert(QStringLiteral("setVornPowerMode"), setVornPowerMode);
    // The 5-day timer turns smart charging back on after it was found or set off.
    table.insert(QStringLiteral("setSmartChargingStatus"), [&server](QJsonObject& request) {
        const QString data = requestData(request);
        const bool on = data == QLatin1String("ON");
        // Any other word, "on" included, is answered with "failed" before the EC or the timer is
        // touched.
        if (!on && data != QLatin1String("OFF")) {
            logUnknownData(data);
            return replyResult(request, false);
        }
        const bool written = EcPowerModeManager::instance()->setSmartChargingStatus(on);
        if (on)
            emit server.stopChangingTimer();
        else
            emit server.startChangingTimer();
        return replyResult(request, written);
    });
    table.insert(QStringLiteral("getSmartChargingStatus"), [&server](QJsonObject& request) {
        EcPowerModeManager* manager = EcPowerModeManager::instance();
        // The return value tells only whether the read worked; the state itself is then in
        // smartChargingStatus.
        if (!manager->getSmartChargingStatus())
            return replyData(request, QStringLiteral("failed"));
        if (manager->smartChargingStatus == 1)
            return replyData(request, QStringLiteral("ON"));
        // The server ignores this while the timer is active, so repeated reads do not push back
        // the end of the 5 days.
        emit server.startChangingTimer();
        return replyData(request, QStringLiteral("OFF"));
    });
}

} // namespace vornPipeServer
