#pragma once
// The service's part in firmware updates: the EC image moved into Flasko's
// folder and flashed by Flasko with the EC left to it, and the accessory's
// MCU switched into its boot loader through XEC_MCU_UPDATE_CTRL, programmed
// by the serial flasher and switched back. Every change of the register is
// made on a shadow copy, only while ecMutex is held, and then written whole.

#include <QMutex>
#include <QString>

#include <cstdint>

namespace vornDeviceInfos {

class FirmwareUpdateManager {
public:
    static FirmwareUpdateManager* instance();

    // The service's own EC update: 0, or 1 when the settings rewrite, the copy or Flasko's start fails.
    int requestEcUpdate(const QString& imageName);
    // 0, or 1 when the name is refused or the copy fails.
    int copyEcUpdateFile(const QString& imageName);
    bool modifyEcIniFile(const QString& settingsPath, const QString& imageName);
    // Runs Flasko in its folder and waits for it, however long it takes;
    // false when it could not be started.
    bool ecUpdate();

    // 0, -1 when the update fails, 1 when the image cannot be had.
    int copyMcuUpdateFile(const QString& imageName);
    int updateMcuFromFile(const QString& path);
    // The whole MCU update with ecMutex held throughout: 0 or -1.
    int mcuUpdate(const QString& image, bool localFile);
    // At most three runs of the serial flasher: 0 or -1.
    int mcuUpdateProcess(const QString& image, bool localFile);

    // Around a flash that the control centre performs: 0 or -1; leave always 0.
    int enterMcuUpdateMode();
    int leaveMcuUpdateMode();

private:
    struct ControlStep {
        std::uint8_t bit;
        bool set;
    };
    using PulseSequence = ControlStep[4];
    static const PulseSequence kEnterBootLoader;
    static const PulseSequence kLeaveBootLoader;

    FirmwareUpdateManager() = default;
    // The callers below hold ecMutex.
    bool readUpdateControl();
    // Whether the shadow holds the register's bits, reading it when no read has succeeded yet.
    bool updateControlKnown();
    // Every step is written (each followed by its wait); -1 when any write failed.
    int writeSequence(const PulseSequence& steps);

    std::uint8_t m_updateControl = 0xFF;
    bool m_updateControlRead = false;
};

} // namespace vornDeviceInfos
