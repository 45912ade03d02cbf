/*
 * Exchanges bytes with the EC over two I/O ports, polling the status flags before a byte is moved.
 * An xdata access is a command byte, two address bytes and one value byte; an EEPROM access is
 * built from several xdata accesses. The port function pointers are shared by every call and
 * nothing here takes a lock, so two threads working at once would mix the bytes of their
 * transactions. When an awaited data byte does not come, the port library is reloaded and the
 * request still fails.
 */
#include "EcDirverControllerHal.h"

#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>

namespace vornDeviceInfos {

namespace {

// Every wait on OBF or IBF gives up after this many wait steps (about 5 s).
constexpr int kWaitStepLimit = 1000;
// Further reads of eep_status while it shows busy.
constexpr int kEepromStatusRereads = 10;

} // namespace

EcDirverControllerHal* EcDirverControllerHal::instance()
{
    static EcDirverControllerHal hal;
    return &hal;
}

// The path must stay declared before m_library in the header, since members are initialised in
// that order and the library is built from the path. The path is relative, so it depends on the
// working directory. A failed load ends the process through qFatal.
EcDirverControllerHal::EcDirverControllerHal()
    // QLibrary adds the platform's prefix and suffix ("lib", ".so"; ".dll").
    : m_libraryPath(QStringLiteral("./function/inpoutx64"))
    , m_library(m_libraryPath)
{
    qDebug() << "dirverControllerHal object is create!";
    if (loadPortLibrary())
        qDebug() << "Library loaded";
    else
        qFatal("Cannot load library");
}

EcDirverControllerHal::~EcDirverControllerHal()
{
    out32Func = nullptr;
    inp32Func = nullptr;
    m_library.unload();
    qDebug() << "Library is kill";
    qDebug() << "dirverControllerHal object is kill!";
}

// False means only that the library did not load. A missing Out32 or Inp32 ends the process
// instead, so after true both pointers can be called.
bool EcDirverControllerHal::loadPortLibrary()
{
    if (!m_library.load())
        return false;
    out32Func = reinterpret_cast<void (*)(short, short)>(m_library.resolve("Out32"));
    inp32Func = reinterpret_cast<short (*)(short)>(m_library.resolve("Inp32"));
    if (!out32Func || !inp32Func)
        qFatal("out32Func or inp32Func is empty!");
    qDebug() << "open out32Func and inp32Func is sucessful!";
    return true;
}

// Runs on the thread whose read timed out, in the middle of its transaction. The pointers are null
// until the library is loaded again, so no other thread may use the ports during the wait; the
// ecMutex held by the caller ensures this.
void EcDirverControllerHal::reloadDLL()
{
    out32Func = nullptr;
    inp32Func = nullptr;
    m_library.unload();
    qDebug() << "Library is kill";
    vorn::timing::sleep(timing::ecLibraryReloadWaitMs);
    if (loadPortLibrary())
        qDebug() << "Library loaded second";
    else
        qFatal("Cannot load library second");
}

std::uint8_t EcDirverControllerHal::status()
{
    // Inp32 returns a signed short; the mask keeps the low byte, so -127 becomes 0x81.
    return static_cast<std::uint8_t>(inp32Func(ec::EC_SC) & 0xFF);
}

void EcDirverControllerHal::waitStep()
{
    vorn::timing::sleep(timing::ecWaitStepMs);
}

int EcDirverControllerHal::sendCommandByte(std::uint8_t command)
{
    // A byte left over from an earlier answer would be taken for this command's.
    for (int drained = 0; drained < kWaitStepLimit && (status() & ec::EC_STATUS_OBF); ++drained) {
        inp32Func(ec::EC_DATA);
        waitStep();
    }
    // The drain above gives up silently at its limit, but an input buffer that stays full is an
    // error, because the command cannot be handed over. The limit allows 1000 waits and 1001
    // status reads.
    for (int waits = 0; status() & ec::EC_STATUS_IBF; ++waits) {
        if (waits == kWaitStepLimit)
            return -1;
        waitStep();
    }
    waitStep();
    out32Func(ec::EC_SC, command);
    waitStep();
    return 0;
}

int EcDirverControllerHal::sendDataByte(std::uint8_t value)
{
    for (int polls = 0; polls < kWaitStepLimit; ++polls) {
        if (!(status() & ec::EC_STATUS_IBF)) {
            // Returning 0 means that the byte was put in the port, not that the EC has taken it;
            // the next send finds that out by polling IBF.
            out32Func(ec::EC_DATA, value);
            return 0;
        }
        waitStep();
    }
    return -1;
}

int EcDirverControllerHal::readDataByte(std::uint8_t& out)
{
    for (int polls = 0; polls < kWaitStepLimit; ++polls) {
        if (status() & ec::EC_STATUS_OBF) {
            // Set on the first delivered byte and not cleared again. The polling thread repeats
            // its first detection until it sees this flag.
            m_ecAnswered.store(true, std::memory_order_relaxed);
            out = static_cast<std::uint8_t>(inp32Func(ec::EC_DATA) & 0xFF);
            return 0;
        }
        waitStep();
    }
    // The reload prepares the ports for later requests; this one is not repeated and out keeps its
    // old value.
    qDebug() << "ec reader not normal, begin to reload dll.";
    reloadDLL();
    return -1;
}

int EcDirverControllerHal::sendXdataAddress(std::uint8_t command, std::uint16_t address)
{
    if (sendCommandByte(command) != 0)
        return -1;
    waitStep();
    // The high byte goes first: address 0x1234 is sent as 0x12, then 0x34.
    if (sendDataByte(static_cast<std::uint8_t>(address >> 8)) != 0)
        return -1;
    waitStep();
    return sendDataByte(static_cast<std::uint8_t>(address & 0xFF));
}

int EcDirverControllerHal::readXdata(std::uint16_t address, std::uint8_t* out)
{
    // A closed gate returns without noteAnswer, so a pause for an update is not logged as a silent
    // EC. On any failure the target byte stays as the caller set it, which readAppByte and
    // pollEepromStatus rely on.
    if (!out || m_ecAccessClosed)
        return -1;
    if (sendXdataAddress(ec::EC_CMD_XDATA_READ, address) != 0)
        return noteAnswer(-1);
    return noteAnswer(readDataByte(*out));
}

int EcDirverControllerHal::writeXdata(std::uint16_t address, std::uint8_t value)
{
    if (m_ecAccessClosed)
        return -1;
    // No wait step before the value.
    if (sendXdataAddress(ec::EC_CMD_XDATA_WRITE, address) != 0)
        return noteAnswer(-1);
    return noteAnswer(sendDataByte(value));
}

int EcDirverControllerHal::noteAnswer(int result)
{
    const bool silent = result != 0;
    // exchange returns the previous state, so only a change is logged: the results -1, -1, 0 give
    // one warning for the silence and one for the recovery.
    if (m_ecSilent.exchange(silent) != silent)
        qWarning() << (silent ? "The EC does not answer: EC requests fail after their waits until it does."
                              : "The EC answers again.");
    return result;
}

void EcDirverControllerHal::startEepromOperation(std::uint16_t address, std::uint8_t command)
{
    writeXdata(ec::eep_addr_lo, static_cast<std::uint8_t>(address & 0xFF));
    writeXdata(ec::eep_addr_hi, static_cast<std::uint8_t>(address >> 8));
    writeXdata(ec::eep_count, 1);
    // The command has to come last, since it starts the operation with the address and count
    // already in the registers.
    writeXdata(ec::eep_cmd, command);
    vorn::timing::sleep(timing::eepromStartWaitMs);
}

std::uint8_t EcDirverControllerHal::pollEepromStatus(std::uint8_t status)
{
    // A failed read leaves status at busy and uses up one of the ten tries. A status that is still
    // busy at the end is returned as such, and both callers turn it into -1.
    for (int reads = 0; status == ec::EEP_STATUS_BUSY && reads < kEepromStatusRereads; ++reads) {
        readXdata(ec::eep_status, &status);
        vorn::timing::sleep(timing::eepromStatusPollWaitMs);
    }
    return status;
}

int EcDirverControllerHal::readEeprom(std::uint16_t address)
{
    if (m_ecAccessClosed)
        return -1;
    startEepromOperation(address, ec::EEP_CMD_READ);
    std::uint8_t status = 0xFF;
    if (readXdata(ec::eep_status, &status) != 0)
        qWarning() << "readEeprom failed";
    else
        qDebug() << "wait eep_status  ";
    status = pollEepromStatus(status);
    if (status == ec::EEP_STATUS_DONE) {
        std::uint8_t value = 0;
        // An EEPROM cell can also hold 255, so that result alone does not prove a failed read.
        return readXdata(ec::eep_data, &value) == 0 ? value : 255;
    }
    if (status == ec::EEP_STATUS_BUSY)
        return -1;
    qWarning() << "read eeprom error";
    return -2;
}

int EcDirverControllerHal::writeEeprom(std::uint16_t address, std::uint8_t value)
{
    if (m_ecAccessClosed)
        return -1;
    // The value must be in the data register before startEepromOperation, which issues the
    // command.
    writeXdata(ec::eep_data, value);
    startEepromOperation(address, ec::EEP_CMD_WRITE);
    std::uint8_t status = 0xFF;
    readXdata(ec::eep_status, &status);
    if (readXdata(ec::eep_status, &status) != 0)
        qWarning() << "writeEeprom failed";
    else
        qDebug() << "wait eep_status ";
    status = pollEepromStatus(status);
    if (status == ec::EEP_STATUS_DONE) {
        qDebug() << "write eeprom success";
        return 0;
    }
    if (status == ec::EEP_STATUS_BUSY) {
        qWarning() << "write eeprom fail after 10 attempts";
        return -1;
    }
    qWarning() << "write eeprom fail";
    return -2;
}

void EcDirverControllerHal::setEcAccessClosed(bool closed)
{
    // This turns away new xdata and EEPROM calls but does not stop one under way, which is why the
    // caller must hold ecMutex. The single-byte methods do not check it.
    m_ecAccessClosed = closed;
}

} // namespace vornDeviceInfos
