/*
 * Lays out an installation folder around a copy of the built program, runs that copy with its
 * sockets, registry and user folders pointed inside it, and gathers what it prints. The
 * environment is built anew for each start, so a variable set on an installation reaches only
 * processes started afterwards. Searches, counts and property lookups all drain the process's pipe
 * into one growing string and work on the whole of it.
 */
#include "VornProcess.h"

#include "support/EventWaits.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace vorn::test {

VornInstallation::VornInstallation()
    : m_ownFolder(std::make_unique<QTemporaryDir>())
    , m_path(m_ownFolder->path())
{
    install();
}

// m_ownFolder stays null here, so the caller's folder is not deleted with the installation.
VornInstallation::VornInstallation(const QString& folder)
    : m_path(folder)
{
    install();
}

void VornInstallation::install()
{
    const QDir dir(m_path);
    for (const char* folder : {"tmp", "pipe", "registry", "Users"})
        dir.mkpath(QString::fromLatin1(folder));
    // QFile::copy does not overwrite: a file already staged under this name stays.
    QFile::copy(QStringLiteral(VORN_PROGRAM_PATH), dir.filePath(QStringLiteral("Vorn")));
}

QString VornInstallation::pipeSocketPath() const
{
    return QDir(m_path).filePath(QStringLiteral("pipe/vornPipe"));
}

QProcessEnvironment VornInstallation::environment(const QString& rootDocument) const
{
    const QDir dir(m_path);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The single-instance channel lives in the temporary folder.
    environment.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("VORN_PIPE_DIR"), dir.filePath(QStringLiteral("pipe")));
    environment.insert(QStringLiteral("VORN_REGISTRY_ROOT"), dir.filePath(QStringLiteral("registry")));
    environment.insert(QStringLiteral("VORN_USERS_DIR"), dir.filePath(QStringLiteral("Users")));
    environment.insert(QStringLiteral("VORN_SCM_SOCKET"), dir.filePath(QStringLiteral("no-manager.sock")));
    environment.insert(QStringLiteral("VORN_ROOT_DOCUMENT"), QStringLiteral(FIXTURE_DIR "/") + rootDocument);
    // The first network check finds the network at once, whatever the machine's.
    environment.insert(QStringLiteral("VORN_NETWORK_STATE"), QStringLiteral("connected"));
    // Inserted last so that a test's value replaces the default of the same name, such as
    // "connected" above.
    environment.insert(m_variables);
    return environment;
}

VornProcess::VornProcess(const VornInstallation& installation, const QStringList& arguments,
                         const QString& rootDocument)
{
    m_process.setProcessEnvironment(installation.environment(rootDocument));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(installation.path());
    m_process.start(installation.path() + QStringLiteral("/Vorn"), arguments);
    // Why a start failed belongs in the failure message.
    if (!m_process.waitForStarted())
        m_output = QStringLiteral("Vorn did not start: ") + m_process.errorString() + QLatin1Char('\n');
}

VornProcess::~VornProcess()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

QString VornProcess::output()
{
    // readAll() hands out each byte once, hence the appending.
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

bool VornProcess::waitForOutput(const QString& text)
{
    return waitUntil([&] { return output().contains(text); });
}

int VornProcess::count(const QString& text)
{
    return int(output().count(text));
}

QJsonObject VornProcess::properties(const QString& stage)
{
    // The first line of the stage counts. For "ATLOAD" the marker has 12 characters: found at 40
    // with the line ending at 90, the JSON is the 38 characters from 52. A stage not printed yet
    // gives an empty object.
    const QString marker = QStringLiteral("qml: ") + stage + QLatin1Char(' ');
    const QString text = output();
    const qsizetype start = text.indexOf(marker);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    const qsizetype from = start + marker.size();
    return QJsonDocument::fromJson(text.mid(from, end < 0 ? -1 : end - from).toUtf8()).object();
}

bool VornProcess::waitForExit(int limitMs)
{
    const bool ended = waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, limitMs);
    // Keeps the last output for failure messages, after a timeout too.
    output();
    return ended;
}

void VornProcess::kill()
{
    m_process.kill();
    // Waits so that the process has gone before a test inspects its files or starts the next one.
    m_process.waitForFinished();
}

} // namespace vorn::test
