#pragma once
// The fixed waits and intervals of Vorn, in milliseconds as specified. Read
// them through vorn::timing (scaled() for timers, sleep() for waits).

namespace vorn::core::timing {

// Pipe client: connection, start-up queries, replies and the setting reset.
inline constexpr int pipeReconnectIntervalMs = 5000;
inline constexpr int pipeConnectWaitMs = 1000;
inline constexpr int pipeInitInfosFirstWaitMs = 2000;
inline constexpr int pipeInitInfosStepWaitMs = 500;
inline constexpr int pipeFirstPowerModeRetryWaitMs = 30000;
inline constexpr int pipeSettingResetMs = 20000;
inline constexpr int pipeMcuLeaveRestartWaitMs = 1000;
inline constexpr int pipeEcUpdateRestartWaitMs = 300000;
// How long the service may take to answer the EC hand-over before it counts as refused.
inline constexpr int pipeEcUpdateAnswerWaitMs = 60000;
// The send queue's pause: 500 ms, 10 ms once a Zuno LED level is sent.
inline constexpr int pipeSendIntervalMs = 500;
inline constexpr int pipeZunoLedSendIntervalMs = 10;
// Seconds the system waits before it restarts, handed to the system as they are.
inline constexpr int restartDelaySeconds = 3;

// Power manager: the poll of the power status and the sleep-button action,
// and the display wake-up after the adapter comes back (a wait, then two
// Caps Lock taps this far apart).
inline constexpr int powerPollIntervalMs = 1000;
inline constexpr int powerDisplayWakeWaitMs = 2000;
inline constexpr int powerCapsLockTapGapMs = 50;

// Tray: the tooltip and menu-leave polls, and how long the low-battery
// balloon stays (a duration handed to the notification area as it is).
inline constexpr int trayHoverIntervalMs = 100;
inline constexpr int trayMenuLeaveIntervalMs = 100;
inline constexpr int trayBalloonDisplayMs = 10000;

// Accessory pop-up: the check after an attachment and how long it stays.
inline constexpr int accessoryCheckIntervalMs = 1000;
inline constexpr int accessoryPopupHideMs = 5000;

// Location report: the wait for one position and the report's transfer time-out.
inline constexpr int locationUpdateTimeoutMs = 60000;
inline constexpr int locationReportTransferTimeoutMs = 5000;

// Stored credentials: the pause before a read pair goes to the sign-in screen,
// and the longest wait for the keyring's answer to one save, read or delete
// (never scaled, as it covers how busy the machine is).
inline constexpr int credentialReadWaitMs = 2000;
inline constexpr int credentialStoreAnswerWaitMs = 5000;

// Orientation sensor: the poll while the screen follows the Zuno's orientation.
inline constexpr int sensorPollIntervalMs = 1000;

// Start-up: the single-instance channel, the resource unpacking and the
// service start.
inline constexpr int raiseConnectWaitMs = 30000;
inline constexpr int raiseWriteWaitMs = 30000;
inline constexpr int unpackRunWaitMs = 30000;
inline constexpr int unpackSettleMs = 1000;
inline constexpr int serviceStartWaitMs = 30000;

// Quit: the pause before the send queue stops, then the bounded waits for
// the messages still queued and the one taken, and for the socket to write them.
inline constexpr int quitQueuePauseMs = 500;
inline constexpr int quitQueueFinishWaitMs = 1500;
inline constexpr int quitSocketWriteWaitMs = 1000;
// A web worker thread still running past those waits: the further wait for its end.
inline constexpr int quitWorkerEndWaitMs = 10000;
// The session's end: how often the quit is asked again until the event loop ends.
inline constexpr int sessionEndQuitRepeatMs = 100;

} // namespace vorn::core::timing
