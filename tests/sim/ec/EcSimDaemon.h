#pragma once
// ecsimd as tests meet it: a real daemon on a private socket, and ecsimctl
// runs against it.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorn::ecsim::test {

struct CtlRun {
    int exitCode = -1;
    QString output;
    QString error;
};

class EcSimDaemon {
public:
    EcSimDaemon();
    ~EcSimDaemon();
    EcSimDaemon(const EcSimDaemon&) = delete;
    EcSimDaemon& operator=(const EcSimDaemon&) = delete;

    // Starts ecsimd and waits until it serves; extra arguments go to ecsimd.
    bool start(const QStringList& arguments = {});
    // Ends it with SIGTERM, as scripts do, and waits for it; true when it
    // then ended by itself with exit code 0.
    bool stop();
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    QString socketPath() const { return m_dir.filePath(QStringLiteral("ecsim.sock")); }
    QString folder() const { return m_dir.path(); }
    CtlRun ctl(const QStringList& arguments) const;
    // What the last start wrote until it served.
    QString output() const { return m_output; }
    QString errorOutput() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

    static QString ecsimdPath();
    static QString ecsimctlPath();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_output;
};

} // namespace vorn::ecsim::test
