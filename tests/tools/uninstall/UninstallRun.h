#pragma once
// VornUninstall as a real process in a working folder of its own, against the
// service manager that VORN_SCM_SOCKET names, with the system folder and a
// process view that the test chooses. Its log file is read back.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorn::uninstall::test {

class UninstallRun {
public:
    UninstallRun(const QString& systemDirectory, const QString& processView);
    ~UninstallRun();

    void start(double timeScale);
    // The exit code, or -2 when it did not end.
    int finish();
    bool waitForLog(const QString& text) const;

    QString log() const;
    // The messages of the log's records, in order.
    QStringList messages() const;
    // The counts of the retry lines ("... in  N  times.").
    QList<int> retries() const;

private:
    QTemporaryDir m_work;
    QString m_systemDirectory;
    QString m_processView;
    QProcess m_process;
};

} // namespace vorn::uninstall::test
