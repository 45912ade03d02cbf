// websimd: the stand-in web service as a program, for scripts/run and for
// tests that run it as a process.
//   websimd --fixture DIR --ports-file FILE [--port N] [--control-port N]
// Port 0 (the default) takes a free port. FILE receives {"port": N,
// "controlPort": M, "controlSecret": S} once both listen, readable by its
// owner only: the control interface (ControlService.h) answers only requests
// that carry S, which is new at every start. Each request is logged by
// method, path and status only.
#include "web/ControlService.h"
#include "web/HttpServer.h"
#include "web/WebSim.h"

#include "savefile/WholeFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: websimd --fixture DIR --ports-file FILE [--port N] [--control-port N]\n");
    return 2;
}

QByteArray newSecret()
{
    QByteArray secret(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()), secret.size() / 4);
    return secret.toHex();
}

// Owner-only from its creation on, before the secret is written into it:
// made under an owner-only umask, nobody else can open it in between.
bool writePortsFile(const QString& path, quint16 port, quint16 controlPort, const QByteArray& secret)
{
    const mode_t previousMask = ::umask(S_IRWXG | S_IRWXO);
    vorn::files::WholeFileWriter file(path);
    const bool opened = file.open(QFileDevice::ReadOwner | QFileDevice::WriteOwner).saved();
    ::umask(previousMask);
    return opened
        && file.write(QJsonDocument(QJsonObject{{"port", port},
                                                {"controlPort", controlPort},
                                                {"controlSecret", QString::fromLatin1(secret)}})
                          .toJson())
        && file.commit().saved();
}

// SIGTERM, SIGINT and SIGHUP end the event loop, so that connections close cleanly.
void quitOnStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::thread([stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }).detach();
}

} // namespace

int main(int argc, char** argv)
{
    quitOnStopSignals();
    QCoreApplication app(argc, argv);
    QString fixture, portsFile;
    quint16 port = 0, controlPort = 0;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& option = args[i];
        if (i + 1 >= args.size())
            return usage();
        const QString value = args[++i];
        bool ok = true;
        if (option == QLatin1String("--fixture"))
            fixture = value;
        else if (option == QLatin1String("--ports-file"))
            portsFile = value;
        else if (option == QLatin1String("--port"))
            port = value.toUShort(&ok);
        else if (option == QLatin1String("--control-port"))
            controlPort = value.toUShort(&ok);
        else
            return usage();
        if (!ok)
            return usage();
    }
    if (fixture.isEmpty() || portsFile.isEmpty())
        return usage();

    vorn::websim::WebSim sim(fixture);
    sim.service().setAccessLog([](const QString& line) {
        std::fprintf(stdout, "websimd: %s\n", qPrintable(line));
        std::fflush(stdout);
    });
    if (!sim.start(port)) {
        std::fprintf(stderr, "websimd: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    const QByteArray secret = newSecret();
    vorn::websim::ControlService control(sim, secret);
    vorn::websim::HttpServer controlServer(
        [&control](const vorn::websim::HttpRequest& request) { return control.respond(request); });
    if (!controlServer.listen(controlPort)) {
        std::fprintf(stderr, "websimd: control port: %s\n", qPrintable(controlServer.errorString()));
        return 1;
    }
    if (!writePortsFile(portsFile, sim.port(), controlServer.port(), secret)) {
        std::fprintf(stderr, "websimd: cannot write %s\n", qPrintable(portsFile));
        return 1;
    }
    std::fprintf(stdout, "websimd: serving %s from %s, control on http://127.0.0.1:%u\n",
                 qPrintable(sim.baseUrl()), qPrintable(fixture), unsigned(controlServer.port()));
    std::fflush(stdout);
    const int code = app.exec();
    controlServer.close();
    sim.stop();
    return code;
}
