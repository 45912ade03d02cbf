/*
 * Runs scmd as a child process inside a temporary folder and lets a test drive it in two ways:
 * through sc processes, and through the manager client in the test process, which finds the same
 * socket by an environment variable. The constructor only prepares the environment, program and
 * arguments, so settings for scmd have to be changed before startScmd or runScmdToItsEnd launches
 * it. Tests then observe the outcome by polling the service status and by reading the log files
 * that scmd and the service write into the folder. The destructor stops scmd while that folder
 * still exists.
 */
#include "ScmdFixture.h"

#include "scm/ServiceManager.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace vorn::test {

namespace {

// The manager's waits (start and control time-outs, 30 s each) at a tenth,
// which still leaves a loaded machine room to answer.
constexpr double timeScale = 0.1;
// Well above the scaled waits of the manager: a start time-out of 30 s becomes 3 s, so its outcome
// shows long before this limit.
constexpr int waitLimitMs = 60000;
constexpr int pollMs = 20;
constexpr int scLimitMs = 60000;

// A file that does not exist yet reads as empty text, which lets a test poll a log before its
// first line is written.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

ScmdFixture::ScmdFixture()
{
    // The socket's folder must be reachable for the unprivileged caller too.
    ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
    QDir(m_root.path()).mkpath(QStringLiteral("service"));
    // These variables are set in the test process itself, so its own client and the sc processes
    // it starts see them. They must be set before the environment is copied below, or scmd would
    // miss them.
    qputenv("VORN_SCM_SOCKET", QFile::encodeName(socketPath()));
    qputenv("VORN_TIME_SCALE", QByteArray::number(timeScale));
    vorn::timing::setScale(timeScale);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KIT_TEST_DIR"), serviceDirectory());
    environment.insert(QStringLiteral("VORN_SERVICE_EARLY_LOG_DIR"), serviceDirectory());
    m_scmd.setProcessEnvironment(environment);
    m_scmd.setProgram(QStringLiteral(SCMD_PATH));
    m_scmd.setArguments({QStringLiteral("--state-dir"), m_root.filePath(QStringLiteral("state")),
                         QStringLiteral("--socket"), socketPath(),
                         QStringLiteral("--system-dir"), m_root.filePath(QStringLiteral("system"))});
    m_scmd.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier runs when a test stops scmd and starts it again.
    // Counts over this log therefore cover the fixture's whole life.
    m_scmd.setStandardOutputFile(m_root.filePath(QStringLiteral("scmd.log")), QIODevice::Append);
}

void ScmdFixture::addEnvironment(const QString& name, const QString& value)
{
    // processEnvironment gives a copy, so the changed one has to be set again.
    QProcessEnvironment environment = m_scmd.processEnvironment();
    environment.insert(name, value);
    m_scmd.setProcessEnvironment(environment);
}

ScmdFixture::~ScmdFixture()
{
    stopScmd();
}

// A started process does not yet listen on its socket, so this polls until the manager can be
// opened. Its assertions are fatal just inside this method; callers need ASSERT_NO_FATAL_FAILURE
// to stop as well.
void ScmdFixture::startScmd()
{
    m_scmd.start();
    ASSERT_TRUE(m_scmd.waitForStarted());
    ASSERT_TRUE(waitFor([] { return vorn::scm::manager().openManager(vorn::scm::Access::Query) == 0; }))
        << scmdOutput().toStdString();
}

void ScmdFixture::stopScmd()
{
    if (m_scmd.state() == QProcess::NotRunning)
        return;
    // SIGTERM lets scmd shut its services down in order; it is killed if that exceeds the limit.
    // The last wait collects the killed process and returns at once when scmd has already ended.
    m_scmd.terminate();
    if (!m_scmd.waitForFinished(waitLimitMs))
        m_scmd.kill();
    m_scmd.waitForFinished();
}

// -1 stands for a crash or for a scmd still running at the limit, and cannot be mistaken for an
// exit code, which is 0 to 255. In the second case the destructor ends the process.
int ScmdFixture::runScmdToItsEnd()
{
    m_scmd.start();
    if (!m_scmd.waitForFinished(waitLimitMs))
        return -1;
    return m_scmd.exitStatus() == QProcess::NormalExit ? m_scmd.exitCode() : -1;
}

void ScmdFixture::limitOpenFiles(int count)
{
    // The modifier runs in the child between fork and exec, so the test process keeps its own
    // limit. It runs after this method has returned, which is why count is captured by value.
    m_scmd.setChildProcessModifier([count] {
        const rlimit limit {rlim_t(count), rlim_t(count)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
}

ScResult ScmdFixture::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(scLimitMs);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

ScResult ScmdFixture::sc(const QStringList& arguments) const
{
    return run(QStringLiteral(SC_PATH), arguments);
}

// The program comes last so that arguments appended to the list go to it and not to setpriv.
// Clearing the groups matters: otherwise the process would keep root's supplementary groups.
QStringList ScmdFixture::asNobody(const QString& program)
{
    return {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
            program};
}

ScResult ScmdFixture::scAsNobody(const QStringList& arguments) const
{
    return run(QStringLiteral("setpriv"), asNobody(QStringLiteral(SC_PATH)) + arguments);
}

// QSettings writes the file at the latest when it is destroyed, so the value is on disk when this
// returns and a service started next can read it.
void ScmdFixture::configureService(const QString& key, const QVariant& value) const
{
    QSettings config(serviceDirectory() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    config.setValue(key, value);
}

ScResult ScmdFixture::createTestService(const QString& name, const QStringList& options) const
{
    // The service process reads its name from the settings, so this has to be in place before a
    // start. The quotes around the path below are part of the stored command line, and qc shows
    // them again.
    configureService(QStringLiteral("name"), name);
    return sc(QStringList{QStringLiteral("create"), name, QStringLiteral("binPath="),
                          QLatin1Char('"') + testServicePath() + QLatin1Char('"')}
              + options);
}

QStringList ScmdFixture::serviceLog() const
{
    // Without SkipEmptyParts the newline at the end would add an empty entry and shift the
    // positions that tests take from the list's size.
    return readAll(serviceDirectory() + QStringLiteral("/log.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int ScmdFixture::countInLog(const QString& prefix) const
{
    int count = 0;
    for (const QString& line : serviceLog())
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

QString ScmdFixture::scmdOutput() const
{
    return readAll(m_root.filePath(QStringLiteral("scmd.log")));
}

QString ScmdFixture::serviceOutput(const QString& name) const
{
    return readAll(serviceOutputPath(name));
}

// Spaces become underscores: "Kit Test Service" writes to state/log/Kit_Test_Service.log.
QString ScmdFixture::serviceOutputPath(const QString& name) const
{
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return m_root.filePath(QStringLiteral("state/log/") + file + QStringLiteral(".log"));
}

vorn::scm::ServiceStatus ScmdFixture::status(const QString& name) const
{
    vorn::scm::ServiceStatus status;
    // 0 is no service state, as they run from 1 (stopped) to 7 (paused). It is set beforehand
    // because the result of the query is not checked here.
    status.currentState = 0;
    vorn::scm::manager().queryServiceStatus(name, &status);
    return status;
}

// The condition is tested before the time, so one that already holds costs no wait, and one that
// comes true during the last sleep still counts. The limit does not interrupt a condition that
// blocks.
bool ScmdFixture::waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > waitLimitMs)
            return false;
        QThread::msleep(pollMs);
    }
    return true;
}

bool ScmdFixture::waitForState(const QString& name, quint32 state) const
{
    return waitFor([&] { return status(name).currentState == state; });
}

bool ScmdFixture::waitForNoProcess(const QString& name) const
{
    return waitFor([&] { return status(name).processId == 0; });
}

QString ScmdFixture::testServicePath() const
{
    return QStringLiteral(KIT_TEST_SERVICE_PATH);
}

QString ScmdFixture::serviceDirectory() const
{
    return m_root.filePath(QStringLiteral("service"));
}

QString ScmdFixture::databasePath() const
{
    return m_root.filePath(QStringLiteral("state/services.json"));
}

QString ScmdFixture::socketPath() const
{
    return m_root.filePath(QStringLiteral("run/scm.sock"));
}

} // namespace vorn::test
