#pragma once
// A service on the kit that records what reaches it: its operations, the
// arguments the kit makes its application from, and the power and shutdown
// notifications. On request it ends the way a broken service would.

#include "servicekit/QtService.h"

#include <QObject>

#include <functional>

namespace vorn::test {

using RecordLine = std::function<void(const QString& line)>;

// User commands that end the process without the service stopping.
inline constexpr int crashCommand = 1; // aborts, as a fatal error does
inline constexpr int exitCommand = 2;  // exits with 3
// Runs the service's self-check: "sc query" with its quoted name, as the
// service's host does, and records whether it reads "RUNNING".
inline constexpr int selfCheckCommand = 4;

class RecordingService final : public QtService<QCoreApplication> {
public:
    RecordingService(int argc, char** argv, const QString& name, RecordLine record,
                     bool crashInStart = false);

protected:
    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    void processCommand(int code) override;
    void createApplication(int& argc, char** argv) override;

private:
    RecordLine m_record;
    bool m_crashInStart;
};

class PowerEventRecorder final : public QObject {
    Q_OBJECT
public:
    explicit PowerEventRecorder(RecordLine record);

public slots:
    void prepareForSuspend();
    void handleResume();
    void handleShutdown();

private:
    RecordLine m_record;
};

} // namespace vorn::test
