#pragma once
// The fixed waits and intervals of the web client, in milliseconds as
// specified, and its limits. Read the times through vorn::timing (scaled()
// for timers and time-outs, sleep() for waits).

#include <QtGlobal>

namespace vorn::web::timing {

// A reply read into memory (a check, a list, an account answer) is given up
// as it grows beyond this.
inline constexpr qint64 replyLimitBytes = 4 * 1024 * 1024;

// A download goes to its file as it comes and is given up as it grows (or
// is announced) beyond the bound of what it holds. The update checks announce
// no sizes, so a package's bound is fixed by its kind, generously.
inline constexpr qint64 thumbnailLimitBytes = 4 * 1024 * 1024;
// A full wallpaper, the account picture, a product picture.
inline constexpr qint64 pictureLimitBytes = 16 * 1024 * 1024;
// A BIOS, EC or accessory firmware image.
inline constexpr qint64 firmwareLimitBytes = 256 * 1024 * 1024;
// An application or driver package.
inline constexpr qint64 packageLimitBytes = qint64(4) * 1024 * 1024 * 1024;
// Wallpaper thumbnails and pictures downloading at once; the others wait
// their turn.
inline constexpr int picturesAtOnce = 3;

// A transfer that moves no data for this long is given up.
inline constexpr int transferTimeoutMs = 5000;

// The daily refresh of the product data and the daily update check.
inline constexpr int dailyIntervalMs = 86400000;
// The refresh's pause between dropping the recommendations and asking again.
inline constexpr int refreshRepostWaitMs = 100;

// The daily check's pauses: before the application check, before the
// wallpaper list, and before the driver list's update check.
inline constexpr int dailyCheckAppWaitMs = 3000;
inline constexpr int dailyCheckWallpaperWaitMs = 1000;
inline constexpr int dailyCheckDriverWaitMs = 10000;

// A package download's pause between its transfer and reading it.
inline constexpr int downloadSettleSleepMs = 1000;

// Network check: its interval, the settling wait once the network has come,
// and the retries once it has gone.
inline constexpr int networkCheckIntervalMs = 1000;
inline constexpr int networkSettleWaitMs = 2000;
inline constexpr int networkRetryWaitMs = 5000;
inline constexpr int networkRetryCount = 5;

// A successful sign-in: the account's values first, the success this much later.
inline constexpr int signInSuccessWaitMs = 200;

// Application hand-off: before "path.txt" is written, and after the service
// has been deleted, before the update tool starts.
inline constexpr int appHandOffFirstWaitMs = 2000;
inline constexpr int appHandOffUpdaterWaitMs = 1000;
// BIOS flash: with the sleep button parked before the utility starts, and
// the utility's whole run (a few minutes), past which it is stuck.
inline constexpr int biosPrepareWaitMs = 2000;
inline constexpr int biosFlashRunBoundMs = 1800000;
// A BIOS flash left running by an earlier start: how often its end is looked for.
inline constexpr int biosFlashWatchIntervalMs = 1000;
// After a good flash: the result shown this long before the restart.
inline constexpr int biosRestartWaitMs = 1000;
// Flasko's whole run in the EC update: each of its waits on the EC and on
// the flash chip gives up within 15 s and ends the flash, so a run this long
// is stuck.
inline constexpr int ecFlashToolRunBoundMs = 1800000;
// 7-Zip's run (a listing or an unpacking), and once more after a kill.
inline constexpr int sevenZipWaitMs = 30000;
// A driver install script's whole run, past which it is stuck.
inline constexpr int driverInstallRunBoundMs = 3600000;
// The accessory flasher: its runs, and one run's bound (it takes a minute
// over the serial line), past which it is stuck.
inline constexpr int mcuFlashRuns = 3;
inline constexpr int mcuFlashRunBoundMs = 600000;
// The graphics-dock pop-up's wait for the flash's result: every run of the
// flasher and some minutes for the service's update mode; past it the
// update counts as failed.
inline constexpr int graphicsMcuUpdatePopupBoundMs = mcuFlashRuns * mcuFlashRunBoundMs + 300000;

} // namespace vorn::web::timing
