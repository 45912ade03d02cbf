// The getters answered from the polling thread's last readings, without the EC.
#include "PipeCommandTable.h"

#include "EcDirverReader.h"
#include "ecmap/EcRegisterMap.h"

#include <atomic>

namespace vornPipeServer {

namespace {

using vornDeviceInfos::EcDirverReader;

// A code without an entry in the accessory table gives the no-accessory word, so the null result
// of the lookup is never dereferenced.
QString accessoryTypeWord(std::uint8_t code)
{
    const vornDeviceInfos::ec::AccessoryCode* known = vornDeviceInfos::ec::findAccessoryCode(code);
    return QLatin1String(known ? known->typeWord : vornDeviceInfos::ec::kNoAccessoryWord);
}

// Only the member pointer is captured; the reader is looked up on each request, so building the
// table does not create it. The atomic load needs no ecMutex, which lets a getter answer while a
// polling pass holds the EC. Before the first reading the battery getters reply "251", the value
// of kNotReadYet.
PipeCommandHandler cachedValue(std::atomic<int> EcDirverReader::*field)
{
    return [field](QJsonObject& request) {
        return replyData(request, QString::number((EcDirverReader::instance()->*field).load()));
    };
}

} // namespace

void addCachedGetterCommands(PipeCommandTable& table)
{
    table.insert(QStringLiteral("getAccessoryType"), [](QJsonObject& request) {
        // This needs its own handler: the field is an atomic byte, which cachedValue's atomic<int>
        // pointer cannot name, and the reply is a word instead of a number.
        return replyData(request, accessoryTypeWord(EcDirverReader::instance()->mcuLinkModel));
    });
    table.insert(QStringLiteral("getZunoLedLight"), cachedValue(&EcDirverReader::zunoLedLevel));
    table.insert(QStringLiteral("getZunoChargingStatus"), cachedValue(&EcDirverReader::zunoChargingStatus));
    table.insert(QStringLiteral("getZunoBatteryNum"), cachedValue(&EcDirverReader::zunoBatteryNum));
    table.insert(QStringLiteral("getVornChargingStatus"), cachedValue(&EcDirverReader::vornChargingStatus));
    table.insert(QStringLiteral("getVornBatteryNum"), cachedValue(&EcDirverReader::vornBatteryNum));
    // Mode keys are pushed as they come; the service keeps none to report.
    table.insert(QStringLiteral("getzunoModeKey"),
                 [](QJsonObject& request) { return replyData(request, QStringLiteral("0")); });
}

} // namespace vornPipeServer
