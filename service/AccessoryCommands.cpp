// The commands of the dock's LED, the graphics dock's light and the Zuno accessory.
#include "PipeCommandTable.h"

#include "DockAccessoryManager.h"
#include "GraphicsAccessoryManager.h"
#include "GraphicsColorTable.h"
#include "ZunoAccessoryManager.h"

#include <QDebug>

namespace vornPipeServer {

namespace {

using vornAccessoryManager::DockAccessoryManager;
using vornAccessoryManager::GraphicsAccessoryManager;
using vornAccessoryManager::ZunoAccessoryManager;
using vornAccessoryManager::kGraphicsColors;

QString getDockLedStatus(QJsonObject& request)
{
    const int status = DockAccessoryManager::instance()->getDockLedStatus();
    // Only 1 and 0 are known states. Other values are logged and answered with "unknown", so the
    // client still gets a regular data reply.
    if (status == 1 || status == 0)
        return replyData(request, status == 1 ? QStringLiteral("on") : QStringLiteral("off"));
    qDebug() << "Get unknown dock led status: " << status;
    return replyData(request, QStringLiteral("unknown"));
}

QString setDockLedStatus(QJsonObject& request)
{
    const QString data = requestData(request);
    // The words are matched exactly, case included. Others are refused before the manager is
    // called, so "off" is the only word that reaches the comparison below as false.
    if (data != QLatin1String("on") && data != QLatin1String("off")) {
        logUnknownData(data);
        return replyResult(request, false);
    }
    // The manager returns 0 for success, which becomes true here.
    return replyResult(request, DockAccessoryManager::instance()->setDockLedStatus(data == QLatin1String("on")) == 0);
}

QString getGraphicsRGB(QJsonObject& request)
{
    int index = GraphicsAccessoryManager::instance()->getGraphicsRGB();
    // The index comes from the manager and is used to read the colour table, so it is checked
    // first. An index outside the table, such as -1, is logged and reported as the off colour,
    // unlike the dock LED's "unknown".
    if (index < 0 || index >= vornAccessoryManager::kGraphicsColorCount) {
        qDebug() << "Get unknown graphics rgb ver: " << index;
        index = vornAccessoryManager::kGraphicsColorOff;
    }
    return replyData(request, QLatin1String(kGraphicsColors[index].word));
}

QString setGraphicsRGB(QJsonObject& request)
{
    GraphicsAccessoryManager* manager = GraphicsAccessoryManager::instance();
    const QString data = requestData(request);
    // "on" is handled before the colour lookup because it stands for the saved colour, not for an
    // entry to look up.
    if (data == QLatin1String("on")) {
        // Switching on restores the colour chosen last.
        const int saved = manager->readSavedGraphicsColor();
        const bool applied = manager->setGraphicsRGB(saved) == 0;
        // The request's "data" is changed from "on" to the restored colour's word before the reply
        // is made from the request, so the client can learn which colour was chosen.
        request.insert(QStringLiteral("data"), QLatin1String(kGraphicsColors[saved].word));
        return replyResult(request, applied);
    }
    const int index = vornAccessoryManager::graphicsColorIndex(data);
    // A negative index means the word is not a known colour; the light is left as it was.
    if (index < 0) {
        logUnknownData(data);
        return replyResult(request, false);
    }
    return replyResult(request, manager->setGraphicsRGB(index) == 0);
}

// A setter whose value the EC takes as one byte: a value outside 0-255 would
// arrive as another value, so it is refused and the echo says "failed".
PipeCommandHandler byteSetter(const char* command, void (ZunoAccessoryManager::*set)(int))
{
    // The handler runs long after byteSetter has returned, so it captures by value. Only the
    // pointer to the command's name is copied, so the name must live as long as the handler, as a
    // string literal does.
    return [command, set](QJsonObject& request) {
        const int value = requestData(request).toInt(nullptr, 10);
        if (value < 0 || value > 255) {
            qDebug().noquote() << command << "refused a value outside 0-255:" << requestData(request);
            return replyResult(request, false);
        }
        (ZunoAccessoryManager::instance()->*set)(value);
        // The setters return nothing, so this reply confirms that the value was passed on, not
        // that the accessory took it.
        return replyText(request);
    };
}

} // namespace

// Each key is the command name a handler is registered under; changing one changes what clients
// must send.
void addAccessoryCommands(PipeCommandTable& table)
{
    table.insert(QStringLiteral("getDockLedStatus"), getDockLedStatus);
    table.insert(QStringLiteral("setDockLedStatus"), setDockLedStatus);
    table.insert(QStringLiteral("getGraphicsRGB"), getGraphicsRGB);
    table.insert(QStringLiteral("setGraphicsRGB"), setGraphicsRGB);
    table.insert(QStringLiteral("getVornZunoSnCode"), [](QJsonObject& request) {
        return replyData(request, ZunoAccessoryManager::instance()->getVornZunoSnCode());
    });
    // The name appears twice: as the table's key and as the text of the refusal log. Keep the two
    // alike.
    table.insert(QStringLiteral("setZunoLedLight"),
                 byteSetter("setZunoLedLight", &ZunoAccessoryManager::setZunoLedLight));
    table.insert(QStringLiteral("setZunoWakeUpValue"),
                 byteSetter("setZunoWakeUpValue", &ZunoAccessoryManager::setZunoWakeUpValue));
}

} // namespace vornPipeServer
