#pragma once
// Runs one scan of the installed programs on the thread it was moved to.

#include <QObject>
#include <QVariantList>

class InstalledAppsWorker : public QObject {
    Q_OBJECT

public slots:
    void doWork();

signals:
    void resultReady(QVariantList apps);
};
