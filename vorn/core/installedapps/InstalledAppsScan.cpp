/*
 * Runs one InstalledAppsWorker at a time on its own thread and passes its result on as ready,
 * after which cancel takes the thread down.
 */
#include "core/installedapps/InstalledAppsScan.h"

#include "core/installedapps/InstalledAppsWorker.h"

#include <QThread>

InstalledAppsScan::InstalledAppsScan(QObject* parent)
    : QObject(parent)
{
}

void InstalledAppsScan::start()
{
    if (_appsThread)
        cancel();

    _appsThread = new QThread;
    // Created without a parent, because moveToThread refuses an object that has one.
    _appsWorker = new InstalledAppsWorker;
    _appsWorker->moveToThread(_appsThread);
    connect(_appsThread, &QThread::started, _appsWorker, &InstalledAppsWorker::doWork);
    // The worker lives on the scan's thread: it is deleted there as the thread ends.
    connect(_appsThread, &QThread::finished, _appsWorker, &QObject::deleteLater);
    connect(_appsWorker, &InstalledAppsWorker::resultReady, this, [this](const QVariantList& apps) {
        emit ready(apps);
        cancel();
    });
    _appsThread->start(QThread::InheritPriority);
}

void InstalledAppsScan::cancel()
{
    if (!_appsThread)
        return;
    _appsThread->quit();
    // Blocks until the thread has ended, since deleting a running QThread aborts the program.
    _appsThread->wait();
    _appsThread->deleteLater();
    _appsThread = nullptr;
    _appsWorker = nullptr;
}
