// The port library binding, byte-wide port access and the EC's handshake.
#include "engine/FlashEngine.h"
#include "engine/FlaskoTiming.h"
#include "engine/SpiSession.h"
#include "engine/WaitLimit.h"

#include "timing/Timing.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace flasko {

// Binds the port library at run time and builds byte-wide port access and the EC handshake on it.
// Until a load succeeds, reads give 0xFF and writes do nothing. The waits poll one status bit up
// to a limit; those made through WaitOutputFull and WaitInputEmpty also leave a lasting timeout
// mark, which the SPI commands check before sending. EnterFlashMode and ProbeAcpiPort clear that
// mark.
std::uint16_t ecStatusPort = 0x3F4;
std::uint16_t ecCommandPort = 0x3F4;
std::uint16_t ecDataPort = 0x3F0;
bool portDriverReady = false;

namespace {

constexpr std::uint8_t kObf = 0x01;
constexpr std::uint8_t kIbf = 0x02;
constexpr std::uint8_t kEnterFlashMode = 0xDC;
constexpr std::uint8_t kAcknowledge = 0x33;
constexpr std::uint8_t kProbe = 0x85;

void* library = nullptr;
void (*out32)(short, short) = nullptr;
short (*inp32)(short) = nullptr;
int (*driverOpen)() = nullptr;
bool timedOut = false;
// True once a byte arrived after the flash command, even one other than the acknowledge.
bool flashModeAnswered = false;

// Reads the status until the bit has the value; false after the limit.
bool waitStatus(std::uint8_t bit, bool set, int limitMs)
{
    const WaitLimit limit(limitMs);
    // The status is read before the limit is checked, so a bit that already has its value passes
    // at once.
    while (((PortIn(ecStatusPort) & bit) != 0) != set) {
        if (limit.passed())
            return false;
    }
    return true;
}

bool boundedWait(std::uint8_t bit, bool set)
{
    if (waitStatus(bit, set, timing::ecWaitLimitMs))
        return true;
    // Direct calls of waitStatus, as in EnterFlashMode, leave this mark alone.
    timedOut = true;
    return false;
}

} // namespace

void markTimedOut()
{
    timedOut = true;
}

std::string PortDriverPath()
{
    char self[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    // "/opt/bin/tool" becomes "/opt/bin/"; without a slash, npos + 1 wraps to 0 and the folder is
    // empty.
    folder = folder.substr(0, folder.rfind('/') + 1);
    return folder + "../libinpoutx64.so";
}

// Extracts nothing: it only tells whether a regular file is at the library's path.
bool ExtractPortDriver()
{
    struct stat info{};
    return ::stat(PortDriverPath().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool LoadPortDriver()
{
    return LoadPortDriverFrom(PortDriverPath());
}

bool LoadPortDriverFrom(const std::string& libraryPath)
{
    // By its full path only: a bare name would search folders that others may write.
    library = libraryPath.find('/') == std::string::npos ? nullptr
                                                        : ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    out32 = reinterpret_cast<void (*)(short, short)>(::dlsym(library, "Out32"));
    inp32 = reinterpret_cast<short (*)(short)>(::dlsym(library, "Inp32"));
    driverOpen = reinterpret_cast<int (*)()>(::dlsym(library, "IsInpOutDriverOpen"));
    if (!out32 || !inp32 || !driverOpen || driverOpen() == 0) {
        UnloadPortDriver();
        return false;
    }
    portDriverReady = true;
    return true;
}

void UnloadPortDriver()
{
    // Cleared before the library closes, so that no port access calls into unmapped code.
    out32 = nullptr;
    inp32 = nullptr;
    driverOpen = nullptr;
    if (library)
        ::dlclose(library);
    library = nullptr;
}

std::uint8_t PortIn(std::uint16_t port)
{
    // 0xFF shows both status bits set: without the library a wait for an empty input buffer runs
    // to its limit, one for output passes at once.
    return inp32 ? static_cast<std::uint8_t>(inp32(static_cast<short>(port)) & 0xFF) : 0xFF;
}

void PortOut(std::uint16_t port, std::uint8_t value)
{
    if (out32)
        out32(static_cast<short>(port), static_cast<short>(value));
}

bool WaitOutputFull()
{
    return boundedWait(kObf, true);
}

bool WaitInputEmpty()
{
    return boundedWait(kIbf, false);
}

bool WriteEcCommand(std::uint8_t command)
{
    if (!WaitInputEmpty())
        return false;
    PortOut(ecCommandPort, command);
    // False here means the byte went out but was not taken in time.
    return WaitInputEmpty();
}

bool WriteEcData(std::uint8_t value)
{
    if (!WaitInputEmpty())
        return false;
    PortOut(ecDataPort, value);
    return WaitInputEmpty();
}

std::uint8_t ReadEcData()
{
    // 0xFF can also be real data; EcTimedOut tells the two apart.
    return WaitOutputFull() ? PortIn(ecDataPort) : 0xFF;
}

bool EnterFlashMode(std::uint8_t& answer)
{
    timedOut = false;
    startSpiSession();
    // The result is ignored: the command goes out even when the buffer stayed full.
    waitStatus(kIbf, false, timing::ecWaitLimitMs);
    PortOut(ecCommandPort, kEnterFlashMode);
    waitStatus(kIbf, false, timing::ecWaitLimitMs);
    flashModeAnswered = waitStatus(kObf, true, timing::ecWaitLimitMs);
    // Read even without an answer, so that the caller has a byte to report.
    answer = PortIn(ecDataPort);
    return flashModeAnswered && answer == kAcknowledge;
}

bool FlashModeAnswered()
{
    return flashModeAnswered;
}

bool ProbeAcpiPort()
{
    timedOut = false;
    waitStatus(kIbf, false, timing::ecWaitLimitMs);
    PortOut(ecCommandPort, kProbe);
    // Success means only that the EC took the command; no data is read.
    return waitStatus(kIbf, false, timing::ecWaitLimitMs);
}

bool EcTimedOut()
{
    return timedOut;
}

} // namespace flasko
