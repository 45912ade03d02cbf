/*
 * Maps a driver type number to the script that installs or patches it, using two fixed tables that
 * are only read after they are built. The paths lie below the folder into which driver packages
 * are unpacked, so the folder names here have to agree with those inside the packages. Nothing
 * checks that a script exists; a caller gets the path alone.
 */
#include "web/drivers/DriverScripts.h"

#include <QHash>

namespace vorn::web {

// The table is built on the first call and kept. Keys have to stay unique, since a later entry
// with the same number would replace the earlier one.
QString driverInstallScript(int driverType)
{
    static const QHash<int, QString> scripts{
        {1, "function/Driver/IntelChipsetDeviceSoftware/SetupChipsetInstallScript.bat"},
        {2, "function/Driver/IntelSerialIO/SetupSerialIOInstallScript.bat"},
        {3, "function/Driver/IntelManagementEngineInterface/IntelManagementEngineInterfaceInstallScript.bat"},
        {5, "function/Driver/IntelInnovationPlatformFrameworkManager/"
            "IntelInnovationPlatformFrameworkManagerInstallScript.bat"},
        {6, "function/Driver/IntelGNADriver/IntelGNADriverInstall.bat"},
        {7, "function/Driver/IntelHIDEventFilter/IntelHIDEventFilterInstallScript.bat"},
        {8, "function/Driver/ISSDynamicBusEnumerator/ISSDynamicBusEnumeratorInstallScript.bat"},
        {9, "function/Driver/IntelWirelessBluetooth/IntelWirelessBluetoothInstallScript.bat"},
        {10, "function/Driver/IntelGraphicsDriver/IntelGraphicsDriverInstallScript.bat"},
        {11, "function/Driver/RealtekGamingFamilyController/RealtekGamingFamilyControllerInstallScript.bat"},
        {12, "function/Driver/IntelWiFi6EAX211160Mhz/IntelWiFi6EAX211160MhzInstallScript.bat"},
        {13, "function/Driver/ELANWBFFingerprintSensor/ELANWBFFingerprintSensorInstallScript.bat"},
        {14, "function/Driver/IntelSmartSoundBUS/IntelSmartSoundBUSInstallScript.bat"},
        {15, "function/Driver/RealtekCardReader/RealtekCardReaderInstallScript.bat"},
        {16, "function/Driver/NVIDIAGeforceRTX4060Ti/VornGraphicsDriver/VornGraphicsDriverInstallScript.bat"},
        {17, "function/Driver/IntelAIBoost/IntelAIBoostInstallScript.bat"},
        {18, "function/Driver/IntelPMTDriver/IntelPMTDriverInstall.bat"},
        {19, "function/Driver/IntelPPMDriver/IntelPPMDriverInstallScript.bat"},
        {20, "function/Driver/NVIDIAGeforceRTX5060Ti/VornGraphicsDriver/VornGraphicsDriverInstallScript.bat"},
    };
    // For an absent key, value() returns an empty string and adds nothing to the table, so type 4
    // gives an empty path.
    return scripts.value(driverType);
}

// Types 16 and 20 stand in both tables, and each patch lies in the same card's folder as its
// install script. If one of these folders is renamed, both tables have to change.
QString driverPatchScript(int driverType)
{
    static const QHash<int, QString> scripts{
        {16, "./function/Driver/NVIDIAGeforceRTX4060Ti/VornGraphicsDriverPatch/talvex-nv-43-fix.bat"},
        {20, "./function/Driver/NVIDIAGeforceRTX5060Ti/VornGraphicsDriverPatch/talvex-nv-43-fix.bat"},
    };
    return scripts.value(driverType);
}

} // namespace vorn::web
