/*
 * Turns register and EEPROM accesses into port traffic: a command byte, then address and value
 * bytes, each sent after a poll of the status port. The xdata calls are built from the byte calls,
 * and the EEPROM calls from xdata accesses to the address, count, data, command and status
 * registers. Xdata failures come back as nonzero, while the EEPROM calls judge the outcome by the
 * status register.
 */
#include "HostSequence.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim::test {

namespace ec = vornDeviceInfos::ec;

namespace {
constexpr int kPollLimit = 1000;
}

std::uint8_t HostSequence::status()
{
    return m_ports->read(ec::EC_SC);
}

int HostSequence::sendCommandByte(std::uint8_t command)
{
    // Each data read takes one leftover byte, so an old answer isn't taken for this command's
    // reply. Running out of rounds is no failure here; the IBF wait still follows.
    for (int i = 0; i < kPollLimit && (status() & ec::EC_STATUS_OBF); ++i)
        m_ports->read(ec::EC_DATA);
    int waits = 0;
    while (status() & ec::EC_STATUS_IBF) {
        if (++waits >= kPollLimit)
            return -1;
    }
    m_ports->write(ec::EC_SC, command);
    return 0;
}

int HostSequence::sendDataByte(std::uint8_t value)
{
    for (int i = 0; i < kPollLimit; ++i) {
        if (!(status() & ec::EC_STATUS_IBF)) {
            m_ports->write(ec::EC_DATA, value);
            return 0;
        }
    }
    return -1;
}

int HostSequence::readDataByte(std::uint8_t& out)
{
    for (int i = 0; i < kPollLimit; ++i) {
        if (status() & ec::EC_STATUS_OBF) {
            out = m_ports->read(ec::EC_DATA);
            return 0;
        }
    }
    return -1;
}

int HostSequence::readXdata(std::uint16_t address, std::uint8_t& out)
{
    if (sendCommandByte(ec::EC_CMD_XDATA_READ) || sendDataByte(address >> 8)
        || sendDataByte(address & 0xFF))
        return -1;
    return readDataByte(out);
}

int HostSequence::writeXdata(std::uint16_t address, std::uint8_t value)
{
    if (sendCommandByte(ec::EC_CMD_XDATA_WRITE) || sendDataByte(address >> 8)
        || sendDataByte(address & 0xFF))
        return -1;
    return sendDataByte(value);
}

int HostSequence::read(std::uint16_t address)
{
    std::uint8_t value = 0;
    return readXdata(address, value) == 0 ? value : -1;
}

int HostSequence::eepromStatus(int furtherReads, std::uint8_t status)
{
    // A failed read leaves status as it was, so a busy chip still counts as busy and the loop goes
    // on.
    for (int i = 0; status == ec::EEP_STATUS_BUSY && i < furtherReads; ++i)
        readXdata(ec::eep_status, status);
    if (status == ec::EEP_STATUS_DONE)
        return 0;
    return status == ec::EEP_STATUS_BUSY ? -1 : -2;
}

void HostSequence::startEeprom(std::uint16_t address, std::uint8_t command)
{
    writeXdata(ec::eep_addr_lo, address & 0xFF);
    writeXdata(ec::eep_addr_hi, address >> 8);
    writeXdata(ec::eep_count, 1);
    // The command goes last, when address and count are in place.
    writeXdata(ec::eep_cmd, command);
}

int HostSequence::readEeprom(std::uint16_t address)
{
    startEeprom(address, ec::EEP_CMD_READ);
    std::uint8_t status = 0xFF;
    readXdata(ec::eep_status, status);
    const int result = eepromStatus(10, status);
    if (result != 0)
        return result;
    std::uint8_t value = 0;
    return readXdata(ec::eep_data, value) == 0 ? value : 255;
}

int HostSequence::writeEeprom(std::uint16_t address, std::uint8_t value)
{
    writeXdata(ec::eep_data, value);
    startEeprom(address, ec::EEP_CMD_WRITE);
    std::uint8_t status = 0xFF;
    readXdata(ec::eep_status, status);
    // The second reading replaces the first, so up to twelve reads are made: two here, ten in
    // eepromStatus.
    readXdata(ec::eep_status, status);
    return eepromStatus(10, status);
}

} // namespace vorn::ecsim::test
