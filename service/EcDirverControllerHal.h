#pragma once
// The service's access to the embedded controller: the port-I/O library loaded
// at run time, the handshakes on the command/status port 0x6C and the data
// port 0x68, single bytes of the EC's xdata space and of its EEPROM, and the
// EC-update gate that keeps the service off the ports while Flasko works.
// Every operation returns 0, or -1 on a time-out; none retries. Callers hold
// ecMutex around each transaction.

#include <QLibrary>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

namespace vornDeviceInfos {

class EcDirverControllerHal : public QObject {
    Q_OBJECT

public:
    static EcDirverControllerHal* instance();
    ~EcDirverControllerHal() override;

    bool loadPortLibrary();
    int sendCommandByte(std::uint8_t command);
    int sendDataByte(std::uint8_t value);
    int readDataByte(std::uint8_t& out);
    int readXdata(std::uint16_t address, std::uint8_t* out);
    int writeXdata(std::uint16_t address, std::uint8_t value);
    // The byte read, 255 when the final read fails, -1 busy, -2 an error status.
    int readEeprom(std::uint16_t address);
    // 0, -1 busy, -2 an error status.
    int writeEeprom(std::uint16_t address, std::uint8_t value);
    // Only the polling thread's pauseEcAccess calls this, holding ecMutex.
    void setEcAccessClosed(bool closed);

    // Whether the EC has delivered a data byte since the service started.
    bool ecAnswered() const { return m_ecAnswered.load(std::memory_order_relaxed); }

signals:
    void reloadDllSignal();

public slots:
    void reloadDLL();

private:
    EcDirverControllerHal();
    std::uint8_t status();
    void waitStep();
    // The command and the two address bytes of an xdata transaction.
    int sendXdataAddress(std::uint8_t command, std::uint16_t address);
    void startEepromOperation(std::uint16_t address, std::uint8_t command);
    // Re-reads eep_status while it shows busy, at most ten more times.
    std::uint8_t pollEepromStatus(std::uint8_t status);
    // The outcome of an xdata transaction: logs once when the EC stops
    // answering and once when it answers again, not every slow failure.
    int noteAnswer(int result);

    std::atomic<bool> m_ecAnswered{false};
    std::atomic<bool> m_ecSilent{false};
    void (*out32Func)(short port, short value) = nullptr;
    short (*inp32Func)(short port) = nullptr;
    const QString m_libraryPath;
    QLibrary m_library;
    std::atomic<bool> m_ecAccessClosed{false};
};

} // namespace vornDeviceInfos
