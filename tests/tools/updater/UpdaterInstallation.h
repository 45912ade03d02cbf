#pragma once
// A temporary installation folder as Vorn leaves it for the update tool:
// "./7z/7z.exe" is Debian's 7-Zip, "./Vorn.exe" a recording stand-in, and the
// tool looks at a process view of the test's own, in which the test says
// which of Vorn and VornService run. The tool runs as a real process in that
// folder; its log file is read back.

#include "support/StubProgram.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vorn::updater::test {

class UpdaterInstallation {
public:
    UpdaterInstallation();
    ~UpdaterInstallation();

    QString path() const { return m_install.path(); }
    QString filePath(const QString& relative) const { return m_install.filePath(relative); }
    void writeFile(const QString& relative, const QByteArray& content) const;
    QByteArray readFile(const QString& relative) const;
    // Every file below the folder with its content, the log file left out.
    QMap<QString, QByteArray> tree() const;

    // Packs these entries of a staging folder into a package in the installation folder.
    void pack(const QString& stagingFolder, const QStringList& entries, const QString& packageName) const;
    // Puts a script of its own in 7-Zip's place.
    void replaceSevenZip(const QByteArray& script) const;

    // The test's process view: a process of that program runs, or no longer.
    void setRunning(const QString& program, bool running);

    // The tool may write no file beyond this size (the rest of a write fails
    // with "File too large", as on a full disk); 7-Zip, which it starts,
    // lifts the limit for itself. Set before start().
    void limitFileSize(qint64 bytes);
    // The tool's next start runs it as the unprivileged user "nobody", who
    // is given the installation, the process view and these folders.
    void runAsNobody(const QStringList& theirFolders);
    // Starts the tool with this time scale; the service manager is whatever
    // VORN_SCM_SOCKET names.
    void start(double timeScale);
    // Waits until the log holds the text.
    bool waitForLog(const QString& text) const;
    // Lets the run end: once this Vorn has been started, it shows as running;
    // then waits for the tool's end. The exit code, or -2 when it did not end.
    int finish(const vorn::test::StubProgram& startedVorn);

    // Kills the tool where it stands, as a power cut would stop it.
    void kill();

    QString log() const;
    // The progress values the window reported, in order.
    QList<int> progress() const;

    std::unique_ptr<vorn::test::StubProgram> vorn;

private:
    QTemporaryDir m_install;
    QTemporaryDir m_processes;
    QProcess m_process;
    qint64 m_fileSizeLimit = 0;
    bool m_asNobody = false;
};

} // namespace vorn::updater::test
