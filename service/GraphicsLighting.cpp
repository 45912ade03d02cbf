// The graphics dock's light: the lighting members of GraphicsAccessoryManager.
#include "GraphicsAccessoryManager.h"

#include "AppCommand.h"
#include "EcMutex.h"
#include "GraphicsColorTable.h"
#include "RgbCommand.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSettings>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;

namespace {

// The EC may still be busy after these; the colour is read regardless.
constexpr int kCommandReReads = 10;
// The highest index that is a real colour. Index 7, the light switched off, is not accepted as a
// saved value.
constexpr int kLastSavedColor = 6;

// A relative path, so the file is found from the process's working directory.
QString configPath()
{
    return QStringLiteral("./graphicsRGB_config.ini");
}

const QString colorKey = QStringLiteral("graphicsColor");

} // namespace

// Asks the EC for the colour and reads it byte by byte, holding ecMutex throughout so that no
// other exchange falls in between. Gives -1 when the request fails, -2 when a byte cannot be read,
// otherwise an index. For example, 0xE6, 0x00, 0x12 give 1, which is also saved.
int GraphicsAccessoryManager::getGraphicsRGB()
{
    qDebug() << "start to get graphics rgb setting.";
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    if (requestRgbRead(kCommandReReads, timing::graphicsRgbCommandReReadWaitMs) != 0)
        return -1;
    // Each wait comes before the read of its own register; green has a different one.
    const struct {
        std::uint16_t address;
        int waitMs;
    } reads[] = {{ec::XEC_RGB_RED, timing::appCommandStepWaitMs},
                 {ec::XEC_RGB_GREEN, timing::graphicsRgbGreenReadWaitMs},
                 {ec::XEC_RGB_BLUE, timing::appCommandStepWaitMs}};
    std::uint8_t bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        vorn::timing::sleep(reads[i].waitMs);
        const ByteRead read = readAppByte(reads[i].address);
        if (!read.ok)
            return -2;
        bytes[i] = read.value;
    }
    const int index = graphicsColorIndex(RgbBytes{bytes[0], bytes[1], bytes[2]});
    // Bytes outside the table are reported as off, but the saved colour stays as it was.
    if (index < 0) {
        qDebug() << "ec operation successed but get graphics rgb failed with wrong rgbver or rgb is down.";
        return kGraphicsColorOff;
    }
    qDebug().noquote() << QStringLiteral("Graphics RGB is %1.").arg(kGraphicsColors[index].logName);
    if (index != kGraphicsColorOff)
        saveGraphicsColor(index);
    return index;
}

// Gives -1 for an index outside 0 to 7, which must not reach the table, and -2 when the EC write
// fails. The colour is saved only after the write succeeded.
int GraphicsAccessoryManager::setGraphicsRGB(int index)
{
    qDebug() << "begin to set graphics rgb.";
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    if (index < 0 || index >= kGraphicsColorCount) {
        qDebug() << "Set graphics rgb with wrong color!";
        return -1;
    }
    if (writeRgbBytes(kGraphicsColors[index].rgb, "") != 0)
        return -2;
    qDebug() << "Set graphics rgb color successed：" << index;
    // Off keeps the last colour, so that switching on restores it.
    if (index != kGraphicsColorOff)
        saveGraphicsColor(index);
    return 0;
}

// Falls back to 0, white, for anything unusable: a missing key reads as -1, text fails the
// conversion, and 7 lies above the last saved colour.
int GraphicsAccessoryManager::readSavedGraphicsColor()
{
    const QSettings settings(configPath(), QSettings::IniFormat);
    bool number = false;
    const int index = settings.value(colorKey, -1).toInt(&number);
    return number && index >= 0 && index <= kLastSavedColor ? index : 0;
}

void GraphicsAccessoryManager::saveGraphicsColor(int index)
{
    // The settings class writes beside the old file and moves the new one over it.
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setValue(colorKey, index);
    // Writes now rather than in the destructor, so that the status checked next includes the
    // result of the write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning().noquote() << "Cannot save" << configPath() + QStringLiteral(":")
                             << (settings.status() == QSettings::AccessError ? "the file cannot be written"
                                                                             : "the file is malformed");
}

} // namespace vornAccessoryManager
