// VornAppUpdateTool: started by Vorn in the installation folder, shows its
// progress window while the worker replaces the installation, then quits.
#include "AppUpdate.h"
#include "UpdateWorker.h"

#include "fonts/FontRule.h"
#include "logfile/LogMessageHandler.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QThreadPool>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    vorn::fonts::applyFontRule();
    installLogMessageHandler(QStringLiteral("VornAppUpdateLog.txt"));
    qDebug() << "app update 3 is running!";
    qDebug() << QDir::currentPath();
    qDebug() << "Does main.qml exist? " << QFile::exists(QStringLiteral(":/main.qml"));
    app.setWindowIcon(QIcon(QStringLiteral("./icon.png")));

    // Before the engine, which refers to it, and kept until the worker has ended.
    AppUpdate updater;
    QQmlApplicationEngine engine;
    const QUrl url(QStringLiteral("qrc:/main.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject* object, const QUrl& objectUrl) {
            if (!object && objectUrl == url)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.rootContext()->setContextProperty(QStringLiteral("appUpdater"), &updater);
    engine.load(url);

    QThreadPool::globalInstance()->start([&updater] { UpdateWorker(&updater); });
    const int exitCode = app.exec();
    // The worker may still report after the loop.
    QThreadPool::globalInstance()->waitForDone();
    return exitCode;
}
