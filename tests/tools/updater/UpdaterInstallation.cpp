/*
 * Builds a throwaway installation, runs the real update tool in it as a child process and steers
 * that run from outside. Files, the package, limits and the user are prepared first, since start()
 * reads those settings once when it launches the tool. From then on the test follows the tool by
 * polling its log, and changes the process view between waits to let it go on. finish() ends a
 * normal run and kill() a cut one; tree(), log() and progress() then show what is left.
 */
#include "UpdaterInstallation.h"

#include "ScmdFixture.h"

#include "support/EventWaits.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace vorn::updater::test {

namespace {

const QString logName = QStringLiteral("VornAppUpdateLog.txt");
constexpr int runLimitMs = 60000;

// The numbers only have to differ, so that both programs can be in the view at once: every name
// but "Vorn" shares 200.
int processNumber(const QString& program)
{
    return program == QLatin1String("Vorn") ? 100 : 200;
}

} // namespace

UpdaterInstallation::UpdaterInstallation()
{
    QDir(path()).mkpath(QStringLiteral("7z"));
    QFile::link(QStringLiteral("/usr/bin/7z"), filePath(QStringLiteral("7z/7z")));
    vorn = std::make_unique<vorn::test::StubProgram>(filePath(QStringLiteral("Vorn")));
}

UpdaterInstallation::~UpdaterInstallation()
{
    // The tool has to be gone before the members are destroyed, or it could still write into the
    // temporary folders while they are removed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void UpdaterInstallation::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString file = filePath(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // A failed ASSERT leaves only this function, so a caller that must stop too wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    out.write(content);
}

QByteArray UpdaterInstallation::readFile(const QString& relative) const
{
    QFile in(filePath(relative));
    // A file that cannot be opened reads as empty, which lets log() be polled before the tool has
    // created its log.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QMap<QString, QByteArray> UpdaterInstallation::tree() const
{
    QMap<QString, QByteArray> files;
    // Hidden files count, so a leftover such as ".unpackedUpdate/Vorn" shows up in a comparison;
    // empty folders do not.
    QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(path());
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        // A link is recorded by its target, not by the content behind it, so "7z/7z" turning from
        // a link into a file is noticed.
        if (relative != logName && !relative.startsWith(QLatin1String("Vorn.runs/")))
            files.insert(relative, it.fileInfo().isSymLink() ? it.fileInfo().symLinkTarget().toUtf8()
                                                              : readFile(relative));
    }
    return files;
}

void UpdaterInstallation::pack(const QString& stagingFolder, const QStringList& entries,
                               const QString& packageName) const
{
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(stagingFolder);
    // This 7z is found through PATH, so packing works even after replaceSevenZip(). The entries
    // are relative to the staging folder and keep those names in the package.
    sevenZip.start(QStringLiteral("7z"), QStringList{QStringLiteral("a"), filePath(packageName)} + entries);
    ASSERT_TRUE(sevenZip.waitForFinished(runLimitMs));
    ASSERT_EQ(sevenZip.exitCode(), 0) << sevenZip.readAll().toStdString();
}

void UpdaterInstallation::replaceSevenZip(const QByteArray& script) const
{
    // The entry starts as a link to the machine's 7-Zip; writing without removing it first would
    // go through the link to that program.
    QFile::remove(filePath(QStringLiteral("7z/7z")));
    writeFile(QStringLiteral("7z/7z"), "#!/bin/sh\n" + script);
    QFile::setPermissions(filePath(QStringLiteral("7z/7z")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void UpdaterInstallation::setRunning(const QString& program, bool running)
{
    // Mimics /proc: for "Vorn" the entry is "100", with "100/exe" linking to "/opt/vorn/Vorn".
    const QString entry = m_processes.filePath(QString::number(processNumber(program)));
    if (!running) {
        QDir(entry).removeRecursively();
        return;
    }
    QDir().mkpath(entry);
    // Only the link's target names the program; nothing needs to lie there.
    QFile::link(QStringLiteral("/opt/vorn/") + program, entry + QStringLiteral("/exe"));
}

void UpdaterInstallation::limitFileSize(qint64 bytes)
{
    m_fileSizeLimit = bytes;
    // A soft limit only, so that 7-Zip can raise it again.
    replaceSevenZip("ulimit -f unlimited\nexec /usr/bin/7z \"$@\"\n");
}

void UpdaterInstallation::runAsNobody(const QStringList& theirFolders)
{
    m_asNobody = true;
    // Ownership changes only for what exists now, so files have to be written before this call,
    // which itself needs the right to chown.
    for (const QString& folder : QStringList{path(), m_processes.path()} + theirFolders) {
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), folder});
        ASSERT_TRUE(chown.waitForFinished(runLimitMs));
        ASSERT_EQ(chown.exitCode(), 0) << chown.readAll().toStdString();
    }
}

void UpdaterInstallation::start(double timeScale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VORN_PROC_DIR"), m_processes.path());
    environment.insert(QStringLiteral("VORN_TIME_SCALE"), QString::number(timeScale));
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(path());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (m_fileSizeLimit > 0) {
        // Runs in the child between fork and exec, so the limit holds for the tool and not for the
        // test; an ignored signal stays ignored across exec.
        m_process.setChildProcessModifier([limit = m_fileSizeLimit] {
            // Ignored, a write beyond the limit fails instead of ending the tool.
            ::signal(SIGXFSZ, SIG_IGN);
            // The current limits are read first so that the hard one is kept and only the soft one
            // drops.
            rlimit sizes{};
            ::getrlimit(RLIMIT_FSIZE, &sizes);
            sizes.rlim_cur = rlim_t(limit);
            ::setrlimit(RLIMIT_FSIZE, &sizes);
        });
    }
    if (m_asNobody)
        m_process.start(QStringLiteral("setpriv"),
                        vorn::test::ScmdFixture::asNobody(QStringLiteral(UPDATER_PROGRAM)));
    else
        m_process.start(QStringLiteral(UPDATER_PROGRAM), QStringList());
    ASSERT_TRUE(m_process.waitForStarted());
}

bool UpdaterInstallation::waitForLog(const QString& text) const
{
    return vorn::test::waitUntil([&] { return log().contains(text); }, runLimitMs);
}

int UpdaterInstallation::finish(const vorn::test::StubProgram& startedVorn)
{
    if (!vorn::test::waitUntil([&] { return !startedVorn.runs().isEmpty(); }, runLimitMs))
        return -2;
    setRunning(QStringLiteral("Vorn"), true);
    if (!m_process.waitForFinished(runLimitMs))
        return -2;
    // -3 marks a tool that ended by a crash or signal, apart from -2 for either wait running out.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -3;
}

void UpdaterInstallation::kill()
{
    m_process.kill();
    // The process must have ended before start() can use the same QProcess again.
    m_process.waitForFinished(runLimitMs);
}

QString UpdaterInstallation::log() const
{
    return QString::fromUtf8(readFile(logName));
}

QList<int> UpdaterInstallation::progress() const
{
    QList<int> values;
    // The closing bracket is required, so a half-written "progress: 3" is not taken for a value
    // when 30 is on its way.
    static const QRegularExpression line(QStringLiteral(R"(\[Message:update progress: (\d+)\])"));
    auto matches = line.globalMatch(log());
    while (matches.hasNext())
        values.append(matches.next().captured(1).toInt());
    return values;
}

} // namespace vorn::updater::test
