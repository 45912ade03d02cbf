#pragma once
// scmd on a private socket and state folder, with sc and the kit's test
// service beside it: what the end-to-end tests of the manager and the kit
// need. The test process talks to that scmd too (VORN_SCM_SOCKET), and the
// manager's waits run scaled down.

#include "scm/ServiceTypes.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <iomanip>
#include <ostream>

// Texts as texts in failure messages (lists of them follow).
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << std::quoted(text.toStdString());
}

namespace vorn::test {

struct ScResult {
    int exitCode = -1;
    QString output;
};

class ScmdFixture {
public:
    ScmdFixture();
    ~ScmdFixture();
    ScmdFixture(const ScmdFixture&) = delete;
    ScmdFixture& operator=(const ScmdFixture&) = delete;

    // Adds a variable to the environment that scmd, and so its services, start with.
    void addEnvironment(const QString& name, const QString& value);
    // Starts scmd and waits until it answers.
    void startScmd();
    // Ends scmd as the system's shutdown does and waits for it.
    void stopScmd();
    // Starts scmd for a start that must fail and gives its exit code.
    int runScmdToItsEnd();
    // scmd's next start gets at most that many file descriptors.
    void limitOpenFiles(int count);
    // The next start runs another build of scmd.
    void useScmd(const QString& program) { m_scmd.setProgram(program); }
    qint64 scmdProcessId() const { return m_scmd.processId(); }

    // Runs a program to its end; its output is standard output and error together.
    static ScResult run(const QString& program, const QStringList& arguments);
    ScResult sc(const QStringList& arguments) const;
    // sc run as the unprivileged user "nobody".
    ScResult scAsNobody(const QStringList& arguments) const;
    // The arguments that run the program as "nobody" through setpriv.
    static QStringList asNobody(const QString& program);

    // The test service's settings for its next start: mode, service flags, ...
    void configureService(const QString& key, const QVariant& value) const;
    // Creates the test service under name with the extra sc options.
    ScResult createTestService(const QString& name, const QStringList& options = {}) const;
    // The test service's log, one entry per line.
    QStringList serviceLog() const;
    int countInLog(const QString& prefix) const;
    // What scmd wrote, and what a service's process wrote.
    QString scmdOutput() const;
    QString serviceOutput(const QString& name) const;
    QString serviceOutputPath(const QString& name) const;

    vorn::scm::ServiceStatus status(const QString& name) const;
    // Waits until the condition holds; false when it still does not after a
    // limit that only a failing test reaches.
    static bool waitFor(const std::function<bool()>& condition);
    bool waitForState(const QString& name, quint32 state) const;
    // Waits until the service's process has ended.
    bool waitForNoProcess(const QString& name) const;

    QString testServicePath() const;
    QString serviceDirectory() const;
    QString socketPath() const;
    // Where scmd keeps its service database.
    QString databasePath() const;

private:
    QTemporaryDir m_root;
    QProcess m_scmd;
};

} // namespace vorn::test
