#pragma once
// Vorn as a user starts it: its own copy in a private installation folder,
// with private sockets, registry, temporary folder and no service manager,
// its root document one of the fixtures. Its output is collected.

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorn::test {

class VornInstallation {
public:
    VornInstallation();

    QString path() const { return m_dir.path(); }
    QString pipeSocketPath() const;
    // The environment of every Vorn of this installation.
    QProcessEnvironment environment(const QString& rootDocument) const;

private:
    QTemporaryDir m_dir;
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
    // Waits for the end; false when it did not end.
    bool waitForExit();
    int exitCode() const { return m_process.exitCode(); }
    void kill();

private:
    QProcess m_process;
    QString m_output;
};

} // namespace vorn::test
