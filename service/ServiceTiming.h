#pragma once
// The fixed waits and intervals of VornService, in milliseconds as specified.
// Read them through vorn::timing (scaled() for timers, sleep() for waits).

namespace vornDeviceInfos::timing {

// EC access layer: the wait step between port polls, the pause of a library
// reload, and the waits of the EEPROM window.
inline constexpr int ecWaitStepMs = 5;
inline constexpr int ecLibraryReloadWaitMs = 500;
inline constexpr int eepromStartWaitMs = 10;
inline constexpr int eepromStatusPollWaitMs = 5;

// EC polling thread: between the three reads of the accessory's version.
inline constexpr int mcuVersionReadGapMs = 50;

// Power-mode manager.
inline constexpr int powerControlReadBackWaitMs = 10;
inline constexpr int powerModeFirstFailWaitMs = 10;
inline constexpr int powerModeLastRetryWaitMs = 50;
inline constexpr int powerLimitStepWaitMs = 10;
inline constexpr int powerLimitCheckWaitMs = 5;
inline constexpr int zunoChargingReadWaitMs = 700;
inline constexpr int productPowerModeReadBackWaitMs = 10;

// Pipe send thread: the pause before each message.
inline constexpr int sendQueuePauseMs = 500;

// Application commands of the EC: the step between a command's writes and
// reads, and the re-reads of the command register of the dock's LED and of
// the graphics dock's lighting.
inline constexpr int appCommandStepWaitMs = 10;
inline constexpr int dockLedCommandReReadWaitMs = 10;
inline constexpr int graphicsRgbCommandReReadWaitMs = 50;
inline constexpr int graphicsRgbGreenReadWaitMs = 30;

// Pipe server: smart charging turned back on after 5 days; how long a socket
// file left behind may take to answer before it counts as stale.
inline constexpr int smartChargingResetMs = 432000000;
inline constexpr int pipeStaleSocketProbeMs = 1000;

// Firmware-update relays: the settling wait before the update-control
// register is read, the wait after each of its writes, the wait after the
// serial flasher, and the wait before a failed link check is answered.
inline constexpr int mcuUpdateSettleWaitMs = 1000;
inline constexpr int mcuUpdateControlWriteWaitMs = 1000;
inline constexpr int mcuFlasherSettleWaitMs = 1000;
inline constexpr int mcuHandshakeFailWaitMs = 2000;

// Graphics card: the wait before an engage, after the disengage push, between
// enabling the card and its audio, before disabling the audio and between
// disable attempts, inside the HD-audio reset, before the ban of an accessory
// update, before the resume engage, and the limit on the dialog started from
// a user session.
inline constexpr int gpuEngageStartWaitMs = 3000;
inline constexpr int gpuDisengagePushWaitMs = 2000;
inline constexpr int gpuEnableAudioWaitMs = 2000;
inline constexpr int gpuDisableAudioWaitMs = 500;
inline constexpr int gpuDisableRetryWaitMs = 500;
inline constexpr int hdAudioResetWaitMs = 1000;
inline constexpr int gpuMcuUpdateBanWaitMs = 3000;
inline constexpr int gpuResumeEngageDelayMs = 2000;
inline constexpr int serviceGuiUserSessionLimitMs = 30000;

// EC polling loop: the pause between its steps, and the wait after the first detection.
inline constexpr int pollStepWaitMs = 100;
inline constexpr int firstDetectionSettleMs = 300;

// Service host: the wait of the program's start before the service runs, and
// the limit on the self-check through the service manager's command line.
inline constexpr int serviceStartWaitMs = 4000;
inline constexpr int serviceSelfCheckLimitMs = 30000;

} // namespace vornDeviceInfos::timing
