/*
 * Answers questions about the PC for the pages and the web report. Most getters ask the system
 * anew on each call, pass the answer to the parsers and put a fixed text in place of a missing
 * result. The product model and name are the exception: the constructor reads them once and later
 * calls use the stored values. The accessory code is set from outside and steers which graphics
 * dock is named. The remaining methods set the wallpaper, read the power mode from a file and open
 * Windows settings pages.
 */
#include "core/deviceinfo/DeviceInfos.h"

#include "core/base/ApplicationVersion.h"
#include "core/deviceinfo/DeviceInfoParsers.h"
#include "display/Wallpaper.h"
#include "sysinfo/GraphicsAdapterMemory.h"
#include "sysinfo/SystemInformation.h"
#include "system/ShellPages.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QSettings>
#include <QSysInfo>

namespace {

namespace parse = vorn::core::deviceinfo;
using vorn::sysinfo::systemInformation;

// The WMI queries, by the text the system runs them with.
constexpr const char* videoControllerQuery = "Get-WmiObject Win32_VideoController | Select-Object -ExpandProperty Name";
constexpr const char* operatingSystemQuery = "Get-WmiObject Win32_OperatingSystem | Select-Object -ExpandProperty Caption";
constexpr const char* diskDriveQuery = "Get-WmiObject Win32_DiskDrive | Select-Object -ExpandProperty Size";
constexpr const char* baseBoardQuery = "Get-WmiObject Win32_BaseBoard | Select-Object -ExpandProperty Product";
constexpr const char* computerSystemQuery = "Get-WmiObject Win32_ComputerSystem | Select-Object -ExpandProperty Model";
constexpr const char* biosQuery = "Get-WmiObject Win32_BIOS | Select-Object -ExpandProperty SerialNumber";

// The PCI vendor number of NVIDIA, by which getGraphicsMemorySize picks the adapter to measure.
constexpr quint16 nvidiaVendorId = 0x10DE;
// The accessory code for which getGraphicsType names a fixed card without a query.
constexpr quint8 secondGraphicsDockCode = 5;
const QString unknownGpu = QStringLiteral("Unknown GPU");
const QString noValidSerialNumber = QStringLiteral("No valid serial number");

QDebug log()
{
    // The returned stream writes its line when it is destroyed, at the end of the caller's
    // statement.
    return qDebug().noquote().nospace();
}

QDebug warning()
{
    return qWarning().noquote().nospace();
}

void openSettingsPage(const char* caller, const char* address)
{
    log() << caller << " Enter |";
    vorn::system::openShellPage(QString::fromLatin1(address));
    log() << caller << " Leave |";
}

} // namespace

DeviceInfos* DeviceInfos::instance()
{
    // Created on the first call, which therefore waits for the constructor's two product queries.
    // The object is never deleted here, so it stays usable while other statics are destroyed at
    // exit.
    static DeviceInfos* const one = new DeviceInfos();
    return one;
}

DeviceInfos::DeviceInfos()
    : appVersion(vorn::core::applicationVersion())
{
    log() << "DeviceInfos object is create!";
    log() << "app version is :" << appVersion;
    // Fills the product model, the product name and the Brio flag, which the getters only read
    // afterwards.
    getProductType();
}

DeviceInfos::~DeviceInfos()
{
    log() << "DeviceInfos object is kill!";
}

// Runs one query and waits for its output; caller serves only to mark the log line.
QString DeviceInfos::runQuery(const char* queryText, const char* caller)
{
    const QByteArray output = systemInformation().query(QString::fromLatin1(queryText));
    log() << caller << " output: " << output;
    return QString::fromUtf8(output);
}

QString DeviceInfos::productText(const char* queryText)
{
    const QString text = runQuery(queryText, "getProductType").trimmed();
    // Only warns: the empty text goes back to getProductType, which then leaves its member as it
    // was.
    if (text.isEmpty())
        warning() << "getProductType new: No productType found.";
    return text.simplified();
}

