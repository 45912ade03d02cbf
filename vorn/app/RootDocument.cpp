/*
 * Picks the root document and turns a failure to create it into exit code -1, whether that failure
 * arrives during the start-up or in the event loop.
 */
#include "RootDocument.h"

#include "settings/InstallationSettings.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQmlApplicationEngine>

namespace {

bool rootFailed = false;

void exitWithFailure()
{
    QCoreApplication::exit(-1);
}

} // namespace

QUrl rootDocument()
{
    const QString configured = vorn::settings::value(QStringLiteral("root_document")).trimmed();
    return configured.isEmpty() ? QUrl(QStringLiteral("qrc:/Vorn/Main.qml")) : QUrl::fromUserInput(configured);
}

void exitWhenRootFails(QQmlApplicationEngine& engine)
{
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, QCoreApplication::instance(),
        [] {
            rootFailed = true;
            exitWithFailure();
        },
        Qt::QueuedConnection);
}

int runEventLoop()
{
    // An exit() called before exec() has no effect on the later loop, so the remembered failure is
    // queued again and handled once the loop runs.
    if (rootFailed)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &exitWithFailure, Qt::QueuedConnection);
    return QCoreApplication::exec();
}
