/*
 * Sends the colour commands through the shared application-command functions and puts names to a
 * failed write for the log.
 */
#include "RgbCommand.h"

#include "AppCommand.h"
#include "ecmap/EcRegisterMap.h"

#include <QDebug>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;

int writeRgbBytes(const RgbBytes& bytes, const char* nameSuffix)
{
    // A negative result means that everything was written; otherwise it is the position of the
    // write that failed, and the table below must keep that order. With 1 and the suffix "X" the
    // log names "rgbColorGreenX"; 3 is the command itself, which takes no suffix.
    const int failed = writeAppCommand({bytes.red, bytes.green, bytes.blue}, ec::APP_EC_RGB_WRITE);
    if (failed < 0)
        return 0;
    const struct {
        const char* name;
        const char* target;
        int value;
    } writes[] = {{"rgbColorRed", "to XEC_RGB_RED. ", bytes.red},
                  {"rgbColorGreen", "to XEC_RGB_GREEN. ", bytes.green},
                  {"rgbColorBlue", "to XEC_RGB_BLUE. ", bytes.blue},
                  {"APP_EC_RGB_WRITE", "to XEC_RGB_CMD. ", ec::APP_EC_RGB_WRITE}};
    const auto& write = writes[failed];
    qDebug().noquote() << QStringLiteral("Failed to write %1%2: ").arg(write.name, failed < 3 ? nameSuffix : "")
                       << write.value << write.target;
    return -2;
}

int requestRgbRead(int maxReReads, int reReadWaitMs)
{
    return requestAppAnswer(ec::APP_EC_RGB_READ, "APP_EC_RGB_READ", maxReReads, reReadWaitMs);
}

} // namespace vornAccessoryManager
