#pragma once
// Vorn as a user starts it: its own copy in a private installation folder,
// with private sockets, registry, temporary folder and no service manager
// unless a test names one, its root document one of the fixtures. Its output
// is collected.

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vorn::test {

class VornInstallation {
public:
    VornInstallation();
    // Installed into an existing folder, beside what a test staged there.
    explicit VornInstallation(const QString& folder);

    QString path() const { return m_path; }
    QString pipeSocketPath() const;
    // A variable that every later Vorn of this installation gets, over the private defaults.
    void setVariable(const QString& name, const QString& value) { m_variables.insert(name, value); }
    // The environment of every Vorn of this installation.
    QProcessEnvironment environment(const QString& rootDocument) const;

private:
    void install();

    std::unique_ptr<QTemporaryDir> m_ownFolder;
    QString m_path;
    QProcessEnvironment m_variables;
};

class VornProcess {
public:
    VornProcess(const VornInstallation& installation, const QStringList& arguments,
                const QString& rootDocument = QStringLiteral("Main.qml"));
    ~VornProcess();

    // Waits for the line (a prefix of it) to appear in the output.
    bool waitForOutput(const QString& text);
    QString output();
    // The root-context properties as the fixture saw them at a stage ("ATLOAD", "DATALOAD").
    QJsonObject properties(const QString& stage);
    int count(const QString& text);
    // Waits for the end; false when it did not end within the limit.
    bool waitForExit(int limitMs = 30000);
    int exitCode() const { return m_process.exitCode(); }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    // The session's end, as the system announces it (SIGTERM).
    void terminate() { m_process.terminate(); }
    void kill();

private:
    QProcess m_process;
    QString m_output;
};

} // namespace vorn::test