void DeviceInfos::getProductType()
{
    if (const QString board = productText(baseBoardQuery); !board.isEmpty())
        productModel = board;
    if (const QString model = productText(computerSystemQuery); !model.isEmpty())
        productName = model;
    // The flag must be set before the name is replaced, as afterwards nothing else tells a Brio
    // from an Alto. From here on getProductName answers "Vorn Alto" for both.
    if (productName == QLatin1String("Vorn Brio")) {
        isVornBrio = true;
        productName = QStringLiteral("Vorn Alto");
    }
}

// The member keeps the full board product, which is parsed on each call: "XX-P6201-PCB" logs "PCB"
// as the last part and returns "P6201".
QString DeviceInfos::getProductModel()
{
    QString lastPart;
    const QString model = parse::productModelNumber(productModel, &lastPart);
    log() << "product_Model lastPart: " << lastPart;
    log() << "product_Model: " << model;
    return model;
}

QString DeviceInfos::getProductName()
{
    return productName;
}

QString DeviceInfos::getCountry()
{
    const QLocale::Territory territory = QLocale::system().territory();
    // Without a known territory the answer is empty rather than Qt's own name for that case.
    const QString country = territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
    log() << "Country:" << country;
    return country;
}

QString DeviceInfos::getDeviceName()
{
    return QSysInfo::machineHostName();
}

QString DeviceInfos::getSerialNumber()
{
    const QString output = runQuery(biosQuery, "getSerialNumber");
    // Silent and unusable output are told apart only in the log; the caller gets the same text for
    // both, so it must compare with that text and not test for empty.
    if (output.trimmed().isEmpty()) {
        warning() << "No serial number found new.";
        return noValidSerialNumber;
    }
    const std::optional<QString> serial = parse::serialNumber(output);
    if (!serial) {
        warning() << "No valid serial number retrieved new.";
        return noValidSerialNumber;
    }
    log() << "Final extracted serial number new:" << *serial;
    return *serial;
}

QString DeviceInfos::getProcessor()
{
    return parse::shortProcessorName(systemInformation().processorName());
}

QString DeviceInfos::getGpuType()
{
    // No match gives "Unknown GPU", never an empty text.
    return parse::ownGraphicsAdapter(runQuery(videoControllerQuery, "getGpuType")).value_or(unknownGpu);
}

QString DeviceInfos::getGraphicsType()
{
    // Checked before the query, so this dock is named even when the system does not list its card.
    if (accessoryCode.load() == secondGraphicsDockCode)
        return QStringLiteral("NVIDIA GeForce RTX 5060 Ti 16GB");
    const QString output = runQuery(videoControllerQuery, "getGraphicsType");
    // The memory size is read only if an NVIDIA line turns up: "NVIDIA GeForce RTX 4060 Ti" with
    // 15.9 GiB becomes "NVIDIA GeForce RTX 4060 Ti 16GB".
    return parse::dockGraphicsAdapter(output, [this] { return getGraphicsMemorySize(); }).value_or(unknownGpu);
}

QString DeviceInfos::getGraphicsMemorySize()
{
    const std::optional<quint64> bytes =
        vorn::sysinfo::graphicsAdapterMemory().dedicatedMemoryOfFirstAdapter(nvidiaVendorId);
    // Empty both without an NVIDIA adapter and for a size outside the known bands; the adapter's
    // name then stands without a size.
    if (!bytes)
        return {};
    const double gibibytes = double(*bytes) / (1024.0 * 1024.0 * 1024.0);
    log() << "NVIDIA graphics memory size is " << gibibytes;
    return parse::graphicsMemoryBand(gibibytes);
}

QString DeviceInfos::getMemorySize()
{
    return parse::memorySizeText(systemInformation().totalPhysicalMemory());
}

QString DeviceInfos::getStorageSize()
{
    // Lists the drives by name from the system information, whereas getPhysicalDrivesSize numbers
    // the disks that the WMI query reports.
    return parse::storageLines(systemInformation().drives());
}

