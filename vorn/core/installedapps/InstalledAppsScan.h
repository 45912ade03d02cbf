#pragma once
// The scan of the installed programs on a thread of its own, at most one at
// a time. Its list comes back on the owner's thread as ready(); the scan then
// ends itself. Used from the user-interface thread only.

#include <QObject>
#include <QVariantList>

class QThread;
class InstalledAppsWorker;

class InstalledAppsScan : public QObject {
    Q_OBJECT

public:
    explicit InstalledAppsScan(QObject* parent = nullptr);
    // A scan still running is not waited for: it ends with the process.
    ~InstalledAppsScan() override = default;

    // Ends a scan that still exists (waiting for it), then starts a new one.
    void start();
    // Asks the scan's thread to end and waits for it; a scan under way runs
    // to its end first, and its list is still delivered. No scan: nothing.
    void cancel();

signals:
    void ready(QVariantList apps);

private:
    QThread* _appsThread = nullptr;
    InstalledAppsWorker* _appsWorker = nullptr;
};