QString DeviceInfos::getPhysicalDrivesSize()
{
    const QString sizes = parse::physicalDrivesText(runQuery(diskDriveQuery, "getPhysicalDrivesSize"));
    log() << "getPhysicalDrivesSize: Physical drives size is " << sizes;
    return sizes;
}

QString DeviceInfos::getBiosVersion()
{
    const QString version = systemInformation().biosVersion();
    log() << "BiosVersion: " << version;
    return version;
}

QString DeviceInfos::getECVersion()
{
    vorn::sysinfo::SystemInformation& system = systemInformation();
    // If only one of the two numbers is missing, the dot stays, as in "1."; if both are, the text
    // is empty.
    const QString version = parse::ecVersionText(system.ecFirmwareMajorRelease(), system.ecFirmwareMinorRelease());
    log() << "ECVersion: " << version;
    return version;
}

QString DeviceInfos::getOperatingSystemType()
{
    log() << "getOperatingSystemType: Starting getOperatingSystemType()";
    const std::optional<QString> caption =
        parse::operatingSystemCaption(runQuery(operatingSystemQuery, "getOperatingSystemType"));
    // None means the query gave no line at all, for instance because it failed.
    if (!caption) {
        warning() << "getOperatingSystemType: Could not detect OS. Returning 'Unknown OS'";
        return QStringLiteral("Unknown OS");
    }
    log() << "getOperatingSystemType: Detected OS:" << *caption;
    return *caption;
}

void DeviceInfos::setAccessoryCodeForQml(quint8 data)
{
    // getGraphicsType reads this code, so a change takes effect at its next call.
    accessoryCode.store(data);
}

QString DeviceInfos::getAccessoryCodeForQml() const
{
    return QString::number(accessoryCode.load());
}

void DeviceInfos::setWallpaper(int model, QString imagePath)
{
    const QString path = QDir::toNativeSeparators(imagePath);
    // Loads the whole image just to see that it can be decoded; a missing or damaged file leaves
    // the present wallpaper alone.
    if (QImage(path).isNull())
        return;
    // A model outside 0 to 5 passes no fit, but the image is still handed over.
    vorn::display::wallpaper().setWallpaper(path, parse::wallpaperFit(model));
}

int DeviceInfos::getEcPowerModeFromConfig()
{
    // The path is relative to the working directory, not to the program. A missing file or key
    // gives mode 1, a value that is no number gives 0.
    const QSettings config(QStringLiteral("./ecPowerMode_config.ini"), QSettings::IniFormat);
    const int mode = config.value(QStringLiteral("ecPowerMode"), 1).toInt();
    log() << "ec power mode set to config is: " << mode;
    return mode;
}

void DeviceInfos::openCameraPrivacySettings()
{
    // The "ms-settings:" addresses are opened by Windows itself, in its Settings app.
    openSettingsPage("openCameraPrivacySettings", "ms-settings:privacy-webcam");
}

void DeviceInfos::openMicrophonePrivacySettings()
{
    openSettingsPage("openMicrophonePrivacySettings", "ms-settings:privacy-microphone");
}

void DeviceInfos::openRotationLockSettings()
{
    openSettingsPage("openRotationLockSettings", "ms-settings:display");
}

int DeviceInfos::isDeviceVornBrio()
{
    // Still 1 after getProductType has replaced the name, so use this and not getProductName to
    // recognise a Brio.
    return isVornBrio ? 1 : 0;
}

void DeviceInfos::requestLedControl(int index)
{
    // Writes the request to the log and changes nothing.
    log() << "requestLedControl: indicator light function " << index << " requested, nothing to switch.";
}

QString DeviceInfos::getWindowsVersion()
{
    // The architecture is that of the running processor, not of the build, so a 32-bit build on
    // 64-bit Windows still reports "-64".
    const QString version = parse::windowsVersionText(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
    log() << "win ver: " << version;
    return version;
}
